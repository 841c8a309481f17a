/*
 * Checks a main menu built on a real menu bar: the captions and order of its items, their
 * shortcuts, the command an item hands over when triggered, and the hint sent while it is
 * highlighted. init builds a recording window and a menu on its menu bar, with a callback that
 * appends to commands_; cleanup deletes the window again. A test function with a _data partner
 * runs once per row of that table, with an init and a cleanup around each row. Items are reached
 * by menu name, by command and by object name, and the tests tie these lookups together.
 */
#include "ui/main_menu.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusTipEvent>
#include <QtTest>

// A window that records the status texts its menu sends while items are highlighted.
class TRecordingWindow : public QMainWindow {
 public:
  // Texts in the order they arrived. An empty string is an entry too: it means the hint was
  // cleared.
  QStringList tips;

 protected:
  // Status tips are caught in event() because they arrive here before QMainWindow handles them.
  // Returning true ends the event at this window, so the base class doesn't put the text on a
  // status bar; other events must go on to the base class or the window would stop working.
  bool event(QEvent* e) override {
    if (e->type() == QEvent::StatusTip) {
      tips << static_cast<QStatusTipEvent*>(e)->tip();
      return true;
    }
    return QMainWindow::event(e);
  }
};

class MainMenuTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();
  void menuBarCaptions();
  void menuItems_data();
  void menuItems();
  void shortcuts_data();
  void shortcuts();
  void itemsRunTheirCommand_data();
  void itemsRunTheirCommand();
  void highlightedItemShowsItsHint();

 private:
  // The captions of a menu, "-" for a separator and "name>" for a sub-menu.
  static QStringList Captions(QMenu* menu);

  TRecordingWindow* window_ = nullptr;
  // Set anew by init together with window_, so it is valid only between init and cleanup.
  TMainMenu* menu_ = nullptr;
  // Filled by the callback that init gives to the menu, one entry per command run.
  std::vector<TMainCommand> commands_;
};

// Qt Test calls this before each data row, not just once per test function. The test object itself
// lives on through the whole run, so commands_ has to be emptied here: otherwise the second row of
// itemsRunTheirCommand would still see the first row's command.
void MainMenuTest::init() {
  window_ = new TRecordingWindow;
  commands_.clear();
  menu_ = new TMainMenu(window_->menuBar(), [this](TMainCommand c) { commands_.push_back(c); });
}

void MainMenuTest::cleanup() {
  delete window_;
}

// The separator test comes first, so a separator gives "-" whatever its text. Captions keep their
// "&", so a comparison also covers the mnemonic letter: "新規(&N)" and "新規(N)" differ.
QStringList MainMenuTest::Captions(QMenu* menu) {
  QStringList captions;
  for (QAction* a : menu->actions())
    captions << (a->isSeparator() ? QStringLiteral("-") : a->menu() ? a->text() + ">" : a->text());
  return captions;
}

void MainMenuTest::menuBarCaptions() {
  QStringList captions;
  // A menu bar holds one action per menu, and that action's text is the menu's caption. Comparing
  // the whole list also catches a menu that is added, missing or moved.
  for (QAction* a : window_->menuBar()->actions()) captions << a->text();
  QCOMPARE(captions,
           QStringList({"ファイル(&F)", "編集(&E)", "表示(&V)", "実行(&R)", "ヘルプ(&H)"}));
}

// One row per menu, found by its object name. Order and separators count, so a new item needs its
// caption added here at the right place.
void MainMenuTest::menuItems_data() {
  QTest::addColumn<QString>("menu");
  QTest::addColumn<QStringList>("captions");
  QTest::newRow("file") << "mi_File"
                        << QStringList{"新規(&N)", "開く(&O)...",    "閉じる(&C)",
                                       "-",        "上書き保存(&S)", "名前を付けて保存(&A)...",
                                       "-",        "印刷(&P)",       "プリンタの設定(&T)...",
                                       "-",        "終了(&X)"};
  // "ファイルの挿入(I)..." has no "&", so its "(I)" is plain text and not a mnemonic. The same goes for
  // "リセット(R)" in the Run menu.
  QTest::newRow("edit") << "mi_Edit"
                        << QStringList{"元に戻す(&U)",
                                       "<コマンド>を繰り返す(&R)",
                                       "-",
                                       "切り取り(&T)",
                                       "コピー(&C)",
                                       "貼り付け(&P)",
                                       "-",
                                       "ファイルの挿入(I)...",
                                       "-",
                                       "検索(&F)...",
                                       "置換(&E)..."};
  QTest::newRow("view") << "mi_View"
                        << QStringList{"ソースコードエディタ(&E)",
                                       "ソースコードビュアー(&V)",
                                       "COMET計算機出力画面(&C)",
                                       "レジスタ(&R)",
                                       "メモリービュアー(&M)",
                                       "オプション(&O)...",
                                       "-",
                                       "スピードバー(&S)>",
                                       "-",
                                       "割り込み・マスクレジスタ(&I)",
                                       // Ours, after the designed items.
                                       "-",
                                       "構文の色分け(&Y)",
                                       "配色(&T)>",
                                       "言語(&L)>"};
  // In the View list a sub-menu shows up only as its name with ">". Its own items are checked by
  // separate rows: this one, the language row and the speed bar row.
  QTest::newRow("theme") << "mi_View_Theme"
                         << QStringList{"標準(&S)", "ダーク(&D)", "デスクトップに合わせる(&F)"};
  QTest::newRow("language") << "mi_View_Language" << QStringList{"日本語(&J)", "English(&E)"};
  QTest::newRow("speed bar") << "mi_View_SpeedBar" << QStringList{"大(&1)", "中(&2)", "小(&3)"};
  QTest::newRow("run") << "mi_Run"
                       << QStringList{"アセンブル(&A)",
                                      "-",
                                      "高速実行(&F)",
                                      "実行(&R)",
                                      "トレース実行(&T)",
                                      "カーソル位置まで実行(&C)",
                                      "-",
                                      "プログラムの一時停止(&G)",
                                      "プログラムの終了(&E)",
                                      "-",
                                      "リセット(R)",
                                      "-",
                                      "テストケースを実行(&X)",
                                      "実行速度(&P)...",
                                      // The step-back items come after the design's items.
                                      "-",
                                      "1ステップ戻る(&B)",
                                      "前のブレークポイントまで戻る(&K)",
                                      "実行を記録する(&J)",
                                      "ウォッチポイントの設定(&W)...",
                                      "-",
                                      "メモリの保存(&M)...",
                                      "メモリの読み込み(&L)..."};
  QTest::newRow("help") << "mi_Help"
                        << QStringList{"目次(&C)", "キーワードで検索(&S)...", "ヘルプの使い方(&H)",
                                       "バージョン情報(&A)..."};
}

void MainMenuTest::menuItems() {
  QFETCH(QString, menu);
  QFETCH(QStringList, captions);
  // A failed QVERIFY returns from the function, so Captions, which dereferences its argument, is
  // not reached with a null menu.
  QVERIFY(menu_->Menu(menu));
  QCOMPARE(Captions(menu_->Menu(menu)), captions);
}

// Keyed by command, not by object name. Rows with an empty QKeySequence, close and reset, state
// that the item must have no shortcut at all.
void MainMenuTest::shortcuts_data() {
  QTest::addColumn<TMainCommand>("command");
  QTest::addColumn<QKeySequence>("keys");
  using C = TMainCommand;
  QTest::newRow("new") << C::FileNew << QKeySequence(Qt::CTRL | Qt::Key_N);
  QTest::newRow("open") << C::FileOpen << QKeySequence(Qt::CTRL | Qt::Key_O);
  QTest::newRow("save") << C::FileSave << QKeySequence(Qt::CTRL | Qt::Key_S);
  QTest::newRow("print") << C::FilePrint << QKeySequence(Qt::CTRL | Qt::Key_P);
  QTest::newRow("undo") << C::EditUndo << QKeySequence(Qt::CTRL | Qt::Key_Z);
  QTest::newRow("cut") << C::EditCut << QKeySequence(Qt::CTRL | Qt::Key_X);
  QTest::newRow("copy") << C::EditCopy << QKeySequence(Qt::CTRL | Qt::Key_C);
  QTest::newRow("paste") << C::EditPaste << QKeySequence(Qt::CTRL | Qt::Key_V);
  QTest::newRow("assemble") << C::RunAssemble << QKeySequence(Qt::CTRL | Qt::Key_F9);
  QTest::newRow("fast") << C::RunFast << QKeySequence(Qt::Key_F9);
  QTest::newRow("run") << C::RunRun << QKeySequence(Qt::Key_F8);
  QTest::newRow("trace") << C::RunTrace << QKeySequence(Qt::Key_F7);
  QTest::newRow("to cursor") << C::RunToCursor << QKeySequence(Qt::Key_F6);
  QTest::newRow("pause") << C::RunPause << QKeySequence(Qt::Key_F5);
  QTest::newRow("stop") << C::RunStop << QKeySequence(Qt::Key_F4);
  QTest::newRow("close") << C::FileClose << QKeySequence();
  QTest::newRow("reset") << C::RunReset << QKeySequence();
  // The two step-back keys are the forward keys with Shift added: F7 traces and Shift+F7 steps
  // back, F8 runs and Shift+F8 goes back to a breakpoint.
  QTest::newRow("step back") << C::RunStepBack << QKeySequence(Qt::SHIFT | Qt::Key_F7);
  QTest::newRow("back to breakpoint")
      << C::RunBackToBreakpoint << QKeySequence(Qt::SHIFT | Qt::Key_F8);
}

void MainMenuTest::shortcuts() {
  QFETCH(TMainCommand, command);
  QFETCH(QKeySequence, keys);
  QAction* action = menu_->Action(command);
  QVERIFY(action);
  QCOMPARE(action->shortcut(), keys);
  // Qt's default context ties a shortcut to the window that holds the action. With the application
  // context, F9 also works while another window of the program is active. Items without keys are
  // skipped, as the context has no effect for them.
  if (!keys.isEmpty()) QCOMPARE(action->shortcutContext(), Qt::ApplicationShortcut);
}

void MainMenuTest::itemsRunTheirCommand_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<TMainCommand>("command");
  using C = TMainCommand;
  // Pairs an item's object name with the command it must run. The name doubles as the row's name,
  // so a failure tells which item is wrong.
  const std::pair<const char*, C> items[] = {
      {"mi_File_New", C::FileNew},
      {"mi_File_Open", C::FileOpen},
      {"mi_File_Close", C::FileClose},
      {"mi_File_Save", C::FileSave},
      {"mi_File_SaveAs", C::FileSaveAs},
      {"mi_File_Print", C::FilePrint},
      {"mi_File_PrinterSetup", C::FilePrinterSetup},
      {"mi_File_Exit", C::FileExit},
      {"mi_Edit_Undo", C::EditUndo},
      {"mi_Edit_Repeat", C::EditRepeat},
      {"mi_Edit_Cut", C::EditCut},
      {"mi_Edit_Copy", C::EditCopy},
      {"mi_Edit_Paste", C::EditPaste},
      {"mi_Edit_InsertFile", C::EditInsertFile},
      {"mi_Edit_Find", C::EditFind},
      {"mi_Edit_Replace", C::EditReplace},
      {"mi_View_Window_CodeEdit", C::ViewCodeEdit},
      {"mi_View_Window_CodeView", C::ViewCodeView},
      {"mi_View_Window_Out", C::ViewOutput},
      {"mi_View_Window_Register", C::ViewRegister},
      {"mi_View_Window_MemView", C::ViewMemView},
      {"mi_View_Option", C::ViewOption},
      {"mi_View_SpeedBar_Large", C::ViewSpeedBarLarge},
      {"mi_View_SpeedBar_Medium", C::ViewSpeedBarMedium},
      {"mi_View_SpeedBar_Small", C::ViewSpeedBarSmall},
      {"mi_View_eXtended_Int", C::ViewInterrupt},
      {"mi_Run_Assemble", C::RunAssemble},
      {"mi_Run_Fast", C::RunFast},
      {"mi_Run_Run", C::RunRun},
      {"mi_Run_Trace", C::RunTrace},
      {"mi_Run_ToCursor", C::RunToCursor},
      {"mi_Run_Pause", C::RunPause},
      {"mi_Run_Stop", C::RunStop},
      {"mi_Run_Reset", C::RunReset},
      {"mi_Run_Tests", C::RunTests},
      {"mi_Run_Speed", C::RunSpeed},
      {"mi_Run_SaveMemory", C::RunSaveMemory},
      {"mi_Run_LoadMemory", C::RunLoadMemory},
      {"mi_Help_Contents", C::HelpContents},
      {"mi_Help_Search", C::HelpSearch},
      {"mi_Help_HelpOnHelp", C::HelpOnHelp},
      {"mi_Help_About", C::HelpAbout},
  };
  for (const auto& [name, command] : items)
    QTest::newRow(name) << QString::fromLatin1(name) << command;
}

void MainMenuTest::itemsRunTheirCommand() {
  QFETCH(QString, name);
  QFETCH(TMainCommand, command);
  // findChild searches by object name through all levels below the window, so items of sub-menus
  // such as mi_View_SpeedBar_Large are found as well.
  QAction* action = window_->findChild<QAction*>(name);
  QVERIFY(action);
  // The object name and the command must lead to the very same QAction, not merely to two that act
  // alike.
  QCOMPARE(menu_->Action(command), action);
  action->trigger();
  // No event loop runs after trigger(), so the command must arrive during that call. Comparing the
  // whole list also fails if the callback runs twice or with another command.
  QCOMPARE(commands_, std::vector<TMainCommand>{command});
}

// Drives the menus through their active actions and reads what the window recorded. The window has
// to be on screen first, and each menu open, before an item in it is highlighted.
void MainMenuTest::highlightedItemShowsItsHint() {
  window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(window_));
  // Opened from the menu bar, as the user opens it.
  QMenu* file = menu_->Menu("mi_File");
  window_->menuBar()->setActiveAction(file->menuAction());
  QVERIFY(QTest::qWaitForWindowExposed(file));
  file->setActiveAction(menu_->Action(TMainCommand::FileSave));
  QVERIFY(!window_->tips.isEmpty());
  // Only the last text counts here, since opening the menu may already have sent others.
  QCOMPARE(window_->tips.last(), QStringLiteral("編集中のソースコードを保存します"));
  QMenu* run = menu_->Menu("mi_Run");
  window_->menuBar()->setActiveAction(run->menuAction());
  QVERIFY(QTest::qWaitForWindowExposed(run));
  // Emptied after the Run menu is open and just before the highlight, so that texts from the File
  // menu or from opening this one don't count. The next check can then demand exactly one entry.
  window_->tips.clear();
  run->setActiveAction(menu_->Action(TMainCommand::RunRun));
  QCOMPARE(window_->tips, QStringList{QString()});  // Run has no hint: the text is cleared
}

// The tests create widgets, so they need the application object that this macro sets up.
QTEST_MAIN(MainMenuTest)
#include "main_menu_test.moc"
