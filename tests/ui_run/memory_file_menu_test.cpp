// The Run menu's メモリの保存... and メモリの読み込み...: a range of memory to a hex dump or raw
// words, raw words back into memory as one change that back step undoes, and bad input refused
// with its reason and memory untouched.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include "run_fixture.h"
#include "ui/formmain.h"
#include "ui/main_menu.h"

using C = TMainCommand;

namespace {

// LD GR1,DATA; ST GR1,COPY; EXIT; DATA DC #8241 at 6; COPY DS 1 at 7.
constexpr const char* kProgram =
    "PGM    START\r\n"
    "       LD    GR1,DATA\r\n"
    "       ST    GR1,COPY\r\n"
    "       EXIT\r\n"
    "DATA   DC    #8241\r\n"
    "COPY   DS    1\r\n"
    "       END\r\n";

}  // namespace

class TMemoryFileMenuTest : public QObject {
  Q_OBJECT
 private:
  std::unique_ptr<TRunFixture> f_;
  TForm_Main* main_ = nullptr;

  // Opens the Run menu from the menu bar and clicks the item, as the user does.
  void Click(C command) {
    QMenu* run = main_->Menu()->Menu("mi_Run");
    main_->menuBar()->setActiveAction(run->menuAction());
    QVERIFY(QTest::qWaitForWindowExposed(run));
    QAction* item = main_->Menu()->Action(command);
    QVERIFY(item->isEnabled());
    QTest::mouseClick(run, Qt::LeftButton, {}, run->actionGeometry(item).center());
    QTRY_VERIFY(!run->isVisible());
  }
  QByteArray Read(const QString& path) const {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
  }
  TWord Word(TWord address) const { return f_->manager->Machine().ReadWord(address); }

 private slots:
  void init() {
    f_ = std::make_unique<TRunFixture>();
    main_ = f_->NewMainWindow(1024);
    main_->show();
    QVERIFY(QTest::qWaitForWindowExposed(main_));
    QVERIFY(f_->Assemble("P.CAS", kProgram));
  }
  void cleanup() { f_.reset(); }

  void SavesAHexDumpOrRawWordsAndLoadsThemBack() {
    const QString hex = f_->dir.filePath("mem.txt");
    const QString raw = f_->dir.filePath("mem.bin");
    f_->prompts.textAnswers = {"0:#7", "0:1"};
    f_->prompts.saveAnswers = {TFileChoice{hex.toStdString()}, TFileChoice{raw.toStdString()}};
    Click(C::RunSaveMemory);
    QCOMPARE(f_->prompts.fileDialogs.back().Filter,
             std::string("16進ダンプ (*.txt)|*.txt|語のバイナリ (*.bin)|*.bin"));
    const QList<QByteArray> lines = Read(hex).split('\n');
    QCOMPARE(lines.size(), 3);  // the header, one row, the end of the last line
    QVERIFY(lines[0].endsWith("+F   ASCII CODE"));
    QCOMPARE(lines[1], "0000 1010 0006 1110 0007 9200 0000 8241 0000" + QByteArray(8 * 5 + 3, ' ') +
                           "      A");
    Click(C::RunSaveMemory);  // a name ending in .bin: raw words
    QCOMPARE(Read(raw), QByteArray("\x10\x10\x00\x06", 4));

    // Loaded after one instruction, over DATA and COPY: back step undoes the whole load and
    // leaves the instruction done.
    f_->manager->RunCommand(TRunState::rsTrace);
    const TWord pc = f_->manager->Machine().GetRegister(kRegPC);
    f_->prompts.textAnswers = {"6"};
    f_->prompts.openAnswers = {TFileChoice{raw.toStdString()}};
    Click(C::RunLoadMemory);
    QCOMPARE(Word(6), TWord{0x1010});
    QCOMPARE(Word(7), TWord{0x0006});
    QVERIFY(f_->manager->StepBackCommand());
    QCOMPARE(Word(6), TWord{0x8241});
    QCOMPARE(Word(7), TWord{0});
    QCOMPARE(f_->manager->Machine().GetRegister(kRegPC), pc);
  }

  void RefusesBadInputWithItsReasonAndChangesNothing() {
    const QString odd = f_->Write("odd.bin", "abc");
    const QString four = f_->Write("four.bin", "abcd");
    struct TCase {
      C Command;
      std::string Text;
      QString File;
      std::string Error;
    };
    const std::vector<TCase> cases = {
        {C::RunSaveMemory, "0:65536", {}, "アドレスは 0 から 65535 (#FFFF) までです"},
        {C::RunSaveMemory, "5:4", {}, "先頭のアドレスが末尾のアドレスより後ろにあります"},
        {C::RunSaveMemory, "12", {}, "範囲は 先頭:末尾 の形で書いてください"},
        {C::RunLoadMemory,
         "x",
         {},
         "アドレスは10進数、または # か 0x を付けた16進数で書いてください"},
        {C::RunLoadMemory, "0", f_->dir.filePath("none.bin"), " を読み込めません"},
        {C::RunLoadMemory, "0", odd, " の長さが奇数バイトです"},
        {C::RunLoadMemory, "#FFFF", four,
         " の語は、その番地から #FFFF までの 1 語に入りきりません"},
    };
    for (const TCase& c : cases) {
      f_->prompts.asked.clear();
      f_->prompts.textAnswers = {c.Text};
      f_->prompts.openAnswers = {TFileChoice{c.File.toStdString()}};
      Click(c.Command);
      QVERIFY2(!f_->prompts.asked.empty(), c.Text.c_str());
      const std::string& last = f_->prompts.asked.back();
      QVERIFY2(last.starts_with("error 30030: ") && last.find(c.Error) != std::string::npos,
               last.c_str());
    }
    QCOMPARE(Word(0xFFFF), TWord{0});
    QCOMPARE(Word(0), TWord{0x1010});
    QVERIFY(f_->prompts.saveAnswers.empty());  // no save dialog was answered
  }
};

QTEST_MAIN(TMemoryFileMenuTest)
#include "memory_file_menu_test.moc"
