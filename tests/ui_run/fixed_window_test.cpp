// The fixed-size dialogs and tool windows: a size the user cannot change, no maximize button, and
// a frame wide enough for the window manager to show the whole caption.
#include "ui/fixed_window.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "run_fixture.h"
#include "ui/cometin.h"
#include "ui/form_opt.h"
#include "ui/memwrite.h"
#include "ui/qt_prompts.h"
#include "ui/register.h"
#include "ui/search_dialog.h"

using TMaker = std::function<QWidget*(TRunFixture&)>;
Q_DECLARE_METATYPE(TMaker)

class TFixedWindowTest : public QObject {
  Q_OBJECT
 private:
  std::unique_ptr<TRunFixture> f_;

  static void Check(QWidget* window) {
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QCOMPARE(window->size(), window->minimumSize());
    QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(window->frameGeometry().width() >= CaptionWidth(window));
  }

 private slots:
  void init() { f_ = std::make_unique<TRunFixture>(); }
  void cleanup() { f_.reset(); }

  void FixedWindows_data() {
    QTest::addColumn<TMaker>("make");
    QTest::addColumn<bool>("minimize");
    QTest::newRow("options dialog")
        << TMaker([](TRunFixture& f) { return new TForm_Option(*f.context, *f.manager); }) << false;
    QTest::newRow("rewrite dialog") << TMaker([](TRunFixture& f) {
      return new TForm_MemReWrite(*f.context, f.manager->Settings(), f.manager->Machine(),
                                  f.prompts);
    }) << false;
    QTest::newRow("input dialog") << TMaker([](TRunFixture& f) {
      return new TForm_VMIn(*f.context, f.prompts, nullptr, &f.manager->Links());
    }) << false;
    QTest::newRow("find dialog") << TMaker([](TRunFixture&) {
      return new TSearchDialog(TSearchDialog::TKind::Find, nullptr);
    }) << false;
    QTest::newRow("replace dialog") << TMaker([](TRunFixture&) {
      return new TSearchDialog(TSearchDialog::TKind::Replace, nullptr);
    }) << false;
    QTest::newRow("register window")
        << TMaker([](TRunFixture& f) { return f.NewRegisterWindow(); }) << true;
  }
  void FixedWindows() {
    QFETCH(TMaker, make);
    QFETCH(bool, minimize);
    std::unique_ptr<QWidget> window(make(*f_));
    window->show();
    Check(window.get());
    QCOMPARE(bool(window->windowFlags() & Qt::WindowMinimizeButtonHint), minimize);
  }

  // The register window keeps the designed size where the caption allows it: seven rows of the
  // grid's text height, and at least two columns of "ABCDE".
  void RegisterWindowSize() {
    std::unique_ptr<TForm_VMRegister> window(f_->NewRegisterWindow());
    const QFontMetrics metrics(window->Grid()->font());
    QCOMPARE(window->height(), 7 * (metrics.height() + 2) + 8);
    QCOMPARE(window->width(),
             std::max(2 * metrics.horizontalAdvance("ABCDE") + 3, CaptionWidth(window.get())));
    QCOMPARE(window->windowTitle(), QStringLiteral("Register"));
  }

  // The message boxes, with a text much shorter than their title.
  void MessageBox() {
    TQtPrompts prompts(*f_->context);
    bool checked = false;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box);
      Check(box);
      checked = true;
      QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    prompts.Information("OK");
    QVERIFY(checked);
  }
};

QTEST_MAIN(TFixedWindowTest)
#include "fixed_window_test.moc"
