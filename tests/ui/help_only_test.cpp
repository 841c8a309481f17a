#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "ui/help_viewer.h"
#include "ui/kobune_run.h"
#include "ui/single_instance.h"

// The help-only mode of the desktop menu's help entry, run as main() runs it while another
// instance holds the single-instance lock.
class HelpOnlyTest : public QObject {
  Q_OBJECT
 private slots:
  void helpViewerAloneBesideARunningInstance();
};

void HelpOnlyTest::helpViewerAloneBesideARunningInstance() {
  QTemporaryDir dir;
  qputenv("XDG_RUNTIME_DIR", dir.path().toLocal8Bit());
  qputenv("KOBUNE_INI", dir.filePath("kobune.ini").toLocal8Bit());
  QProcess holder;  // the running instance
  holder.start(QCoreApplication::applicationDirPath() + "/single_instance_probe");
  QVERIFY(holder.waitForReadyRead(30000));
  QCOMPARE(holder.readAllStandardOutput().trimmed(), QByteArray("locked"));

  QStringList windows;
  QString title;
  std::function<void()> look = [&] {
    THelpViewer* help = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
      if (auto* viewer = qobject_cast<THelpViewer*>(window); viewer && viewer->isVisible())
        help = viewer;
    if (!help) return QTimer::singleShot(0, look);
    for (QWidget* window : QApplication::topLevelWidgets())
      if (window->isVisible()) windows << window->objectName();
    title = help->windowTitle();
    help->close();  // the user closes the viewer, and the program ends
  };
  QTimer::singleShot(0, look);
  const int result = RunKobune(ParseStartOptions({"--help-viewer", "a.cas"}));
  holder.closeWriteChannel();
  QVERIFY(holder.waitForFinished(30000));
  qunsetenv("KOBUNE_INI");
  qunsetenv("XDG_RUNTIME_DIR");

  QCOMPARE(result, 0);
  QCOMPARE(windows, QStringList{"HelpViewer"});
  QCOMPARE(title, QStringLiteral("Tsumiki ヘルプ - 目次"));
  QVERIFY(!QFile::exists(dir.filePath("kobune.ini")));  // no settings read or written
}

QTEST_MAIN(HelpOnlyTest)
#include "help_only_test.moc"
