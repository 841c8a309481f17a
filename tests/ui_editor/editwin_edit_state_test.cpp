// The edit state follows the text whatever changes it: the menus, the pop-up menu, the speed
// buttons, the replace dialog, Insert file and a drop modify the text as a typed key does, while
// loading, assembling and commands that change nothing leave the state alone.

#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTextBlock>
#include <QToolButton>
#include <QtTest>
#include <functional>

#include "app/app_texts.h"
#include "editor_fixture.h"
#include "ui/search_dialog.h"
#include "ui/speedbar.h"

using C = TMainCommand;

namespace {

// Assembles as it stands; "A" occurs once, in the operand of LD.
const char kProgram[] =
    "PGM      START\r\n         LD       GR1,A\r\n         EXIT\r\n"
    "A        DC       1\r\n         END\r\n";

using TEdit = std::function<void(TEditorFixture&)>;

// Opens the dialog through the menu command, fills both fields and clicks the button with the
// given object name. The dialog is fetched right after the command, so the command has to return
// with the dialog open instead of waiting for it to close.
void Replace(TEditorFixture& f, const QString& find, const QString& replacement,
             const char* button) {
  f.main->Execute(C::EditReplace);
  TSearchDialog* dialog = f.editor->ReplaceDialog();
  dialog->FindField()->setText(find);
  dialog->ReplaceField()->setText(replacement);
  QTest::mouseClick(dialog->findChild<QPushButton*>(button), Qt::LeftButton);
}

// Plays a drag of text onto the start of the document: a new cursor on the document stands at
// position 0, and its rectangle gives the drop point in viewport coordinates. That is why both
// events go to the viewport. The mime data is a local that outlives both events.
void Drop(TEditorFixture& f, const QString& text) {
  QMimeData data;
  data.setText(text);
  QWidget* viewport = f.Text()->viewport();
  const QPoint at = f.Text()->cursorRect(QTextCursor(f.Text()->document())).center();
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &enter);
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &drop);
}

}  // namespace

// Needed to keep the edits as a column of the test table.
Q_DECLARE_METATYPE(TEdit)

class EditwinEditStateTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();
  void everyEditMarksTheText_data();
  void everyEditMarksTheText();
  void runAfterAMenuPasteAsksToAssemble();
  void anEditEndsAPendingError();
  void loadingAndAssemblingLeaveTheState();

 private:
  // The program loaded, typed into and assembled: the text can be undone, the state is editing.
  void Assembled();

  std::unique_ptr<TEditorFixture> f_;
};

void EditwinEditStateTest::init() {
  f_ = std::make_unique<TEditorFixture>();
  QVERIFY(f_->dir.isValid());
  f_->Start();
}

void EditwinEditStateTest::cleanup() {
  f_.reset();
}

// Starting point of the tests that need an assembled program. It must run after init, and it
// leaves PGM.CAS open with the caret at the start.
void EditwinEditStateTest::Assembled() {
  f_->editor->OpenFile(f_->Write("PGM.CAS", kProgram));
  f_->PutCaret(0);
  // Typing a character and taking it back leaves the text as loaded but gives the undo history
  // something, which the Undo rows need. Assembling afterwards brings the state back to editing.
  QTest::keyClicks(f_->Text(), ";");
  QTest::keyClick(f_->Text(), Qt::Key_Backspace);
  QVERIFY(f_->manager->Assemble());
  QCOMPARE(f_->manager->GetEditState(), TEditState::esEditing);
  // Later checks of the prompts then see just what the tested command asked.
  f_->prompts.asked.clear();
}

// Each row pairs an edit with whether it changes the text. A new way to edit belongs here, with a
// twin that changes nothing where there is one, such as an empty clipboard or a missing selection.
void EditwinEditStateTest::everyEditMarksTheText_data() {
  QTest::addColumn<TEdit>("edit");
  QTest::addColumn<bool>("modifies");
  QTest::newRow("Paste from the Edit menu") << TEdit([](TEditorFixture& f) {
    QApplication::clipboard()->setText("X");
    f.main->Execute(C::EditPaste);
  }) << true;
  QTest::newRow("Paste from the pop-up menu") << TEdit([](TEditorFixture& f) {
    QApplication::clipboard()->setText("X");
    f.editor->PopupAction(C::EditPaste)->trigger();
  }) << true;
  QTest::newRow("Paste from the speed bar") << TEdit([](TEditorFixture& f) {
    QApplication::clipboard()->setText("X");
    f.main->SpeedBar()->Button(C::EditPaste)->click();
  }) << true;
  // The command runs but has nothing to insert, so the state must follow the text and not the
  // command.
  QTest::newRow("Paste with an empty clipboard") << TEdit([](TEditorFixture& f) {
    QApplication::clipboard()->clear();
    f.main->Execute(C::EditPaste);
  }) << false;
  QTest::newRow("Cut from the Edit menu") << TEdit([](TEditorFixture& f) {
    f.Select(0, 3);
    f.main->Execute(C::EditCut);
  }) << true;
  QTest::newRow("Cut from the speed bar") << TEdit([](TEditorFixture& f) {
    f.Select(0, 3);
    f.main->SpeedBar()->Button(C::EditCut)->click();
  }) << true;
  QTest::newRow("Cut without a selection")
      << TEdit([](TEditorFixture& f) { f.main->Execute(C::EditCut); }) << false;
  // The first cut changes nothing, so the modification this row expects has to come from the
  // repeated cut of the first three characters.
  QTest::newRow("Repeat of a cut") << TEdit([](TEditorFixture& f) {
    f.main->Execute(C::EditCut);  // nothing selected: only sets the Repeat item
    f.Select(0, 3);
    f.editor->PopupAction(C::EditRepeat)->trigger();
  }) << true;
  QTest::newRow("Copy") << TEdit([](TEditorFixture& f) {
    f.Select(0, 3);
    f.main->Execute(C::EditCopy);
  }) << false;
  QTest::newRow("Undo from the Edit menu")
      << TEdit([](TEditorFixture& f) { f.main->Execute(C::EditUndo); }) << true;
  QTest::newRow("Undo from the speed bar")
      << TEdit([](TEditorFixture& f) { f.main->SpeedBar()->Button(C::EditUndo)->click(); }) << true;
  // Two clicks are needed: from the start of the text the first finds GR1 and selects it, the
  // second exchanges the selected text.
  QTest::newRow("Replace") << TEdit([](TEditorFixture& f) {
    f.PutCaret(0);
    Replace(f, "GR1", "GR2", "Replace");  // selects the occurrence
    Replace(f, "GR1", "GR2", "Replace");  // replaces it
  }) << true;
  // GR4 does not occur in the program, so the click has nothing to replace.
  QTest::newRow("Replace finding nothing")
      << TEdit([](TEditorFixture& f) { Replace(f, "GR4", "GR2", "Replace"); }) << false;
  QTest::newRow("Replace All") << TEdit([](TEditorFixture& f) {
    f.PutCaret(0);
    Replace(f, "GR1", "GR2", "ReplaceAll");
  }) << true;
  QTest::newRow("Replace All finding nothing")
      << TEdit([](TEditorFixture& f) { Replace(f, "GR4", "GR2", "ReplaceAll"); }) << false;
  QTest::newRow("Find") << TEdit([](TEditorFixture& f) {
    f.main->Execute(C::EditFind);
    f.editor->FindDialog()->FindField()->setText("GR1");
    QTest::mouseClick(f.editor->FindDialog()->findChild<QPushButton*>("FindNext"), Qt::LeftButton);
  }) << false;
  // The answer is queued before the command runs, because the file dialog is answered from the
  // script while the command is at work.
  QTest::newRow("Insert file") << TEdit([](TEditorFixture& f) {
    f.prompts.openAnswers.push_back(TFileChoice{f.Write("PART.CAS", ";\r\n")});
    f.main->Execute(C::EditInsertFile);
  }) << true;
  // The file is read successfully but adds no characters, so the text stays as assembled.
  QTest::newRow("Insert an empty file") << TEdit([](TEditorFixture& f) {
    f.prompts.openAnswers.push_back(TFileChoice{f.Write("EMPTY.CAS", "")});
    f.main->Execute(C::EditInsertFile);
  }) << false;
  QTest::newRow("a drop of text") << TEdit([](TEditorFixture& f) { Drop(f, ";"); }) << true;
  // Composed text that is not yet committed is shown at the caret without being part of the
  // document, so the text compares equal.
  QTest::newRow("text being composed") << TEdit([](TEditorFixture& f) {
    QInputMethodEvent composing(QStringLiteral("か"), {});
    QApplication::sendEvent(f.Text(), &composing);
  }) << false;
}

// Takes the text after the setup and compares it again after the edit. The first comparison proves
// that the row did what its flag says; without it a command that silently did nothing could pass
// for an edit that leaves the state alone.
void EditwinEditStateTest::everyEditMarksTheText() {
  QFETCH(TEdit, edit);
  QFETCH(bool, modifies);
  Assembled();
  const QString before = f_->Text()->toPlainText();
  edit(*f_);
  QCOMPARE(f_->Text()->toPlainText() != before, modifies);
  QCOMPARE(f_->manager->GetEditState(), modifies ? TEditState::esModified : TEditState::esEditing);
  // The panel must agree with the manager, so a state that changes without the display following
  // is caught too.
  QCOMPARE(f_->editor->EditModePanel()->text(),
           QString::fromUtf8(EditStateText(f_->manager->GetEditState())));
}

// A pasted text is not the program that was assembled: Run asks first.
void EditwinEditStateTest::runAfterAMenuPasteAsksToAssemble() {
  Assembled();
  QApplication::clipboard()->setText("         NOP\n");
  f_->PutCaret(0);
  f_->main->Execute(C::EditPaste);
  f_->main->Execute(C::RunRun);
  // The prompts were cleared in Assembled, so this is the one question since then. The run state
  // stays at ready: the program has not started.
  QCOMPARE(f_->prompts.asked,
           std::vector<std::string>{"confirm: " + std::string(kSourceModifiedText)});
  QCOMPARE(f_->manager->GetRunState(), TRunState::rsReady);
}

// Pasting over a selected assembler error ends the error's hold on the next character, as the
// key that pastes does.
void EditwinEditStateTest::anEditEndsAPendingError() {
  f_->editor->OpenFile(f_->Write("BAD.CAS",
                                 "PGM      START\r\n         LD       GR9,A\r\n"
                                 "         EXIT\r\nA        DC       1\r\n"
                                 "         END\r\n"));
  // GR9 is refused as a register. The failed assembly leaves it selected in the text and its
  // position in the manager, which is nonzero while the error is pending.
  QVERIFY(!f_->manager->Assemble());
  QVERIFY(f_->manager->ErrorPosition() != 0);
  QCOMPARE(f_->manager->GetEditState(), TEditState::esEditing);
  QApplication::clipboard()->setText("GR1");
  // The paste replaces the selection. That the line then reads GR1,A shows that exactly the three
  // characters GR9 were selected.
  f_->editor->PopupAction(C::EditPaste)->trigger();
  QCOMPARE(f_->Text()->document()->findBlockByNumber(1).text(),
           QStringLiteral("         LD       GR1,A"));
  QCOMPARE(f_->manager->ErrorPosition(), 0);
  QCOMPARE(f_->manager->GetEditState(), TEditState::esModified);
  // Committed input stands for the next typed character. It must land after the pasted text,
  // giving GR1;,A, and not be affected by the error that is over.
  QInputMethodEvent composed;
  composed.setCommitString(QStringLiteral(";"));
  QApplication::sendEvent(f_->Text(), &composed);
  QCOMPARE(f_->Text()->document()->findBlockByNumber(1).text(),
           QStringLiteral("         LD       GR1;,A"));
}

// Loading a file, selecting an assembler error and assembling are the program's own doings.
void EditwinEditStateTest::loadingAndAssemblingLeaveTheState() {
  // This failing assembly selects the error in the text, and moving the selection must not count
  // as an edit.
  const std::string bad = f_->Write("BAD.CAS", "PGM      START\r\n         LD       GR9,A\r\n");
  f_->editor->OpenFile(bad);
  QCOMPARE(f_->manager->GetEditState(), TEditState::esEditing);
  QVERIFY(!f_->manager->Assemble());
  QCOMPARE(f_->manager->GetEditState(), TEditState::esEditing);
  f_->main->Execute(C::FileNew);
  QCOMPARE(f_->manager->GetEditState(), TEditState::esEditing);
  f_->prompts.openAnswers.push_back(TFileChoice{f_->Write("PGM.CAS", kProgram)});
  f_->main->Execute(C::FileOpen);
  QCOMPARE(f_->Text()->document()->firstBlock().text(), QStringLiteral("PGM      START"));
  QCOMPARE(f_->manager->GetEditState(), TEditState::esEditing);
  QVERIFY(f_->manager->Assemble());
  QCOMPARE(f_->manager->GetEditState(), TEditState::esEditing);
}

QTEST_MAIN(EditwinEditStateTest)
#include "editwin_edit_state_test.moc"
