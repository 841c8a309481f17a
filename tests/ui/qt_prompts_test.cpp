/*
 * Drives the modal prompts of TQtPrompts and checks both what they show and what they return. A
 * prompt blocks inside its own event loop, so each test first queues an answer with a zero timer,
 * then calls the prompt, and the answer runs once that loop is turning. What the box showed is
 * copied into locals of the test, since the box can only be looked at while it is open. The
 * manager, window factory and context are shared by all the tests.
 */
#include "ui/qt_prompts.h"

#include <QAccessible>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "app/app_manager.h"
#include "ui/help_viewer.h"
#include "ui/qt_window_factory.h"
#include "ui/ui_context.h"

// Lets the enum be used as a column type in the data table below.
Q_DECLARE_METATYPE(TMessageIcon)

// The prompts as the user meets them: real message boxes, answered by clicks and keys. There is
// no main window: the boxes have no parent.
class QtPromptsTest : public QObject {
  Q_OBJECT
 private slots:
  void errorHelpOpensTheTopicAndKeepsTheBox();
  void errorBoxClosesOnEscape();
  void confirmAnswers_data();
  void confirmAnswers();
  void warningIsAskedWithYesAndNo();
  void linesAreSplitAtCarriageReturns();
  void messageBoxIcons_data();
  void messageBoxIcons();
  void askTextShowsTheLabelAsWritten_data();
  void askTextShowsTheLabelAsWritten();

 private:
  // Runs `answer` on the message box once it is open.
  static void WhenBoxOpens(std::function<void(QMessageBox*)> answer) {
    // Must be queued before the prompt is called, since that call returns only after the box is
    // closed. The function is copied into the timer, but locals it captures by reference have to
    // live until the prompt returns.
    QTimer::singleShot(0, [answer] {
      // Gives null when the active modal widget is some other kind of dialog; the check then
      // leaves only this lambda, not the test.
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box);
      answer(box);
    });
  }

  // Members are built in the order they are declared: the factory needs the manager's links, and
  // the context needs both.
  TAppManager manager_{std::nullopt};
  TQtWindowFactory windows_{manager_.Links()};
  TUiContext context_{windows_, manager_};
};

void QtPromptsTest::errorHelpOpensTheTopicAndKeepsTheBox() {
  THelpViewer help;
  // The Help button reaches the viewer through the context, so it is set before the prompt is
  // shown.
  context_.SetHelpViewer(&help);
  TQtPrompts prompts(context_);
  bool stillOpen = false;
  QString text;
  WhenBoxOpens([&](QMessageBox* box) {
    text = box->text();
    QTest::mouseClick(box->button(QMessageBox::Help), Qt::LeftButton);
    // Read between the two clicks: Help must not end the box, while OK must, or Error would never
    // return.
    stillOpen = box->isVisible();
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
  });
  // The help context 23101 has to lead to the topic whose title is checked below, and the carriage
  // return has to arrive as a line feed.
  prompts.Error("アセンブル中に3行目でエラーがありました。 \rラベルが見つかりません", 23101);
  QVERIFY(stillOpen);
  QCOMPARE(text,
           QStringLiteral("アセンブル中に3行目でエラーがありました。 \nラベルが見つかりません"));
  QCOMPARE(help.CurrentTitle(), QStringLiteral("エラー 64: ラベルが見つかりません"));
  QVERIFY(help.isVisible());
}

void QtPromptsTest::errorBoxClosesOnEscape() {
  TQtPrompts prompts(context_);
  bool closed = false;
  WhenBoxOpens([&](QMessageBox* box) {
    QTest::keyClick(box, Qt::Key_Escape);
    closed = !box->isVisible();
    // If Escape did not work, this click still closes the box, so the test fails at the check
    // below instead of hanging.
    if (!closed) QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
  });
  prompts.Error("ラベルが見つかりません", 23101);
  QVERIFY(closed);
}

void QtPromptsTest::confirmAnswers_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("answer");
  // Both enums travel as int, which needs no metatype declaration of its own.
  QTest::newRow("yes") << int(Qt::Key_Y) << int(TConfirmAnswer::Yes);
  QTest::newRow("no") << int(Qt::Key_N) << int(TConfirmAnswer::No);
  QTest::newRow("escape") << int(Qt::Key_Escape) << int(TConfirmAnswer::Cancel);
  QTest::newRow("enter takes the default") << int(Qt::Key_Return) << int(TConfirmAnswer::Yes);
}

void QtPromptsTest::confirmAnswers() {
  QFETCH(int, key);
  QFETCH(int, answer);
  TQtPrompts prompts(context_);
  WhenBoxOpens([key](QMessageBox* box) {
    // The Y and N rows stand for clicks on the Yes and No buttons; only Escape and Return are sent
    // as real keys.
    if (key == Qt::Key_Y || key == Qt::Key_N) {
      QTest::mouseClick(box->button(key == Qt::Key_Y ? QMessageBox::Yes : QMessageBox::No),
                        Qt::LeftButton);
    } else {
      QTest::keyClick(box, Qt::Key(key));
    }
  });
  QCOMPARE(int(prompts.Confirm("プログラムは変更されています。アセンブルしますか？")), answer);
}

void QtPromptsTest::warningIsAskedWithYesAndNo() {
  TQtPrompts prompts(context_);
  QString title;
  WhenBoxOpens([&](QMessageBox* box) {
    title = box->windowTitle();
    QVERIFY(box->button(QMessageBox::Yes) && box->button(QMessageBox::No));
    // With no Cancel button the answer fits in a bool: the click on No comes back as false.
    QVERIFY(!box->button(QMessageBox::Cancel));
    QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
  });
  QVERIFY(!prompts.WarningYesNo("現在プログラムを実行しています。\rアセンブルを実行しますか？"));
  QCOMPARE(title, QStringLiteral("Tsumiki for Windows"));
}

void QtPromptsTest::messageBoxIcons_data() {
  QTest::addColumn<TMessageIcon>("icon");
  QTest::addColumn<QMessageBox::Icon>("shown");
  QTest::newRow("none") << TMessageIcon::None << QMessageBox::NoIcon;
  QTest::newRow("warning") << TMessageIcon::Warning << QMessageBox::Warning;
  QTest::newRow("error") << TMessageIcon::Error << QMessageBox::Critical;
}

void QtPromptsTest::messageBoxIcons() {
  QFETCH(TMessageIcon, icon);
  QFETCH(QMessageBox::Icon, shown);
  TQtPrompts prompts(context_);
  QMessageBox::Icon seen = QMessageBox::NoIcon;
  WhenBoxOpens([&](QMessageBox* box) {
    seen = box->icon();
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
  });
  prompts.MessageBox("Tsumiki for Windows", "x", icon);
  QCOMPARE(seen, shown);
}

void QtPromptsTest::linesAreSplitAtCarriageReturns() {
  // A carriage return, a pair of carriage return and line feed, and a lone line feed each give one
  // break. The pair must not give two, which would leave an empty line between b and c.
  QCOMPARE(MessageText("a\rb\r\nc\nd"), QStringLiteral("a\nb\nc\nd"));
}

// A label is plain text: an ampersand in it shows as itself, not as an access-key mark.
void QtPromptsTest::askTextShowsTheLabelAsWritten_data() {
  QTest::addColumn<QString>("label");
  QTest::addRow("Japanese") << QStringLiteral("停止する条件 (例: [BUF+2] <> 0, FR & 1):");
  QTest::addRow("English") << QStringLiteral("Stop when (e.g. [BUF+2] <> 0, FR & 1):");
}

void QtPromptsTest::askTextShowsTheLabelAsWritten() {
  QFETCH(QString, label);
  TQtPrompts prompts(context_);
  QString shown;
  // WhenBoxOpens accepts only a QMessageBox, so this dialog gets a timer of its own.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    QVERIFY(dialog);
    for (QLabel* text : dialog->findChildren<QLabel*>()) {
      // QLabel::text() would return the string as it was set, so the accessible name is read
      // instead. The names of all labels are joined, and any additional text would fail the
      // comparison.
      if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(text))
        shown += face->text(QAccessible::Name);
    }
    // Ends the dialog as a cancel, which AskText reports as nullopt even though the field held a
    // starting text.
    dialog->reject();
  });
  QCOMPARE(prompts.AskText("条件", label.toStdString(), "GR1 = 0", 0), std::nullopt);
  QCOMPARE(shown, label);
}

QTEST_MAIN(QtPromptsTest)
#include "qt_prompts_test.moc"
