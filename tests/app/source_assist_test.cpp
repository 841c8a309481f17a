// The editor's and the language server's services on a source: definitions and references of
// labels across programs, hover help, completion, the outline and the tab layout.

#include "app/source_assist.h"

#include <gtest/gtest.h>

#include <string>

#include "app/help_summary.h"
#include "assembler/casl_assembler.h"
#include "assembler/operation_table.h"
#include "tests/assembler/source_lines.h"

namespace {

// Two programs that both define LOOP and A; the second calls the first by its name.
constexpr const char* kTwoPrograms =
    "MAIN     START\n"          // 0
    "LOOP     LD      GR1,A\n"  // 1
    "         CALL    SUB\n"    // 2
    "         JMP     LOOP\n"   // 3
    "A        DC      1\n"      // 4
    "         END\n"            // 5
    "SUB      START\n"          // 6
    "LOOP     LD      GR2,A\n"  // 7
    "         JNZ     LOOP\n"   // 8
    "         RET\n"            // 9
    "A        DC      2\n"      // 10
    "         END\n";           // 11

// Positions are zero-based line and column pairs, and a range is a line, a first column and a
// length. Operands start at column 17 here, so {3, 17} sits on the first letter of LOOP, and {8,
// 21} is 17 + 4, one past its last letter, which still counts as the word.
TEST(SourceAssistTest, ResolvesLabelsInTheirOwnProgramAndProgramsByName) {
  const TSourceAssist assist(SourceOf(kTwoPrograms), false, 0);
  struct TCase {
    int Line, Column;
    std::optional<TSourceRange> Definition;
  } cases[] = {
      {3, 17, TSourceRange{1, 0, 4}},   // JMP LOOP: the first program's LOOP
      {8, 17, TSourceRange{7, 0, 4}},   // JNZ LOOP: the second program's
      {8, 21, TSourceRange{7, 0, 4}},   // just after the word
      {7, 21, TSourceRange{10, 0, 1}},  // LD GR2,A: the second A
      {2, 18, TSourceRange{6, 0, 3}},   // CALL SUB: the program's name
      {1, 2, TSourceRange{1, 0, 4}},    // a definition is its own
      {1, 10, std::nullopt},            // the mnemonic names no label
      {1, 17, std::nullopt},            // nor the register
      {40, 0, std::nullopt},            // a line past the end
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(assist.Definition(c.Line, c.Column), c.Definition) << c.Line << ":" << c.Column;
  }
  EXPECT_EQ(assist.References(8, 17, true), (std::vector<TSourceRange>{{7, 0, 4}, {8, 17, 4}}));
  EXPECT_EQ(assist.References(1, 0, false), (std::vector<TSourceRange>{{3, 17, 4}}));
  EXPECT_EQ(assist.References(6, 0, true), (std::vector<TSourceRange>{{2, 17, 3}, {6, 0, 3}}));
}

TEST(SourceAssistTest, HoverShowsTheHelpSummaryOrTheLabelsAddressAndLine) {
  const TSourceAssist assist(SourceOf(kTwoPrograms), false, 0);
  EXPECT_EQ(assist.Hover(1, 10), std::string(HelpSummary("LD")));
  // The equality above would also hold if both sides were empty, so this looks for real text in
  // the summary.
  EXPECT_NE(assist.Hover(1, 10).find("`LD GR,adr`"), std::string::npos);
  EXPECT_EQ(assist.Hover(1, 18), std::string(HelpSummary("GR")));
  // Three instructions of two words each come before the first A; the second A follows the
  // first program's seven words and three more instructions.
  const std::string first = assist.Hover(1, 21);
  EXPECT_NE(first.find("#0006"), std::string::npos) << first;
  EXPECT_NE(first.find("5 行目"), std::string::npos) << first;
  EXPECT_NE(assist.Hover(7, 21).find("#000D"), std::string::npos);
  EXPECT_EQ(assist.Hover(0, 12), std::string(HelpSummary("START")));
  EXPECT_EQ(assist.Hover(4, 17), "");  // a number

  // Not assembled: the line, but no address.
  const TSourceAssist broken(SourceOf("P        START\n         LD      GR1,B\nB        DC      1\n"
                                      "         JMP     NONE\n         END\n"),
                             false, 0);
  // Stops the test before the optional is dereferenced. Only NONE is undefined, yet the hover on B
  // loses its address too, since one error leaves the whole source without addresses; the line
  // number needs no assembly and stays.
  ASSERT_TRUE(broken.Diagnostic());
  EXPECT_EQ(broken.Diagnostic()->Code, aeLabelNotFound);
  EXPECT_EQ(broken.Diagnostic()->Range, (TSourceRange{3, 17, 4}));
  EXPECT_EQ(broken.Hover(1, 21).find("#"), std::string::npos);
  EXPECT_NE(broken.Hover(1, 21).find("3 行目"), std::string::npos);
}

TEST(SourceAssistTest, EveryOperationAndGrHasASummaryOfItsPage) {
  // Walks the whole table, so an operation added without a help summary fails here: the name would
  // give an empty text, in which the heading is not found.
  for (const TOperationRow& row : kOperationTable) {
    const std::string_view summary = HelpSummary(row.Mnemonic);
    EXPECT_NE(summary.find("### 書き方"), std::string::npos) << row.Mnemonic;
    for (const char* markup : {"</", "<p", "<a ", "&lt;", "&amp;"}) {
      EXPECT_EQ(summary.find(markup), std::string::npos) << row.Mnemonic << ": " << markup;
    }
  }
  EXPECT_NE(HelpSummary("GR").find("### フラグレジスタ FR"), std::string::npos);
  EXPECT_EQ(HelpSummary("LOOP"), "");
}

TEST(SourceAssistTest, CompletesTheOperationsOfTheMachineRegistersAndLabels) {
  const auto texts = [](const TSourceAssist& assist, TCompletionKind kind) {
    std::vector<std::string> found;
    // Keeps the order of Completions() while filtering by kind, so the list comparisons below
    // check the order as well as the content.
    for (const TCompletion& item : assist.Completions()) {
      if (item.Kind == kind) found.push_back(item.Text);
    }
    return found;
  };
  const TSourceAssist standard(SourceOf(kTwoPrograms), false, 0);
  // With true as the second argument the operation list grows from 30 entries to kOperationCount.
  const TSourceAssist extended(SourceOf(kTwoPrograms), true, 0x1000);
  const std::vector<std::string> operations = texts(standard, TCompletionKind::Operation);
  EXPECT_EQ(operations.size(), 30u);
  EXPECT_EQ(std::count(operations.begin(), operations.end(), "NOP"), 0);
  EXPECT_EQ(texts(extended, TCompletionKind::Operation).size(), kOperationCount);
  EXPECT_EQ(texts(standard, TCompletionKind::Register),
            (std::vector<std::string>{"GR0", "GR1", "GR2", "GR3", "GR4"}));
  // LOOP and A are defined in both programs but offered once each, in the order of their first
  // appearance.
  EXPECT_EQ(texts(standard, TCompletionKind::Label),
            (std::vector<std::string>{"MAIN", "LOOP", "A", "SUB"}));
}

TEST(SourceAssistTest, OutlineHoldsProgramsSectionsAndLabels) {
  const TSourceAssist assist(SourceOf("MAIN     START\n"
                                      "CODE1    SECT    CODE\n"
                                      "GO       LD      GR1,X\n"
                                      "         EXIT\n"
                                      "         SECT    DATA\n"
                                      "X        DC      1\n"
                                      "         END\n"
                                      "; the end\n"),
                             true, 0x1000);
  const std::vector<TSourceSymbol> symbols = assist.Symbols();
  ASSERT_EQ(symbols.size(), 1u);
  EXPECT_EQ(symbols[0].Name, "MAIN");
  EXPECT_EQ(symbols[0].Kind, TSymbolKind::Program);
  EXPECT_EQ(symbols[0].LastLine, 6);
  ASSERT_EQ(symbols[0].Children.size(), 2u);
  const TSourceSymbol& code = symbols[0].Children[0];
  EXPECT_EQ(code.Name, "CODE1");
  EXPECT_EQ(code.Kind, TSymbolKind::Section);
  EXPECT_EQ(code.FirstLine, 1);
  EXPECT_EQ(code.LastLine, 3);
  ASSERT_EQ(code.Children.size(), 1u);
  EXPECT_EQ(code.Children[0].Name, "GO");
  const TSourceSymbol& data = symbols[0].Children[1];
  EXPECT_EQ(data.Name, "SECT");  // a section without a name
  EXPECT_EQ(data.LastLine, 6);
  ASSERT_EQ(data.Children.size(), 1u);
  EXPECT_EQ(data.Children[0].Name, "X");
}

TEST(SourceAssistTest, FormatsToTheTabLayoutAndKeepsTheProgram) {
  struct TCase {
    const char* Line;
    const char* Tabs;
    const char* Spaces;
  } cases[] = {
      {"LOOP LD GR1,A", "LOOP\tLD\tGR1,A", "LOOP    LD      GR1,A"},
      {"  EXIT", "\tEXIT", "        EXIT"},
      {"LONGER RET ; back", "LONGER\tRET\t\t; back", "LONGER  RET             ; back"},
      {"S DC 'A B;C'   ;note", "S\tDC\t'A B;C'\t;note", "S       DC      'A B;C' ;note"},
      {"; only a comment", "; only a comment", "; only a comment"},
      {"", "", ""},
      {"BAD# LD GR1,A", "BAD# LD GR1,A", "BAD# LD GR1,A"},  // the scan refuses it
  };
  // Fields start at columns 0, 8, 16 and 24. RET has no operand, so two tabs skip that field and
  // the comment still lands at 24. Inside the quotes of 'A B;C' neither the space nor the
  // semicolon splits the text; its 7 characters run from 16 to 22, so one space reaches 24.
  for (const TCase& c : cases) {
    EXPECT_EQ(TSourceAssist::FormatLine(c.Line, false, false), c.Tabs) << c.Line;
    EXPECT_EQ(TSourceAssist::FormatLine(c.Line, false, true), c.Spaces) << c.Line;
  }
  // These 8 + 300 = 308 characters must come back untouched, single spaces included, although a
  // short line of the same shape would get tabs.
  const std::string longLine = "X DC 1 ;" + std::string(300, 'x');
  EXPECT_EQ(TSourceAssist::FormatLine(longLine, false, false), longLine);

  // The formatted program assembles to the same words.
  TSourceLines lines = SourceOf(kTwoPrograms);
  lines.pop_back();
  TSourceLines formatted;
  for (const std::string& line : lines)
    formatted.push_back(TSourceAssist::FormatLine(line, false, false));
  TCaslAssembler before;
  TCaslAssembler after;
  TWord entry = 0;
  // Both sources have to assemble without an error before the comparison means anything: two
  // failed runs could leave equal object code and pass.
  ASSERT_EQ(before.AssembleSource(lines, false, entry).Code, 0);
  ASSERT_EQ(after.AssembleSource(formatted, false, entry).Code, 0);
  EXPECT_EQ(before.ObjectCode(), after.ObjectCode());
}

}  // namespace
