/*
 * Exercises the main window together with its speed bar, menus, shortcuts, help viewer and saved
 * settings. Each test or data row gets a new fixture from init but starts the window itself,
 * because some need an ini file, a clock or a manager setting in place first. Commands enter
 * through Execute, a menu action, a button or a key. Their effects are read back from the
 * manager's run state, the window title, the prompts recorded in the fixture and the command list
 * of the fake editor.
 */
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>

#include "app/app_texts.h"
#include "fake_code_editor.h"
#include "main_window_fixture.h"
#include "ui/help_viewer.h"
#include "ui/main_menu.h"
#include "ui/qt_prompts.h"
#include "ui/speedbar.h"
#include "ui/speedbar_table.h"
#include "ui/title.h"

using C = TMainCommand;

// Qt Test runs the private slots in the order declared here. A slot ending in _data fills the
// table for the slot of the same name, which then runs once per row between init and cleanup.
class FormMainTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();
  void speedBarFollowsTheScreen_data();
  void speedBarFollowsTheScreen();
  void choosingASize_data();
  void choosingASize();
  void everyButtonNamesItself();
  void hoveringShowsTheStatusText();
  void tooltipsShowWhileAnyWindowOfTheProgramIsActive();
  void commandsStartAsDesigned();
  void menusOpenFollowingExtendedMode_data();
  void menusOpenFollowingExtendedMode();
  void stepBackItemsAreGreyWithoutAStepToTake();
  void shortcutsActFromEveryWindow();
  void commandsWithoutTheirWindows_data();
  void commandsWithoutTheirWindows();
  void editorCommandsGoToTheEditor();
  void memoryViewerIsRefusedDuringFastRun();
  void elapsedTimeIsShownWhileRunning();
  void assembleButtonAssembles();
  void closingAsksTheEditor();
  void aboutShowsTheTitleWindow();
  void helpOpensTheTopicOfTheFocus();
  void helpExampleBecomesANewTextInTheEditor();
  void helpKeyReachesModalDialogs_data();
  void helpKeyReachesModalDialogs();
  void placementComesBack();

 private:
  void OpenMenu(const QString& name);

  std::unique_ptr<TMainWindowFixture> f_;
};

// Leaves the window unstarted so that a test can prepare the fixture. If the directory check
// fails, Qt Test skips the test function.
void FormMainTest::init() {
  f_ = std::make_unique<TMainWindowFixture>();
  QVERIFY(f_->dir.isValid());
}

// Title windows are looked up among the top-level widgets and deleted before the fixture, so one
// opened by a test isn't counted in a later one. The list is a copy, so deleting while looping
// over it is fine.
void FormMainTest::cleanup() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<TForm_Title*>(w)) delete w;
  f_.reset();
}

// Opens the menu through the menu bar, as a user would, so that whatever the program updates on
// opening has happened when this returns. The window must be exposed first for the popup to
// appear. A failed check ends only this helper, not the calling test.
void FormMainTest::OpenMenu(const QString& name) {
  f_->window->show();
  QVERIFY(QTest::qWaitForWindowExposed(f_->window));
  QMenu* menu = f_->window->Menu()->Menu(name);
  f_->window->menuBar()->setActiveAction(menu->menuAction());
  QVERIFY(QTest::qWaitForWindowExposed(menu));
}

// A stored size counts only if it is one of the sizes offered and fits the screen: 24 is kept on
// 1024, 20 falls back to the screen's own 32, and 32 on a 640 screen is cut to 16. The left edge
// of the assemble button grows by 8 for each pixel of size: 46 + 8 * 16 = 174, 46 + 8 * 24 = 238,
// 46 + 8 * 32 = 302.
void FormMainTest::speedBarFollowsTheScreen_data() {
  QTest::addColumn<int>("screenWidth");
  QTest::addColumn<QByteArray>("ini");
  QTest::addColumn<int>("size");
  QTest::addColumn<int>("assembleLeft");
  QTest::addColumn<QString>("checked");
  QTest::newRow("640") << 640 << QByteArray() << 16 << 174 << "小(&3)";
  QTest::newRow("800") << 800 << QByteArray() << 24 << 238 << "中(&2)";
  QTest::newRow("1024") << 1024 << QByteArray() << 32 << 302 << "大(&1)";
  QTest::newRow("1024, stored 24")
      << 1024 << QByteArray("[SpeedButton]\nSize=24\n") << 24 << 238 << "中(&2)";
  QTest::newRow("1024, stored 20")
      << 1024 << QByteArray("[SpeedButton]\nSize=20\n") << 32 << 302 << "大(&1)";
  QTest::newRow("640, stored 32") << 640 << QByteArray("[SpeedButton]\nSize=32\n") << 16 << 174
                                  << "小(&3)";
}

void FormMainTest::speedBarFollowsTheScreen() {
  QFETCH(int, screenWidth);
  QFETCH(QByteArray, ini);
  QFETCH(int, size);
  QFETCH(int, assembleLeft);
  QFETCH(QString, checked);
  // The ini file has to exist before Start, since the stored size is expected to be in effect as
  // soon as the window is up.
  if (!ini.isEmpty()) f_->WriteIni(ini);
  f_->Start(screenWidth);
  TSpeedBar* bar = f_->window->SpeedBar();
  QCOMPARE(bar->ButtonSize(), size);
  // With size 24 the bar is 32 high and a button 28; starting at 2, the button leaves 2 pixels
  // free below it as well.
  QCOMPARE(bar->height(), size + 8);
  QCOMPARE(bar->Button("RUN_ASM")->geometry(), QRect(assembleLeft, 2, size + 4, size + 4));
  QCOMPARE(bar->Button("RUN_ASM")->iconSize(), QSize(size, size));
  QToolButton* exit = bar->Button("EXIT");
  QVERIFY(exit->geometry().right() < f_->window->width());  // the last button is not cut off
  QStringList marks;
  for (QAction* a : f_->window->Menu()->Menu("mi_View_SpeedBar")->actions())
    if (a->isChecked()) marks << a->text();
  QCOMPARE(marks, QStringList{checked});
  // The size in use is in the ini while the window still runs, and it replaces an unusable stored
  // one: the row with 20 must find 32 here.
  QVERIFY(f_->ReadIni().contains("Size=" + QByteArray::number(size)));
}

// The screen limits the choice: large gives 16 on a 640 screen and 24 on an 800 one, while 1024
// allows the smaller sizes as asked.
void FormMainTest::choosingASize_data() {
  QTest::addColumn<int>("screenWidth");
  QTest::addColumn<QString>("item");
  QTest::addColumn<int>("size");
  QTest::newRow("large on 640 stays small") << 640 << "mi_View_SpeedBar_Large" << 16;
  QTest::newRow("medium on 1024") << 1024 << "mi_View_SpeedBar_Medium" << 24;
  QTest::newRow("small on 1024") << 1024 << "mi_View_SpeedBar_Small" << 16;
  QTest::newRow("large on 800 gives medium") << 800 << "mi_View_SpeedBar_Large" << 24;
}

void FormMainTest::choosingASize() {
  QFETCH(int, screenWidth);
  QFETCH(QString, item);
  QFETCH(int, size);
  f_->Start(screenWidth);
  f_->window->findChild<QAction*>(item)->trigger();
  QCOMPARE(f_->window->SpeedBar()->ButtonSize(), size);
  QCOMPARE(f_->window->SpeedBar()->Button("EXIT")->width(), size + 4);
  QVERIFY(f_->ReadIni().contains("Size=" + QByteArray::number(size)));
  // The window keeps the bar's height: menu bar and bar, nothing more.
  QCOMPARE(f_->window->height(), f_->window->menuBar()->sizeHint().height() + size + 8);
}

void FormMainTest::everyButtonNamesItself() {
  f_->Start(1024);
  const auto buttons = f_->window->SpeedBar()->findChildren<QToolButton*>();
  // The exact count guards against a button being lost, so adding one to the bar means changing
  // this number.
  QCOMPARE(buttons.size(), 23);
  for (QToolButton* b : buttons) {
    QVERIFY2(!b->toolTip().isEmpty() && !b->statusTip().isEmpty(), qPrintable(b->objectName()));
    // The buttons show icons, so the accessible name is what a screen reader has to announce; it
    // must match the tooltip.
    QCOMPARE(b->accessibleName(), b->toolTip());
    QVERIFY2(!b->icon().pixmap(16).isNull(), qPrintable(b->objectName()));
  }
  QToolButton* run = f_->window->findChild<QToolButton*>("SpeedButton_Run_Run");
  QCOMPARE(run->toolTip(), QStringLiteral("実行"));
  QCOMPARE(run->statusTip(),
           QStringLiteral("各行ごとに一時停止せずに現在のプログラムを実行します"));
}

// The mouse resting on a speed button shows its tooltip while the main window or another
// window of the program (here the help viewer) is the active one, and none while no window of
// the program is.
void FormMainTest::tooltipsShowWhileAnyWindowOfTheProgramIsActive() {
  f_->Start(1024);
  f_->window->show();
  QVERIFY(QTest::qWaitForWindowExposed(f_->window));
  QToolButton* run = f_->window->SpeedBar()->Button("RUN_RUN");
  QToolButton* step = f_->window->SpeedBar()->Button("RUN_STEP");
  // Tooltips are started by mouse movement. The old one is hidden first, and the pointer goes to a
  // corner and then to the centre, so that at least one real move happens inside the button even
  // if the pointer was already there.
  auto rest = [](QToolButton* button) {
    QToolTip::hideText();
    QTest::mouseMove(button, QPoint(3, 3));
    QTest::mouseMove(button, button->rect().center());
  };
  THelpViewer* help = f_->window->Help();
  help->ShowTopic(4000);
  help->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(help));
  rest(run);
  QTRY_VERIFY(QToolTip::isVisible());
  QCOMPARE(QToolTip::text(), run->toolTip());
  f_->window->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(f_->window));
  // Another button than before, so its text can't be mistaken for the tooltip shown over the help
  // viewer.
  rest(step);
  QTRY_COMPARE(QToolTip::text(), step->toolTip());
  QApplication::setActiveWindow(nullptr);
  rest(run);
  // Absence can't be polled for, so the test waits out the style's wake-up delay plus 300 ms
  // before it concludes that no tooltip comes.
  QTest::qWait(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay) + 300);
  QVERIFY(!QToolTip::isVisible());
  help->close();
}

void FormMainTest::hoveringShowsTheStatusText() {
  f_->Start(1024);
  f_->window->show();
  QVERIFY(QTest::qWaitForWindowExposed(f_->window));
  QToolButton* run = f_->window->SpeedBar()->Button("RUN_RUN");
  // Enter and leave events are sent directly, which makes the test independent of where the real
  // pointer is. Enter puts the hint in the window title between dashes, and leave brings the plain
  // title back.
  QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), run->mapToGlobal(QPointF(2, 2)));
  QApplication::sendEvent(run, &enter);
  QCOMPARE(f_->window->windowTitle(),
           QStringLiteral("－ 各行ごとに一時停止せずに現在のプログラムを実行します －"));
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(run, &leave);
  QCOMPARE(f_->window->windowTitle(), QStringLiteral("Tsumiki for Windows"));
  // A highlighted menu item shows its hint the same way; an item without one clears the text.
  OpenMenu("mi_File");
  QMenu* file = f_->window->Menu()->Menu("mi_File");
  file->setActiveAction(f_->window->Menu()->Action(C::FileSaveAs));
  QCOMPARE(f_->window->windowTitle(),
           QStringLiteral("－ 編集中のソースコードに名前をつけて保存します －"));
  // The assemble item has no hint, so highlighting it must give the plain title again instead of
  // keeping the text of the item before.
  OpenMenu("mi_Run");
  f_->window->Menu()->Menu("mi_Run")->setActiveAction(f_->window->Menu()->Action(C::RunAssemble));
  QCOMPARE(f_->window->windowTitle(), QStringLiteral("Tsumiki for Windows"));
}

void FormMainTest::commandsStartAsDesigned() {
  f_->Start(1024);
  TMainMenu* menu = f_->window->Menu();
  TSpeedBar* bar = f_->window->SpeedBar();
  // The two lists differ because run to cursor and reset are checked as menu items only.
  const C runItems[] = {C::RunFast,  C::RunRun,  C::RunTrace, C::RunToCursor,
                        C::RunPause, C::RunStop, C::RunReset};
  const C runButtons[] = {C::RunStop, C::RunPause, C::RunTrace, C::RunRun, C::RunFast};
  for (C c : runItems) QVERIFY(!menu->Action(c)->isEnabled());
  for (C c : runButtons) QVERIFY(!bar->Button(c)->isEnabled());
  QVERIFY(menu->Action(C::RunAssemble)->isEnabled());
  QVERIFY(bar->Button(C::AssembleButton)->isEnabled());
  QVERIFY(!menu->Menu("mi_Edit")->menuAction()->isEnabled());
  // No code editor yet: its speed buttons are off like its menu.
  for (C c : {C::EditUndo, C::EditCut, C::EditCopy, C::EditPaste})
    QVERIFY(!bar->Button(c)->isEnabled());
  QVERIFY(!bar->Button(C::ViewInterrupt)->isEnabled());

  // Setting the state directly skips the assembly. RunReset is enabled here even though extended
  // mode is off, since the run state alone turns it on; opening the Run menu is what applies the
  // mode.
  f_->manager->SetRunState(TRunState::rsReady);  // what a successful assembly leaves
  for (C c : runItems) QVERIFY(menu->Action(c)->isEnabled());
  for (C c : runButtons) QVERIFY(bar->Button(c)->isEnabled());
}

void FormMainTest::menusOpenFollowingExtendedMode_data() {
  QTest::addColumn<bool>("extended");
  QTest::newRow("standard") << false;
  QTest::newRow("extended") << true;
}

void FormMainTest::menusOpenFollowingExtendedMode() {
  QFETCH(bool, extended);
  // The manager is started apart from the window so that the mode is set before the window exists.
  // The interrupt button must then be right from the beginning, without a change of mode to
  // trigger it.
  f_->StartManager();
  f_->manager->SetExtendedMode(extended);
  f_->StartWindow(1024);
  f_->manager->SetRunState(TRunState::rsReady);  // enables Reset, until the menu opens
  QCOMPARE(f_->window->SpeedBar()->Button(C::ViewInterrupt)->isEnabled(), extended);
  OpenMenu("mi_Run");
  QCOMPARE(f_->window->Menu()->Action(C::RunReset)->isEnabled(), extended);
  OpenMenu("mi_View");
  QCOMPARE(f_->window->Menu()->Action(C::ViewInterrupt)->isEnabled(), extended);
}

// The step-back items are grey in the opened Run menu while there is no step to take; their keys
// still reach the command, which says why in the status text.
void FormMainTest::stepBackItemsAreGreyWithoutAStepToTake() {
  f_->Start(1024);
  f_->manager->SourceFileOpened(f_->WriteProgram().toStdString());
  f_->window->show();
  f_->window->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(f_->window));
  // Ctrl+F9 assembles the program opened above, leaving it ready to run with no step taken yet.
  QTest::keyClick(f_->window, Qt::Key_F9, Qt::ControlModifier);
  QCOMPARE(f_->manager->GetRunState(), TRunState::rsReady);
  TMainMenu* menu = f_->window->Menu();
  // The menu is closed again after each look, because an open popup would take the keys that the
  // test sends next. A failed comparison leaves only this lambda, but the test still counts as
  // failed.
  const auto itemsEnabled = [&](bool enabled) {
    OpenMenu("mi_Run");
    QCOMPARE(menu->Action(C::RunStepBack)->isEnabled(), enabled);
    QCOMPARE(menu->Action(C::RunBackToBreakpoint)->isEnabled(), enabled);
    QTest::keyClick(menu->Menu("mi_Run"), Qt::Key_Escape);
    QTRY_VERIFY(!menu->Menu("mi_Run")->isVisible());
  };
  itemsEnabled(false);
  QTest::keyClick(f_->window, Qt::Key_F7, Qt::ShiftModifier);
  QVERIFY(f_->manager->Links().GetStatusText().find(kStepBackStartText) != std::string::npos);
  // EXIT ends the program; its history stays.
  QTest::keyClick(f_->window, Qt::Key_F7);
  // One F7 ended the program, so the state is the same as after assembling. Only the step now in
  // the history makes the items available.
  QCOMPARE(f_->manager->GetRunState(), TRunState::rsReady);
  itemsEnabled(true);
}

void FormMainTest::shortcutsActFromEveryWindow() {
  f_->Start(1024);
  TFakeCodeEditor& editor = f_->StartFakeEditor();
  // Enables the Edit menu so that its Copy shortcut is live. Otherwise the Ctrl+C check below
  // would pass without showing that the text field comes first.
  f_->window->SetEditMenuEnabled(true);
  f_->manager->SourceFileOpened(f_->WriteProgram().toStdString());
  f_->window->show();
  // Another window of the program, with a text field of its own.
  QWidget other;
  auto* text = new QPlainTextEdit(&other);
  text->setPlainText("abc");
  // With text selected, the field has something to copy and a reason to take Ctrl+C for itself.
  text->selectAll();
  other.show();
  other.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&other));
  text->setFocus();

  QTest::keyClick(text, Qt::Key_S, Qt::ControlModifier);
  QCOMPARE(editor.commands, QStringList{"save"});
  QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);  // the text field copies for itself
  QCOMPARE(editor.commands, QStringList{"save"});

  f_->manager->Links().SetCodeEditor(nullptr);  // assemble the file on disk
  QTest::keyClick(text, Qt::Key_F8);            // nothing to run yet: Run is disabled
  QCOMPARE(f_->prompts.asked, std::vector<std::string>{});
  // The same F8 that did nothing before now runs the program to its end. The prompts must come in
  // this order, and the state returns to ready so that the program can be run again.
  QTest::keyClick(text, Qt::Key_F9, Qt::ControlModifier);
  QTest::keyClick(text, Qt::Key_F8);
  QCOMPARE(f_->prompts.asked,
           (std::vector<std::string>{"information: アセンブルが終了しました。",
                                     "information: COMET計算機の実行を終了しました。"}));
  QCOMPARE(f_->manager->GetRunState(), TRunState::rsReady);
  // Restores the link removed above before cleanup takes the fixture down.
  f_->manager->Links().SetCodeEditor(&editor);
}

// An empty text means that the command must stay silent; otherwise it must give exactly one prompt
// beginning with the text. Pause answers with a beep because nothing is running.
void FormMainTest::commandsWithoutTheirWindows_data() {
  QTest::addColumn<TMainCommand>("command");
  QTest::addColumn<QString>("asked");  // how the one prompt it gives begins; empty for none
  QTest::newRow("new") << C::FileNew << "";
  QTest::newRow("open") << C::FileOpen << "";
  QTest::newRow("save") << C::FileSave << "";
  QTest::newRow("print") << C::FilePrint << "";
  QTest::newRow("repeat") << C::EditRepeat << "";
  QTest::newRow("paste") << C::EditPaste << "";
  QTest::newRow("code editor") << C::ViewCodeEdit << "";
  QTest::newRow("code viewer") << C::ViewCodeView << "";
  QTest::newRow("output") << C::ViewOutput << "";
  QTest::newRow("register") << C::ViewRegister << "";
  QTest::newRow("memory viewer") << C::ViewMemView << "";
  QTest::newRow("interrupt panel") << C::ViewInterrupt << "";
  QTest::newRow("reset") << C::RunReset << "";
  QTest::newRow("pause") << C::RunPause << "beep";
  QTest::newRow("stop") << C::RunStop << "";
  QTest::newRow("assemble, nothing to assemble") << C::RunAssemble << "error";
  QTest::newRow("assemble button, nothing to assemble") << C::AssembleButton << "error";
  QTest::newRow("test cases, no source file") << C::RunTests << "information: テストケースは";
}

void FormMainTest::commandsWithoutTheirWindows() {
  QFETCH(TMainCommand, command);
  QFETCH(QString, asked);
  f_->Start(1024);
  // Without its makers the main window can't create the window a command asks for, so the commands
  // have to cope with its absence.
  f_->ForgetWindowMakers();
  // Execute goes past the enabled state of menus and buttons, so commands disabled at the start,
  // such as RunPause and RunReset, are tried too.
  f_->window->Execute(command);
  if (asked.isEmpty()) {
    QCOMPARE(f_->prompts.asked, std::vector<std::string>{});
  } else {
    QCOMPARE(f_->prompts.asked.size(), std::size_t{1});
    QVERIFY(QString::fromStdString(f_->prompts.asked[0]).startsWith(asked));
  }
  QVERIFY(f_->window->isEnabled());
}

void FormMainTest::editorCommandsGoToTheEditor() {
  f_->Start(1024);
  TFakeCodeEditor& editor = f_->StartFakeEditor();
  // The fake editor records one word per command in the order received, so this list and the
  // expected one below must be kept in step.
  const C commands[] = {C::FileNew,    C::FileOpen,   C::FileClose,        C::FileSave,
                        C::FileSaveAs, C::FilePrint,  C::FilePrinterSetup, C::EditUndo,
                        C::EditCut,    C::EditCopy,   C::EditPaste,        C::EditInsertFile,
                        C::EditFind,   C::EditReplace};
  for (C c : commands) f_->window->Execute(c);
  QCOMPARE(editor.commands,
           (QStringList{"new", "open", "close", "save", "save as", "print", "printer setup", "undo",
                        "cut", "copy", "paste", "insert file", "find", "replace"}));
  // The Repeat item repeats the command the editor names, with its caption.
  f_->window->SetRepeatCommand(C::EditCut, "切り取りを繰り返す(&R)", "hint");
  f_->window->Execute(C::EditRepeat);
  // The last entry was "replace" before the repeat, so "cut" at the end shows that a new command
  // arrived.
  QCOMPARE(editor.commands.last(), QStringLiteral("cut"));
  QCOMPARE(f_->window->Menu()->Action(C::EditRepeat)->text(),
           QStringLiteral("切り取りを繰り返す(&R)"));
}

void FormMainTest::memoryViewerIsRefusedDuringFastRun() {
  f_->Start(1024);
  f_->manager->SetRunState(TRunState::rsFastRun);
  QVERIFY(!f_->window->Menu()->Action(C::ViewMemView)->isEnabled());
  QVERIFY(!f_->window->SpeedBar()->Button(C::ViewRegister)->isEnabled());
  // The menu item is already disabled, but Execute can still be called, so the command itself has
  // to refuse: it beeps and gives the reason in the title.
  f_->window->Execute(C::ViewMemView);
  QCOMPARE(f_->prompts.asked, std::vector<std::string>{"beep"});
  QCOMPARE(f_->window->windowTitle(),
           QStringLiteral("－ 高速実行中はメモリビュアーは起動できません －"));
  f_->manager->SetRunState(TRunState::rsPaused);
  QVERIFY(f_->window->Menu()->Action(C::ViewMemView)->isEnabled());
  QVERIFY(f_->window->SpeedBar()->Button(C::ViewRegister)->isEnabled());
}

void FormMainTest::elapsedTimeIsShownWhileRunning() {
  auto now = std::chrono::steady_clock::now();
  // The clock is replaced before Start. It captures the local variable by reference, so adding to
  // that variable moves the program's time without any waiting.
  f_->clock = [&now] { return now; };
  f_->Start(1024);
  f_->manager->SetRunState(TRunState::rsRun);
  QTimer* timer = f_->window->ElapsedTimer();
  QVERIFY(timer->isActive());
  QCOMPARE(timer->interval(), 1000);
  now += std::chrono::milliseconds(3999);
  // The signal is invoked by name because QTimer::timeout is private and can't be emitted from
  // outside. At 3999 ms only whole seconds count, so the title says 3, not 4.
  QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
  QCOMPARE(f_->window->windowTitle(), QStringLiteral("－ 実行中..... 3秒経過 －"));
  f_->manager->SetRunState(TRunState::rsPaused);
  QVERIFY(!timer->isActive());
  QCOMPARE(f_->window->windowTitle(), QStringLiteral("Tsumiki for Windows"));
}

void FormMainTest::assembleButtonAssembles() {
  f_->Start(1024);
  f_->manager->SourceFileOpened(f_->WriteProgram().toStdString());
  // A value left in the register shows that assembling resets the machine: 0x1234 has to be 0
  // afterwards.
  f_->manager->Machine().SetRegister(1, 0x1234);
  QTest::mouseClick(f_->window->SpeedBar()->Button("RUN_ASM"), Qt::LeftButton);
  QCOMPARE(f_->prompts.asked, std::vector<std::string>{"information: アセンブルが終了しました。"});
  QCOMPARE(f_->manager->GetRunState(), TRunState::rsReady);
  QCOMPARE(f_->manager->Machine().GetRegister(1), TWord{0});
  QVERIFY(f_->window->SpeedBar()->Button("RUN_RUN")->isEnabled());
}

void FormMainTest::closingAsksTheEditor() {
  f_->Start(1024);
  f_->window->show();
  TFakeCodeEditor& editor = f_->StartFakeEditor();
  // The fake editor refuses the first close, as when a user cancels, so the window must stay and
  // the manager must not begin to shut down.
  editor.canClose = false;
  f_->window->Execute(C::FileExit);
  QVERIFY(f_->window->isVisible());
  QVERIFY(!f_->manager->ShuttingDown());
  editor.canClose = true;
  // As in the program, the close comes while the event loop runs, and ends it. The guard
  // turns a loop that goes on into a failure.
  QTimer guard;
  guard.setSingleShot(true);
  connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
  guard.start(20000);
  // Queued so that it runs only once exec has started the loop. An exit code of 0 then means that
  // the close ended the loop, while the guard would end it with 1 after 20 seconds.
  QTimer::singleShot(0, f_->window, [this] { f_->window->Execute(C::FileExit); });
  QCOMPARE(QApplication::exec(), 0);
  // One entry for each attempt to exit: the editor is asked again after a refusal, and only once
  // each time.
  QCOMPARE(editor.commands, (QStringList{"can close", "can close"}));
  QVERIFY(!f_->window->isVisible());
  QVERIFY(f_->manager->ShuttingDown());  // a running loop ends after its instruction
}

void FormMainTest::aboutShowsTheTitleWindow() {
  f_->Start(1024);
  f_->window->Execute(C::HelpAbout);
  int titles = 0;
  // The title window is found among the top-level widgets. Only visible ones count, and there must
  // be exactly one.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<TForm_Title*>(w) && w->isVisible()) ++titles;
  QCOMPARE(titles, 1);
}

void FormMainTest::helpOpensTheTopicOfTheFocus() {
  f_->Start(1024);
  f_->window->show();
  f_->window->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(f_->window));
  QTest::mouseClick(f_->window->SpeedBar()->Button("HELP"), Qt::LeftButton);
  QCOMPARE(f_->window->Help()->CurrentTitle(), QStringLiteral("目次"));
  // The help viewer has come up in the meantime, so the main window is made active again before it
  // gets F1.
  f_->window->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(f_->window));
  QTest::keyClick(f_->window, Qt::Key_F1);
  QCOMPARE(f_->window->Help()->CurrentTitle(), QStringLiteral("メインウィンドウ"));
  // An assembler error's Help button: codes 96 and 99 share a text but not a topic.
  QVERIFY(f_->window->Help()->ShowTopic(23108));
  QCOMPARE(f_->window->Help()->CurrentTitle(),
           QStringLiteral("エラー 99: このラベルは定義されています"));
  QVERIFY(f_->window->Help()->findChild<QTextBrowser*>()->toPlainText().contains("エラー番号 99"));
  // The topic number tells the two errors apart where the text can't: 23108 leads to error 99 and
  // 23105 to error 96. An unknown number such as 23999 makes ShowTopic return false.
  QVERIFY(f_->window->Help()->ShowTopic(23105));
  QVERIFY(f_->window->Help()->findChild<QTextBrowser*>()->toPlainText().contains("エラー番号 96"));
  QVERIFY(!f_->window->Help()->ShowTopic(23999));
}

// The viewer's example links reach the code editor, which the main window makes when there is
// none.
void FormMainTest::helpExampleBecomesANewTextInTheEditor() {
  f_->Start(1024);
  // Makes the fake editor and deletes it at once, which leaves the fixture with none. The one
  // found after the link is clicked must therefore have been made by the main window.
  delete &f_->StartFakeEditor();
  QVERIFY(!f_->fakeEditor);
  auto* browser = f_->window->Help()->findChild<QTextBrowser*>("HelpBrowser");
  browser->setSource(QUrl(QStringLiteral("qrc:/help/course-first.html")));
  // The signal is emitted directly, which stands for a click on the link without having to find
  // its place in the page.
  emit browser->anchorClicked(QUrl(QStringLiteral("example:hello")));
  QVERIFY(f_->fakeEditor);
  QCOMPARE(f_->fakeEditor->commands.size(), 1);
  QVERIFY(f_->fakeEditor->commands[0].startsWith(QStringLiteral("new text HELLO    START")));
  QVERIFY(f_->fakeEditor->isVisible());
  // An unknown example name must not reach the editor, so the number of commands stays at 1.
  emit browser->anchorClicked(QUrl(QStringLiteral("example:nosuch")));
  QCOMPARE(f_->fakeEditor->commands.size(), 1);
}

void FormMainTest::helpKeyReachesModalDialogs_data() {
  QTest::addColumn<QString>("dialog");
  QTest::addColumn<QString>("title");
  QTest::newRow("open dialog") << "open" << QStringLiteral("ファイルを開く");
  QTest::newRow("options") << "options" << QStringLiteral("オプション設定");
  QTest::newRow("assembler error")
      << "error" << QStringLiteral("エラー 99: このラベルは定義されています");
}

// A modal dialog blocks the main window, and with it every shortcut the main window holds; F1
// must still open the dialog's topic.
void FormMainTest::helpKeyReachesModalDialogs() {
  QFETCH(QString, dialog);
  QFETCH(QString, title);
  f_->Start(1024);
  f_->window->show();
  // The real prompts are used here, because the fixture's own only record what was asked and open
  // no dialog that could receive F1.
  TQtPrompts prompts(*f_->context);
  QString shown;
  bool answered = false;
  // The calls below block until their dialog closes, so this is queued first and runs in the
  // dialog's event loop. The locals it captures by reference are still alive then.
  QTimer::singleShot(0, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    QVERIFY(modal);
    // F1 goes to an input field where there is one, a line edit or else a combo box, since that is
    // where a user's focus would be. The message box has neither and gets the key itself.
    QWidget* field = modal->findChild<QLineEdit*>();
    if (!field) field = modal->findChild<QComboBox*>();
    QTest::keyClick(field ? field : modal, Qt::Key_F1);
    // The title is taken while the dialog is still open, proving that help worked despite the
    // blocked main window.
    shown = f_->window->Help()->CurrentTitle();
    answered = true;
    if (auto* box = qobject_cast<QMessageBox*>(modal))
      box->button(QMessageBox::Ok)->click();
    else
      modal->close();
  });
  if (dialog == "open") {
    TFileDialogRequest request;
    request.Filter = "CASL ソースコード|*.CAS";
    request.HelpContext = 4004;
    prompts.OpenFileDialog(request);
  } else if (dialog == "options") {
    f_->window->Execute(C::ViewOption);
  } else {
    prompts.Error("このラベルは定義されています", 23108);
  }
  // A failed check in the lambda leaves only the lambda, so this flag shows that it got as far as
  // reading the title.
  QVERIFY(answered);
  QCOMPARE(shown, title);
}

// On the real screen (800 pixels wide offscreen), which a restored window is fitted into.
void FormMainTest::placementComesBack() {
  f_->Start(800);
  // Only position and width are changed. The height is kept because it follows the menu bar and
  // the speed bar. From 30 to 730 the window fits the 800 pixel screen, so fitting it on return
  // must not move it.
  f_->window->setGeometry(30, 40, 700, f_->window->height());
  const QRect placed = f_->window->geometry();
  f_->Stop();
  const QByteArray ini = f_->ReadIni();
  QVERIFY(ini.contains("[TForm_Main]"));
  QVERIFY(ini.contains("PlaceNormalPos.Left=30"));
  // The same fixture is started again and so finds the ini that Stop left behind.
  f_->Start(800);
  QCOMPARE(f_->window->geometry(), placed);
}

QTEST_MAIN(FormMainTest)
#include "formmain_test.moc"
