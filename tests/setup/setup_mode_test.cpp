/*
 * Starts the whole program through RunKobune with setup options and checks which windows appear,
 * what it returns and which files are left. RunKobune blocks until the program ends, so a test
 * first queues a step with When, and that step then acts on the dialog or main window from inside
 * the running event loop. The environment set in init must be in place before the run, because it
 * leads the program to the temporary folders.
 */
#include "setup/setup_mode.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "setup/desktop_entry_text.h"
#include "setup/frmsetup.h"
#include "setup_homes.h"
#include "ui/formmain.h"
#include "ui/kobune_run.h"

// The program started with "/SETUP" as main() starts it, in this process, with a runtime folder,
// a settings file and the user's data and configuration folders of its own.
class SetupModeTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();
  void setupModeShowsOnlyTheDialogAndEnds();
  void cancelEndsWithoutFiles();
  void setupInSmallLettersStartsTheEnvironment();

 private:
  // Runs `step` once `condition` holds, looking again on every pass of the event loop.
  void When(std::function<bool()> condition, std::function<void()> step) {
    // The condition and step are copied into the timer's lambda, since this call has returned by
    // the time it fires. Locals that they capture by reference must outlive the run.
    QTimer::singleShot(0, this, [=, this] { condition() ? step() : When(condition, step); });
  }
  static QStringList VisibleWindows() {
    QStringList names;
    for (QWidget* window : QApplication::topLevelWidgets())
      if (window->isVisible()) names << window->objectName();
    names.sort();
    return names;
  }
  // Null while no modal dialog is open or when the modal one is of another type, so conditions can
  // test it directly.
  static TForm_Setup* SetupDialog() {
    return qobject_cast<TForm_Setup*>(QApplication::activeModalWidget());
  }

  std::unique_ptr<TSetupHomes> homes_;
  std::unique_ptr<QTemporaryDir> runtime_;
};

void SetupModeTest::init() {
  homes_ = std::make_unique<TSetupHomes>();
  runtime_ = std::make_unique<QTemporaryDir>();
  qputenv("XDG_RUNTIME_DIR", runtime_->path().toLocal8Bit());
  qputenv("KOBUNE_INI", homes_->Path("kobune.ini").toLocal8Bit());
  qputenv("XDG_DATA_HOME", homes_->places.dataHome.toLocal8Bit());
  qputenv("XDG_CONFIG_HOME", homes_->places.configHome.toLocal8Bit());
}

void SetupModeTest::cleanup() {
  for (const char* name : {"XDG_RUNTIME_DIR", "KOBUNE_INI", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
    qunsetenv(name);
}

void SetupModeTest::setupModeShowsOnlyTheDialogAndEnds() {
  QStringList windows;
  // The window names are taken before the click, because OK ends the dialog.
  When([] { return SetupDialog() && SetupDialog()->isVisible(); },
       [&] {
         windows = VisibleWindows();
         QTest::mouseClick(SetupDialog()->findChild<QPushButton*>("BitBtn_OK"), Qt::LeftButton);
       });
  QCOMPARE(RunKobune(ParseStartOptions({"/SETUP", "a.cas"}), RunSetupMode), 0);
  QCOMPARE(windows, QStringList{"TForm_Setup"});
  QCOMPARE(VisibleWindows(), QStringList());
  // The entries start this program, which ran setup mode.
  const QString exec = ExecValue(QCoreApplication::applicationFilePath(), {}, "%f");
  // The line breaks on both sides make the whole Exec line match, not just its beginning.
  QVERIFY(homes_->Read("data/applications/tsumiki-kobune.desktop")
              .contains("\nExec=" + exec.toUtf8() + "\n"));
  QVERIFY(homes_->Read("config/mimeapps.list").contains("text/x-casl=tsumiki-casl-source.desktop"));
}

void SetupModeTest::cancelEndsWithoutFiles() {
  When([] { return SetupDialog() && SetupDialog()->isVisible(); },
       [] {
         QTest::mouseClick(SetupDialog()->findChild<QPushButton*>("BitBtn_Cancel"), Qt::LeftButton);
       });
  QCOMPARE(RunKobune(ParseStartOptions({"/SETUP"}), RunSetupMode), 0);
  // The folders themselves must be absent, so even an empty one left behind fails.
  QVERIFY(!QFileInfo::exists(homes_->places.dataHome));
  QVERIFY(!QFileInfo::exists(homes_->places.configHome));
}

void SetupModeTest::setupInSmallLettersStartsTheEnvironment() {
  const auto mainWindow = []() -> QWidget* {
    for (QWidget* window : QApplication::topLevelWidgets())
      if (qobject_cast<TForm_Main*>(window) && window->isVisible()) return window;
    return nullptr;
  };
  bool setupShown = false;
  // Waits for either window, so that a wrongly opened dialog is rejected and reported through
  // setupShown instead of blocking the run.
  When([&] { return mainWindow() || SetupDialog(); },
       [&] {
         if (TForm_Setup* dialog = SetupDialog()) {
           setupShown = true;
           dialog->reject();
         } else {
           mainWindow()->close();
         }
       });
  QCOMPARE(RunKobune(ParseStartOptions({"/setup"}), RunSetupMode), 0);
  QVERIFY(!setupShown);
}

QTEST_MAIN(SetupModeTest)
#include "setup_mode_test.moc"
