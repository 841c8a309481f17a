/*
 * Checks how the text of an exercise file becomes a TExerciseFile, and which faults stop it.
 * Well-formed texts go through Parse and the fields of the result are compared; faulty ones must
 * throw EExerciseFile with the right place and message. Settings before the first case hold for
 * the whole file, while lines after a "case" line fill that case. Console text is compared as
 * cp932 bytes but case names as UTF-8, whatever encoding the file came in.
 */
#include "app/exercise_file.h"

#include <gtest/gtest.h>

#include "app/cp932_codec.h"

namespace {

TExerciseFile Parse(std::string_view text) {
  return ParseExerciseFile(text);
}

TEST(ExerciseFileTest, ReadsCasesWithEveryKindOfExpectation) {
  const TExerciseFile file = Parse(
      "# squares\r\n"
      "machine extended\n"
      "max-steps 500\n"
      "\n"
      "case five\n"
      "< 5\n"
      ">  25 \n"
      ">\n"
      "register GR1=25 gr2=-1 FR=#0008 PC=0x1010\n"
      "memory #1020=1 2 65535\n"
      "memory BUF2=7 8\n"
      "request 3@100 0@0\n"
      "port-input 0003:1\n"
      "  # an indented comment\n"
      "case  runs away  \r"
      "max-steps 7\n"
      "stop step-limit\n");
  EXPECT_TRUE(file.Extended);
  EXPECT_EQ(file.Start, 0x1000);
  ASSERT_EQ(file.Cases.size(), 2u);

  const TExerciseCase& five = file.Cases[0];
  EXPECT_EQ(five.Name, "five");
  EXPECT_EQ(five.Line, 5);
  EXPECT_EQ(five.Input, std::vector<std::string>{"5"});
  // One blank after the mark separates it; the rest of the line is text.
  EXPECT_EQ(five.Output, (std::vector<std::string>{" 25 ", ""}));
  // Expectations keep the file's order, which decides the difference that a run reports first.
  // Register names match in either case, and -1 is stored as the word 0xFFFF.
  EXPECT_EQ(five.Registers,
            (std::vector<TRegisterExpectation>{
                {kRegGR0 + 1, 25}, {kRegGR0 + 2, 0xFFFF}, {kRegFR, 8}, {kRegPC, 0x1010}}));
  // A label's words count from its address.
  EXPECT_EQ(
      five.Memory,
      (std::vector<TMemoryExpectation>{
          {"", 0x1020, 1}, {"", 0x1021, 2}, {"", 0x1022, 0xFFFF}, {"BUF2", 0, 7}, {"BUF2", 1, 8}}));
  // Requests stay as written, not sorted by the count after the "@".
  EXPECT_EQ(five.Requests, (std::vector<TRequestAt>{{3, 100}, {0, 0}}));
  ASSERT_EQ(five.PortInputs.size(), 1u);
  // Bits are indexed from the highest, so the low end of 0003 is at index 15. The digit after the
  // colon is the parity bit.
  EXPECT_EQ(five.PortInputs[0][15], 1);
  EXPECT_EQ(five.PortInputs[0][kParityBit], 1);
  // 500 comes from the line before the first case; the second case's own 7 replaces it for that
  // case alone.
  EXPECT_EQ(five.MaxSteps, 500u);
  EXPECT_EQ(five.Stop, TExpectedStop::kExit);

  const TExerciseCase& away = file.Cases[1];
  EXPECT_EQ(away.Name, "runs away");
  EXPECT_EQ(away.Line, 15);
  EXPECT_EQ(away.MaxSteps, 7u);
  EXPECT_EQ(away.Stop, TExpectedStop::kStepLimit);
}

TEST(ExerciseFileTest, DefaultsAndTheStartAddress) {
  const TExerciseFile standard = Parse("case a\n");
  EXPECT_FALSE(standard.Extended);
  EXPECT_EQ(standard.Start, 0);
  EXPECT_EQ(standard.Cases[0].MaxSteps, TExerciseFile::kDefaultMaxSteps);
  // The extended machine starts at 0x1000 by default, so a given 0 must be told from no start line
  // at all.
  EXPECT_EQ(Parse("machine extended\nstart 0\ncase a\n").Start, 0);
  EXPECT_EQ(Parse("start #20\ncase a\n").Start, 0x20);
}

TEST(ExerciseFileTest, TextLinesAreCp932WhetherTheFileIsUtf8OrCp932) {
  const std::string utf8 = "case 日本\n< 漢字\n> ｱ\n";
  const std::string expected = Utf8ToCp932("漢字");
  // The byte order mark must not stick to the first keyword, or "case" would not be recognised.
  for (const std::string& bytes : {utf8, "\xEF\xBB\xBF" + utf8, Utf8ToCp932(utf8)}) {
    const TExerciseFile file = Parse(bytes);
    EXPECT_EQ(file.Cases[0].Name, "日本");
    EXPECT_EQ(file.Cases[0].Input[0], expected);
    EXPECT_EQ(file.Cases[0].Output[0], "\xB1");  // half-width katakana: one byte
  }
}

// Bytes that are no UTF-8 make the whole file cp932, even where a part would pass for UTF-8.
TEST(ExerciseFileTest, AFileThatIsNotUtf8IsReadAsCp932) {
  // 0xFA never starts a UTF-8 sequence, though two continuation bytes follow it here; in cp932
  // the four bytes are two characters.
  EXPECT_EQ(Parse("case a\n< \xFA\x9F\x89\x40\n").Cases[0].Input[0], "\xFA\x9F\x89\x40");
  // An overlong form (two half-width katakana) and a surrogate (a kanji and a katakana).
  EXPECT_EQ(Parse("case a\n< \xC0\xAF\n").Cases[0].Input[0], "\xC0\xAF");
  EXPECT_EQ(Parse("case a\n< \xED\xA0\xB1\n").Cases[0].Input[0].size(), 3u);
}

// One faulty text and where its fault must be reported. Line and Column count from 1. MessagePart
// need only occur somewhere in the message, so the rest of the wording may change without breaking
// a row.
struct TFaultCase {
  const char* Text;
  int Line;
  int Column;
  const char* MessagePart;
};

class ExerciseFileFaultTest : public testing::TestWithParam<TFaultCase> {};

TEST_P(ExerciseFileFaultTest, NamesLineAndColumn) {
  const TFaultCase& fault = GetParam();
  try {
    Parse(fault.Text);
    ADD_FAILURE() << "no error for: " << fault.Text;
  } catch (const EExerciseFile& error) {
    EXPECT_EQ(error.Line(), fault.Line) << fault.Text;
    EXPECT_EQ(error.Column(), fault.Column) << fault.Text;
    EXPECT_NE(std::string(error.what()).find(fault.MessagePart), std::string::npos) << error.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ExerciseFileFaultTest,
    testing::Values(TFaultCase{"", 1, 1, "no case"},
                    TFaultCase{"# only a comment\n", 1, 1, "no case"},
                    TFaultCase{"case a\n  ouput 5\n", 2, 3, "unknown line 'ouput'"},
                    TFaultCase{"case\n", 1, 5, "needs a name"},
                    TFaultCase{"> 5\ncase a\n", 1, 1, "belongs to a case"},
                    TFaultCase{"register GR1=5\n", 1, 1, "belongs to a case"},
                    TFaultCase{"case a\nmachine extended\n", 2, 1, "before the first case"},
                    TFaultCase{"case a\nstart 0\n", 2, 1, "before the first case"},
                    TFaultCase{"machine fast\ncase a\n", 1, 9,
                               "'fast' is not standard or extended"},
                    TFaultCase{"start 65536\ncase a\n", 1, 7, "not an address"},
                    TFaultCase{"case a\nmax-steps\n", 2, 10, "needs a value"},
                    TFaultCase{"case a\nmax-steps 5 6\n", 2, 13, "takes one value"},
                    TFaultCase{"case a\nmax-steps -1\n", 2, 11, "not a decimal count"},
                    TFaultCase{"case a\nstop halt\n", 2, 6, "not exit, bad-opcode or step-limit"},
                    TFaultCase{"case a\nregister GR1=5 GR5=1\n", 2, 16, "'GR5' is not a register"},
                    TFaultCase{"case a\nregister GR1\n", 2, 10, "NAME=VALUE"},
                    TFaultCase{"case a\nregister GR1=65536\n", 2, 14, "not a word value"},
                    TFaultCase{"case a\nregister GR1=-32769\n", 2, 14, "not a word value"},
                    TFaultCase{"case a\nmemory 70000=1\n", 2, 8, "not an address"},
                    TFaultCase{"case a\nmemory 7=1 x\n", 2, 12, "'x' is not a word value"},
                    TFaultCase{"case a\nmemory B-1=1\n", 2, 8, "neither an address nor a label"},
                    TFaultCase{"case a\nrequest 8@1\n", 2, 9, "not an interrupt line"},
                    TFaultCase{"case a\nrequest 1@x\n", 2, 11, "not a decimal count"},
                    TFaultCase{"case a\nport-input 00031\n", 2, 12, "4 hexadecimal digits"},
                    TFaultCase{"case a\n>abc\n", 2, 2, "one blank separates '>' from the text"},
                    TFaultCase{"case a\n  <abc\n", 2, 4, "one blank separates '<' from the text"},
                    TFaultCase{"case a\n>\tabc\n", 2, 2, "one blank separates '>'"},
                    TFaultCase{"case a b\n> x\ncase b\n  case a b \n", 4, 8,
                               "the case 'a b' already stands on line 1"},
                    // Columns count characters, not bytes.
                    TFaultCase{"case 漢字\n> 漢字😀\n", 2, 5, "no cp932 code"},
                    TFaultCase{"case a\nregister GR1=漢\n", 2, 14, "not a word value"}));

// Saved as UTF-16 by an editor, with or without a byte order mark: the file is named for what
// it is, not read as cp932 into a garbled fault.
TEST(ExerciseFileTest, AUtf16FileIsAFaultThatNamesTheEncoding) {
  // Widens ASCII text only: each character is paired with a zero byte. The braces build a string
  // of two characters, so the zero is content and does not end it.
  const auto utf16 = [](const std::string& bom, const std::string& text, bool little) {
    std::string bytes = bom;
    for (const char c : text) bytes += little ? std::string{c, '\0'} : std::string{'\0', c};
    return bytes;
  };
  const std::string text = "case a\n> x\n";
  // Without a mark only the zero bytes tell the order: "c" is 63 00 in little-endian and 00 63 in
  // big-endian.
  for (const auto& [bytes, order] : {std::pair{utf16("\xFF\xFE", text, true), "little-endian"},
                                     std::pair{utf16("", text, true), "little-endian"},
                                     std::pair{utf16("\xFE\xFF", text, false), "big-endian"},
                                     std::pair{utf16("", text, false), "big-endian"}}) {
    try {
      Parse(bytes);
      ADD_FAILURE() << "no error for " << order;
    } catch (const EExerciseFile& error) {
      EXPECT_EQ(error.Line(), 1);
      EXPECT_EQ(error.Column(), 1);
      EXPECT_EQ(std::string(error.what()), "the file is UTF-16 (" + std::string(order) +
                                               "); save it as UTF-8 or Shift-JIS (cp932)");
    }
  }
}

TEST(ExerciseFileTest, ALineLongerThanTheConsoleTakesIsAFault) {
  EXPECT_NO_THROW(Parse("case a\n< " + std::string(255, 'x') + "\n"));
  EXPECT_THROW(Parse("case a\n> " + std::string(256, 'x') + "\n"), EExerciseFile);
  // A double-byte character counts two bytes.
  EXPECT_THROW(Parse("case a\n> " + std::string(254, 'x') + "漢\n"), EExerciseFile);
}

}  // namespace
