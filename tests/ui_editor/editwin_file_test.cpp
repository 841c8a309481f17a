// The code editor's files: opening, the save query, saving, the read-only mark, inserting.

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QTextBlock>
#include <QToolButton>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "app/app_texts.h"
#include "editor_fixture.h"
#include "ui/main_menu.h"
#include "ui/qt_prompts.h"
#include "ui/speedbar.h"

namespace {

// Three lines, each ended by CR LF, so a loaded copy gives three entries in Lines(). The second
// line, "         EXIT", is 13 characters long, which the caret and column numbers in
// charactersThatCp932LacksAreNotSaved build on.
const char kEndProgram[] = "PGM      START\r\n         EXIT\r\n         END\r\n";

// An empty name leaves the caption ending in " - ", which is how the tests recognise a text
// without a name.
QString Caption(const std::string& name) {
  return QStringLiteral("コードエディタ - ") + QString::fromStdString(name);
}

// The save query as the scripted prompts record it in `asked`. For a text without a name the tests
// pass "NONAME.CAS", since the question still shows a name then.
std::string ModifiedQuestion(const std::string& name) {
  return "confirm: '" + name + "' は変更されています。保存しますか？";
}

// The recorded form is the kind of prompt, the window title and then the text, so a comparison
// fails if any of the three changes.
std::string CannotOpen(const std::string& name) {
  return "message Tsumiki for Windows: ファイル " + name + " は開けません";
}

// The message of a failed save, with the reason on its second line.
std::string CannotCreate(const std::string& name, std::string_view reason) {
  // The two lines of the message are parted by a bare CR, not LF, and the comparison is byte for
  // byte.
  return "message Tsumiki for Windows: ファイル " + name + " を作成できません\r" +
         std::string(reason);
}

// Expected after the save dialog, when the chosen name is that of a read-only file or the name of
// a text that carries the read-only mark.
const std::string kWriteProtected =
    "message Tsumiki for Windows: "
    "このファイルは書込み禁止です。\r別のファイル名を指定してください。";

// Takes the write permission from the file alone; its folder stays writable. A save that puts a
// new file in the old one's place would still succeed there, so the refusals tested below depend
// on the file's own permission being looked at.
void MakeReadOnly(const std::string& path) {
  QFile::setPermissions(QString::fromStdString(path),
                        QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
}

}  // namespace

// QtTest runs init before and cleanup after each test slot and each data row, so no window,
// settings file or scripted answer passes from one to the next. Each test calls f_->Start()
// itself; until then the fixture has no manager, main window or editor.
class EditwinFileTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();
  void createdBelowTheMainWindow();
  void goneWithItsLinks();
  void editButtonsFollowTheEditor();
  void openLoadsTheFile();
  void linesAreCutAndTheTextEnds_data();
  void linesAreCutAndTheTextEnds();
  void openingDuringARunEndsIt();
  void unreadableFileChangesNothing();
  void newWithoutChangesAsksNothing();
  void newOnUnnamedTextYesThenCancel();
  void newTextIsAnUnnamedModifiedText();
  void saveQueryYesSavesANamedText();
  void saveQueryYesNamesAnUnnamedText();
  void saveQueryNoAndCancel();
  void saveQueryYesKeepsAReadOnlyFile();
  void saveWritesCrLfAfterEveryLine();
  void saveEndsARunAndSetsTheStates();
  void openWithTheReadOnlyBox();
  void readOnlyFileIsMarked();
  void saveAsReplacesAWritableFileWithoutAsking();
  void saveAsRefusesAReadOnlyFile();
  void failedWriteKeepsTheTextModified();
  void savingReplacesTheFileWhole();
  void savesOverAWritableFileInAFolderThatIsNot();
  void charactersThatCp932LacksAreNotSaved();
  void closingAsksAndMayBeRefused();
  void editorMadeAgainShowsTheSourceFile();
  void insertFileInsertsAtTheCaret();
  void aHandedFileOpensAsOpenDoes();
  void insertFileThatCannotBeRead();
  void dialogsAreSetUp();
  void placementComesBack();

 private:
  // Its `editor` is a QPointer: it turns null when the window is destroyed, so the tests can use
  // it to see whether a closed editor has really gone.
  std::unique_ptr<TEditorFixture> f_;
};

// Makes just the fixture and its temporary folder. The settings file and the tests' source files
// go into that folder, so nothing can be tested when it could not be made.
void EditwinFileTest::init() {
  f_ = std::make_unique<TEditorFixture>();
  QVERIFY(f_->dir.isValid());
}

// Also runs after a test that returned early from a failed check. The fixture's destructor deletes
// the editor first and the environment after it, so the editor never outlives the manager it is
// linked to.
void EditwinFileTest::cleanup() {
  f_.reset();
}

void EditwinFileTest::createdBelowTheMainWindow() {
  f_->Start();
  TForm_CodeEdit* editor = f_->editor;
  QVERIFY(editor);
  QVERIFY(editor->isVisible());
  QCOMPARE(f_->manager->Links().CodeEditor(), editor);
  QCOMPARE(editor->windowTitle(), Caption(""));
  QCOMPARE(editor->x(), 0);
  // The editor starts on the first row below the main window's frame: a frame at y 10 with a
  // height of 90 puts it at y 100. This needs the main window to be there first, as Start makes
  // it.
  QCOMPARE(editor->y(), f_->main->frameGeometry().y() + f_->main->frameGeometry().height());
  QCOMPARE(editor->size(), QSize(450, 150));
  QCOMPARE(editor->EditModePanel()->text(), QStringLiteral("初期状態"));
  QCOMPARE(editor->ReadOnlyPanel()->text(), QString());
  const QFontMetrics metrics(editor->font());
  // The panel widths follow the font instead of being fixed: a metrics height of 16 gives 5 * 16 +
  // 4 = 84 pixels here and a bar height of 16 + 8 = 24 below.
  QCOMPARE(editor->EditModePanel()->width(), 5 * metrics.height() + 4);
  QCOMPARE(editor->ReadOnlyPanel()->width(), metrics.horizontalAdvance("書込み禁止") + 8);
  QCOMPARE(editor->EditModePanel()->parentWidget()->height(), metrics.height() + 8);
  QCOMPARE(f_->Text()->lineWrapMode(), QPlainTextEdit::NoWrap);
  QVERIFY(!f_->Text()->tabChangesFocus());
  // The menu as a whole is on as soon as an editor exists, while Undo stays off because nothing
  // has been typed yet.
  QVERIFY(f_->main->Menu()->Menu("mi_Edit")->menuAction()->isEnabled());
  QVERIFY(!f_->main->Menu()->Action(TMainCommand::EditUndo)->isEnabled());
}

void EditwinFileTest::goneWithItsLinks() {
  f_->Start();
  f_->editor->activateWindow();
  // Set by hand, because activateWindow is just a request to the window system and may take effect
  // later or not at all. Without it the null check on ActiveWindow() could pass without showing
  // anything.
  f_->manager->Links().SetActiveWindow(f_->editor);
  // Deleting the window directly goes past the save query and the event loop, so the links and the
  // menu must be put right by the destruction itself.
  delete f_->editor.data();
  QCOMPARE(f_->manager->Links().CodeEditor(), nullptr);
  QCOMPARE(f_->manager->Links().ActiveWindow(), nullptr);
  QVERIFY(!f_->main->Menu()->Menu("mi_Edit")->menuAction()->isEnabled());
  QVERIFY(!f_->main->Menu()->Action(TMainCommand::EditUndo)->isEnabled());
}

// The Edit speed buttons are on while the editor exists, as the Edit menu is; Undo only while
// there is something to undo.
void EditwinFileTest::editButtonsFollowTheEditor() {
  f_->Start();
  TSpeedBar* bar = f_->main->SpeedBar();
  // These three need no text or selection to be on; the existence of the editor is enough.
  for (TMainCommand c : {TMainCommand::EditCut, TMainCommand::EditCopy, TMainCommand::EditPaste})
    QVERIFY(bar->Button(c)->isEnabled());
  QVERIFY(!bar->Button(TMainCommand::EditUndo)->isEnabled());
  QTest::keyClicks(f_->Text(), "A");
  QVERIFY(bar->Button(TMainCommand::EditUndo)->isEnabled());
  // The typed "A" makes the text modified, so closing asks. No lets the window go without a save
  // dialog.
  f_->prompts.confirmAnswers = {TConfirmAnswer::No};
  f_->main->Execute(TMainCommand::FileClose);
  // A closed window is destroyed by a deferred delete event. Without delivering it here the
  // QPointer would still be set and the next check would fail.
  TEditorFixture::DeleteClosedWindows();
  QVERIFY(!f_->editor);
  for (TMainCommand c : {TMainCommand::EditUndo, TMainCommand::EditCut, TMainCommand::EditCopy,
                         TMainCommand::EditPaste})
    QVERIFY(!bar->Button(c)->isEnabled());
}

void EditwinFileTest::openLoadsTheFile() {
  f_->Start();
  // The two bytes 83 41 are the katakana ア in cp932. They check that the file's bytes are decoded
  // for the display and kept as they are for Lines().
  const std::string path = f_->Write("END.CAS", QByteArray(kEndProgram) + "; \x83\x41\r\n");
  f_->editor->OpenFile(path);
  QCOMPARE(f_->editor->Lines(),
           (TSourceLines{"PGM      START", "         EXIT", "         END", "; \x83\x41"}));
  // The same line seen from the document: four bytes in Lines() are three characters here, so
  // positions in the two must not be mixed.
  QCOMPARE(f_->Text()->document()->findBlockByNumber(3).text(), QStringLiteral("; ア"));
  QCOMPARE(f_->editor->windowTitle(), Caption(path));
  QCOMPARE(f_->manager->FileName(), path);
  QCOMPARE(f_->manager->GetEditState(), TEditState::esEditing);
  QCOMPARE(f_->editor->EditModePanel()->text(), QStringLiteral("ﾌｧｲﾙ編集"));
  QCOMPARE(f_->manager->GetRunState(), TRunState::rsInitial);
  QVERIFY(!f_->Text()->document()->isModified());
  QVERIFY(!f_->editor->ReadOnlyMark());
  QVERIFY(f_->prompts.asked.empty());
}

void EditwinFileTest::linesAreCutAndTheTextEnds_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QStringList>("lines");
  // A line keeps its first 255 characters; the other 45 of the 300 are dropped and do not become a
  // line of their own, so "B" is still the second line.
  QTest::newRow("300 characters") << QByteArray(300, 'A') + "\r\nB"
                                  << QStringList{QString(255, 'A'), "B"};
  QTest::newRow("end-of-file mark") << QByteArray("A\r\nB\x1A") << QStringList{"A", "B"};
  // The mark ends the text and not just its line: the "B" line after it is lost as well.
  QTest::newRow("text after the mark") << QByteArray("A\x1A\r\nB\r\n") << QStringList{"A"};
  // The length 6 is given because the bytes hold a zero: A, CR, LF, B, zero, C. Without it
  // QByteArray would stop at the zero and the case would never be tested.
  QTest::newRow("zero byte") << QByteArray("A\r\nB\0C", 6) << QStringList{"A", "B"};
  // A CR alone and an LF alone each end a line, just as the pair does.
  QTest::newRow("lone CR and LF") << QByteArray("A\rB\nC") << QStringList{"A", "B", "C"};
  // No bytes give no lines at all, not one empty line.
  QTest::newRow("empty file") << QByteArray() << QStringList{};
}

void EditwinFileTest::linesAreCutAndTheTextEnds() {
  QFETCH(QByteArray, bytes);
  QFETCH(QStringList, lines);
  f_->Start();
  f_->editor->OpenFile(f_->Write("T.CAS", bytes));
  QStringList loaded;
  // fromStdString reads UTF-8 while Lines() holds cp932 bytes. The two agree here because the rows
  // are plain ASCII; a row with Japanese text would need another conversion.
  for (const std::string& line : f_->editor->Lines()) loaded << QString::fromStdString(line);
  QCOMPARE(loaded, lines);
}

void EditwinFileTest::openingDuringARunEndsIt() {
  f_->Start();
  // The run state is set directly, with no program assembled or running, so just the state change
  // made by opening is tested.
  f_->manager->SetRunState(TRunState::rsRun);
  f_->editor->OpenFile(f_->Write("END.CAS", kEndProgram));
  QCOMPARE(f_->manager->GetRunState(), TRunState::rsEnded);
  // Outside a run, opening gives esEditing, as openLoadsTheFile checks. When it ends a run the
  // text counts as modified although it was just read from its file.
  QCOMPARE(f_->manager->GetEditState(), TEditState::esModified);
  QCOMPARE(f_->editor->EditModePanel()->text(), QStringLiteral("ﾌｧｲﾙ変更"));
}

// A file that a later start of the program hands over opens as File → Open opens the dialog's
// choice: the save query first (Cancel keeps the text), a file that cannot be read reported,
// an editor made when there is none; the program comes to the front, the editor active.
void EditwinFileTest::aHandedFileOpensAsOpenDoes() {
  f_->Start();
  const std::string first = f_->Write("A.CAS", "A\r\n");
  const std::string second = f_->Write("B.CAS", "B\r\n");
  f_->editor->OpenFile(first);
  QTest::keyClicks(f_->Text(), "X");
  f_->main->showMinimized();
  // The answers are taken in order: Cancel for the first handing over, No for the second. The
  // third hands over a missing file while the text is unmodified, so it needs no answer.
  f_->prompts.confirmAnswers = {TConfirmAnswer::Cancel, TConfirmAnswer::No};
  f_->main->OpenHandedFile(QString::fromStdString(second));
  QCOMPARE(f_->Text()->toPlainText(), QStringLiteral("XA\n"));
  f_->main->OpenHandedFile(QString::fromStdString(second));
  QCOMPARE(f_->Text()->toPlainText(), QStringLiteral("B\n"));
  QCOMPARE(f_->editor->windowTitle(), Caption(second));
  QCOMPARE(f_->manager->FileName(), second);
  QVERIFY(!f_->main->isMinimized());
  // Activation comes through the event loop, so it has to be waited for and cannot be checked
  // straight after the call.
  QVERIFY(QTest::qWaitForWindowActive(f_->editor));
  const std::string missing = f_->Path("NONE.CAS");
  f_->main->OpenHandedFile(QString::fromStdString(missing));
  // The whole list is compared, so a question too many fails as well: two save queries for the
  // first file, then the report of the missing one.
  QCOMPARE(f_->prompts.asked,
           (std::vector<std::string>{ModifiedQuestion(first), ModifiedQuestion(first),
                                     CannotOpen(missing)}));
  // The file that could not be read has not replaced the name of the one being edited.
  QCOMPARE(f_->manager->FileName(), second);

  f_->main->Execute(TMainCommand::FileClose);
  TEditorFixture::DeleteClosedWindows();
  QVERIFY(!f_->editor);
  // With no editor left, the call has to make one. The answer No above discarded the "X", so the
  // file still holds the plain "A".
  f_->main->OpenHandedFile(QString::fromStdString(first));
  QVERIFY(f_->editor);
  QCOMPARE(f_->Text()->toPlainText(), QStringLiteral("A\n"));
  QCOMPARE(f_->manager->FileName(), first);
}

void EditwinFileTest::unreadableFileChangesNothing() {
  f_->Start();
  const std::string path = f_->Write("END.CAS", kEndProgram);
  f_->editor->OpenFile(path);
  const std::string missing = f_->Path("NONE.CAS");
  f_->editor->OpenFile(missing);
  // The report is the one prompt: an unmodified text brings no save query before it.
  QCOMPARE(f_->prompts.asked, std::vector<std::string>{CannotOpen(missing)});
  QCOMPARE(f_->editor->Lines().size(), 3u);
  QCOMPARE(f_->editor->windowTitle(), Caption(path));
  QCOMPARE(f_->manager->FileName(), path);
}

void EditwinFileTest::newWithoutChangesAsksNothing() {
  f_->Start();
  f_->editor->OpenFile(f_->Write("END.CAS", kEndProgram));
  f_->editor->NewFile();
  QVERIFY(f_->prompts.asked.empty());
  QCOMPARE(f_->editor->windowTitle(), Caption(""));
  // A new empty text is in the state of a freshly opened one, not esInitial and not esModified.
  QCOMPARE(f_->manager->GetEditState(), TEditState::esEditing);
  QCOMPARE(f_->manager->FileName(), "");
  QVERIFY(f_->editor->Lines().empty());
}

void EditwinFileTest::newOnUnnamedTextYesThenCancel() {
  f_->Start();
  QTest::keyClicks(f_->Text(), "LD");
  // Yes leads to the save dialog because the text has no name. No save answer is scripted, and the
  // dialog then ends as if cancelled, so NewFile must stop and keep the text.
  f_->prompts.confirmAnswers = {TConfirmAnswer::Yes};
  f_->editor->NewFile();
  // The save dialog is recorded with the name it proposes, which is empty for an unnamed text,
  // although the question before it says NONAME.CAS.
  QCOMPARE(f_->prompts.asked,
           (std::vector<std::string>{ModifiedQuestion("NONAME.CAS"), "save dialog: "}));
  QCOMPARE(f_->Text()->toPlainText(), QStringLiteral("LD"));
  QVERIFY(f_->Text()->document()->isModified());
}

// A help page's example: a new text without a name that holds the program, modified, so that
// it is offered for saving like a typed text.
void EditwinFileTest::newTextIsAnUnnamedModifiedText() {
  f_->Start();
  const std::string path = f_->Write("END.CAS", kEndProgram);
  f_->editor->OpenFile(path);
  const QString example = QStringLiteral("EX       START\n         EXIT\n         END\n");
  f_->editor->NewText(example);
  QVERIFY(f_->prompts.asked.empty());
  QCOMPARE(f_->Text()->toPlainText(), example);
  QCOMPARE(f_->editor->windowTitle(), Caption(""));
  QCOMPARE(f_->manager->FileName(), "");
  // This is where NewText differs from NewFile, which leaves esEditing: the program handed in is
  // on no disk yet.
  QCOMPARE(f_->manager->GetEditState(), TEditState::esModified);
  QCOMPARE(f_->Read(path), kEndProgram);
  // The example itself is now a modified text without a name, so the second NewText has to ask
  // first, and Cancel keeps the example.
  f_->prompts.confirmAnswers = {TConfirmAnswer::Cancel};
  f_->editor->NewText(QStringLiteral("X"));
  QCOMPARE(f_->prompts.asked, std::vector<std::string>{ModifiedQuestion("NONAME.CAS")});
  QCOMPARE(f_->Text()->toPlainText(), example);
}

void EditwinFileTest::saveQueryYesSavesANamedText() {
  f_->Start();
  const std::string path = f_->Write("A.CAS", "LD\r\n");
  f_->editor->OpenFile(path);
  // Position 2 is right behind "LD", so the typed X gives "LDX". The other tests type at the start
  // and get "XLD".
  f_->PutCaret(2);
  QTest::keyClicks(f_->Text(), "X");
  f_->prompts.confirmAnswers = {TConfirmAnswer::Yes};
  f_->editor->NewFile();
  QCOMPARE(f_->prompts.asked, std::vector<std::string>{ModifiedQuestion(path)});
  QCOMPARE(f_->Read(path), QByteArray("LDX\r\n"));
  // After a successful save the interrupted NewFile goes on: the saved text has gone from the
  // editor and the name with it.
  QVERIFY(f_->editor->Lines().empty());
  QCOMPARE(f_->manager->FileName(), "");
}

void EditwinFileTest::saveQueryYesNamesAnUnnamedText() {
  f_->Start();
  QTest::keyClicks(f_->Text(), "LD");
  const std::string path = f_->Path("NEW.CAS");
  f_->prompts.confirmAnswers = {TConfirmAnswer::Yes};
  f_->prompts.saveAnswers = {TFileChoice{path, false}};
  // CanClose is the save query on its own. It returns true here because the text was written,
  // under the name chosen in the dialog; a cancelled dialog or a failed write makes it refuse.
  QVERIFY(f_->editor->CanClose());
  QCOMPARE(f_->Read(path), QByteArray("LD\r\n"));
  QCOMPARE(f_->manager->FileName(), path);
  QVERIFY(!f_->Text()->document()->isModified());
}

void EditwinFileTest::saveQueryNoAndCancel() {
  f_->Start();
  const std::string path = f_->Write("A.CAS", "LD\r\n");
  f_->editor->OpenFile(path);
  QTest::keyClicks(f_->Text(), "X");
  // Cancel for the first NewFile, which then changes nothing, and No for the second, which drops
  // the text without writing it.
  f_->prompts.confirmAnswers = {TConfirmAnswer::Cancel, TConfirmAnswer::No};
  f_->editor->NewFile();
  QCOMPARE(f_->Text()->toPlainText(), QStringLiteral("XLD\n"));
  f_->editor->NewFile();
  QVERIFY(f_->editor->Lines().empty());
  QCOMPARE(f_->Read(path), QByteArray("LD\r\n"));
  QCOMPARE(f_->prompts.asked.size(), 2u);
}

// A text opened with the read-only box is not written over its file by the save query: the
// same name is refused, another one takes the text.
void EditwinFileTest::saveQueryYesKeepsAReadOnlyFile() {
  f_->Start();
  const std::string path = f_->Write("A.CAS", "LD\r\n");
  // The `true` is the dialog's read-only box. The file itself stays writable on disk, so the
  // refusal below comes from the mark and not from the file's permissions.
  f_->prompts.openAnswers = {TFileChoice{path, true}};
  f_->editor->OpenFile();
  QTest::keyClicks(f_->Text(), "X");
  const std::string other = f_->Path("B.CAS");
  f_->prompts.confirmAnswers = {TConfirmAnswer::Yes, TConfirmAnswer::Yes};
  f_->prompts.saveAnswers = {TFileChoice{path, false}, TFileChoice{other, false}};
  // Yes, then the same name in the dialog, then the refusal: nothing is saved, so closing is
  // refused. The second call goes the same way with another name and succeeds.
  QVERIFY(!f_->editor->CanClose());
  QCOMPARE(f_->prompts.asked.back(), kWriteProtected);
  QVERIFY(f_->editor->CanClose());
  QCOMPARE(f_->Read(path), QByteArray("LD\r\n"));
  QCOMPARE(f_->Read(other), QByteArray("XLD\r\n"));
  QCOMPARE(f_->manager->FileName(), other);
}

void EditwinFileTest::saveWritesCrLfAfterEveryLine() {
  f_->Start();
  const std::string path = f_->Path("A.CAS");
  // The text has a tab, a double-byte character, an empty line and a last line without a line
  // break, all of which must come through saving and loading.
  f_->Text()->setPlainText(QStringLiteral("PGM\tSTART\n; ア\n\nEND"));
  f_->prompts.saveAnswers = {TFileChoice{path, false}};
  f_->editor->SaveFile();
  QCOMPARE(f_->prompts.asked, std::vector<std::string>{"save dialog: "});
  QCOMPARE(f_->Read(path), QByteArray("PGM\tSTART\r\n; \x83\x41\r\n\r\nEND\r\n"));
  QCOMPARE(f_->editor->windowTitle(), Caption(path));
  // Loading it again gives the same text, and saving that the same bytes.
  f_->editor->OpenFile(path);
  // The loaded text ends in a line break that the typed one lacked, because the last line was
  // written with CR LF too. Saving it must not add yet another empty line.
  QCOMPARE(f_->Text()->toPlainText(), QStringLiteral("PGM\tSTART\n; ア\n\nEND\n"));
  // Opening leaves the caret at the start, so Delete takes the "P" of PGM and typing puts it back.
  // The text is thereby modified but the same, and the bytes must be too.
  QTest::keyClick(f_->Text(), Qt::Key_Delete);
  QTest::keyClicks(f_->Text(), "P");
  f_->editor->SaveFile();
  QCOMPARE(f_->Read(path), QByteArray("PGM\tSTART\r\n; \x83\x41\r\n\r\nEND\r\n"));
}

void EditwinFileTest::saveEndsARunAndSetsTheStates() {
  f_->Start();
  const std::string path = f_->Write("A.CAS", "LD\r\n");
  f_->editor->OpenFile(path);
  QTest::keyClicks(f_->Text(), "X");
  QCOMPARE(f_->manager->GetEditState(), TEditState::esModified);
  f_->editor->SaveFile();
  QCOMPARE(f_->manager->GetEditState(), TEditState::esEditing);
  QCOMPARE(f_->manager->GetRunState(), TRunState::rsInitial);
  // The state is set directly; no trace runs.
  f_->manager->SetRunState(TRunState::rsTrace);
  f_->editor->SaveFile();
  // Saving during a run ends it, with the same pair of states as opening a file during one:
  // rsEnded and esModified, even though the text has just been written.
  QCOMPARE(f_->manager->GetRunState(), TRunState::rsEnded);
  QCOMPARE(f_->manager->GetEditState(), TEditState::esModified);
}

void EditwinFileTest::openWithTheReadOnlyBox() {
  f_->Start();
  const std::string path = f_->Write("A.CAS", "LD\r\n");
  f_->prompts.openAnswers = {TFileChoice{path, true}};
  f_->editor->OpenFile();
  QVERIFY(f_->editor->ReadOnlyMark());
  QCOMPARE(f_->editor->ReadOnlyPanel()->text(), QStringLiteral("書込み禁止"));
  // The mark keeps the file from being overwritten, not the text from being edited: the X goes in.
  QTest::keyClicks(f_->Text(), "X");

  // Save goes through Save As; the same name is refused.
  f_->prompts.asked.clear();
  f_->prompts.saveAnswers = {TFileChoice{path, false}};
  f_->editor->SaveFile();
  // The dialog proposes the name without its folder.
  QCOMPARE(f_->prompts.asked, (std::vector<std::string>{"save dialog: A.CAS", kWriteProtected}));
  QCOMPARE(f_->Read(path), QByteArray("LD\r\n"));
  QVERIFY(f_->editor->ReadOnlyMark());

  // A new name saves there and clears the mark.
  const std::string other = f_->Path("B.CAS");
  f_->prompts.saveAnswers = {TFileChoice{other, false}};
  f_->editor->SaveFile();
  QCOMPARE(f_->Read(other), QByteArray("XLD\r\n"));
  QVERIFY(!f_->editor->ReadOnlyMark());
  QCOMPARE(f_->editor->ReadOnlyPanel()->text(), QString());
  QCOMPARE(f_->editor->windowTitle(), Caption(other));
  QCOMPARE(f_->manager->FileName(), other);
}

void EditwinFileTest::readOnlyFileIsMarked() {
  f_->Start();
  const std::string path = f_->Write("A.CAS", "LD\r\n");
  // Here the mark has to come from the file's permissions, since OpenFile with a path shows no
  // dialog and so no read-only box.
  MakeReadOnly(path);
  f_->editor->OpenFile(path);
  QVERIFY(f_->editor->ReadOnlyMark());
  f_->editor->NewFile();
  // The mark belongs to the file, so a new text without a file must not inherit it; otherwise its
  // first save would be treated as a protected one.
  QVERIFY(!f_->editor->ReadOnlyMark());
}

void EditwinFileTest::saveAsReplacesAWritableFileWithoutAsking() {
  f_->Start();
  const std::string path = f_->Write("OLD.CAS", "OLD\r\n");
  f_->Text()->setPlainText(QStringLiteral("NEW"));
  f_->prompts.saveAnswers = {TFileChoice{path, false}};
  f_->editor->SaveFileAs();
  // The save dialog is the one entry: the editor itself puts no question before replacing an
  // existing file.
  QCOMPARE(f_->prompts.asked, std::vector<std::string>{"save dialog: "});
  QCOMPARE(f_->Read(path), QByteArray("NEW\r\n"));
}

void EditwinFileTest::saveAsRefusesAReadOnlyFile() {
  f_->Start();
  const std::string path = f_->Write("OLD.CAS", "OLD\r\n");
  MakeReadOnly(path);
  f_->Text()->setPlainText(QStringLiteral("NEW"));
  f_->prompts.saveAnswers = {TFileChoice{path, false}};
  f_->editor->SaveFileAs();
  QCOMPARE(f_->prompts.asked, (std::vector<std::string>{"save dialog: ", kWriteProtected}));
  QCOMPARE(f_->Read(path), QByteArray("OLD\r\n"));
  // The refused name has not been taken over: the text is still unnamed.
  QCOMPARE(f_->manager->FileName(), "");
}

void EditwinFileTest::failedWriteKeepsTheTextModified() {
  f_->Start();
  const std::string path = f_->Write("A.CAS", "LD\r\n");
  f_->editor->OpenFile(path);
  QTest::keyClicks(f_->Text(), "X");
  MakeReadOnly(path);  // made read-only after it was opened: the mark is not set
  f_->prompts.confirmAnswers = {TConfirmAnswer::Yes};
  // Without the mark, Yes goes straight to writing, with no save dialog. The write fails, and a
  // failed save must refuse the closing or the typed text would be lost.
  QVERIFY(!f_->editor->CanClose());
  // The reason is built with strerror, so it matches the system's own wording in whatever language
  // the test runs.
  QCOMPARE(f_->prompts.asked,
           (std::vector<std::string>{ModifiedQuestion(path),
                                     CannotCreate(path, std::strerror(EACCES))}));
  QCOMPARE(f_->Read(path), QByteArray("LD\r\n"));
  QVERIFY(f_->Text()->document()->isModified());

  // A folder that does not exist, or a plain file in the folder's place, cannot take the file
  // either; each message says why.
  const std::string plain = f_->Write("plain", "");
  // The missing folder gives ENOENT and the plain file used as a folder ENOTDIR, so the two
  // messages must differ in their second line.
  for (const auto& [name, reason] :
       {std::pair{f_->Path("none/B.CAS"), ENOENT}, std::pair{plain + "/B.CAS", ENOTDIR}}) {
    f_->prompts.asked.clear();
    f_->prompts.saveAnswers = {TFileChoice{name, false}};
    f_->editor->SaveFileAs();
    QCOMPARE(f_->prompts.asked,
             (std::vector<std::string>{"save dialog: A.CAS",
                                       CannotCreate(name, std::strerror(reason))}));
  }
  // The failed save has not made the missing folder on its own.
  QVERIFY(!QFile::exists(f_->dir.filePath("none")));
  QVERIFY(f_->Text()->document()->isModified());
  QCOMPARE(f_->manager->GetEditState(), TEditState::esModified);
}

// Where the folder allows it, the saved text goes to a new file that takes the old one's
// place, so that a write that fails half-way leaves the old content whole.
void EditwinFileTest::savingReplacesTheFileWhole() {
  f_->Start();
  const std::string path = f_->Write("A.CAS", "LD\r\n");
  // The inode number tells whether the file was rewritten in place or replaced, which its content
  // cannot show.
  struct stat before {};
  QCOMPARE(::stat(path.c_str(), &before), 0);
  f_->editor->OpenFile(path);
  QTest::keyClicks(f_->Text(), "X");
  f_->editor->SaveFile();
  struct stat after {};
  QCOMPARE(::stat(path.c_str(), &after), 0);
  QCOMPARE(f_->Read(path), QByteArray("XLD\r\n"));
  // The new file exists beside the old one until it takes its place, so the two cannot share a
  // number; an equal one would mean writing in place.
  QVERIFY(after.st_ino != before.st_ino);
}

// No temporary file can be made in a folder that the user may not write, so a writable file
// there is written in place; a new file cannot be made there at all. A disk too full for the new
// text (a file size limit stands in for it) leaves the old one whole.
void EditwinFileTest::savesOverAWritableFileInAFolderThatIsNot() {
  if (::geteuid() == 0)
    QSKIP("root may write into every folder: the folder's permissions do not bite");
  f_->Start();
  const QString folder = f_->dir.filePath("locked");
  QVERIFY(QDir().mkdir(folder));
  const std::string path = f_->Write("locked/A.CAS", "LD\r\n");
  f_->editor->OpenFile(path);
  QTest::keyClicks(f_->Text(), "X");
  // Read and execute without write: files in the folder can still be reached and written, but no
  // name can be added, removed or replaced.
  QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
  // A failed check returns from the test at once, so the permission is given back by a guard.
  // Without it the temporary folder could not be emptied.
  const auto unlock = qScopeGuard([&] {
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  });
  f_->editor->SaveFile();
  const std::string other = f_->Path("locked/B.CAS");
  f_->prompts.saveAnswers = {TFileChoice{other, false}};
  f_->editor->SaveFileAs();
  // The list starts with the dialog of Save As, which also shows that the plain save before it
  // reported nothing.
  QCOMPARE(
      f_->prompts.asked,
      (std::vector<std::string>{"save dialog: A.CAS", CannotCreate(other, std::strerror(EACCES))}));
  QCOMPARE(f_->Read(path), QByteArray("XLD\r\n"));
  QVERIFY(!QFile::exists(QString::fromStdString(other)));

  // The text grows to X, 40 Y and LD, 43 characters or 45 bytes with CR LF, well over the 16 byte
  // limit set below. The old content, "XLD" and CR LF, is 5 bytes.
  QTest::keyClicks(f_->Text(), QString(40, u'Y'));
  f_->prompts.asked.clear();
  rlimit limit{};
  QCOMPARE(::getrlimit(RLIMIT_FSIZE, &limit), 0);
  // Just the soft limit goes down. The hard limit is kept, because a process without privileges
  // could not raise it again afterwards.
  const rlimit small{16, limit.rlim_max};
  // Writing past the limit sends SIGXFSZ, which by default ends the process. Ignored, it lets the
  // write fail with EFBIG, which the save can report.
  const auto signal = std::signal(SIGXFSZ, SIG_IGN);
  // The limit holds for the whole process, test log included, so the save is the one step made
  // under it, and both limit and signal are restored before the next check can return early.
  QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
  f_->editor->SaveFile();
  ::setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, signal);
  QCOMPARE(f_->prompts.asked, std::vector<std::string>{CannotCreate(path, std::strerror(EFBIG))});
  QCOMPARE(f_->Read(path), QByteArray("XLD\r\n"));
  QVERIFY(f_->Text()->document()->isModified());
}

// A character that cp932 lacks would be written as '?': Save, Save As and the save query
// name it, with its line and column as the caret text counts them, and write nothing. The text
// keeps its name and caption: Save As has not saved it under the new one.
void EditwinFileTest::charactersThatCp932LacksAreNotSaved() {
  f_->Start();
  const std::string path = f_->Write("END.CAS", kEndProgram);
  f_->editor->OpenFile(path);
  QApplication::clipboard()->setText(QStringLiteral("; ア caf\u00e9 \U0001F600"));
  // Position 13 of the second line is its end, right behind EXIT.
  f_->PutCaret(f_->Text()->document()->findBlockByNumber(1).position() + 13);
  QTest::keyClick(f_->Text(), Qt::Key_V, Qt::ControlModifier);
  auto refused = [](const std::string& name, int column, const char* character) {
    return "message Tsumiki for Windows: ファイル " + name + " に保存できません\r2行" +
           std::to_string(column) + "桁目の文字" + character + " は Shift-JIS にない文字です。";
  };
  const std::string other = f_->Path("OTHER.CAS");
  // One save answer and one confirm answer are enough: Save has a name already, Save As takes the
  // file choice, and closing takes the Yes.
  f_->prompts.saveAnswers = {TFileChoice{other, false}};
  f_->prompts.confirmAnswers = {TConfirmAnswer::Yes};
  f_->main->Execute(TMainCommand::FileSave);
  f_->main->Execute(TMainCommand::FileSaveAs);
  QCOMPARE(f_->editor->windowTitle(), QString::fromStdString("コードエディタ - " + path));
  QCOMPARE(f_->manager->FileName(), path);
  f_->main->Execute(TMainCommand::FileClose);
  TEditorFixture::DeleteClosedWindows();
  // The Yes led to a save that was refused, so the window must still be there even after pending
  // deletes were delivered.
  QVERIFY(f_->editor);
  const std::string e = "「é」(U+00E9)";
  // Column 22 counts the double-byte ア as two: EXIT ends in column 13, then ";" 14, blank 15, ア 16
  // and 17, blank 18, "caf" 19 to 21, é 22. The emoji follows a blank in 24, but just the first
  // bad character is named.
  QCOMPARE(f_->prompts.asked,
           (std::vector<std::string>{refused(path, 22, e.c_str()), "save dialog: END.CAS",
                                     refused(other, 22, e.c_str()), ModifiedQuestion(path),
                                     refused(path, 22, e.c_str())}));
  QCOMPARE(f_->Read(path), QByteArray(kEndProgram));
  QVERIFY(!QFile::exists(QString::fromStdString(other)));
  QVERIFY(f_->Text()->document()->isModified());
  QCOMPARE(f_->manager->GetEditState(), TEditState::esModified);
  QCOMPARE(f_->manager->FileName(), path);

  // Without the é the emoji is the first; without both the text is saved.
  f_->prompts.asked.clear();
  f_->Text()->setPlainText(f_->Text()->toPlainText().replace(u'\u00e9', u'e'));
  f_->main->Execute(TMainCommand::FileSave);
  // The é counted as one column and the "e" in its place does too, so the emoji stays in column
  // 24.
  QCOMPARE(f_->prompts.asked, std::vector<std::string>{refused(path, 24, "「😀」(U+1F600)")});
  f_->Text()->setPlainText(f_->Text()->toPlainText().remove(QStringLiteral("\U0001F600")));
  f_->prompts.saveAnswers = {TFileChoice{other, false}};
  f_->main->Execute(TMainCommand::FileSaveAs);
  // The blank before the removed emoji stays at the end of its line. The line break that ends the
  // text adds no empty line to the file.
  QCOMPARE(f_->Read(other), QByteArray("PGM      START\r\n         EXIT; \x83\x41 cafe \r\n"
                                       "         END\r\n"));
  QCOMPARE(f_->editor->windowTitle(), QString::fromStdString("コードエディタ - " + other));
  QCOMPARE(f_->manager->FileName(), other);
}

// A closing refused in the save query changes nothing: the next Run still asks whether to
// assemble the modified text again.
void EditwinFileTest::closingAsksAndMayBeRefused() {
  f_->Start();
  const std::string path = f_->Write("END.CAS", kEndProgram);
  f_->editor->OpenFile(path);
  // Leaves a program ready to run, whose state the refused closing must not disturb.
  QVERIFY(f_->manager->Assemble());
  f_->prompts.asked.clear();
  QTest::keyClicks(f_->Text(), ";");
  // In order: Cancel for the first closing, Cancel for the question that Run asks, No for the
  // second closing.
  f_->prompts.confirmAnswers = {TConfirmAnswer::Cancel, TConfirmAnswer::Cancel, TConfirmAnswer::No};
  f_->main->Execute(TMainCommand::FileClose);
  TEditorFixture::DeleteClosedWindows();
  QVERIFY(f_->editor);
  QVERIFY(f_->editor->isVisible());
  QCOMPARE(f_->Text()->document()->firstBlock().text(), QStringLiteral(";PGM      START"));
  QCOMPARE(f_->manager->GetEditState(), TEditState::esModified);
  QCOMPARE(f_->manager->GetRunState(), TRunState::rsReady);
  f_->main->Execute(TMainCommand::RunRun);
  QCOMPARE(f_->prompts.asked,
           (std::vector<std::string>{ModifiedQuestion(path),
                                     "confirm: " + std::string(kSourceModifiedText)}));
  // The cancelled question has not started a run.
  QCOMPARE(f_->manager->GetRunState(), TRunState::rsReady);
  f_->main->Execute(TMainCommand::FileClose);
  TEditorFixture::DeleteClosedWindows();
  QVERIFY(!f_->editor);
  QCOMPARE(f_->manager->Links().CodeEditor(), nullptr);
  // With the editor gone, the edit state goes back to the one from before any text was there.
  QCOMPARE(f_->manager->GetEditState(), TEditState::esInitial);
}

// Closing the editor and opening it again from the View menu shows the program's file and leaves
// the assembled program as it was; saving then writes the same text, not an empty one.
void EditwinFileTest::editorMadeAgainShowsTheSourceFile() {
  f_->Start();
  const std::string path = f_->Write("END.CAS", kEndProgram);
  f_->editor->OpenFile(path);
  f_->main->Execute(TMainCommand::RunAssemble);
  QCOMPARE(f_->manager->GetRunState(), TRunState::rsReady);
  // The text is unmodified, so it closes without a question. The manager keeps the file name, and
  // the new editor loads its text by that name.
  f_->main->Execute(TMainCommand::FileClose);
  TEditorFixture::DeleteClosedWindows();
  QVERIFY(!f_->manager->Links().CodeEditor());

  f_->main->Execute(TMainCommand::ViewCodeEdit);
  QVERIFY(f_->editor);
  QCOMPARE(f_->manager->Links().CodeEditor(), static_cast<TCodeEditorView*>(f_->editor));
  QCOMPARE(f_->editor->Lines(), (TSourceLines{"PGM      START", "         EXIT", "         END"}));
  QCOMPARE(f_->editor->windowTitle(), Caption(path));
  // An ordinary opening starts afresh with the file; this one must leave the assembled program
  // ready.
  QCOMPARE(f_->manager->GetRunState(), TRunState::rsReady);
  QCOMPARE(f_->manager->GetEditState(), TEditState::esEditing);
  f_->main->Execute(TMainCommand::FileSave);
  // Compared with the full program: an editor made again without its text, but with the name,
  // would have emptied the file here.
  QCOMPARE(f_->Read(path), QByteArray(kEndProgram));

  // A file gone meanwhile leaves an unnamed text: Save then asks for a name.
  f_->main->Execute(TMainCommand::FileClose);
  TEditorFixture::DeleteClosedWindows();
  // Removed while there is no editor, so the loss first shows when the next one tries to load the
  // file.
  QVERIFY(QFile::remove(QString::fromStdString(path)));
  f_->prompts.asked.clear();
  f_->main->Execute(TMainCommand::ViewCodeEdit);
  QCOMPARE(f_->prompts.asked, std::vector<std::string>{CannotOpen(path)});
  // The name must go as well. If it stayed, a save would write the empty text under the old name
  // without asking.
  QCOMPARE(f_->manager->FileName(), std::string());
}

void EditwinFileTest::insertFileInsertsAtTheCaret() {
  f_->Start();
  const std::string path = f_->Write("A.CAS", "LD\r\n");
  f_->editor->OpenFile(path);
  // Nine bytes, with the length given because of the zero: X, 1A, Y, CR, LF, Z, 1A, zero, W.
  const std::string inserted = f_->Write("I.CAS", QByteArray("X\x1AY\r\nZ\x1A\0W", 9));
  // Selects the "L", so the test also shows that the inserted text replaces a selection.
  f_->Select(0, 1);
  f_->prompts.openAnswers = {TFileChoice{inserted, false}};
  f_->editor->InsertFile();
  // Unlike opening, inserting does not end at 1A: the one before Y becomes a blank and the one
  // after Z stays. The zero does end the text, so W is lost. The literal is split because "\x1AD"
  // would be read as one longer hex escape.
  QCOMPARE(f_->Text()->toPlainText(), QStringLiteral("X Y\nZ\x1A"
                                                     "D\n"));
  QVERIFY(f_->Text()->document()->isModified());
  QCOMPARE(f_->manager->FileName(), path);
  QVERIFY(f_->main->Menu()->Action(TMainCommand::EditUndo)->isEnabled());
  // One Undo takes back both the insertion and the removal of the selected "L", so the two must be
  // one edit step.
  f_->editor->Undo();
  QCOMPARE(f_->Text()->toPlainText(), QStringLiteral("LD\n"));
}

void EditwinFileTest::insertFileThatCannotBeRead() {
  f_->Start();
  f_->Text()->setPlainText(QStringLiteral("LD"));
  const std::string missing = f_->Path("NONE.CAS");
  f_->prompts.openAnswers = {TFileChoice{missing, false}};
  f_->editor->InsertFile();
  // The open dialog is recorded with the pattern it proposes, then comes the same report as for a
  // file that cannot be opened.
  QCOMPARE(f_->prompts.asked,
           (std::vector<std::string>{"open dialog: *.CAS", CannotOpen(missing)}));
  QCOMPARE(f_->Text()->toPlainText(), QStringLiteral("LD"));
}

void EditwinFileTest::dialogsAreSetUp() {
  f_->Start();
  const std::string path = f_->Write("A.CAS", "LD\r\n");
  f_->editor->OpenFile(path);
  // No answers are scripted, so both dialogs end without a choice; their requests are recorded all
  // the same, and those are what is checked.
  f_->editor->OpenFile();
  f_->editor->SaveFileAs();
  QCOMPARE(f_->prompts.fileDialogs.size(), 2u);
  const TFileDialogRequest& open = f_->prompts.fileDialogs[0];
  QCOMPARE(open.FileName, "*.CAS");
  QCOMPARE(open.DefaultExtension, "CAS");
  // The open filter has a blank after "CASL" and the save filter below has none, so the two
  // strings cannot be shared.
  QCOMPARE(open.Filter, "CASL ソースコード|*.CAS|テキストファイル|*.TXT|すべてのファイル|*.*");
  QVERIFY(open.ShowReadOnly);
  QCOMPARE(open.HelpContext, 4004);
  // Both dialogs start in the folder of the file being edited.
  QCOMPARE(open.Folder, f_->dir.path().toStdString());
  const TFileDialogRequest& save = f_->prompts.fileDialogs[1];
  QCOMPARE(save.FileName, "A.CAS");
  QCOMPARE(save.Folder, f_->dir.path().toStdString());
  QCOMPARE(save.Filter, "CASLソースコード|*.CAS|テキストファイル|*.TXT|すべてのファイル|*.*");
  QVERIFY(!save.ShowReadOnly);
  QCOMPARE(save.HelpContext, 4007);
  // Each pair of text and pattern becomes one name filter. The pattern *.* turns into *, which
  // also takes in names without a dot.
  QCOMPARE(FileDialogNameFilters(open.Filter),
           (QStringList{"CASL ソースコード (*.CAS)", "テキストファイル (*.TXT)",
                        "すべてのファイル (*)"}));
}

void EditwinFileTest::placementComesBack() {
  f_->Start();
  f_->editor->setGeometry(120, 200, 400, 300);
  // Destroying the window is what writes its placement, so the settings file can be read right
  // after it.
  delete f_->editor.data();
  const QByteArray ini = f_->Read(f_->Path("kobune.ini"));
  QVERIFY(ini.contains("[TForm_CodeEdit]"));
  QVERIFY(ini.contains("PlaceNormalPos.Left=120"));
  // The bottom is stored as top plus height, 200 + 300 = 500. QRect::bottom() would give 499, so
  // the two must not be confused when reading it back.
  QVERIFY(ini.contains("PlaceNormalPos.Bottom=500"));
  f_->windows->CreateCodeEditor();
  // The new editor takes its place from the settings, not the 450 by 150 below the main window
  // that it gets without any.
  QCOMPARE(f_->editor->geometry(), QRect(120, 200, 400, 300));
}

// Makes the QApplication that the widgets need and runs the slots. The moc output is included
// after it because the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(EditwinFileTest)
#include "editwin_file_test.moc"
