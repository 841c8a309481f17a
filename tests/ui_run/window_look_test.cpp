// The look the windows share: the fixed-pitch "System" font at 13 pixels of the code editor's
// text, the register window and the rewrite dialog, and the sunken status panels of the code
// editor and the code viewer with the texts the manager writes into them.
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QtTest>
#include <functional>

#include "app/window_links.h"
#include "run_fixture.h"
#include "ui/editwin.h"
#include "ui/formview.h"
#include "ui/memwrite.h"
#include "ui/register.h"

// Makes a window and gives the widget to look at.
using TLook = std::function<QWidget*(TRunFixture&)>;
Q_DECLARE_METATYPE(TLook)
// Writes a text into a panel as the manager does; null for a panel that shows only its own text.
using TWrite = std::function<void(TWindowLinks&, const std::string&)>;
Q_DECLARE_METATYPE(TWrite)

class TWindowLookTest : public QObject {
  Q_OBJECT
 private:
  std::unique_ptr<TRunFixture> f_;

 private slots:
  void init() { f_ = std::make_unique<TRunFixture>(); }
  void cleanup() { f_.reset(); }

  void FixedSystemFont_data() {
    QTest::addColumn<TLook>("look");
    QTest::newRow("code editor's text") << TLook([](TRunFixture& f) -> QWidget* {
      return f.NewCodeEditor()->Editor();
    });
    QTest::newRow("register window")
        << TLook([](TRunFixture& f) -> QWidget* { return f.NewRegisterWindow()->Grid(); });
    QTest::newRow("rewrite dialog") << TLook([](TRunFixture& f) -> QWidget* {
      return new TForm_MemReWrite(*f.context, f.manager->Settings(), f.manager->Machine(),
                                  f.prompts);
    });
  }
  void FixedSystemFont() {
    QFETCH(TLook, look);
    QWidget* widget = look(*f_);
    QCOMPARE(widget->font().pixelSize(), 13);
    // Fixed pitch as the student sees it: every printable ASCII character is as wide as the
    // others. Fontconfig's spacing flag is not asked: it calls monospaced faces such as Noto
    // Sans Mono proportional because a few of their glyphs (combining marks) have no width.
    const QFontMetrics metrics(widget->font());
    const int width = metrics.horizontalAdvance(QLatin1Char('0'));
    for (char c = ' '; c <= '~'; ++c)
      QVERIFY2(metrics.horizontalAdvance(QLatin1Char(c)) == width,
               qPrintable(QString(QLatin1Char(c))));
  }

  // Each panel in its window, with the manager's way of writing into it.
  void SunkenStatusPanels_data() {
    QTest::addColumn<bool>("editor");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("indent");
    QTest::addColumn<TWrite>("write");
    const TWrite status = [](TWindowLinks& links, const std::string& text) {
      links.SetStatusText(text);
    };
    QTest::newRow("edit mode") << true << "Panel_EditMode" << 2
                               << TWrite([](TWindowLinks& links, const std::string& text) {
                                    links.CodeEditor()->SetEditModeText(text);
                                  });
    QTest::newRow("read-only mark") << true << "Panel_ReadOnly" << 2 << TWrite();
    QTest::newRow("editor's status") << true << "Panel_StatusBar" << 2 << status;
    QTest::newRow("run mode") << false << "Panel_RunMode" << -1
                              << TWrite([](TWindowLinks& links, const std::string& text) {
                                   links.CodeViewer()->SetRunModeText(text);
                                 });
    QTest::newRow("viewer's status") << false << "Panel_StatusBar" << -1 << status;
  }
  void SunkenStatusPanels() {
    QFETCH(bool, editor);
    QFETCH(QString, name);
    QFETCH(int, indent);
    QFETCH(TWrite, write);
    QWidget* window = editor ? static_cast<QWidget*>(f_->NewCodeEditor()) : f_->NewCodeViewer();
    auto* panel = window->findChild<QLabel*>(name);
    QVERIFY(panel);
    QCOMPARE(panel->frameShape(), QFrame::Panel);
    QCOMPARE(panel->frameShadow(), QFrame::Sunken);
    QCOMPARE(panel->lineWidth(), 1);
    QCOMPARE(panel->indent(), indent);
    if (!write) return;
    f_->manager->Links().SetActiveWindow(dynamic_cast<TWindowView*>(window));
    const std::string text = "実行中..... 3秒経過";
    write(f_->manager->Links(), text);
    QCOMPARE(panel->text(), QString::fromStdString(text));
    if (name == "Panel_StatusBar") QCOMPARE(f_->manager->Links().GetStatusText(), text);
  }
};

QTEST_MAIN(TWindowLookTest)
#include "window_look_test.moc"
