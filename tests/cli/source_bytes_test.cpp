#include "cli/source_bytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_folder.h"

namespace {

using namespace std::string_literals;

struct TBytesCase {
  std::string Bytes;
  bool Binary;
  std::string Text;
};

class SourceBytesRule : public testing::TestWithParam<TBytesCase> {};

TEST_P(SourceBytesRule, KeepsTheTextAndTellsBinaryFiles) {
  // Whole, and cut into chunks of one byte: chunk boundaries change nothing.
  TSourceBytes whole;
  whole.Take(GetParam().Bytes);
  TSourceBytes bytewise;
  for (char c : GetParam().Bytes) {
    if (!bytewise.Take(std::string(1, c))) break;
  }
  for (const TSourceBytes* source : {&whole, &bytewise}) {
    EXPECT_EQ(source->Binary(), GetParam().Binary);
    EXPECT_EQ(source->Text(), GetParam().Text);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, SourceBytesRule,
    testing::Values(TBytesCase{"", false, ""},
                    TBytesCase{"P START\r\n END\r\n", false, "P START\r\n END\r\n"},
                    // Text padded with NULs, or ended by the end-of-file mark.
                    TBytesCase{"A\r\n\0\0\0"s, false, "A\r\n"},
                    TBytesCase{"A\x1a\0\x7f"
                               "ELF"s,
                               false, "A"},
                    TBytesCase{"A\0\0\x1a"
                               "B"s,
                               false, "A"},
                    // Control bytes and bytes from 0x80 up are not binary by themselves.
                    TBytesCase{"\x89PNG\r\n\x1a\n\0\0"s, false, "\x89PNG\r\n"},
                    TBytesCase{"\x1b[0m\x81\x40\x7f"s, false, "\x1b[0m\x81\x40\x7f"},
                    // Text behind a NUL would be dropped by the reader.
                    TBytesCase{"\x7f"
                               "ELF\x02\x01\x01\0\0\0\x02"s,
                               true,
                               "\x7f"
                               "ELF\x02\x01\x01"},
                    TBytesCase{"\xff\xfeP\0R\0"s, true, "\xff\xfeP"}, TBytesCase{"\0A"s, true, ""},
                    TBytesCase{"A\0\0\n"s, true, "A"},
                    // The look-ahead ends kNulLookAhead bytes after the first NUL: a byte there
                    // is the last one that can make the file binary.
                    TBytesCase{"A\0"s + std::string(TSourceBytes::kNulLookAhead - 1, '\0') + "B",
                               true, "A"},
                    TBytesCase{"A\0"s + std::string(TSourceBytes::kNulLookAhead, '\0') + "B",
                               false, "A"}));

TEST(SourceBytes, StopsWantingBytesOnceTheyCanChangeNothing) {
  TSourceBytes source;
  EXPECT_TRUE(source.Take("AB"));
  EXPECT_TRUE(source.Take("C\0\0"s));  // more text after the NUL would make it binary
  EXPECT_FALSE(
      source.Take("\0\x1a"
                  "D"s));
  EXPECT_FALSE(source.Binary());
  EXPECT_EQ(source.Text(), "ABC");
}

TEST(SourceBytes, StopsWantingBytesAtTheEndOfTheLookAheadAfterTheFirstNul) {
  TSourceBytes source;
  EXPECT_TRUE(source.Take("A\0"s));
  EXPECT_TRUE(source.Take(std::string(TSourceBytes::kNulLookAhead - 1, '\0')));
  EXPECT_FALSE(source.Take("\0"s));
  EXPECT_FALSE(source.Binary());
}

using SourceFileRead = FolderTest;

// An endless stream of NULs is a source that ends at once (an empty one here).
TEST_F(SourceFileRead, EndsOnAnEndlessStreamOfNuls) {
  const TSourceRead zeros = ReadSourceBytes("/dev/zero");
  EXPECT_TRUE(zeros.Ok);
  EXPECT_EQ(zeros.Text, "");
}

TEST_F(SourceFileRead, GivesTheTextOrSaysWhatIsWrong) {
  const TSourceRead text = ReadSourceBytes(File("a.cas",
                                                "A\r\nB\x1a"
                                                "C"));
  EXPECT_TRUE(text.Ok);
  EXPECT_EQ(text.Text, "A\r\nB");

  const std::vector<std::pair<std::string, std::string>> problems = {
      {Folder() + "/none.cas", "no such file"},
      {Folder(), "is a directory"},
      {File("b.cas", "A\0B"s), "is a binary file"},
  };
  for (const auto& [name, problem] : problems) {
    const TSourceRead read = ReadSourceBytes(name);
    EXPECT_FALSE(read.Ok) << name;
    EXPECT_NE(read.Problem.find(problem), std::string::npos) << read.Problem;
  }
}

}  // namespace
