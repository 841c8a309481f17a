#include "app/cp932_codec.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace std::string_literals;

struct TCodecCase {
  std::string Cp932;
  std::string Utf8;
};

class Cp932BothWays : public testing::TestWithParam<TCodecCase> {};

TEST_P(Cp932BothWays, DecodesAndEncodes) {
  EXPECT_EQ(Cp932ToUtf8(GetParam().Cp932), GetParam().Utf8);
  EXPECT_EQ(Utf8ToCp932(GetParam().Utf8), GetParam().Cp932);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Cp932BothWays,
    testing::Values(TCodecCase{"", ""}, TCodecCase{"ABC \\~\x7f", "ABC \\~\x7f"},
                    TCodecCase{"A\0B\x1a"s, "A\0B\x1a"s},
                    // Half-width katakana are one byte, kanji and kana two.
                    TCodecCase{"\xb6\xc5", "ｶﾅ"}, TCodecCase{"\x8a\xbf\x8e\x9a", "漢字"},
                    TCodecCase{"\x94\xd4\x82\xcc\x8a\x84\x8d\x9e\x82\xdd", "番の割込み"},
                    // Microsoft's mapping: wave dash and the horizontal bar.
                    TCodecCase{"\x81\x60\x81\x5c", "\uff5e\u2015"},
                    // The full-width comma of the assembler's messages.
                    TCodecCase{"\x81\x43", "，"},
                    // NEC special characters.
                    TCodecCase{"\x87\x40", "①"}));

struct TOneWayCase {
  std::string From;
  std::string To;
};

class Cp932Invalid : public testing::TestWithParam<TOneWayCase> {};

TEST_P(Cp932Invalid, ReplacesEachBadByteAndKeepsTheRest) {
  EXPECT_EQ(Cp932ToUtf8(GetParam().From), GetParam().To);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Cp932Invalid,
    testing::Values(TOneWayCase{"A\x80"
                                "B",
                                "A\uFFFDB"},
                    TOneWayCase{"\xa0\xfd\xfe\xff", "\uFFFD\uFFFD\uFFFD\uFFFD"},
                    // A lead byte whose next byte cannot follow it.
                    TOneWayCase{"\x81 A", "\uFFFD A"},
                    TOneWayCase{"\x82\x0a\x82\xa0", "\uFFFD\n\u3042"},
                    // A lead byte at the very end.
                    TOneWayCase{"AB\x81", "AB\uFFFD"}, TOneWayCase{"\x81", "\uFFFD"}));

class Utf8Unconvertible : public testing::TestWithParam<TOneWayCase> {};

TEST_P(Utf8Unconvertible, BecomesOneQuestionMarkEachAndKeepsTheRest) {
  EXPECT_EQ(Utf8ToCp932(GetParam().From), GetParam().To);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Utf8Unconvertible,
    testing::Values(
        // Characters that cp932 lacks: one '?' per character, whatever its UTF-8 length.
        TOneWayCase{"a\u00e9b", "a?b"}, TOneWayCase{"\U0001F600!", "?!"},
        TOneWayCase{"\u20ac\u3042", "?\x82\xa0"},
        // Bytes that are not well-formed UTF-8: one '?' per byte.
        TOneWayCase{"A\xff"
                    "B",
                    "A?B"},
        TOneWayCase{"\x80\xbf", "??"}, TOneWayCase{"\xc0\x80", "??"},  // overlong NUL
        TOneWayCase{"\xed\xa0\x80"
                    "A",
                    "???A"},                      // surrogate
        TOneWayCase{"\xf4\x90\x80\x80", "????"},  // above U+10FFFF
        TOneWayCase{"\xe3\x81", "??"},            // cut off at the end
        TOneWayCase{"\xe3\x81"
                    "A\xe3\x81\x82",
                    "??A\x82\xa0"}));

struct TUnconvertibleCase {
  std::string Utf8;
  std::optional<std::size_t> Offset;
};

class Utf8FirstUnconvertible : public testing::TestWithParam<TUnconvertibleCase> {};

// The offset points at what becomes the first '?' of the conversion.
TEST_P(Utf8FirstUnconvertible, IsWhereTheFirstQuestionMarkComesFrom) {
  const std::optional<std::size_t> offset = FirstUnconvertibleInCp932(GetParam().Utf8);
  EXPECT_EQ(offset, GetParam().Offset);
  if (offset) {
    EXPECT_EQ(Utf8ToCp932(GetParam().Utf8.substr(*offset)).front(), '?');
  }
}

INSTANTIATE_TEST_SUITE_P(Table, Utf8FirstUnconvertible,
                         testing::Values(TUnconvertibleCase{"", std::nullopt},
                                         TUnconvertibleCase{"LD GR1,A ; 漢字ｶ①?", std::nullopt},
                                         TUnconvertibleCase{"café é", 3},
                                         TUnconvertibleCase{"あ😀", 3},
                                         TUnconvertibleCase{"あé😀", 3},
                                         // Not well-formed UTF-8, after a character that converts.
                                         TUnconvertibleCase{"あÿ", 3},
                                         TUnconvertibleCase{"ABã", 2}));

// Every two-byte code that decodes to a character comes back to that character: nothing is
// lost on the way from text to bytes and back. (Bytes need not come back unchanged: cp932 holds
// some characters twice, and encoding picks one of the codes.)
TEST(Cp932Codec, EveryDoubleByteCharacterSurvivesTheRoundTrip) {
  int characters = 0;
  for (int lead = 0x81; lead <= 0xFC; ++lead) {
    for (int trail = 0x40; trail <= 0xFC; ++trail) {
      const std::string code{static_cast<char>(lead), static_cast<char>(trail)};
      const std::string text = Cp932ToUtf8(code);
      if (text.find("\uFFFD") != std::string::npos) continue;
      ++characters;
      const std::string back = Utf8ToCp932(text);
      ASSERT_EQ(back.size(), 2u) << std::hex << lead << trail;
      EXPECT_EQ(Cp932ToUtf8(back), text) << std::hex << lead << trail;
    }
  }
  EXPECT_GT(characters, 7000);  // JIS X 0208 alone has 6,879 characters
}

}  // namespace
