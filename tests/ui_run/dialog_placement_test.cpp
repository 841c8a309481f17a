// Where the program's dialogs open: over the window the user works in, never over the main
// window's run buttons, and never beneath the register window, which stays on top.
#include <QDialog>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "run_fixture.h"
#include "ui/placement.h"
#include "ui/qt_prompts.h"

namespace {

// What a dialog was like when it opened.
struct TOpened {
  QWidget* parent = nullptr;
  QRect frame;
};

}  // namespace

class TDialogPlacementTest : public QObject {
  Q_OBJECT
 private:
  std::unique_ptr<TRunFixture> f_;
  std::unique_ptr<TQtPrompts> prompts_;
  TForm_Main* main_ = nullptr;  // the fixture deletes it with the other windows

  // Notes the modal dialog once it is open and closes it, as the user's Escape does. A run
  // passes events between its instructions, so the dialog is looked for in the next few
  // event passes.
  static void WhenDialogOpens(TOpened& opened, int passes = 50) {
    QTimer::singleShot(0, [&opened, passes] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!dialog && passes > 0) return WhenDialogOpens(opened, passes - 1);
      QVERIFY(dialog);
      opened.parent = dialog->parentWidget();
      opened.frame = dialog->geometry().marginsAdded(FrameMargins(dialog));
      dialog->reject();
    });
  }
  static void Activate(QWidget* window) {
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
  }
  QWidget* Editor() {
    f_->windows.CreateCodeEditor();
    QWidget* editor = f_->windows.CodeEditor();
    editor->resize(700, 400);
    editor->show();
    return editor;
  }

 private slots:
  void init() {
    f_ = std::make_unique<TRunFixture>();
    f_->MakeCodeEditors();
    main_ = f_->NewMainWindow();
    main_->show();
    QVERIFY(QTest::qWaitForWindowExposed(main_));
    prompts_ = std::make_unique<TQtPrompts>(*f_->context);
    f_->SetManagerPrompts(prompts_.get());
  }
  void cleanup() {
    f_->SetManagerPrompts(&f_->prompts);
    prompts_.reset();
    f_.reset();
  }

  // A message box and a file dialog asked for while the code editor is active open centred on
  // the editor.
  void DialogsOpenOverTheActiveWindow() {
    QWidget* editor = Editor();
    Activate(editor);
    const QPoint centre = editor->frameGeometry().center();
    TOpened box;
    WhenDialogOpens(box);
    prompts_->Information("アセンブルが終了しました。");
    QCOMPARE(box.parent, editor);
    QVERIFY((box.frame.center() - centre).manhattanLength() <= 4);
    Activate(editor);
    TOpened file;
    WhenDialogOpens(file);
    QVERIFY(!prompts_->OpenFileDialog(TFileDialogRequest{}));
    QCOMPARE(file.parent, editor);
    QVERIFY(file.frame.intersects(editor->frameGeometry()));
    QVERIFY(!file.frame.intersects(main_->frameGeometry()));
  }

  // While the main window is active, a message box opens below it, not over its buttons.
  void BoxOfTheMainWindowOpensBelowIt() {
    Activate(main_);
    TOpened box;
    WhenDialogOpens(box);
    prompts_->Information("アセンブルが終了しました。");
    QCOMPARE(box.parent, main_);
    const QRect main = main_->frameGeometry();
    QCOMPARE(box.frame.top(), main.bottom() + 1);
    QVERIFY(qAbs(box.frame.center().x() - main.center().x()) <= 2);
  }

  // The message that ends a run belongs to the output window that the run brought in front of
  // the code viewer the user runs the program from, so that the window manager, bringing the
  // message's window to the front with it, keeps the output in sight.
  void EndOfARunOpensOverItsOutput() {
    TOpened assembled;
    WhenDialogOpens(assembled);
    QVERIFY(f_->Assemble("ONE.CAS",
                         "ONE      START\r\n"
                         "         OUT     TEXT,LEN\r\n"
                         "         EXIT\r\n"
                         "TEXT     DC      'AB'\r\n"
                         "LEN      DC      2\r\n"
                         "         END\r\n"));
    TOpened first;
    WhenDialogOpens(first);
    f_->manager->RunCommand(TRunState::rsRun);
    QWidget* output = f_->windows.OutputWindow();
    QVERIFY(output);
    QWidget* viewer = f_->windows.CodeViewer();
    viewer->raise();
    Activate(viewer);
    TOpened end;
    WhenDialogOpens(end);
    f_->manager->RunCommand(TRunState::rsRun);
    QCOMPARE(end.parent, output);
    // Once the user has worked in another window, messages belong to the active one again.
    Activate(viewer);
    TOpened box;
    WhenDialogOpens(box);
    prompts_->Information("アセンブルが終了しました。");
    QCOMPARE(box.parent, viewer);
  }

  // The watchpoint dialog opens beside the register window where it would open beneath it.
  void DialogIsNotHiddenBeneathTheRegisterWindow() {
    QWidget* registers = f_->NewRegisterWindow();
    QVERIFY(QTest::qWaitForWindowExposed(registers));
    const QRect main = main_->frameGeometry();
    registers->move(main.center().x() - registers->frameGeometry().width() / 2, main.bottom() + 1);
    Activate(main_);
    TOpened dialog;
    WhenDialogOpens(dialog);
    main_->Execute(TMainCommand::RunWatchpoints);
    QVERIFY(dialog.parent);
    QVERIFY(!dialog.frame.isEmpty());
    QVERIFY(!dialog.frame.intersects(registers->frameGeometry()));
    QVERIFY(!dialog.frame.intersects(main));
  }
};

QTEST_MAIN(TDialogPlacementTest)
#include "dialog_placement_test.moc"
