// The editor's colours: each field coloured as the assembler reads it (positions counted in
// characters over a cp932 text), the refused operation marked per mode, the View menu's item
// switching the colours off and on and keeping the choice, and the text, its edit state and
// its bytes never touched by colouring.

#include <QAction>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

#include "app/app_texts.h"
#include "editor_fixture.h"
#include "ui/casl_highlighter.h"
#include "ui/main_menu.h"

using C = TMainCommand;

namespace {

// Line 0: a label, an operation, a register, a name and a comment in double-byte characters.
// Line 1: an extended operation. Line 2: a character constant holding a double-byte character,
// then a comment whose place in bytes is one past its place in characters.
const QByteArray kProgram =
    "MAIN  LD   GR1,DATA ;\x83\x4a\x83\x45\x83\x93\x83\x67\r\n"  // ;カウント
    "      EI\r\n"
    "DATA  DC   '\x82\xa0" "A' ;x\r\n";                              // 'あA' ;x

// The format the layout gives the character at the position of the block.
QTextCharFormat FormatAt(const QTextBlock& block, int position) {
  for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
    if (position >= range.start && position < range.start + range.length) return range.format;
  }
  return {};
}

QTextCharFormat Expected(TSyntaxClass c, const QWidget& window) {
  return SyntaxFormats(window.palette())[static_cast<int>(c)];
}

bool Plain(const QTextDocument& document) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (!block.layout()->formats().isEmpty()) return false;
  }
  return true;
}

}  // namespace

class EditwinColoringTest : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    f_ = std::make_unique<TEditorFixture>();
    f_->Start();
    f_->editor->OpenFile(f_->Write("PGM.CAS", kProgram));
  }
  void cleanup() { f_.reset(); }

  void coloursFieldsByCharacterPositions() {
    const QTextDocument& document = *f_->Text()->document();
    const QTextBlock line0 = document.findBlockByNumber(0);
    const QWidget& window = *f_->editor;
    struct TAt {
      int Position;
      TSyntaxClass Class;
    };
    for (const TAt at : {TAt{0, TSyntaxClass::Label}, TAt{3, TSyntaxClass::Label},
                         TAt{6, TSyntaxClass::Operation}, TAt{11, TSyntaxClass::Register},
                         TAt{13, TSyntaxClass::Register}, TAt{20, TSyntaxClass::Comment},
                         TAt{24, TSyntaxClass::Comment}}) {
      QCOMPARE(FormatAt(line0, at.Position).foreground(), Expected(at.Class, window).foreground());
    }
    // The name, the blanks, and nothing past the comment's last character.
    QVERIFY(!FormatAt(line0, 15).hasProperty(QTextFormat::ForegroundBrush));
    QVERIFY(!FormatAt(line0, 10).hasProperty(QTextFormat::ForegroundBrush));
    QCOMPARE(line0.text().size(), 25);
    // The constant 'あA' is five bytes and four characters: all of them, quotes included.
    const QTextBlock line2 = document.findBlockByNumber(2);
    for (int position = 11; position < 15; ++position)
      QCOMPARE(FormatAt(line2, position).foreground(),
               Expected(TSyntaxClass::String, window).foreground());
    for (int position = 16; position < 18; ++position)
      QCOMPARE(FormatAt(line2, position).foreground(),
               Expected(TSyntaxClass::Comment, window).foreground());
  }

  void marksAnExtendedOperationOnlyInStandardMode() {
    const QTextDocument& document = *f_->Text()->document();
    QCOMPARE(FormatAt(document.findBlockByNumber(1), 6).underlineStyle(),
             QTextCharFormat::WaveUnderline);
    // The options dialog turns on the extended machine while the editor is not active; the
    // editor colours again when it becomes the active window.
    f_->manager->SetExtendedMode(true);
    f_->editor->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f_->editor));
    QCOMPARE(FormatAt(document.findBlockByNumber(1), 6).underlineStyle(),
             QTextCharFormat::NoUnderline);
    QCOMPARE(FormatAt(document.findBlockByNumber(1), 6).foreground(),
             Expected(TSyntaxClass::Operation, *f_->editor).foreground());
  }

  void theViewMenuSwitchesTheColoursAndKeepsTheChoice() {
    QAction* item = f_->main->Menu()->Action(C::ViewSyntaxColoring);
    QVERIFY(item->isCheckable());
    QVERIFY(item->isChecked());
    item->trigger();
    QVERIFY(!item->isChecked());
    QVERIFY(Plain(*f_->Text()->document()));
    QCOMPARE(f_->manager->Settings()->ReadInteger("Editor", "SyntaxColoring", -1), 0);
    // A new editor starts plain, and the item brings the colours back.
    delete f_->editor.data();
    f_->windows->CreateCodeEditor();
    f_->editor->OpenFile(f_->Write("PGM.CAS", kProgram));
    QVERIFY(Plain(*f_->Text()->document()));
    item->trigger();
    QVERIFY(item->isChecked());
    QVERIFY(!Plain(*f_->Text()->document()));
    QCOMPARE(f_->manager->Settings()->ReadInteger("Editor", "SyntaxColoring", -1), 1);
  }

  // Coloured or plain, a comment's characters stand on the same pixels: a slanted comment
  // drew its half-width kana over one another (a fixed-pitch face has no italic of its own).
  void colouringMovesNoCharacter() {
    f_->editor->resize(500, 200);
    f_->editor->show();
    f_->Text()->setPlainText(
        QStringLiteral("  RET ;\uFF76\uFF73\uFF9D\uFF80 \uFF66 \uFF82\uFF76\uFF73 ;Wmw\n"));
    f_->PutCaret(f_->Text()->document()->lastBlock().position());
    const QRect line = f_->Text()->cursorRect(QTextCursor(f_->Text()->document()->firstBlock()));
    const auto ink = [this, &line] {
      QCoreApplication::processEvents();
      const QImage image = f_->Text()->viewport()->grab().toImage();
      const QColor base = f_->Text()->palette().color(QPalette::Base);
      QList<QPoint> pixels;
      for (int y = line.top(); y <= line.bottom(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
          const QColor c = image.pixelColor(x, y);
          if (std::max({std::abs(c.red() - base.red()), std::abs(c.green() - base.green()),
                        std::abs(c.blue() - base.blue())}) > 64)
            pixels << QPoint(x, y);
        }
      }
      return pixels;
    };
    f_->main->Execute(C::ViewSyntaxColoring);
    QVERIFY(Plain(*f_->Text()->document()));
    const QList<QPoint> plain = ink();
    f_->main->Execute(C::ViewSyntaxColoring);
    QVERIFY(!Plain(*f_->Text()->document()));
    const QList<QPoint> coloured = ink();
    QVERIFY(plain.size() > 100);
    QCOMPARE(coloured, plain);
  }

  void colouringLeavesTheTextAndItsStateAlone() {
    QCOMPARE(f_->manager->GetEditState(), TEditState::esEditing);
    f_->main->Execute(C::ViewSyntaxColoring);
    f_->main->Execute(C::ViewSyntaxColoring);
    f_->manager->SetExtendedMode(true);
    f_->editor->Highlighter()->FollowMode();
    QCOMPARE(f_->manager->GetEditState(), TEditState::esEditing);
    QVERIFY(!f_->Text()->document()->isUndoAvailable());
    f_->main->Execute(C::FileSave);
    QCOMPARE(f_->Read(f_->Path("PGM.CAS")), kProgram);
  }

 private:
  std::unique_ptr<TEditorFixture> f_;
};

QTEST_MAIN(EditwinColoringTest)
#include "editwin_coloring_test.moc"
