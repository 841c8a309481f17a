// The debugger's two text dialogs in the whole program: the breakpoint condition (Shift+F3 in the
// code viewer) and the watchpoints (Run menu). As in every other dialog, F1 in the field and the
// Help button open the dialog's own topic, and the dialog stays open for the answer.
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>

#include "program_session.h"
#include "ui/formview.h"
#include "ui/help_viewer.h"
#include "ui/interface_language.h"
#include "ui/main_menu.h"

using namespace program_session;

namespace {

using C = TMainCommand;

constexpr const char* kProgram =
    "PGM      START\r\n"
    "         LD      GR1,A\r\n"
    "         EXIT\r\n"
    "A        DC      1\r\n"
    "         END\r\n";

template <class T>
T* TopLevel() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* found = qobject_cast<T*>(window)) return found;
  return nullptr;
}

// What the help showed for a dialog.
struct THelpSeen {
  QString byKey;     // after F1 in the dialog's field
  QString byButton;  // after a click on its Help button
  bool stayedOpen = false;
};

// Once the next text dialog is open: F1 in its field, then its Help button, each from the help
// showing the contents; then Escape.
void LookAtTheHelp(QObject* context, TForm_Main& main, THelpSeen& seen) {
  When(
      context, [] { return Modal<QInputDialog>() != nullptr; },
      [&main, &seen] {
        QInputDialog* dialog = Modal<QInputDialog>();
        auto* field = dialog->findChild<QLineEdit*>();
        main.Help()->ShowContents();
        QTest::keyClick(field, Qt::Key_F1);
        seen.byKey = main.Help()->CurrentTitle();
        main.Help()->ShowContents();
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        if (QPushButton* help = buttons ? buttons->button(QDialogButtonBox::Help) : nullptr) {
          QTest::mouseClick(help, Qt::LeftButton);
          seen.byButton = main.Help()->CurrentTitle();
        }
        seen.stayedOpen = dialog->isVisible();
        QTest::keyClick(field, Qt::Key_Escape);
      });
}

}  // namespace

class TDebugDialogHelpTest : public QObject {
  Q_OBJECT
 private slots:
  void theDialogsOpenTheirOwnTopics_data() {
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("condition");
    QTest::addColumn<QString>("watchpoints");
    QTest::newRow("Japanese") << false << QStringLiteral("条件付きブレークポイント")
                              << QStringLiteral("ウォッチポイント");
    QTest::newRow("English") << true << QStringLiteral("Conditional Breakpoints")
                             << QStringLiteral("Watchpoints");
  }

  void theDialogsOpenTheirOwnTopics() {
    QFETCH(bool, english);
    QFETCH(QString, condition);
    QFETCH(QString, watchpoints);
    TProgramSession session;
    QVERIFY(session.IsValid());
    if (english) session.Write("kobune.ini", "[Appearance]\nLanguage=en\n");
    const QString source = session.Write("PGM.CAS", kProgram);
    THelpSeen conditionSeen;
    THelpSeen watchSeen;
    const TProgramRun run = session.Run({source}, [&](QObject* context, TForm_Main& main) {
      When(
          context, [] { return Modal<QMessageBox>() != nullptr; },
          [] { Modal<QMessageBox>()->defaultButton()->click(); });
      main.Execute(C::RunAssemble);
      TForm_CodeView* viewer = TopLevel<TForm_CodeView>();
      QVERIFY(viewer);
      viewer->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(viewer));
      QTableView* grid = viewer->Grid();
      QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                        grid->visualRect(grid->model()->index(1, 4)).center());
      QCOMPARE(viewer->CursorLine(), 2);
      LookAtTheHelp(context, main, conditionSeen);
      QTest::keyClick(grid, Qt::Key_F3, Qt::ShiftModifier);
      LookAtTheHelp(context, main, watchSeen);
      main.Menu()->Action(C::RunWatchpoints)->trigger();
      main.close();
    });
    InstallInterfaceLanguage(TInterfaceLanguage::Japanese);
    QVERIFY(!run.hung);
    QCOMPARE(run.result, 0);
    QCOMPARE(conditionSeen.byKey, condition);
    QCOMPARE(conditionSeen.byButton, condition);
    QVERIFY(conditionSeen.stayedOpen);
    QCOMPARE(watchSeen.byKey, watchpoints);
    QCOMPARE(watchSeen.byButton, watchpoints);
    QVERIFY(watchSeen.stayedOpen);
  }
};

QTEST_MAIN(TDebugDialogHelpTest)
#include "debug_dialog_help_test.moc"
