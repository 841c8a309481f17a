// The code editor's keys, menu and help: the caret text, the edit state from typing, the
// pending error position, the clipboard commands with Repeat, Undo, context help.

#include <QAction>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMenu>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>

#include "app/app_texts.h"
#include "editor_fixture.h"
#include "status_panel_check.h"
#include "ui/help_viewer.h"
#include "ui/main_menu.h"
#include "ui/speedbar.h"

using C = TMainCommand;

// Drives the code editor with real key, mouse and input-method events as well as menu commands,
// then checks what the text, the panels, the menus, the prompts and the manager show. Qt Test runs
// init() and cleanup() around each test function and each row of a _data() table, so one fixture
// never serves two cases. A test first calls f_->Start(), which builds the windows, then fills the
// editing area and acts on it. Two ways of counting meet here: Select(), PutCaret() and
// Selection() use character positions in the document, while the caret text and the error position
// count Shift-JIS bytes, and offsets in the file count a line end as two.
class EditwinKeysTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();
  void popupMenuAsDesigned();
  void popupItemsNameTheirHandlers();
  void caretTextCountsBytes_data();
  void caretTextCountsBytes();
  void mouseClicksDoNotMoveTheCaretText();
  void statusPanelsShowTheirTextsWhole_data();
  void statusPanelsShowTheirTextsWhole();
  void typingModifiesTheText();
  void onlyKeysThatChangeTheTextModifyIt_data();
  void onlyKeysThatChangeTheTextModifyIt();
  void keyDownOnlyClearsAPendingError();
  void composedTextWhileAnErrorIsPending();
  void assembleErrorIsSelectedInBytes();
  void assembleRefusesACharacterThatCp932Lacks_data();
  void assembleRefusesACharacterThatCp932Lacks();
  void repeatTakesTheLastClipboardCommand();
  void clipboardKeysSetRepeatToo();
  void undoFollowsTheEditingArea();
  void contextHelp_data();
  void contextHelp();
  void doubleClickOpensHelpAndKeepsTheSelection();
  void statusTextGoesToTheActiveEditor();
  void editorCommandsWorkWithoutMainWindow();

 private:
  QTextBrowser* HelpBrowser() const;

  // Held by pointer because the test object lives for the whole run while the fixture must be
  // rebuilt for each case.
  std::unique_ptr<TEditorFixture> f_;
};

// The fixture only comes into being here; its windows wait for Start(), so a test can first change
// things such as the application font or choose to go without a main window.
void EditwinKeysTest::init() {
  f_ = std::make_unique<TEditorFixture>();
  // The tests that write source files need this directory, so a failure to create it is reported
  // here and not as a puzzling open error later.
  QVERIFY(f_->dir.isValid());
}

// Destroys the fixture now and not at the next init(), so that nothing of it is still alive when
// the next case begins.
void EditwinKeysTest::cleanup() {
  f_.reset();
}

QTextBrowser* EditwinKeysTest::HelpBrowser() const {
  return f_->main->Help()->findChild<QTextBrowser*>("HelpBrowser");
}

// Flattens the two-level menu into one list of strings, so that a single comparison covers order,
// captions, separators and shortcuts. A separator becomes "-", an item is indented by two blanks,
// and a shortcut follows in brackets, as in "  元に戻す(&U) [Ctrl+Z]".
void EditwinKeysTest::popupMenuAsDesigned() {
  f_->Start();
  QStringList shown;
  // Each top-level action has to carry a submenu, since top->menu() is dereferenced without a
  // check.
  for (QAction* top : f_->editor->PopupMenu()->actions()) {
    shown << top->text();
    for (QAction* item : top->menu()->actions()) {
      QString text = item->isSeparator() ? QStringLiteral("-") : "  " + item->text();
      if (!item->shortcut().isEmpty()) text += " [" + item->shortcut().toString() + "]";
      shown << text;
    }
  }
  const QStringList expected = {"ファイル(&F)",
                                "  新規作成(&N)",
                                "  開く(&O)...",
                                "  上書き保存(&S)",
                                "  名前を付けて保存(&A)...",
                                "-",
                                "  印刷(&P)...",
                                "  プリンタの設定(&R)...",
                                "-",
                                "  終了(&X)",
                                "編集(&E)",
                                "  元に戻す(&U) [Ctrl+Z]",
                                "  <コマンド>を繰り返す(&R)",
                                "-",
                                "  切り取り(&T) [Ctrl+X]",
                                "  コピー(&C) [Ctrl+C]",
                                "  貼り付け(&P) [Ctrl+V]",
                                "-",
                                "  ファイルの挿入(I)...",
                                "-",
                                "  検索(&F)...",
                                "  置換(&E)...",
                                "実行(&R)",
                                "  アセンブル(&R)"};
  // Repeat still shows its placeholder <コマンド> here, because no clipboard command has run in this
  // fresh editor.
  QCOMPARE(shown, expected);
  QCOMPARE(f_->editor->PopupAction(C::EditCopy)->statusTip(),
           QStringLiteral("選択した文字列をクリップボードにコピーします"));
}

// The menus and items carry the pop-up's own names; only Copy has a hint, although the main
// menu's File items that share their captions have hints of their own; every shortcut is shown
// only, for the editing area carries it out.
void EditwinKeysTest::popupItemsNameTheirHandlers() {
  f_->Start();
  QStringList named;
  for (QAction* top : f_->editor->PopupMenu()->actions()) {
    named << top->menu()->objectName();
    for (QAction* item : top->menu()->actions()) {
      if (item->isSeparator()) continue;
      // The hint is appended only when there is one, so an item that wrongly gains a hint changes
      // its string and fails the comparison just as a missing hint does.
      named << "  " + item->objectName() +
                   (item->statusTip().isEmpty() ? QString() : ": " + item->statusTip());
      QCOMPARE(item->shortcutContext(), Qt::WidgetShortcut);
    }
  }
  const QStringList expected = {"pmi_File",
                                "  pmi_File_New",
                                "  pmi_File_Open",
                                "  pmi_File_Save",
                                "  pmi_File_SaveAs",
                                "  pmi_File_Print",
                                "  pmi_File_PrinterSetup",
                                "  pmi_File_Exit",
                                "pmi_Edit",
                                "  pmi_Edit_Undo",
                                "  pmi_Edit_Repeat",
                                "  pmi_Edit_Cut",
                                "  pmi_Edit_Copy: 選択した文字列をクリップボードにコピーします",
                                "  pmi_Edit_Paste",
                                "  pmi_Edit_InsertFile",
                                "  pmi_Edit_Find",
                                "  pmi_Edit_ExChange",
                                "pmi_Run",
                                "  pmi_Run_Assemble"};
  QCOMPARE(named, expected);
}

// Positions are zero-based characters, the shown pair is one-based (column,line) with the column
// in bytes. In "A\n; アイB" position 6 lies before B: the second line has "; " with 2 bytes and two
// characters of 2 bytes each before it, 6 in all, which gives (7,2). A tab counts as one byte and
// is not expanded, hence (2,1).
void EditwinKeysTest::caretTextCountsBytes_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("position");
  QTest::addColumn<QString>("shown");
  QTest::newRow("start of the text") << "LD GR1,A" << 0 << "(1,1)";
  QTest::newRow("in the first line") << "LD GR1,A" << 3 << "(4,1)";
  QTest::newRow("after double-byte characters") << "A\n; アイB" << 6 << "(7,2)";
  QTest::newRow("after a tab") << "\tLD" << 1 << "(2,1)";
}

void EditwinKeysTest::caretTextCountsBytes() {
  QFETCH(QString, text);
  QFETCH(int, position);
  QFETCH(QString, shown);
  f_->Start();
  f_->Text()->setPlainText(text);
  f_->PutCaret(position);
  // PutCaret() moves the caret without a key, and the panel follows keys; Shift makes it update
  // without moving the caret or changing the text.
  QTest::keyClick(f_->Text(), Qt::Key_Shift);
  QCOMPARE(f_->editor->StatusPanel()->text(), shown);
  // The start of a selection counts.
  f_->Select(position, text.size());
  QTest::keyClick(f_->Text(), Qt::Key_Control);
  QCOMPARE(f_->editor->StatusPanel()->text(), shown);
}

// The panel text is refreshed by keys, so a click may move the real caret while the panel keeps
// the old place. End after the 8 characters of "LD GR1,A" gives (9,1), and that must survive a
// click into the second line.
void EditwinKeysTest::mouseClicksDoNotMoveTheCaretText() {
  f_->Start();
  f_->editor->show();
  // The click below is aimed by cursorRect(), which needs a window that is laid out and shown.
  QVERIFY(QTest::qWaitForWindowExposed(f_->editor));
  f_->Text()->setPlainText("LD GR1,A\nST GR1,B");
  QTest::keyClick(f_->Text(), Qt::Key_End);
  QCOMPARE(f_->editor->StatusPanel()->text(), QStringLiteral("(9,1)"));
  const QRect second =
      f_->Text()->cursorRect(QTextCursor(f_->Text()->document()->findBlockByNumber(1)));
  QTest::mouseClick(f_->Text()->viewport(), Qt::LeftButton, {}, second.center());
  // Proves that the click really arrived and moved the caret; without this the unchanged panel
  // text would prove nothing.
  QCOMPARE(f_->Text()->textCursor().blockNumber(), 1);
  QCOMPARE(f_->editor->StatusPanel()->text(), QStringLiteral("(9,1)"));
}

// The second row widens the spacing of the application font, so that widths that merely fit the
// usual font are found out.
void EditwinKeysTest::statusPanelsShowTheirTextsWhole_data() {
  QTest::addColumn<int>("spacing");
  QTest::newRow("the usual font") << 0;
  QTest::newRow("a font with wide texts") << 8;
}

// Each panel is as wide as its longest text needs; where the design's width suffices, it is the
// designed width.
void EditwinKeysTest::statusPanelsShowTheirTextsWhole() {
  QFETCH(int, spacing);
  // Has to exist before Start(), so that the editor takes its panel widths from this font, and it
  // stays in scope until the checks are done.
  const TSpacedApplicationFont font(spacing);
  f_->Start();
  // A read-only text with the caret in line 10000, column 255.
  QByteArray text = QByteArray("\r\n").repeated(9999) + QByteArray(254, 'A') + "\r\n";
  f_->prompts.openAnswers.push_back(TFileChoice{f_->Write("LONG.CAS", text), true});
  f_->main->Execute(C::FileOpen);
  QVERIFY(QTest::qWaitForWindowExposed(f_->editor));
  f_->editor->SetSelection(9999 * 2 + 254, 0);
  QTest::keyClick(f_->Text(), Qt::Key_Shift);
  QCOMPARE(f_->editor->StatusPanel()->text(), QStringLiteral("(255,10000)"));
  CheckShownWhole(f_->editor->StatusPanel());
  QCOMPARE(f_->editor->ReadOnlyPanel()->text(), QString::fromUtf8(TForm_CodeEdit::kReadOnlyText));
  CheckShownWhole(f_->editor->ReadOnlyPanel());
  // Goes through the states by way of the manager, as the program does, so the longest state text
  // is among those measured whichever it is.
  for (const TEditState state : kEditStates) {
    f_->manager->SetEditState(state);
    QCOMPARE(f_->editor->EditModePanel()->text(), QString::fromUtf8(EditStateText(state)));
    CheckShownWhole(f_->editor->EditModePanel());
  }
  // The exact widths hold only for the unspaced font; with wide texts the panels may have to grow
  // beyond them.
  if (spacing == 0) {
    const QFontMetrics metrics(f_->editor->font());
    QCOMPARE(f_->editor->EditModePanel()->width(), 5 * metrics.height() + 4);
    QCOMPARE(f_->editor->ReadOnlyPanel()->width(),
             metrics.horizontalAdvance(QString::fromUtf8(TForm_CodeEdit::kReadOnlyText)) + 8);
  }
}

// Starts from an empty, unnamed text in the state esEditing, so the change to esModified can only
// come from the keys typed here. Two letters leave the caret at (3,1).
void EditwinKeysTest::typingModifiesTheText() {
  f_->Start();
  f_->editor->OpenFile({});
  QCOMPARE(f_->manager->GetEditState(), TEditState::esEditing);
  QTest::keyClicks(f_->Text(), "LD");
  QCOMPARE(f_->Text()->toPlainText(), QStringLiteral("LD"));
  QCOMPARE(f_->manager->GetEditState(), TEditState::esModified);
  QCOMPARE(f_->editor->EditModePanel()->text(), QStringLiteral("ﾌｧｲﾙ変更"));
  QCOMPARE(f_->editor->StatusPanel()->text(), QStringLiteral("(3,1)"));
  QTest::keyClick(f_->Text(), Qt::Key_Tab);
  QCOMPARE(f_->Text()->toPlainText(), QStringLiteral("LD\t"));
  // Tab must go into the text and not move the focus. Focus can only be held by an active window,
  // so the check gives way where the platform did not activate it.
  QVERIFY(f_->Text()->hasFocus() || !f_->Text()->isActiveWindow());
}

void EditwinKeysTest::onlyKeysThatChangeTheTextModifyIt_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<int>("anchor");  // the selection, in the text "LD GR1,A"
  QTest::addColumn<int>("caret");
  QTest::addColumn<bool>("modifies");
  // The columns hold plain int, so the modifiers and keys are cast here and turned back into their
  // Qt types in the test.
  const int none = Qt::NoModifier;
  const int ctrl = Qt::ControlModifier;
  const int shift = Qt::ShiftModifier;
  QTest::newRow("right") << int(Qt::Key_Right) << none << 2 << 2 << false;
  QTest::newRow("up") << int(Qt::Key_Up) << none << 2 << 2 << false;
  QTest::newRow("end") << int(Qt::Key_End) << none << 2 << 2 << false;
  QTest::newRow("ctrl+home") << int(Qt::Key_Home) << ctrl << 2 << 2 << false;
  QTest::newRow("page down") << int(Qt::Key_PageDown) << none << 2 << 2 << false;
  QTest::newRow("shift+right") << int(Qt::Key_Right) << shift << 2 << 2 << false;
  QTest::newRow("select all") << int(Qt::Key_A) << ctrl << 2 << 2 << false;
  QTest::newRow("copy") << int(Qt::Key_C) << ctrl << 0 << 2 << false;
  QTest::newRow("cut without a selection") << int(Qt::Key_X) << ctrl << 2 << 2 << false;
  QTest::newRow("shift") << int(Qt::Key_Shift) << none << 2 << 2 << false;
  QTest::newRow("escape") << int(Qt::Key_Escape) << none << 2 << 2 << false;
  QTest::newRow("insert") << int(Qt::Key_Insert) << none << 2 << 2 << false;
  QTest::newRow("F2") << int(Qt::Key_F2) << none << 2 << 2 << false;
  // This row and the next send keys that normally edit, but at an end of the 8-character text
  // where nothing is left to delete; the state must follow the text and not the key.
  QTest::newRow("backspace at the start") << int(Qt::Key_Backspace) << none << 0 << 0 << false;
  QTest::newRow("delete at the end") << int(Qt::Key_Delete) << none << 8 << 8 << false;
  QTest::newRow("a letter") << int(Qt::Key_X) << none << 2 << 2 << true;
  QTest::newRow("a blank") << int(Qt::Key_Space) << none << 2 << 2 << true;
  QTest::newRow("tab") << int(Qt::Key_Tab) << none << 2 << 2 << true;
  QTest::newRow("enter") << int(Qt::Key_Return) << none << 2 << 2 << true;
  QTest::newRow("backspace") << int(Qt::Key_Backspace) << none << 2 << 2 << true;
  QTest::newRow("delete") << int(Qt::Key_Delete) << none << 2 << 2 << true;
  QTest::newRow("cut") << int(Qt::Key_X) << ctrl << 0 << 2 << true;
  QTest::newRow("paste") << int(Qt::Key_V) << ctrl << 2 << 2 << true;
  // Undo takes back the insertion the test makes before the key, so the text becomes empty and
  // counts as modified.
  QTest::newRow("undo") << int(Qt::Key_Z) << ctrl << 2 << 2 << true;
}

// The edit state says whether the text differs from the one last loaded, saved or assembled:
// moving the caret, selecting, copying or a key that does nothing leave it as it is.
void EditwinKeysTest::onlyKeysThatChangeTheTextModifyIt() {
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(int, anchor);
  QFETCH(int, caret);
  QFETCH(bool, modifies);
  f_->Start();
  f_->editor->OpenFile({});
  // One change that Undo can take back; then the state as an assembly leaves it.
  QTextCursor cursor(f_->Text()->document());
  cursor.insertText("LD GR1,A");
  // The insertion itself may have changed the state, so it is put back afterwards; the order
  // matters, for otherwise the rows that expect no change could not tell the key's effect from the
  // insertion's.
  f_->manager->SetEditState(TEditState::esEditing);
  // Gives the paste row something to insert. It is set before the key for all rows, as the copy
  // and cut rows replace it only by their own key.
  QApplication::clipboard()->setText("B");
  f_->Select(anchor, caret);
  const QString before = f_->Text()->toPlainText();
  QTest::keyClick(f_->Text(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
  // Checks the row's flag against the text itself before the state, so a wrong entry in the table
  // shows up as such.
  QCOMPARE(f_->Text()->toPlainText() != before, modifies);
  QCOMPARE(f_->manager->GetEditState(), modifies ? TEditState::esModified : TEditState::esEditing);
}

// With an error pending, a key-down clears the position but must leave the selection and the edit
// state alone.
void EditwinKeysTest::keyDownOnlyClearsAPendingError() {
  f_->Start();
  f_->editor->OpenFile(f_->Write("A.CAS", "LD GR9,A"));
  // The arguments are start and length: 3 and 3 select "GR9" in "LD GR9,A". Typing GR1 later
  // replaces exactly that.
  f_->editor->SetSelection(3, 3);
  f_->manager->SetErrorPosition(3);
  QTest::keyClick(f_->Text(), Qt::Key_Shift);
  QCOMPARE(f_->manager->ErrorPosition(), 0);
  QCOMPARE(f_->manager->GetEditState(), TEditState::esEditing);
  // Now typing replaces the selected error as usual.
  QTest::keyClicks(f_->Text(), "GR1");
  QCOMPARE(f_->Text()->document()->firstBlock().text(), QStringLiteral("LD GR1,A"));
  QCOMPARE(f_->manager->GetEditState(), TEditState::esModified);
}

// Text from an input method arrives without a key-down, so it takes its own path. The first commit
// only clears the pending error and is dropped; the second one is inserted.
void EditwinKeysTest::composedTextWhileAnErrorIsPending() {
  f_->Start();
  f_->editor->OpenFile(f_->Write("A.CAS", "LD GR9,A"));
  f_->editor->SetSelection(3, 3);
  f_->manager->SetErrorPosition(3);
  QInputMethodEvent composed;
  composed.setCommitString(QStringLiteral("あ"));
  QApplication::sendEvent(f_->Text(), &composed);
  QCOMPARE(f_->Text()->document()->firstBlock().text(), QStringLiteral("LD GR9,A"));
  // Selection() gives start and end, so (3,3) means that the selected "GR9" has collapsed to a
  // caret before it. That is why the next commit is put in front of GR9 and does not replace it.
  QCOMPARE(f_->Selection(), qMakePair(3, 3));
  QCOMPARE(f_->manager->ErrorPosition(), 0);
  QCOMPARE(f_->manager->GetEditState(), TEditState::esEditing);
  QApplication::sendEvent(f_->Text(), &composed);
  QCOMPARE(f_->Text()->document()->firstBlock().text(), QStringLiteral("LD あGR9,A"));
  QCOMPARE(f_->manager->GetEditState(), TEditState::esModified);
}

void EditwinKeysTest::assembleErrorIsSelectedInBytes() {
  f_->Start();
  // The label of the second line starts with a digit; the first line's comment holds a
  // double-byte character, so bytes and characters differ from there on.
  f_->Text()->setPlainText(
      QStringLiteral("PGM  START ;ア\n1AB  LD   GR1,A\n     EXIT\n     END\n"));
  QVERIFY(!f_->manager->Assemble());
  const int lineStart = QStringLiteral("PGM  START ;ア\n").size();
  // The selection is in characters: 13 in the first line and one line break put the second line at
  // 14, and the single character selected there is the digit 1.
  QCOMPARE(f_->Selection(), qMakePair(lineStart, lineStart + 1));
  // In bytes the same place is 16: 12 single-byte characters, 2 bytes for ア and 2 for the line
  // end.
  QCOMPARE(f_->manager->ErrorPosition(), 16);  // 13 bytes, then CR LF
  QCOMPARE(f_->prompts.asked.size(), 1u);
  QVERIFY(f_->prompts.asked[0].find("アセンブル中に2行目") != std::string::npos);
  // The next key's key-down clears the pending position.
  QTest::keyClick(f_->Text(), Qt::Key_Right);
  QCOMPARE(f_->manager->ErrorPosition(), 0);
}

// The column in the message counts bytes from 1. In the first row 12 single-byte characters and
// the 2 bytes of ア come before the emoji, hence 15; in the second "A    DC   'caf" has 14, hence
// 15 again. The line column is zero-based, the message's line is one more.
void EditwinKeysTest::assembleRefusesACharacterThatCp932Lacks_data() {
  QTest::addColumn<QString>("comment");
  QTest::addColumn<QString>("data");
  QTest::addColumn<int>("line");
  QTest::addColumn<QString>("character");
  QTest::addColumn<QString>("where");  // line, column and the character as the message has them
  QTest::newRow("emoji in a comment")
      << QStringLiteral(";ア\U0001F600") << QStringLiteral("'cafe'") << 0
      << QStringLiteral("\U0001F600") << QStringLiteral("1行15桁目の文字「\U0001F600」(U+1F600)");
  QTest::newRow("é in a DC string")
      << QStringLiteral(";ア") << QStringLiteral("'caf\u00e9'") << 3 << QStringLiteral("\u00e9")
      << QStringLiteral("4行15桁目の文字「\u00e9」(U+00E9)");
}

// The assembler would read a '?' where the text holds the character, and the program would run
// with data the student did not write: the assembly is refused as an error is, with the
// character selected, and the program assembled before stays loaded.
void EditwinKeysTest::assembleRefusesACharacterThatCp932Lacks() {
  QFETCH(QString, comment);
  QFETCH(QString, data);
  QFETCH(int, line);
  QFETCH(QString, character);
  QFETCH(QString, where);
  f_->Start();
  // Both places are filled by one arg() call with two arguments, so the text put in for %1 is not
  // searched for %2.
  const QString program =
      QStringLiteral("PGM  START %1\n     LD   GR1,A\n     EXIT\nA    DC   %2\n     END\n");
  // A first assembly that succeeds sets rsReady, so that the later check can show the refused one
  // left it in place.
  f_->Text()->setPlainText(program.arg(";", "'cafe'"));
  f_->main->Execute(C::RunAssemble);
  QCOMPARE(f_->manager->GetRunState(), TRunState::rsReady);
  // Drops the message of the successful assembly, as the comparison below expects the refusal to
  // be the only entry.
  f_->prompts.asked.clear();

  f_->Text()->setPlainText(program.arg(comment, data));
  f_->main->Execute(C::RunAssemble);
  const std::string reason = where.toStdString() + " は Shift-JIS にない文字です。";
  QCOMPARE(f_->prompts.asked,
           std::vector<std::string>{"message Tsumiki for Windows: アセンブル中に" +
                                    std::to_string(line + 1) + "行目でエラーがありました。 \r" +
                                    reason});
  QCOMPARE(f_->prompts.messageIcons, std::vector<TMessageIcon>{TMessageIcon::Error});
  const QTextBlock block = f_->Text()->document()->findBlockByNumber(line);
  const int at = block.position() + static_cast<int>(block.text().indexOf(character));
  // QString sizes are in UTF-16 units, so the emoji takes two positions and é one; the selection
  // must span the whole pair, never half of it.
  QCOMPARE(f_->Selection(), qMakePair(at, at + static_cast<int>(character.size())));
  QCOMPARE(f_->Text()->textCursor().selectedText(), character);
  QCOMPARE(f_->manager->Links().GetStatusText(), "－ " + reason + " －");
  QCOMPARE(f_->manager->GetRunState(), TRunState::rsReady);

  // Typed over, the character is gone and the text assembles.
  QTest::keyClicks(f_->Text(), "e");
  f_->prompts.asked.clear();
  f_->main->Execute(C::RunAssemble);
  QCOMPARE(f_->prompts.asked,
           std::vector<std::string>{"information: " + std::string(kAssembledText)});
}

// Cut, Copy and Paste each become the command that Repeat carries out, and both menus show its
// name. The pop-up's Repeat and the main menu's are used in turn to show that they share one last
// command.
void EditwinKeysTest::repeatTakesTheLastClipboardCommand() {
  f_->Start();
  f_->Text()->setPlainText("ABCDEF");
  f_->Select(0, 2);
  QAction* repeat = f_->editor->PopupAction(C::EditRepeat);
  repeat->trigger();  // nothing to repeat yet
  QCOMPARE(f_->Text()->toPlainText(), QStringLiteral("ABCDEF"));
  f_->editor->PopupAction(C::EditCut)->trigger();
  QCOMPARE(f_->Text()->toPlainText(), QStringLiteral("CDEF"));
  QCOMPARE(repeat->text(), QStringLiteral("切り取りを繰り返す(&R)"));
  QCOMPARE(f_->main->Menu()->Action(C::EditRepeat)->text(),
           QStringLiteral("切り取りを繰り返す(&R)"));
  // Repeat acts on the selection of the moment and not on the one the command first had: here it
  // cuts "C", and after the next selection "D".
  f_->Select(0, 1);
  repeat->trigger();
  QCOMPARE(f_->Text()->toPlainText(), QStringLiteral("DEF"));
  f_->Select(0, 1);
  f_->main->Execute(C::EditRepeat);
  QCOMPARE(f_->Text()->toPlainText(), QStringLiteral("EF"));
  QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("D"));

  // Nothing is selected after the cut, so this Copy changes the caption and the hint but leaves
  // "D" on the clipboard; the paste below then turns "EF" into "DEF".
  f_->editor->PopupAction(C::EditCopy)->trigger();
  QCOMPARE(repeat->text(), QStringLiteral("コピーを繰り返す(&R)"));
  QCOMPARE(repeat->statusTip(), QStringLiteral("選択した文字列をクリップボードにコピーします"));
  QCOMPARE(f_->main->Menu()->Action(C::EditRepeat)->statusTip(), repeat->statusTip());
  f_->main->Execute(C::EditPaste);
  QCOMPARE(f_->main->Menu()->Action(C::EditRepeat)->text(),
           QStringLiteral("貼り付けを繰り返す(&R)"));
  QCOMPARE(f_->Text()->toPlainText(), QStringLiteral("DEF"));
}

// The keys are handled by the editing area and not by the menu actions, yet they must set Repeat
// in the same way.
void EditwinKeysTest::clipboardKeysSetRepeatToo() {
  f_->Start();
  f_->Text()->setPlainText("ABC");
  f_->Select(0, 1);
  QTest::keyClick(f_->Text(), Qt::Key_X, Qt::ControlModifier);
  QCOMPARE(f_->Text()->toPlainText(), QStringLiteral("BC"));
  QCOMPARE(f_->editor->PopupAction(C::EditRepeat)->text(),
           QStringLiteral("切り取りを繰り返す(&R)"));
  QTest::keyClick(f_->Text(), Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(f_->Text()->toPlainText(), QStringLiteral("ABC"));
  QCOMPARE(f_->editor->PopupAction(C::EditRepeat)->text(),
           QStringLiteral("貼り付けを繰り返す(&R)"));
  // Takes back only the paste: "ABC" returns to "BC", while the cut before it stays.
  QTest::keyClick(f_->Text(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(f_->Text()->toPlainText(), QStringLiteral("BC"));
}

// The menu action and the speedbar button follow whether the editing area has something to undo:
// off for a fresh text, on after one letter, and off again once that letter is taken back.
void EditwinKeysTest::undoFollowsTheEditingArea() {
  f_->Start();
  f_->editor->OpenFile({});
  QAction* undo = f_->main->Menu()->Action(C::EditUndo);
  QToolButton* button = f_->main->SpeedBar()->Button(C::EditUndo);
  QVERIFY(!undo->isEnabled());
  QTest::keyClicks(f_->Text(), "A");
  QVERIFY(undo->isEnabled());
  QVERIFY(button->isEnabled());
  f_->main->Execute(C::EditUndo);
  QCOMPARE(f_->Text()->toPlainText(), QString());
  QVERIFY(!undo->isEnabled());
  QVERIFY(!button->isEnabled());
}

// Help looks for a whole word in capitals at the caret, so "ld" and "LDX" find nothing, while GR1
// leads to the page for GR. In the EXIT row 9 characters, a line break and 4 blanks give 14. A
// caret before a blank finds nothing, but at the very end of the text, 7 in "    RET", the word
// before it counts.
void EditwinKeysTest::contextHelp_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("caret");
  QTest::addColumn<QString>("title");  // empty: no help opens
  QTest::newRow("LD at the start") << "LD GR1,A" << 0 << "LD － ロード";
  QTest::newRow("before GR1") << "LD GR1,A" << 3 << "GR － 汎用レジスタ";
  QTest::newRow("lower case ld") << "ld GR1,A" << 0 << "";
  QTest::newRow("LDX") << "LDX GR1,A" << 0 << "";
  QTest::newRow("before a blank") << "LD GR1,A" << 2 << "";
  QTest::newRow("EXIT on the second line")
      << "PGM START\n    EXIT" << 14 << "EXIT － プログラムの終了";
  QTest::newRow("at the end of the text") << "    RET" << 7 << "RET － サブルーチンからの復帰";
}

void EditwinKeysTest::contextHelp() {
  QFETCH(QString, text);
  QFETCH(int, caret);
  QFETCH(QString, title);
  f_->Start();
  f_->Text()->setPlainText(text);
  f_->PutCaret(caret);
  QTest::keyClick(f_->Text(), Qt::Key_F1, Qt::ControlModifier);
  THelpViewer* help = f_->main->Help();
  // An empty title means that the viewer must stay hidden; the title is compared only where help
  // is expected.
  QCOMPARE(help->isVisible(), !title.isEmpty());
  if (!title.isEmpty()) QCOMPARE(help->CurrentTitle(), title);
  // Asking for help must neither move the caret nor alter the text.
  QCOMPARE(f_->Selection(), qMakePair(caret, caret));
  QCOMPARE(f_->Text()->toPlainText(), text);
}

void EditwinKeysTest::doubleClickOpensHelpAndKeepsTheSelection() {
  f_->Start();
  f_->Text()->setPlainText("     CALL SUB");
  f_->editor->show();
  QVERIFY(QTest::qWaitForWindowExposed(f_->editor));
  QTextCursor word(f_->Text()->document());
  // Five blanks come first, so position 6 is between the C and the A of CALL; the double click
  // lands inside the word and not on its edge.
  word.setPosition(6);
  const QPoint at = f_->Text()->cursorRect(word).center();
  QTest::mouseDClick(f_->Text()->viewport(), Qt::LeftButton, {}, at);
  QVERIFY(f_->main->Help()->isVisible());
  QCOMPARE(f_->main->Help()->CurrentTitle(), QStringLiteral("CALL － サブルーチン呼出し"));
  // The double click still selects the word in the usual way, although it also opens the help
  // window.
  QCOMPARE(f_->Text()->textCursor().selectedText(), QStringLiteral("CALL"));
}

void EditwinKeysTest::statusTextGoesToTheActiveEditor() {
  f_->Start();
  f_->editor->activateWindow();
  // Status texts go to the active window, so the test waits for the activation and then confirms
  // that Links() has registered this editor.
  QVERIFY(QTest::qWaitForWindowActive(f_->editor));
  QCOMPARE(f_->manager->Links().ActiveWindow(), static_cast<TWindowView*>(f_->editor.data()));
  f_->manager->Links().SetStatusText("アセンブル中");
  QCOMPARE(f_->editor->StatusPanel()->text(), QStringLiteral("アセンブル中"));
  QCOMPARE(f_->manager->Links().GetStatusText(), "アセンブル中");
}

void EditwinKeysTest::editorCommandsWorkWithoutMainWindow() {
  // Starts the editor alone, so f_->main must not be used in this test.
  f_->Start(false);
  f_->Text()->setPlainText("ABC");
  f_->Select(0, 1);
  f_->editor->Cut();
  // Repeats the cut, but the first one left no selection, so the text stays "BC".
  f_->editor->Repeat();
  QCOMPARE(f_->Text()->toPlainText(), QStringLiteral("BC"));
  f_->editor->Exit();  // no main window: nothing happens
  // The editor must still exist after Exit(), which has no main window to close.
  QVERIFY(f_->editor);
}

QTEST_MAIN(EditwinKeysTest)
#include "editwin_keys_test.moc"
