#include "cli/input_lines.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> AllLines(const std::string& input, std::size_t keep) {
  std::istringstream in(input);
  TInputLines lines(in, keep);
  std::vector<std::string> result;
  while (auto line = lines.Next()) result.push_back(*line);
  return result;
}

struct TSplitCase {
  std::string Input;
  std::vector<std::string> Lines;
  std::size_t Keep = TInputLines::kLineBytes;
};

class InputLineSplit : public testing::TestWithParam<TSplitCase> {};

TEST_P(InputLineSplit, GivesTheLines) {
  EXPECT_EQ(AllLines(GetParam().Input, GetParam().Keep), GetParam().Lines);
}

using namespace std::string_literals;

// Only CR followed by LF is a pair: "\r\r\n\n\r" holds the ends CR, CR LF, LF and CR and so gives
// four empty lines, while "\n\r" gives two.
INSTANTIATE_TEST_SUITE_P(
    Table, InputLineSplit,
    testing::Values(TSplitCase{"", {}}, TSplitCase{"A", {"A"}},
                    TSplitCase{"A\r\nB\rC\nD", {"A", "B", "C", "D"}}, TSplitCase{"A\r\n", {"A"}},
                    TSplitCase{"A\r", {"A"}}, TSplitCase{"\n\n", {"", ""}},
                    TSplitCase{"\r\r\n\n\r", {"", "", "", ""}}, TSplitCase{"\n\r", {"", ""}},
                    // 0x00 and 0x1A are data here.
                    TSplitCase{"A\0B\x1a\nC"s, {"A\0B\x1a"s, "C"}},
                    // The rest of a long line is dropped, not carried into the next line.
                    TSplitCase{std::string(300, 'x') + "\r\nY", {std::string(255, 'x'), "Y"}},
                    TSplitCase{std::string(255, 'x') + "\n", {std::string(255, 'x')}},
                    TSplitCase{"abcdef\rgh", {"abc", "gh"}, 3}));

TEST(InputLines, LeavesTheByteAfterACrUnreadUntilTheNextLineIsAskedFor) {
  std::istringstream in("A\r\nB");
  TInputLines lines(in);
  EXPECT_EQ(lines.Next(), "A");
  // sgetc looks without consuming. The LF must be skipped by the next call, or an empty line would
  // come before B.
  EXPECT_EQ(in.rdbuf()->sgetc(), '\n');
  EXPECT_EQ(lines.Next(), "B");
  EXPECT_EQ(lines.Next(), std::nullopt);
}

// A line of at most kLongestLine bytes is a line like any other; one byte more and the input ends
// after that line's first bytes, however much follows.
TEST(InputLines, EndsAtALineLongerThanTheLongestLine) {
  constexpr std::size_t kLongest = TInputLines::kLongestLine;
  std::istringstream longest(std::string(kLongest, 'x') + "\nY");
  TInputLines fits(longest);
  EXPECT_EQ(fits.Next(), std::string(255, 'x'));
  EXPECT_EQ(fits.Next(), "Y");
  EXPECT_FALSE(fits.Overlong());

  std::istringstream longer(std::string(kLongest + 1, 'x') + "\nY\n");
  TInputLines overlong(longer);
  EXPECT_EQ(overlong.Next(), std::string(255, 'x'));
  EXPECT_TRUE(overlong.Overlong());
  EXPECT_EQ(overlong.Next(), std::nullopt);
  EXPECT_EQ(longer.rdbuf()->in_avail(), 3) << "nothing is read after the bound";
}

}  // namespace
