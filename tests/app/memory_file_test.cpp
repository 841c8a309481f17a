#include "app/memory_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Header() {
  std::string text = "    ";
  for (const char* column :
       {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "B", "C", "D", "E", "F"})
    text += std::string("   +") + column;
  return text + "   ASCII CODE\n";
}

// Rows start at multiples of 16 as in the viewer; words outside the range are blank, and the
// low bytes of two words that make one double-byte character show as that character.
TEST(MemoryFileTest, HexDumpHasTheViewersRowsAndCharacters) {
  const std::vector<TWord> words = {0x0041, 0xFF42, 0x0082, 0x00A0, 0x0007};
  const std::string blank(5, ' ');
  std::string row1 = "FFF0" + blank + blank;
  for (const char* word : {" 0041", " FF42", " 0082", " 00A0", " 0007"}) row1 += word;
  for (int k = 0; k < 9; ++k) row1 += blank;
  row1 += "     AB\xE3\x81\x82\n";  // two blanks for FFF0 and FFF1, then "AB", あ, BEL blank
  EXPECT_EQ(MemoryHexDump(words, 0xFFF2), Header() + row1);

  // A range across a row boundary takes both rows.
  const std::string two = MemoryHexDump(std::vector<TWord>{1, 2}, 0x001F);
  EXPECT_NE(two.find("\n0010"), std::string::npos);
  EXPECT_NE(two.find("\n0020 0002"), std::string::npos);
}

TEST(MemoryFileTest, RawWordsRoundTripHighByteFirst) {
  std::vector<TWord> words;
  for (unsigned value = 0; value <= 0xFFFF; value += 0x0101) words.push_back(TWord(value ^ 0x80));
  const std::string bytes = MemoryRawWords(words);
  ASSERT_EQ(bytes.size(), words.size() * 2);
  EXPECT_EQ(bytes.substr(0, 4), std::string("\x00\x80\x01\x81", 4));
  const TMemoryLoad load = ReadMemoryWords(bytes, 0);
  EXPECT_EQ(load.Problem, TMemoryLoadProblem::kNone);
  EXPECT_EQ(load.Words, words);
}

TEST(MemoryFileTest, LoadRefusesWhatDoesNotFit) {
  struct TCase {
    std::string Bytes;
    TWord Address;
    TMemoryLoadProblem Problem;
  };
  for (const TCase& c : std::vector<TCase>{
           {"", 0, TMemoryLoadProblem::kEmpty},
           {"abc", 0, TMemoryLoadProblem::kOddLength},
           {"abcd", 0xFFFF, TMemoryLoadProblem::kTooLong},
           {"ab", 0xFFFF, TMemoryLoadProblem::kNone},  // the last word fits
           {std::string(0x20000, 'x'), 0, TMemoryLoadProblem::kNone},
           {std::string(0x20000, 'x'), 1, TMemoryLoadProblem::kTooLong},
       }) {
    const TMemoryLoad load = ReadMemoryWords(c.Bytes, c.Address);
    EXPECT_EQ(load.Problem, c.Problem) << c.Bytes.size() << " bytes at " << c.Address;
    EXPECT_EQ(load.Words.size(), c.Problem == TMemoryLoadProblem::kNone ? c.Bytes.size() / 2 : 0);
  }
  EXPECT_EQ(MemoryLoadProblemText(ReadMemoryWords("abcd", 0xFFFF), 4),
            "the file holds more words than the 1 that fit from the address to #FFFF");
}

}  // namespace
