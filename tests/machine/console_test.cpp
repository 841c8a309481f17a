// IN and OUT.

#include <gtest/gtest.h>

#include "tests/machine/step_case.h"

namespace {

using Log = std::vector<std::string>;

class Console : public MachineTest {
 protected:
  // IN or OUT at PC with the buffer and length addresses; the third word repeats the first.
  void PutConsole(TWord pc, std::uint8_t op, TWord buffer, TWord length) {
    Put(pc, {Op(op), buffer});
    Put(static_cast<TWord>(pc + 2), {Op(op), length});
    Set(kRegPC, pc);
  }
  std::vector<TWord> Words(TWord from, int count) const {
    std::vector<TWord> words;
    for (int i = 0; i < count; ++i) words.push_back(m.ReadWord(static_cast<TWord>(from + i)));
    return words;
  }
};

TEST_F(Console, InStoresLengthThenCharactersThenAdvancesThenEchoes) {
  PutConsole(0x1000, ocIN, 0x2000, 0x2100);
  host.inputLines = {"ABC"};
  Step();
  EXPECT_EQ(host.Take(),
            (Log{"read", Store(0x2100, 3), Store(0x2000, 0x41), Store(0x2001, 0x42),
                 Store(0x2002, 0x43), Store(0x1000, Op(ocIN)), Reg(5, 0x1004), "write ABC"}));
  EXPECT_EQ(Words(0x2000, 4), (std::vector<TWord>{0x41, 0x42, 0x43, 0}));
}

TEST_F(Console, InEmptyLineWritesOnlyTheLength) {
  PutConsole(0x1000, ocIN, 0x2000, 0x2100);
  Put(0x2100, {0x0009});
  Put(0x2000, {0x7777});
  Step();
  EXPECT_EQ(host.Take(),
            (Log{"read", Store(0x2100, 0), Store(0x1000, Op(ocIN)), Reg(5, 0x1004), "write "}));
  EXPECT_EQ(m.ReadWord(0x2000), 0x7777);
}

TEST_F(Console, InStoresEightyBytesAndEchoesAll) {
  PutConsole(0x1000, ocIN, 0x2000, 0x2100);
  std::string line;
  for (int i = 0; i < 100; ++i) line += static_cast<char>('0' + i % 10);
  host.inputLines = {line};
  Step();
  EXPECT_EQ(m.ReadWord(0x2100), 80);
  for (int i = 0; i < 80; ++i) EXPECT_EQ(m.ReadWord(0x2000 + i), '0' + i % 10) << i;
  EXPECT_EQ(m.ReadWord(0x2000 + 80), 0);
  EXPECT_EQ(host.written, std::vector<std::string>{line});
}

// The cut counts bytes, so it may split a double-byte character: the last word is a lead byte.
TEST_F(Console, InCutMaySplitADoubleByteCharacter) {
  PutConsole(0x1000, ocIN, 0x2000, 0x2100);
  const std::string line = std::string(79, 'a') + "\x82\xA0";  // 79 bytes + cp932 "あ"
  host.inputLines = {line};
  Step();
  EXPECT_EQ(m.ReadWord(0x2100), 80);
  EXPECT_EQ(m.ReadWord(0x2000 + 79), 0x0082);
  EXPECT_EQ(m.ReadWord(0x2000 + 80), 0);
  EXPECT_EQ(host.written, std::vector<std::string>{line});
}

TEST_F(Console, InStoresBytesUnsignedAndControlCharactersAsTheyAre) {
  PutConsole(0x1000, ocIN, 0x2000, 0x2100);
  host.inputLines = {std::string("\x09\x00\xFF\x82", 4)};
  Step();
  EXPECT_EQ(m.ReadWord(0x2100), 4);
  EXPECT_EQ(Words(0x2000, 4), (std::vector<TWord>{0x0009, 0x0000, 0x00FF, 0x0082}));
}

TEST_F(Console, InBufferWrapsAtFFFF) {
  PutConsole(0x1000, ocIN, 0xFFFE, 0x2100);
  host.inputLines = {"xyz"};
  Step();
  EXPECT_EQ(m.ReadWord(0xFFFE), 'x');
  EXPECT_EQ(m.ReadWord(0xFFFF), 'y');
  EXPECT_EQ(m.ReadWord(0x0000), 'z');
}

// The buffer address is read from the instruction for every character: a line that overwrites
// it moves the rest of the line.
TEST_F(Console, InReadsTheBufferAddressForEveryCharacter) {
  PutConsole(0x1000, ocIN, 0x1001, 0x2100);
  host.inputLines = {"AB"};
  Step();
  EXPECT_EQ(m.ReadWord(0x1001), 'A');
  EXPECT_EQ(m.ReadWord(0x0042), 'B');  // 'A' + 1
}

TEST_F(Console, InLengthWordMayBeTheBufferAddressWord) {
  PutConsole(0x1000, ocIN, 0x2000, 0x1001);  // length word over the buffer address
  host.inputLines = {"Q"};
  Step();
  EXPECT_EQ(m.ReadWord(0x1001), 1);  // the length, written first, is now the buffer address
  EXPECT_EQ(m.ReadWord(0x0001), 'Q');
  EXPECT_EQ(m.ReadWord(0x2000), 0);
}

TEST_F(Console, InWordsWrapAroundTheEndOfMemory) {
  PutConsole(0xFFFE, ocIN, 0x2000, 0x2100);  // words at FFFE, FFFF, 0000, 0001
  host.inputLines = {"k"};
  Step();
  EXPECT_EQ(m.ReadWord(0x2100), 1);
  EXPECT_EQ(m.ReadWord(0x2000), 'k');
  EXPECT_EQ(m.GetPC(), 0x0002);
}

// A host that breaks its promise of 255 bytes: the machine keeps the console to 255.
TEST_F(Console, InCutsAnOverlongAnswerTo255Bytes) {
  PutConsole(0x1000, ocIN, 0x2000, 0x2100);
  host.inputLines = {std::string(300, 'z')};
  Step();
  EXPECT_EQ(m.ReadWord(0x2100), 80);
  EXPECT_EQ(host.written, std::vector<std::string>{std::string(255, 'z')});
}

TEST_F(Console, OutTurnsControlCharactersIntoSpacesAndTakesLowBytes) {
  PutConsole(0x1000, ocOUT, 0x2000, 0x2100);
  Put(0x2000, {0x0048, 0x0009, 0x0169});
  Put(0x2100, {3});
  Step();
  EXPECT_EQ(host.Take(), (Log{Store(0x1000, Op(ocOUT)), Reg(5, 0x1004), "write H i"}));
}

TEST_F(Console, OutPassesEveryByteFrom20Up) {
  PutConsole(0x1000, ocOUT, 0x2000, 0x2100);
  Put(0x2000, {0x0000, 0x001F, 0x0020, 0x007F, 0x0080, 0x0082, 0x00A0, 0x00FF, 0xFF41});
  Put(0x2100, {9});
  Step();
  EXPECT_EQ(host.written, std::vector<std::string>{"  \x20\x7F\x80\x82\xA0\xFF"
                                                   "A"});
}

TEST_F(Console, OutOfLengthZeroWritesAnEmptyLine) {
  PutConsole(0x1000, ocOUT, 0x2000, 0x2100);
  Step();
  EXPECT_EQ(host.Take(), (Log{Store(0x1000, Op(ocOUT)), Reg(5, 0x1004), "write "}));
}

TEST_F(Console, OutWritesAtMost255Characters) {
  PutConsole(0x1000, ocOUT, 0x2000, 0x2100);
  for (int i = 0; i < 300; ++i) m.WriteWord(static_cast<TWord>(0x2000 + i), 'a' + i % 26);
  Put(0x2100, {300});
  Step();
  ASSERT_EQ(host.written.size(), 1u);
  EXPECT_EQ(host.written[0].size(), 255u);
  EXPECT_EQ(host.written[0].back(), 'a' + 254 % 26);
}

TEST_F(Console, OutOfLengthFFFFWrites255Characters) {
  PutConsole(0x1000, ocOUT, 0x2000, 0x2100);
  Put(0x2100, {0xFFFF});
  Step();
  EXPECT_EQ(host.written, std::vector<std::string>{std::string(255, ' ')});
}

TEST_F(Console, OutBufferWrapsAtFFFF) {
  PutConsole(0x1000, ocOUT, 0xFFFF, 0x2100);
  Put(0xFFFF, {'o'});
  Put(0x0000, {'k'});
  Put(0x2100, {2});
  Step();
  EXPECT_EQ(host.written, std::vector<std::string>{"ok"});
}

TEST_F(Console, OutPassesDoubleByteCharactersThrough) {
  PutConsole(0x1000, ocOUT, 0x2000, 0x2100);
  Put(0x2000, {0x0082, 0x00A0});  // cp932 "あ"
  Put(0x2100, {2});
  Step();
  EXPECT_EQ(host.written, std::vector<std::string>{"\x82\xA0"});
}

// Neither instruction touches FR, the general registers or anything beyond its own words.
TEST_F(Console, InAndOutChangeNoFlagsAndNoGeneralRegister) {
  for (int n = 0; n <= 4; ++n) Set(n, 0x0101);
  m.SetFR(7);
  PutConsole(0x1000, ocIN, 0x2000, 0x2100);
  host.inputLines = {"x"};
  Step();
  PutConsole(0x1004, ocOUT, 0x2000, 0x2100);
  Step();
  for (int n = 0; n <= 4; ++n) EXPECT_EQ(m.GetRegister(n), 0x0101);
  EXPECT_EQ(m.GetFR(), 7);
  EXPECT_EQ(host.written, (std::vector<std::string>{"x", "x"}));
}

// EndRun belongs to the host's WriteConsoleLine (the output window); the machine never calls it.
TEST_F(Console, MachineNeverCallsEndRun) {
  PutConsole(0x1000, ocOUT, 0x2000, 0x2100);
  Step();
  for (const auto& record : host.log) EXPECT_NE(record, "end-run");
}

}  // namespace
