// A failed case prepared from the test results of the whole program: the editor's text and its
// undo history stay as the student left them, and the Trace key runs the case's first
// instruction with the case's input.
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include "program_session.h"
#include "ui/cometout.h"
#include "ui/main_menu.h"
#include "ui/test_results.h"

using namespace program_session;

namespace {

using C = TMainCommand;

const QByteArray kGreet =
    "GREET START\r\n IN NAME,NLEN\r\n LD GR1,NLEN\r\n ADD GR1,HLEN\r\n ST GR1,TLEN\r\n"
    " OUT HELLO,TLEN\r\n EXIT\r\nHELLO DC 'Hello '\r\nNAME DS 80\r\nHLEN DC 6\r\n"
    "NLEN DS 1\r\nTLEN DS 1\r\n END\r\n";

// Answers every message box as a user does, keeping its text.
void AnswerMessages(QObject* context, QStringList& messages) {
  When(
      context, [] { return Modal<QMessageBox>() != nullptr; },
      [context, &messages] {
        messages << Modal<QMessageBox>()->text();
        Modal<QMessageBox>()->defaultButton()->click();
        AnswerMessages(context, messages);
      });
}

}  // namespace

class TCaseDebugProgramTest : public QObject {
  Q_OBJECT
 private slots:
  void theEditorKeepsItsUndoHistoryAndTraceMeetsTheCase() {
    TProgramSession session;
    QVERIFY(session.IsValid());
    const QString source = session.Write("greet.cas", kGreet);
    session.Write("greet.tests", "case wrong\n< Jo\n> Jo\n> Hello Joe\n");
    QString textBefore, textAfter;
    bool undoBefore = false, undoAfter = false, menuUndoAfter = false;
    QStringList messages, traced;
    const TProgramRun run = session.Run({source}, [&](QObject* context, TForm_Main& main) {
      QPlainTextEdit* edit = nullptr;
      for (QWidget* window : QApplication::topLevelWidgets())
        if (!edit) edit = window->findChild<QPlainTextEdit*>("Memo_Editer");
      QVERIFY(edit);
      edit->moveCursor(QTextCursor::End);
      QTest::keyClicks(edit, "; checked");
      textBefore = edit->toPlainText();
      undoBefore = edit->document()->isUndoAvailable();
      AnswerMessages(context, messages);
      When(
          context,
          [&main] {
            auto* results = main.findChild<TForm_TestResults*>();
            return results && results->isVisible() && !TestCasesRunning(&main);
          },
          [&, edit] {
            QTableWidget* table = main.findChild<TForm_TestResults*>()->Table();
            const QPoint cell = table->visualItemRect(table->item(0, 0)).center();
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell);
            QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell);
            textAfter = edit->toPlainText();
            undoAfter = edit->document()->isUndoAvailable();
            menuUndoAfter = main.Menu()->Action(C::EditUndo)->isEnabled();
            // Trace by its key: IN reads the case's line without asking.
            table->window()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(table->window()));
            QTest::keyClick(table, Qt::Key_F7);
            for (QWidget* window : QApplication::topLevelWidgets())
              if (auto* output = qobject_cast<TForm_VMOut*>(window)) traced = output->Lines();
            edit->document()->setModified(false);
            main.close();
          });
      main.Execute(C::RunTests);
    });
    QVERIFY(!run.hung);
    QVERIFY(undoBefore);
    QCOMPARE(textAfter, textBefore);
    QVERIFY(undoAfter);
    QVERIFY(menuUndoAfter);
    // The edited source is assembled; nothing ran before the trace.
    QCOMPARE(messages, QStringList{"アセンブルが終了しました。"});
    QCOMPARE(traced, QStringList{"Jo"});
  }
};

QTEST_MAIN(TCaseDebugProgramTest)
#include "case_debug_program_test.moc"
