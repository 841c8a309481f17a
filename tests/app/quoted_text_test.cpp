#include "app/quoted_text.h"

#include <gtest/gtest.h>

#include <string>

#include "app/exercise_file.h"

namespace {

std::string Repeated(const std::string& piece, std::size_t times) {
  std::string text;
  for (std::size_t i = 0; i < times; ++i) text += piece;
  return text;
}

TEST(QuotedTextTest, ALongWordIsCutAfterItsFirstCharactersWithAnEllipsis) {
  EXPECT_EQ(Quoted(""), "''");
  EXPECT_EQ(Quoted("ouput"), "'ouput'");
  EXPECT_EQ(Quoted(Repeated("x", 64)), "'" + Repeated("x", 64) + "'");
  EXPECT_EQ(Quoted(Repeated("x", 65)), "'" + Repeated("x", 64) + "…'");
  // Characters are counted, and none is cut in two.
  EXPECT_EQ(Quoted(Repeated("漢", 64)), "'" + Repeated("漢", 64) + "'");
  EXPECT_EQ(Quoted(Repeated("漢", 100)), "'" + Repeated("漢", 64) + "…'");
}

// A test file's word of 10 MB makes a message of one short line, not one of 10 MB.
TEST(QuotedTextTest, TheTestFileReaderQuotesAHugeWordCut) {
  const std::string word = Repeated("w", 10 << 20);
  try {
    ParseExerciseFile("case a\n" + word + "\n");
    FAIL() << "accepted";
  } catch (const EExerciseFile& error) {
    const std::string message = error.what();
    EXPECT_LT(message.size(), 300u);
    EXPECT_NE(message.find("unknown line '" + Repeated("w", 64) + "…' (expected"),
              std::string::npos)
        << message.substr(0, 300);
  }
}

}  // namespace
