// Breakpoint conditions: the forms they take, what they evaluate to, and the errors they give.

#include <gtest/gtest.h>

#include "app/breakpoint_condition.h"

namespace {

// Resolves names for Parse; nullopt for an unknown name is what leads to the error about a missing
// label.
std::optional<TWord> Labels(std::string_view name) {
  if (name == "BUF") return TWord{0x2000};
  if (name == "N") return TWord{0x0030};
  return std::nullopt;
}

// GR3 and PC are left as the machine starts, and the conditions below count on them being 0.
class ConditionTest : public testing::Test {
 protected:
  ConditionTest() {
    m.SetRegister(1, 0x0010);
    m.SetRegister(2, 0xFFFF);  // -1
    m.SetFR(kFlagZero);
    m.WriteWord(0x2002, 7);
    m.WriteWord(0x0030, 3);
  }
  bool Holds(std::string_view text) {
    const TBreakpointCondition c = TBreakpointCondition::Parse(text, Labels);
    // A non-fatal check, so the text and the parser's message are reported for each condition that
    // does not parse.
    EXPECT_TRUE(c.Valid()) << text << ": " << c.Error();
    return c.Holds(m);
  }
  TNullMachineHost host;
  TCometMachine m{host};
};

TEST_F(ConditionTest, FormsAndValues) {
  EXPECT_TRUE(Holds("GR1 = #0010"));
  EXPECT_TRUE(Holds("gr1=16"));
  EXPECT_FALSE(Holds("GR1 <> 16"));
  EXPECT_TRUE(Holds("[BUF+2] <> 0"));
  EXPECT_TRUE(Holds("[ BUF + 2 ] = 7"));
  EXPECT_TRUE(Holds("[N] = 3"));
  // 0x2000 + 16 - 14 = 0x2002, the word set to 7.
  EXPECT_TRUE(Holds("[BUF+GR1-14] = 7"));  // registers in an address
  EXPECT_TRUE(Holds("FR & 1"));
  EXPECT_FALSE(Holds("FR & 2"));
  EXPECT_TRUE(Holds("GR1"));  // not 0
  EXPECT_FALSE(Holds("GR3"));
  // 0xFFFF is below 0 when ordered, yet equals both 65535 and -1, since equality compares the
  // 16-bit words.
  EXPECT_TRUE(Holds("GR2 < 0"));  // signed, as CPA
  EXPECT_TRUE(Holds("GR2 = 65535"));
  EXPECT_TRUE(Holds("GR2 = -1"));
  EXPECT_TRUE(Holds("SP = GR4"));
  EXPECT_TRUE(Holds("GR1 >= 16"));
  EXPECT_FALSE(Holds("GR1 > 16"));
  EXPECT_TRUE(Holds("PC <= 0"));
}

TEST(ConditionErrors, SayWhatAndWhere) {
  struct TCase {
    std::string_view text;
    std::string error;
  } cases[] = {
      {"", "1文字目: 条件がありません"},
      {"  ", "1文字目: 条件がありません"},
      {"GR1 =", "6文字目: 値がありません"},
      {"GR1 = #10", "7文字目: 16進定数は\"#\"と4桁の16進数で書きます"},
      {"GR1 = #00100", "7文字目: 16進定数は\"#\"と4桁の16進数で書きます"},
      {"GR1 = 70000", "7文字目: 数値は-32768から65535までです"},
      {"GR1 = 12AB", "7文字目: 数値の記述に誤りがあります"},
      {"[LOOP] = 0", "2文字目: ラベル\"LOOP\"はプログラムにありません"},
      {"[BUF = 0", "6文字目: \"]\"がありません"},
      {"GR1 == 1", "6文字目: \"=\"は値になりません"},
      {"GR1 = あ", "7文字目: \"あ\"は値になりません"},  // the character, not its first byte
      {"GR1 1", "5文字目: 比較 (=, <>, <, >, <=, >=, &) がありません"},
      {"GR1 = 1 2", "9文字目: 条件の後に余分な記述があります"},
  };
  for (const TCase& c : cases) {
    const TBreakpointCondition condition = TBreakpointCondition::Parse(c.text, Labels);
    EXPECT_FALSE(condition.Valid()) << c.text;
    EXPECT_EQ(condition.Error(), c.error) << c.text;
  }
}

// Brackets nested past 100 are refused at the one too many, and so are brackets nested as deep as
// the dialog's text (32,767 characters) can hold them, which took the descent past the end of the
// stack in a sanitizer build.
TEST_F(ConditionTest, BracketsNestedTooDeeplyAreRefused) {
  const auto nested = [](std::size_t depth) {
    return std::string(depth, '[') + "BUF" + std::string(depth, ']');
  };
  m.WriteWord(0x2000, 0x2000);  // [BUF], [[BUF]] and so on
  EXPECT_TRUE(Holds(nested(100) + " = #2000"));
  for (const std::size_t depth : {101, 16000}) {
    const TBreakpointCondition condition = TBreakpointCondition::Parse(nested(depth), Labels);
    EXPECT_EQ(condition.Error(), "101文字目: \"[\"の入れ子が深すぎます") << depth;
  }
}

}  // namespace
