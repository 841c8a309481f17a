/*
 * Checks how integers in a settings text are read and how a text is parsed, queried and changed in
 * memory, without touching the disk. Parsing keeps the lines themselves, comments and unknown keys
 * included, so a write alters or adds only what it must and the rest comes out again. The integer
 * reader gives no value for malformed text, and it is then that the default passed by the caller
 * counts.
 */
#include "app/ini_file.h"

#include <gtest/gtest.h>

#include "app/ini_integer.h"

namespace {

// An empty Value means the text must be refused, which is not the same as reading it as 0.
struct TIntegerCase {
  const char* Text;
  std::optional<std::int32_t> Value;
};

class IniIntegerTest : public testing::TestWithParam<TIntegerCase> {};

TEST_P(IniIntegerTest, ReadsDecimalAndBothHexadecimalForms) {
  EXPECT_EQ(ParseIniInteger(GetParam().Text), GetParam().Value) << GetParam().Text;
}

// Hexadecimal text may fill all 32 bits and is then taken as a signed number: $ffffffff is -1 and
// 0xFFFFFFF2 is -14. Decimal text does not wrap, so 2147483648, one above the largest value, is
// refused, as are nine hexadecimal digits or a sign after the prefix.
INSTANTIATE_TEST_SUITE_P(
    Values, IniIntegerTest,
    testing::Values(TIntegerCase{"0", 0}, TIntegerCase{"42", 42}, TIntegerCase{"-15", -15},
                    TIntegerCase{"+7", 7}, TIntegerCase{"2147483647", 2147483647},
                    TIntegerCase{"0x8000", 0x8000}, TIntegerCase{"0X1f", 0x1F},
                    TIntegerCase{"$FF", 255}, TIntegerCase{"$ffffffff", -1},
                    TIntegerCase{"0xFFFFFFF2", -14},
                    // Not integers: the caller's default applies.
                    TIntegerCase{"", std::nullopt}, TIntegerCase{"abc", std::nullopt},
                    TIntegerCase{"12a", std::nullopt}, TIntegerCase{"1.5", std::nullopt},
                    TIntegerCase{"0x", std::nullopt}, TIntegerCase{"$", std::nullopt},
                    TIntegerCase{"0x123456789", std::nullopt}, TIntegerCase{"0x-1", std::nullopt},
                    TIntegerCase{"$+1", std::nullopt}, TIntegerCase{"+-5", std::nullopt},
                    TIntegerCase{"--5", std::nullopt}, TIntegerCase{"2147483648", std::nullopt},
                    TIntegerCase{"#1000", std::nullopt}, TIntegerCase{"1 2", std::nullopt}));

constexpr std::string_view kSharedFile =
    "; kept as it is\n"
    "[TForm_Main]\n"
    "PlaceFlags = 0\n"
    "PlaceShowCmd=1\n"
    "\n"
    "[option]\n"
    "extendedmode=1\n"
    "Unknown=keep me\n"
    "\n"
    "[SpeedButton]\n"
    "Size=24\n";

TEST(IniFileTest, ReadsSectionsAndKeysWithoutRegardToCase) {
  const TIniFile ini = TIniFile::Parse(kSharedFile);
  EXPECT_EQ(ini.Value("Option", "ExtendedMode"), "1");
  EXPECT_EQ(ini.Value("TFORM_MAIN", "placeflags"), "0");
  EXPECT_EQ(ini.ReadInteger("SpeedButton", "Size", 16), 24);
  EXPECT_EQ(ini.ReadInteger("SpeedButton", "Missing", 16), 16);
  EXPECT_EQ(ini.ReadInteger("Missing", "Size", 16), 16);
  // The key exists, but "keep me" is no integer, so the default is returned just as for a missing
  // key.
  EXPECT_EQ(ini.ReadInteger("Option", "Unknown", -1), -1);
  EXPECT_EQ(ini.ReadString("Option", "Unknown", ""), "keep me");
  // A comment line is no key, even with an equals sign in it.
  EXPECT_EQ(TIniFile::Parse("[A]\n;K=1\n").Value("A", ";K"), std::nullopt);
}

TEST(IniFileTest, WritingOneKeyLeavesEveryOtherLineAsItWas) {
  TIniFile ini = TIniFile::Parse(kSharedFile);
  ini.WriteInteger("Option", "ExtendedMode", 0);
  std::string expected(kSharedFile);
  // 14 is the length of "extendedmode=1". The key was written as ExtendedMode but matched without
  // regard to case, and the line keeps the spelling it had in the file.
  expected.replace(expected.find("extendedmode=1"), 14, "extendedmode=0");
  EXPECT_EQ(ini.Text(), expected);
}

TEST(IniFileTest, NewKeysJoinTheirSectionAndNewSectionsComeLast) {
  TIniFile ini = TIniFile::Parse("[Option]\nExtendedMode=1\n\n[SpeedButton]\nSize=24\n");
  // The new key goes right after the last key of its section, before the blank line that separates
  // it from the next. A new section gets such a blank line in front of it.
  ini.WriteInteger("Option", "StartAddress", 4096);
  ini.WriteString("MemoryViewer", "TextColor0", "-15");
  EXPECT_EQ(ini.Text(),
            "[Option]\nExtendedMode=1\nStartAddress=4096\n\n[SpeedButton]\nSize=24\n\n"
            "[MemoryViewer]\nTextColor0=-15\n");
  EXPECT_EQ(TIniFile().Text(), "");
  TIniFile empty;
  // In an empty text the first section starts at once, with no blank line before it.
  empty.WriteInteger("Option", "ExtendedMode", 1);
  EXPECT_EQ(empty.Text(), "[Option]\nExtendedMode=1\n");
}

TEST(IniFileTest, AcceptsEveryLineBreakAndTheFirstOfTwoEqualKeys) {
  // Four lines with three kinds of break and none after the last. The text comes out with a plain
  // line feed after every line, and the second X stays in it although reading finds the first.
  const TIniFile ini = TIniFile::Parse("[A]\r\nX=1\rY=2\nX=3");
  EXPECT_EQ(ini.Value("A", "X"), "1");
  EXPECT_EQ(ini.Value("A", "Y"), "2");
  EXPECT_EQ(ini.Text(), "[A]\nX=1\nY=2\nX=3\n");
}

TEST(IniFileTest, AByteOrderMarkAtTheStartIsSkippedWhenReadingAndKeptWhenWriting) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  TIniFile ini = TIniFile::Parse(std::string(kMark) + "[Option]\nExtendedMode=1\n");
  EXPECT_EQ(ini.Value("Option", "ExtendedMode"), "1");
  ini.WriteInteger("Option", "StartAddress", 4096);
  EXPECT_EQ(ini.Text(), std::string(kMark) + "[Option]\nExtendedMode=1\nStartAddress=4096\n");

  TIniFile onlyMark = TIniFile::Parse(kMark);
  // A text holding nothing but the mark counts as empty: no blank line comes between the mark and
  // the new section.
  onlyMark.WriteInteger("Option", "ExtendedMode", 1);
  EXPECT_EQ(onlyMark.Text(), std::string(kMark) + "[Option]\nExtendedMode=1\n");
  // Only the very first bytes can be a mark; elsewhere the bytes are text like any other.
  EXPECT_EQ(TIniFile::Parse(" \xEF\xBB\xBF[A]\nX=1\n").Value("A", "X"), std::nullopt);
}

}  // namespace
