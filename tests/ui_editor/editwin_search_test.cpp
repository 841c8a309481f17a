// Find and replace through the editor's dialogs.

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTextBlock>
#include <QtTest>

#include "editor_fixture.h"
#include "ui/dialog_clearance.h"
#include "ui/main_menu.h"
#include "ui/search_dialog.h"

namespace {

// Expected selections are offsets into this text: LD stands at 0 and 9, GR at 3 and 12, and the
// length is 17. Any change to it shifts the numbers in the tests that load it.
const QString kText = QStringLiteral("LD GR1,A LD GR2,B");

// Has to match the recorded prompt character for character, since the tests compare it with whole
// entries of prompts.asked.
std::string NotFound(const std::string& find) {
  return "message Tsumiki for Windows: Cannot find \"" + find + "\".";
}

struct TDialogSettings {
  QString find;
  QString replacement;
  bool matchCase;
  bool wholeWord;
  bool down;
};

// The defaults give a plain forward search. The three flags are positional, so an upward search
// must spell out all of them: Settings("LD", {}, false, false, false).
TDialogSettings Settings(const QString& find, const QString& replacement = {},
                         bool matchCase = false, bool wholeWord = false, bool down = true) {
  return {find, replacement, matchCase, wholeWord, down};
}

}  // namespace

// Each test loads a text, places the caret or a selection, drives a dialog through Open and Press,
// then checks the selection, the text and the recorded prompts. Selections are compared as start
// and end offsets, the end being one past the last character, so LD at 9 is (9, 11).
class EditwinSearchTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();
  void findNextStepsThroughTheText();
  void caseAndWholeWord_data();
  void caseAndWholeWord();
  void backwardsFromTheEnd();
  void findSkipsSecondBytes();
  void dialogsKeepTheirSettings();
  void replaceIgnoresCaseOfTheSelection();
  void replaceSelectsTheNextOne();
  void replaceAllForwardsEnds();
  void replaceAllBackwardsEnds();
  void replaceAllFindingNothingSaysNothing();
  void dialogsOpenBesideTheEditor();
  void replaceMovesTheDialogOffTheNextOccurrence();

 private:
  TSearchDialog* Open(bool replace, const TDialogSettings& settings);
  void Press(TSearchDialog* dialog, const char* button);

  // Built anew by init and dropped by cleanup around every test and every data row, so no text,
  // prompt or dialog setting passes from one to the next.
  std::unique_ptr<TEditorFixture> f_;
};

void EditwinSearchTest::init() {
  f_ = std::make_unique<TEditorFixture>();
  QVERIFY(f_->dir.isValid());
  f_->Start();
}

void EditwinSearchTest::cleanup() {
  f_.reset();
}

// Shows the dialog through the editor's own command, then sets every field, because a dialog keeps
// what an earlier search left in it. The replacement is written only for the replace dialog.
TSearchDialog* EditwinSearchTest::Open(bool replace, const TDialogSettings& settings) {
  if (replace)
    f_->editor->Replace();
  else
    f_->editor->Find();
  TSearchDialog* dialog = replace ? f_->editor->ReplaceDialog() : f_->editor->FindDialog();
  dialog->findChild<QLineEdit*>("FindText")->setText(settings.find);
  if (replace) dialog->findChild<QLineEdit*>("ReplaceText")->setText(settings.replacement);
  dialog->findChild<QCheckBox*>("MatchCase")->setChecked(settings.matchCase);
  dialog->findChild<QCheckBox*>("WholeWord")->setChecked(settings.wholeWord);
  // The wanted button is checked rather than the other one cleared: Qt does not let the checked
  // button of an exclusive group be unchecked directly.
  dialog->findChild<QRadioButton*>(settings.down ? "Down" : "Up")->setChecked(true);
  return dialog;
}

void EditwinSearchTest::Press(TSearchDialog* dialog, const char* button) {
  QPushButton* pushed = dialog->findChild<QPushButton*>(button);
  // A click on a disabled button does nothing, so without this check a test could go on as if the
  // search had run. A failure here leaves only this helper; the calling test still continues.
  QVERIFY(pushed->isEnabled());
  QTest::mouseClick(pushed, Qt::LeftButton);
}

void EditwinSearchTest::findNextStepsThroughTheText() {
  f_->Text()->setPlainText(kText);
  TSearchDialog* dialog = Open(false, Settings("LD"));
  QVERIFY(dialog->isVisible());
  Press(dialog, "FindNext");
  QVERIFY(!dialog->isVisible());
  QCOMPARE(f_->Selection(), qMakePair(0, 2));
  // Find Next has closed the dialog, so it must be shown again before each further press. Its text
  // is still LD.
  f_->editor->Find();
  Press(dialog, "FindNext");
  QCOMPARE(f_->Selection(), qMakePair(9, 11));
  QVERIFY(f_->prompts.asked.empty());
  f_->editor->Find();
  Press(dialog, "FindNext");
  QCOMPARE(f_->prompts.asked, std::vector<std::string>{NotFound("LD")});
  // The search does not wrap round to the LD at 0, and a failed search leaves the last selection
  // in place.
  QCOMPARE(f_->Selection(), qMakePair(9, 11));
}

void EditwinSearchTest::caseAndWholeWord_data() {
  QTest::addColumn<QString>("find");
  QTest::addColumn<bool>("matchCase");
  QTest::addColumn<bool>("wholeWord");
  QTest::addColumn<int>("start");  // -1: not found
  QTest::newRow("ld without case") << "ld" << false << false << 0;
  QTest::newRow("ld with case") << "ld" << true << false << -1;
  QTest::newRow("GR as a whole word") << "GR" << false << true << -1;
  QTest::newRow("GR1 as a whole word") << "GR1" << false << true << 3;
  QTest::newRow("whole-word LD skips the first") << "LD" << false << true << 9;
}

void EditwinSearchTest::caseAndWholeWord() {
  QFETCH(QString, find);
  QFETCH(bool, matchCase);
  QFETCH(bool, wholeWord);
  QFETCH(int, start);
  f_->Text()->setPlainText(kText);
  Press(Open(false, Settings(find, {}, matchCase, wholeWord)), "FindNext");
  if (start < 0) {
    QCOMPARE(f_->prompts.asked, std::vector<std::string>{NotFound(find.toStdString())});
    // Setting the text puts the caret at 0, and a search without a result must not move it.
    QCOMPARE(f_->Selection(), qMakePair(0, 0));
  } else {
    QVERIFY(f_->prompts.asked.empty());
    QCOMPARE(f_->Selection(), qMakePair(start, start + static_cast<int>(find.size())));
  }
}

void EditwinSearchTest::backwardsFromTheEnd() {
  f_->Text()->setPlainText(kText);
  // An upward search looks before the caret, so it has to start at 17 to meet the LD at 9 first
  // and the one at 0 second.
  f_->PutCaret(kText.size());
  TSearchDialog* dialog = Open(false, Settings("LD", {}, false, false, false));
  Press(dialog, "FindNext");
  QCOMPARE(f_->Selection(), qMakePair(9, 11));
  f_->editor->Find();
  Press(dialog, "FindNext");
  QCOMPARE(f_->Selection(), qMakePair(0, 2));
}

void EditwinSearchTest::findSkipsSecondBytes() {
  // The second byte of ア (0x83 0x41) is the code of A.
  f_->Text()->setPlainText(QStringLiteral("; アA\nLD"));
  Press(Open(false, Settings("A", {}, true)), "FindNext");
  QCOMPARE(f_->Selection(), qMakePair(3, 4));
  f_->editor->Find();
  Press(f_->editor->FindDialog(), "FindNext");
  QCOMPARE(f_->prompts.asked, std::vector<std::string>{NotFound("A")});
  // The last search left the caret past ア at offset 2, where a forward search would no longer meet
  // it.
  f_->PutCaret(0);
  Press(Open(false, Settings("ア", {}, true)), "FindNext");
  QCOMPARE(f_->Selection(), qMakePair(2, 3));
}

void EditwinSearchTest::dialogsKeepTheirSettings() {
  f_->editor->Find();
  TSearchDialog* find = f_->editor->FindDialog();
  QVERIFY(find->findChild<QRadioButton*>("Down")->isChecked());
  // With nothing typed to find, the button stays disabled.
  QVERIFY(!find->findChild<QPushButton*>("FindNext")->isEnabled());
  Open(false, Settings("ST", {}, true, true, false));
  find->close();
  f_->editor->Find();
  QCOMPARE(f_->editor->FindDialog(), find);
  QCOMPARE(find->Request().FindText, QStringLiteral("ST"));
  QVERIFY(find->Request().Options.MatchCase);
  QVERIFY(find->Request().Options.WholeWord);
  QVERIFY(!find->Request().Options.Down);
  f_->editor->Replace();
  QVERIFY(f_->editor->ReplaceDialog() != find);
  // The replace dialog has settings of its own: it still points down although the find dialog was
  // just set to up.
  QVERIFY(f_->editor->ReplaceDialog()->Request().Options.Down);
}

// Match case is on, yet the selected "ld" counts as an occurrence of LD and is replaced. The case
// setting governs only the search for the next one.
void EditwinSearchTest::replaceIgnoresCaseOfTheSelection() {
  f_->Text()->setPlainText(QStringLiteral("ld GR1,A LD GR2,B"));
  f_->Select(0, 2);
  TSearchDialog* dialog = Open(true, Settings("LD", "ST", true));
  Press(dialog, "Replace");
  QCOMPARE(f_->Text()->toPlainText(), QStringLiteral("ST GR1,A LD GR2,B"));
  QCOMPARE(f_->Selection(), qMakePair(9, 11));  // the next one
  QVERIFY(dialog->isVisible());
  Press(dialog, "Replace");
  QCOMPARE(f_->Text()->toPlainText(), QStringLiteral("ST GR1,A ST GR2,B"));
  QCOMPARE(f_->prompts.asked, std::vector<std::string>{NotFound("LD")});
  // The second LD, at 9, became ST and nothing follows, so the caret rests behind the replacement,
  // at 9 + 2.
  QCOMPARE(f_->Selection(), qMakePair(11, 11));
}

void EditwinSearchTest::replaceSelectsTheNextOne() {
  f_->Text()->setPlainText(kText);
  TSearchDialog* dialog = Open(true, Settings("GR", "XR"));
  Press(dialog, "Replace");  // nothing selected yet: only finds
  QCOMPARE(f_->Text()->toPlainText(), kText);
  QCOMPARE(f_->Selection(), qMakePair(3, 5));
  Press(dialog, "FindNext");  // the replace dialog's Find Next closes it
  QVERIFY(!dialog->isVisible());
  QCOMPARE(f_->Selection(), qMakePair(12, 14));
}

void EditwinSearchTest::replaceAllForwardsEnds() {
  f_->Text()->setPlainText(QStringLiteral("A LD GR1,A\nST GR2,AB"));
  // Starts behind the first A, which therefore stays single: replacing all runs from the caret to
  // the end and does not wrap.
  f_->PutCaret(1);
  Press(Open(true, Settings("A", "AA")), "ReplaceAll");
  QCOMPARE(f_->Text()->toPlainText(), QStringLiteral("A LD GR1,AA\nST GR2,AAB"));
  // The A at 9 grows by one, which moves the A of AB from 18 to 19; its replacement ends at 21.
  // Inserted text is not searched again, or AA for A would never finish.
  QCOMPARE(f_->Selection(), qMakePair(21, 21));
  QVERIFY(f_->prompts.asked.empty());
  QVERIFY(f_->main->Menu()->Action(TMainCommand::EditUndo)->isEnabled());
  f_->editor->Undo();  // one step takes it all back
  QCOMPARE(f_->Text()->toPlainText(), QStringLiteral("A LD GR1,A\nST GR2,AB"));
}

void EditwinSearchTest::replaceAllBackwardsEnds() {
  f_->Text()->setPlainText(QStringLiteral("A xA A"));
  f_->PutCaret(6);
  Press(Open(true, Settings("A", "AA", false, false, false)), "ReplaceAll");
  QCOMPARE(f_->Text()->toPlainText(), QStringLiteral("AA xAA AA"));
  QCOMPARE(f_->Selection(), qMakePair(0, 0));
  // A selected occurrence is replaced first; the search goes on before it.
  f_->Text()->setPlainText(QStringLiteral("A A"));
  // Were the selected A only a starting point, the result would be "AA A".
  f_->Select(2, 3);
  Press(Open(true, Settings("A", "AA", false, false, false)), "ReplaceAll");
  QCOMPARE(f_->Text()->toPlainText(), QStringLiteral("AA AA"));
}

// Unlike Find Next and Replace, Replace All reports nothing when there is no occurrence, and its
// dialog stays open.
void EditwinSearchTest::replaceAllFindingNothingSaysNothing() {
  f_->Text()->setPlainText(kText);
  TSearchDialog* dialog = Open(true, Settings("XR", "GR"));
  Press(dialog, "ReplaceAll");
  QVERIFY(f_->prompts.asked.empty());
  QCOMPARE(f_->Text()->toPlainText(), kText);
  QVERIFY(dialog->isVisible());
}

// Where the screen has room, the dialogs open beside or below the editor, not over its text.
void EditwinSearchTest::dialogsOpenBesideTheEditor() {
  f_->editor->setGeometry(20, 80, 500, 300);
  f_->editor->show();
  // Frame positions can be relied on only once the window system has shown the window, so both
  // windows are waited for before they are compared.
  QVERIFY(QTest::qWaitForWindowExposed(f_->editor));
  for (const bool replace : {false, true}) {
    TSearchDialog* dialog = Open(replace, Settings("LD"));
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QVERIFY(!DialogFrame(dialog).intersects(f_->editor->frameGeometry()));
    QVERIFY(dialog->screen()->availableGeometry().contains(DialogFrame(dialog)));
    dialog->close();
  }
}

// An editor as large as the screen leaves the replace dialog no room beside it: the dialog
// opens over the text, and moves off the occurrence that Replace selects under it.
void EditwinSearchTest::replaceMovesTheDialogOffTheNextOccurrence() {
  f_->editor->setGeometry(f_->editor->screen()->availableGeometry());
  f_->editor->show();
  QVERIFY(QTest::qWaitForWindowExposed(f_->editor));
  // Filled with wide lines so that the point under the dialog falls on real text. In a short text
  // cursorForPosition would give the nearest position, outside the dialog.
  QStringList lines(100, QString(120, u' '));
  lines[0] = QStringLiteral("TARGET   NOP");
  f_->Text()->setPlainText(lines.join(u'\n'));
  TSearchDialog* dialog = Open(true, Settings("TARGET", "FIRST"));
  QVERIFY(QTest::qWaitForWindowExposed(dialog));
  // Taken before Replace is pressed, as both the place for the second TARGET and the later proof
  // of a move depend on it.
  const QRect before = DialogFrame(dialog);
  QPlainTextEdit* text = f_->Text();
  QTextCursor centre = text->cursorForPosition(text->viewport()->mapFromGlobal(before.center()));
  const int under = centre.blockNumber();
  // The second TARGET must be on a line below the first, or the later check of the block number
  // would prove nothing.
  QVERIFY(under > 0);
  centre.insertText(QStringLiteral("TARGET"));
  // With the first TARGET selected, one press replaces it and goes on to the next; with no
  // selection it would only find.
  f_->Select(0, 6);
  Press(dialog, "Replace");
  const QTextCursor found = text->textCursor();
  QCOMPARE(found.selectedText(), QStringLiteral("TARGET"));
  QCOMPARE(found.blockNumber(), under);
  QVERIFY(dialog->isVisible());
  // cursorRect is relative to the viewport and gives the caret's narrow rectangle, not the whole
  // word, so it is mapped to the screen to be compared with the dialog's frame.
  const QRect occurrence(text->viewport()->mapToGlobal(text->cursorRect(found).topLeft()),
                         text->cursorRect(found).size());
  // Shows that the dialog's old place did cover the occurrence; without this the next check could
  // pass with no move at all.
  QVERIFY(before.intersects(occurrence));
  QVERIFY(!DialogFrame(dialog).intersects(occurrence));
}

QTEST_MAIN(EditwinSearchTest)
#include "editwin_search_test.moc"
