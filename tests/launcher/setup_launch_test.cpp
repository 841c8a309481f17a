/*
 * Runs the search for kobune and its start against temporary folders, with a callback in place of
 * the real start and scripted prompts in place of message boxes. The callback and the prompts
 * record what they are given, and the tests compare those records. Each run gets a new folder, and
 * the current folder, which belongs to the whole process, is put back afterwards. One test opens
 * the real message box and closes it from a timer.
 */
#include "launcher/setup_launch.h"

#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "launcher/launcher_prompts.h"
#include "scripted_prompts.h"
#include "ui/interface_language.h"

// Which kobune the launcher starts, in folders of the test's own: beside the launcher, else on
// the PATH, never from the current folder; and the one message when there is none to start.
class SetupLaunchTest : public QObject {
  Q_OBJECT
 private slots:
  // Qt Test calls init() before and cleanup() after each test function, and for each data row too,
  // so no row sees the files of another.
  void init();
  void cleanup();
  void findsKobune_data();
  void findsKobune();
  void startsKobuneInSetupMode();
  void failedStartGivesTheMessageOnce_data();
  void failedStartGivesTheMessageOnce();
  void messageIsAStopBoxWithoutOwner();
  void messageSpeaksTheInterfaceLanguage();

 private:
  // Makes the folder and, unless `what` is empty, a "kobune" in it: "program" (executable),
  // "plain file" (not executable) or "folder".
  QString Folder(const QString& name, const QString& what = {}) {
    const QString folder = dir_->filePath(name);
    QDir().mkpath(folder);
    const QString kobune = folder + "/kobune";
    if (what == "folder") {
      QDir().mkpath(kobune);
    } else if (!what.isEmpty()) {
      QFile file(kobune);
      file.open(QIODevice::WriteOnly);
      file.write("#!/bin/sh\n");
      file.close();
      // The owner's execute permission is the only difference between "program" and "plain file".
      if (what == "program") file.setPermissions(file.permissions() | QFile::ExeOwner);
    }
    return folder;
  }

  // Replacing or destroying the object removes the folder with its files.
  std::unique_ptr<QTemporaryDir> dir_;
  QString startFolder_;
};

void SetupLaunchTest::init() {
  dir_ = std::make_unique<QTemporaryDir>();
  startFolder_ = QDir::currentPath();
}

void SetupLaunchTest::cleanup() {
  // Leaves the temporary folder before the next init() removes it.
  QDir::setCurrent(startFolder_);
}

void SetupLaunchTest::findsKobune_data() {
  QTest::addColumn<QString>("beside");  // what stands beside the launcher
  QTest::addColumn<QString>("onPath");  // what stands in the second folder of the PATH
  // A key rather than a path, because Qt Test calls the _data function before init() has made the
  // row's folder.
  QTest::addColumn<QString>("found");   // "launcher", "path" or empty
  QTest::newRow("beside the launcher") << "program"
                                       << "program"
                                       << "launcher";
  QTest::newRow("only on the PATH") << ""
                                    << "program"
                                    << "path";
  // In this row and the next, a kobune that cannot be run stands beside the launcher and must not
  // hide the one on the PATH.
  QTest::newRow("not executable beside") << "plain file"
                                         << "program"
                                         << "path";
  QTest::newRow("a folder beside") << "folder"
                                   << "program"
                                   << "path";
  QTest::newRow("not executable on the PATH") << ""
                                              << "plain file"
                                              << "";
  QTest::newRow("nowhere") << ""
                           << ""
                           << "";
}

void SetupLaunchTest::findsKobune() {
  QFETCH(QString, beside);
  QFETCH(QString, onPath);
  QFETCH(QString, found);
  const QString launcher = Folder("launcher", beside);
  const QString path = Folder("path", onPath);
  // The first entry holds no kobune, so the search has to go on to the second.
  const QString pathVariable = Folder("empty") + ':' + path;
  const QHash<QString, QString> folders{{"launcher", launcher}, {"path", path}};
  QCOMPARE(FindKobune(launcher, pathVariable),
           found.isEmpty() ? QString() : folders[found] + "/kobune");
}

void SetupLaunchTest::startsKobuneInSetupMode() {
  const QString launcher = Folder("launcher", "program");
  TScriptedPrompts prompts;
  QStringList started;
  // Records the program and its arguments in one list. Returning true reports a start that worked,
  // so no message may follow.
  LaunchSetup(launcher, "/usr/bin", prompts, [&](const QString& program, const QStringList& args) {
    started << program << args;
    return true;
  });
  QCOMPARE(started, QStringList({launcher + "/kobune", "/SETUP"}));
  QCOMPARE(prompts.asked, std::vector<std::string>());
}

void SetupLaunchTest::failedStartGivesTheMessageOnce_data() {
  QTest::addColumn<QString>("pathVariable");  // CURRENT stands for the current folder's path
  QTest::addColumn<bool>("startWorks");
  // Nothing is to be found in the rows with true. If a start were tried all the same, it would
  // succeed and the missing message would fail the test.
  QTest::newRow("missing") << "/nonexistent" << true;
  QTest::newRow("no PATH") << "" << true;
  // The current folder holds a kobune; it is not started, however the PATH names the folder.
  QTest::newRow("only in the current folder") << ":.:./:../current" << true;
  // Named by its absolute path, the same folder is searched: one start is expected, and its
  // failure leads to the same message.
  QTest::newRow("found but not started") << "CURRENT" << false;
}

void SetupLaunchTest::failedStartGivesTheMessageOnce() {
  QFETCH(QString, pathVariable);
  QFETCH(bool, startWorks);
  const QString current = Folder("current", "program");
  // Makes the relative entries of the PATH point to a folder that does hold a kobune.
  QVERIFY(QDir::setCurrent(current));
  pathVariable.replace("CURRENT", current);
  TScriptedPrompts prompts;
  int starts = 0;
  LaunchSetup(Folder("launcher"), pathVariable, prompts, [&](const QString&, const QStringList&) {
    ++starts;
    return startWorks;
  });
  // In this table, true goes with a kobune that is not found, hence no start; false goes with one
  // that is found and tried once.
  QCOMPARE(starts, startWorks ? 0 : 1);
  QCOMPARE(prompts.asked,
           std::vector<std::string>({"message Tsumiki Install: Tsumiki が起動できません！"}));
  QCOMPARE(prompts.messageIcons, std::vector<TMessageIcon>({TMessageIcon::Error}));
}

void SetupLaunchTest::messageIsAStopBoxWithoutOwner() {
  bool shown = false;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QString title, text;
  QWidget* parent = nullptr;
  // MessageBox() returns only when the box is closed, so the timer is set first and fires inside
  // the box's event loop. Everything is copied before the click on OK, which ends the box; without
  // the click the test would hang.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QVERIFY(box);
    shown = true;
    icon = box->icon();
    title = box->windowTitle();
    text = box->text();
    parent = box->parentWidget();
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
  });
  TLauncherPrompts prompts;
  prompts.MessageBox(kLaunchFailedCaption, kLaunchFailedText, TMessageIcon::Error);
  // A failed QVERIFY in the callback leaves only the callback, so this checks that it got through.
  QVERIFY(shown);
  QCOMPARE(icon, QMessageBox::Critical);
  QCOMPARE(title, QStringLiteral("Tsumiki Install"));
  QCOMPARE(text, QStringLiteral("Tsumiki が起動できません！"));
  QCOMPARE(parent, nullptr);
}

void SetupLaunchTest::messageSpeaksTheInterfaceLanguage() {
  QVERIFY(InstallInterfaceLanguage(TInterfaceLanguage::English));
  TScriptedPrompts prompts;
  // No callback is given, as there is no kobune to start in either place.
  LaunchSetup(Folder("launcher"), "/nonexistent", prompts);
  // Put back before the comparison: a failed QCOMPARE returns at once and would leave English set
  // for whatever runs later.
  InstallInterfaceLanguage(TInterfaceLanguage::Japanese);
  QCOMPARE(prompts.asked,
           std::vector<std::string>({"message Tsumiki Install: Tsumiki cannot be started!"}));
}

// The message box needs a QApplication, which this macro creates; the guiless variant would not
// do.
QTEST_MAIN(SetupLaunchTest)
#include "setup_launch_test.moc"
