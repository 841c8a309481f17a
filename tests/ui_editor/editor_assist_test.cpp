// The code editor's help while writing: the tool tip of a mnemonic or label, F12 and Ctrl+click
// to a label's definition, and the Ctrl+Space completion list, each as a user reaches it.

#include "ui/editor_assist.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QHelpEvent>
#include <QLabel>
#include <QTextBlock>
#include <QToolTip>
#include <QtTest>

#include "editor_fixture.h"

class EditorAssistTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();
  void toolTipShowsTheSummaryOrTheLabel();
  void f12AndCtrlClickGoToTheDefinition();
  void ctrlSpaceCompletesFromTheOpenList();
  void theListsKeysChooseAndNeverTypeInTheText();
  void completionListsOnlyTheMachinesOperations();

 private:
  // The viewport point in the middle of the character at the position.
  QPoint PointOf(int position) const;
  // A new line before DATA's with the text typed on it, then Ctrl+Space: the open list.
  QAbstractItemView* OpenListAfterTyping(const QString& typed) const;
  std::unique_ptr<TEditorFixture> f_;
};

namespace {

// Two programs with a LOOP each; the first calls the second by its name. Line 3 holds a
// Japanese comment, so that positions and bytes differ after it.
const QString kProgram = QStringLiteral(
    "MAIN     START\n"
    "LOOP     LD      GR1,DATA\n"
    "         CALL    SUB\n"
    "         JMP     LOOP     ; もう一度\n"
    "DATA     DC      1\n"
    "         END\n"
    "SUB      START\n"
    "LOOP     RET\n"
    "         END\n");

// The position of a column of the line that starts with `line`.
int PositionOf(const QString& line, int column) {
  return static_cast<int>(kProgram.indexOf(line)) + column;
}

}  // namespace

void EditorAssistTest::init() {
  f_ = std::make_unique<TEditorFixture>();
  QVERIFY(f_->dir.isValid());
  f_->Start();
  f_->Text()->setPlainText(kProgram);
  f_->editor->resize(700, 400);
  f_->editor->show();
  QVERIFY(QTest::qWaitForWindowExposed(f_->editor));
}

void EditorAssistTest::cleanup() {
  QToolTip::hideText();
  f_.reset();
}

QPoint EditorAssistTest::PointOf(int position) const {
  QTextCursor cursor(f_->Text()->document());
  cursor.setPosition(position);
  const QRect before = f_->Text()->cursorRect(cursor);
  cursor.setPosition(position + 1);
  const QRect after = f_->Text()->cursorRect(cursor);
  return QPoint((before.left() + after.left()) / 2, before.center().y());
}

QAbstractItemView* EditorAssistTest::OpenListAfterTyping(const QString& typed) const {
  f_->PutCaret(PositionOf("DATA     DC", 0));
  QTest::keyClick(f_->Text(), Qt::Key_Return);
  QTest::keyClick(f_->Text(), Qt::Key_Up);
  QTest::keyClicks(f_->Text(), typed);
  QTest::keyClick(f_->Text(), Qt::Key_Space, Qt::ControlModifier);
  QAbstractItemView* list = f_->editor->Assist()->Completer()->popup();
  if (!QTest::qWaitFor([list] { return list->isVisible(); })) return nullptr;
  return list;
}

void EditorAssistTest::toolTipShowsTheSummaryOrTheLabel() {
  QWidget* viewport = f_->Text()->viewport();
  const auto hover = [&](int position) {
    QToolTip::hideText();
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); })) return QStringLiteral("stuck");
    const QPoint point = PointOf(position);
    QHelpEvent event(QEvent::ToolTip, point, viewport->mapToGlobal(point));
    QApplication::sendEvent(viewport, &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  };
  // LD: its help page's summary.
  const QString ld = hover(PositionOf("LOOP     LD", 10));
  QVERIFY2(ld.contains(QStringLiteral("LD GR,adr")), qPrintable(ld));
  QVERIFY(ld.contains(QStringLiteral("フラグレジスタ FR")));
  // JMP LOOP after assembling: the first program's LOOP, at #0000 on line 2.
  QVERIFY(f_->manager->Assemble());
  const QString loop = hover(PositionOf("         JMP", 18));
  QVERIFY2(loop.contains(QStringLiteral("#0000")) && loop.contains(QStringLiteral("2 行目")),
           qPrintable(loop));
  // A comment has none.
  QCOMPARE(hover(PositionOf("         JMP", 28)), QString());
}

void EditorAssistTest::f12AndCtrlClickGoToTheDefinition() {
  // F12 on SUB: the second program's START line.
  f_->PutCaret(PositionOf("         CALL", 17));
  QTest::keyClick(f_->Text(), Qt::Key_F12);
  QCOMPARE(f_->Selection(),
           qMakePair(PositionOf("SUB      START", 0), PositionOf("SUB      START", 3)));
  QCOMPARE(f_->editor->StatusPanel()->text(), QStringLiteral("(1,7)"));
  // Ctrl+click on JMP LOOP: the LOOP of its own program, not the second one.
  QTest::mouseClick(f_->Text()->viewport(), Qt::LeftButton, Qt::ControlModifier,
                    PointOf(PositionOf("         JMP", 18)));
  QCOMPARE(f_->Selection(), qMakePair(PositionOf("LOOP     LD", 0), PositionOf("LOOP     LD", 4)));
  // F12 on a mnemonic moves nothing; the text is never modified.
  f_->PutCaret(PositionOf("         JMP", 10));
  QTest::keyClick(f_->Text(), Qt::Key_F12);
  QCOMPARE(f_->Selection(),
           qMakePair(PositionOf("         JMP", 10), PositionOf("         JMP", 10)));
  QCOMPARE(f_->Text()->toPlainText(), kProgram);
}

void EditorAssistTest::ctrlSpaceCompletesFromTheOpenList() {
  // "DA" typed as an operand, then Ctrl+Space and a click on DATA.
  QAbstractItemView* list = OpenListAfterTyping(QStringLiteral("         LD      GR2,DA"));
  QVERIFY(list);
  QStringList shown;
  for (int row = 0; row < list->model()->rowCount(); ++row) {
    shown << list->model()->index(row, 0).data().toString();
  }
  QCOMPARE(shown, QStringList{QStringLiteral("DATA")});
  const QModelIndex data = list->model()->index(0, 0);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(data).center());
  QTRY_VERIFY(!list->isVisible());
  const QTextBlock line = f_->Text()->document()->findBlockByNumber(4);
  QCOMPARE(line.text(), QStringLiteral("         LD      GR2,DATA"));
}

void EditorAssistTest::theListsKeysChooseAndNeverTypeInTheText() {
  // "C": CPA, CPL, CALL; Down and Return take CPL, and Return makes no line break.
  QAbstractItemView* list = OpenListAfterTyping(QStringLiteral("\tC"));
  QVERIFY(list);
  QTest::keyClick(list, Qt::Key_Down);
  QTest::keyClick(list, Qt::Key_Return);
  QVERIFY(!list->isVisible());
  QCOMPARE(f_->Text()->document()->findBlockByNumber(4).text(), QStringLiteral("\tCPL"));
  QCOMPARE(f_->Text()->document()->findBlockByNumber(5).text(),
           QStringLiteral("DATA     DC      1"));
  // Escape closes the list and leaves the word as typed; Tab takes the first item.
  QTest::keyClicks(f_->Text(), QStringLiteral(" L"));
  QTest::keyClick(f_->Text(), Qt::Key_Space, Qt::ControlModifier);
  QTRY_VERIFY(list->isVisible());
  QTest::keyClick(list, Qt::Key_Escape);
  QVERIFY(!list->isVisible());
  QCOMPARE(f_->Text()->document()->findBlockByNumber(4).text(), QStringLiteral("\tCPL L"));
  QTest::keyClick(f_->Text(), Qt::Key_Space, Qt::ControlModifier);
  QTRY_VERIFY(list->isVisible());
  QTest::keyClick(list, Qt::Key_Tab);
  QCOMPARE(f_->Text()->document()->findBlockByNumber(4).text(), QStringLiteral("\tCPL LD"));
}

void EditorAssistTest::completionListsOnlyTheMachinesOperations() {
  const auto listed = [&](const QString& prefix) {
    QTextCursor cursor = f_->Text()->textCursor();
    cursor.movePosition(QTextCursor::End);
    f_->Text()->setTextCursor(cursor);
    QTest::keyClicks(f_->Text(), prefix);
    QTest::keyClick(f_->Text(), Qt::Key_Space, Qt::ControlModifier);
    QAbstractItemView* list = f_->editor->Assist()->Completer()->popup();
    QStringList shown;
    if (list->isVisible()) {
      for (int row = 0; row < list->model()->rowCount(); ++row) {
        shown << list->model()->index(row, 0).data().toString();
      }
    }
    QTest::keyClick(list, Qt::Key_Escape);
    return shown;
  };
  // Typed in lower case, matched without regard to case.
  QCOMPARE(listed(QStringLiteral("\tn")), QStringList());
  f_->manager->SetExtendedMode(true);
  QCOMPARE(listed(QStringLiteral("o")), QStringList({QStringLiteral("NOP")}));
  QCOMPARE(listed(QStringLiteral("\tG")),
           QStringList({QStringLiteral("GLOBL"), QStringLiteral("GR0"), QStringLiteral("GR1"),
                        QStringLiteral("GR2"), QStringLiteral("GR3"), QStringLiteral("GR4")}));
}

QTEST_MAIN(EditorAssistTest)
#include "editor_assist_test.moc"
