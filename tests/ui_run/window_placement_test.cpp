// The first places of the windows below the main window, measured against the main window's
// frame once it is there: a window made before the main window is first shown (the code editor
// of a file named on the command line) must not end up under it when the frame comes.
#include <QtTest>

#include "run_fixture.h"
#include "ui/editwin.h"
#include "ui/formmain.h"
#include "ui/placement.h"

namespace {

enum class TKind { CodeEditor, CodeViewer, OutputWindow, RegisterWindow };

}  // namespace

Q_DECLARE_METATYPE(TKind)

class TWindowPlacementTest : public QObject {
  Q_OBJECT
 private:
  std::unique_ptr<TRunFixture> f_;
  TForm_Main* main_ = nullptr;  // the fixture deletes it with the other windows

  QWidget* Make(TKind kind) {
    switch (kind) {
      case TKind::CodeEditor: f_->windows.CreateCodeEditor(); return f_->windows.CodeEditor();
      case TKind::CodeViewer: return f_->NewCodeViewer();
      case TKind::OutputWindow: return f_->NewOutputWindow();
      case TKind::RegisterWindow: return f_->NewRegisterWindow();
    }
    return nullptr;
  }
  void ShowMain() {
    main_->show();
    QVERIFY(QTest::qWaitForWindowExposed(main_));
  }

 private slots:
  void init() {
    f_ = std::make_unique<TRunFixture>();
    f_->MakeCodeEditors();
    main_ = f_->NewMainWindow();
  }
  void cleanup() { f_.reset(); }

  void BelowTheMainWindowsFrame_data() {
    QTest::addColumn<TKind>("kind");
    QTest::addColumn<int>("frames");  // cascade steps in and down; -1: at the right edge
    QTest::addColumn<bool>("mainShownFirst");
    for (bool first : {false, true}) {
      const char* when = first ? ", main window shown first" : ", main window shown after";
      QTest::addRow("code editor%s", when) << TKind::CodeEditor << 0 << first;
      QTest::addRow("code viewer%s", when) << TKind::CodeViewer << 1 << first;
      QTest::addRow("output window%s", when) << TKind::OutputWindow << 2 << first;
      QTest::addRow("register window%s", when) << TKind::RegisterWindow << -1 << first;
    }
  }
  void BelowTheMainWindowsFrame() {
    QFETCH(TKind, kind);
    QFETCH(int, frames);
    QFETCH(bool, mainShownFirst);
    if (mainShownFirst) ShowMain();
    QWidget* window = Make(kind);
    QVERIFY(window);
    if (!mainShownFirst) ShowMain();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QRect main = main_->frameGeometry();
    QVERIFY(main.size() != main_->size());  // the platform gave the main window a frame
    const QRect frame = window->frameGeometry();
    if (frames < 0) {
      QCOMPARE(frame.right(), main.right());
      QCOMPARE(frame.top(), main.bottom() + 1);
    } else {
      const TWindowMetrics m = SystemWindowMetrics(window);
      const int step = frames * (m.frameHeight + m.captionHeight);
      QCOMPARE(frame.topLeft(), QPoint(step, main.bottom() + 1 + step));
    }
  }

  // The saved placement is where the window goes; the main window's frame does not move it.
  void SavedPlacementStays() {
    QFile ini(f_->dir.filePath("kobune.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write(
        "[TForm_CodeEdit]\nPlaceNormalPos.Left=300\nPlaceNormalPos.Top=500\n"
        "PlaceNormalPos.Right=750\nPlaceNormalPos.Bottom=650\n");
    ini.close();
    QWidget* editor = Make(TKind::CodeEditor);
    ShowMain();
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    QCOMPARE(editor->geometry(), QRect(300, 500, 450, 150));
  }
};

QTEST_MAIN(TWindowPlacementTest)
#include "window_placement_test.moc"
