// The --json results of asm and run, field by field.

#include <map>
#include <string>
#include <vector>

#include "cli_fixture.h"

namespace {

// LD GR1,DATA; EXIT at load address 0: words 1010 0004 9200 0000 0005.
constexpr const char* kLoadFive = "PROG START\n LD GR1,DATA\n EXIT\nDATA DC 5\n END\n";

// Compares the raw text, so the order of the fields, the blanks and the final line break are fixed
// as well. Words are decimal: 4112 is 0x1010 and 37376 is 0x9200. count is the number of words a
// line produces, 0 for START and END, and these add up to the five entries of words.
TEST_F(CliTest, AsmJsonHoldsTheWordsAndOneEntryPerLineRecord) {
  const TCliRun run = RunCli({"asm", "--json", File("five.cas", kLoadFive)});
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Out, R"({"ok": true, "extended": false, "start": 0, "entry": 0, "error": null, )"
                     R"("words": [4112, 4, 37376, 0, 5], "lines": [)"
                     R"({"line": 0, "address": 0, "opcode": 240, "count": 0, "label": "PROG"}, )"
                     R"({"line": 1, "address": 0, "opcode": 16, "count": 2, "label": ""}, )"
                     R"({"line": 2, "address": 2, "opcode": 146, "count": 2, "label": ""}, )"
                     R"({"line": 3, "address": 4, "opcode": 242, "count": 1, "label": "DATA"}, )"
                     R"({"line": 4, "address": 0, "opcode": 241, "count": 0, "label": ""}]})"
                     "\n");
}

TEST_F(CliTest, AsmJsonOfAnErrorGivesItsPositionAndNoWords) {
  // The label on line 3 (index 2) is defined twice: error 96 selects it.
  const TCliRun run =
      RunCli({"asm", "--json", "--extended", File("twice.cas", "P START\nA DC 1\nA DC 2\n END\n")});
  EXPECT_EQ(run.Status, 1);
  const TJsonValue json = JsonOf(run);
  EXPECT_FALSE(json["ok"].Bool);
  EXPECT_TRUE(json["extended"].Bool);
  // No --start is given, so this is the default address of extended mode.
  EXPECT_EQ(json["start"].Number, 0x1000);
  const TJsonValue& error = json["error"];
  EXPECT_EQ(error["code"].Number, 96);
  // Lines count from 0 in the JSON result but columns from 1, so this is the third line, first
  // character.
  EXPECT_EQ(error["line"].Number, 2);
  EXPECT_EQ(error["column"].Number, 1);
  EXPECT_EQ(error["length"].Number, 1);
  EXPECT_EQ(error["message"].String, "このラベルは定義されています");
  // The words member is still there after an error, as an empty array; a missing one would make
  // the lookup throw.
  EXPECT_TRUE(json["words"].Items.empty());
}

// The code section is placed before the data section that comes first in the source: the words
// are those loaded from the start address on, the same that memory holds after loading.
TEST_F(CliTest, AsmJsonWordsFollowThePlacementNotTheLineOrder) {
  const std::string source =
      File("sect.cas", "P START\n SECT DATA\nD DC 7\n SECT CODE\n LD GR1,D\n EXIT\n END\n");
  const TJsonValue assembled = JsonOf(RunCli({"asm", "--json", "--extended", source}));
  // LD and EXIT take two words each, 0x1000 to 0x1003, so D lands at 0x1004. That address is the
  // second word of LD, and the 7 comes last.
  const std::vector<std::int64_t> words = {0x1010, 0x1004, 0x9200, 0, 7};
  EXPECT_EQ(assembled["words"].Numbers(), words);
  // The lines array keeps the source order: index 2 is the line of D, although its word is placed
  // after the code.
  EXPECT_EQ(assembled["lines"][2]["address"].Number, 0x1004);
  EXPECT_EQ(assembled["lines"][2]["label"].String, "D");
  // With a limit of 0 steps the program is loaded but not executed, so the dump shows memory as
  // loading left it. The range includes both ends: 4096 to 4100 are the five words from 0x1000 to
  // 0x1004.
  const TJsonValue loaded = JsonOf(
      RunCli({"run", "--json", "--extended", "--max-steps", "0", "--dump", "4096:4100", source}));
  EXPECT_EQ(loaded["memory"]["words"].Numbers(), words);
}

// Both LD and EXIT count as steps. PC is 2, the address of EXIT behind the two words of LD, and
// GR1 still holds the 5 that was loaded.
TEST_F(CliTest, RunJsonReportsTheStateAtExitBeforeTheEndOfRunReset) {
  const TCliRun run = RunCli({"run", "--json", File("five.cas", kLoadFive)});
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Out,
            R"({"ok": true, "stop": "exit", "steps": 2, "entry": 0, "error": null, "message": "", )"
            R"("registers": {"GR0": 0, "GR1": 5, "GR2": 0, "GR3": 0, "GR4": 0, "PC": 2, "FR": 8}, )"
            R"("mask": [1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0], )"
            R"("request": [0, 0, 0, 0, 0, 0, 0, 0], )"
            R"("port": {"number": 0, "bits": "0000000000000000:0"}, "output": []})"
            "\n");
}

// One run with --json and the fields to compare. Registers and Mask may be left out when a case is
// not about them, but an empty Message is compared like any other text.
struct TRunCase {
  std::string Name;
  std::string Source;
  std::vector<std::string> Args;
  int Status;
  std::string Stop;
  std::int64_t Steps;
  std::map<std::string, std::int64_t> Registers;  // the ones to check
  std::vector<std::int64_t> Mask;                 // empty: not checked
  std::vector<std::int64_t> Memory = {};          // the --dump words; empty: no dump
  std::string Message = "";
};

class RunJson : public CliTest, public testing::WithParamInterface<TRunCase> {};

TEST_P(RunJson, ReportsTheStop) {
  const TRunCase& c = GetParam();
  std::vector<std::string> args = {"run", "--json", File("prog.cas", c.Source)};
  // The options of a case follow the file name, so they also show that run accepts options after
  // it.
  args.insert(args.end(), c.Args.begin(), c.Args.end());
  const TCliRun run = RunCli(args);
  EXPECT_EQ(run.Status, c.Status) << run.Err;
  const TJsonValue json = JsonOf(run);
  // ok is true only for a run that ended by EXIT; the step limit, a bad operation code and an
  // assembly error all make it false.
  EXPECT_EQ(json["ok"].Bool, c.Stop == "exit");
  EXPECT_EQ(json["stop"].String, c.Stop);
  EXPECT_EQ(json["steps"].Number, c.Steps);
  EXPECT_EQ(json["message"].String, c.Message);
  // Registers the case does not name are not looked at.
  for (const auto& [name, value] : c.Registers) {
    EXPECT_EQ(json["registers"][name].Number, value) << name;
  }
  if (!c.Mask.empty()) {
    EXPECT_EQ(json["mask"].Numbers(), c.Mask);
  }
  // Memory also tells whether a dump is expected: without --dump the member must be absent, so a
  // case that passes --dump has to list its words.
  EXPECT_EQ(json.Has("memory"), !c.Memory.empty());
  if (!c.Memory.empty()) {
    EXPECT_EQ(json["memory"]["words"].Numbers(), c.Memory);
  }
  // Runs that fail print nothing here either, because with --json the error is part of the result.
  EXPECT_EQ(run.Err, "");
}

std::string RunCaseName(const testing::TestParamInfo<TRunCase>& info) {
  return info.param.Name;
}

// The mask once a program has been loaded. The assembly-error case expects sixteen zeros instead,
// which shows that nothing was loaded.
const std::vector<std::int64_t> kResetMask = {1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0};

// In the bad operation code case LEA is at 0, JMP at 2 and D at 4: two instructions complete and
// PC stays at 4. Its message keeps the carriage return between its two lines. The wrapping dump
// runs from 65534 over 65535 to 0 and 1, which makes four words: the two of EXIT, then two zeros.
// The first case writes its dump range with both prefixes for hexadecimal numbers, 0x and #.
INSTANTIATE_TEST_SUITE_P(
    Table, RunJson,
    testing::Values(
        // Nothing executes: the state right after loading, at the extended default 0x1000.
        TRunCase{"MaxStepsZeroGivesTheLoadedState",
                 "P START\n LD GR1,V\n EXIT\nV DC 7\n END\n",
                 {"--extended", "--max-steps", "0", "--dump", "0x1000:#1004"},
                 3,
                 "step-limit",
                 0,
                 {{"PC", 0x1000}, {"GR1", 0}, {"FR", 0}},
                 kResetMask,
                 {0x1010, 0x1004, 0x9200, 0, 7}},
        TRunCase{"StepLimitCountsCompletedInstructions",
                 "P START\nL JMP L\n END\n",
                 {"--max-steps", "7"},
                 3,
                 "step-limit",
                 7,
                 {{"PC", 0}},
                 {},
                 {}},
        // The faulty instruction does not count, and PC stays on it.
        TRunCase{
            "BadOperationCodeKeepsTheStateAtTheFault",
            "P START\n LEA GR3,9\n JMP D\nD DC 0\n END\n",
            {},
            2,
            "bad-opcode",
            2,
            {{"PC", 4}, {"GR3", 9}},
            kResetMask,
            {},
            "#0004番地にてエラーが発生しました。\r命令 \"00\"は無効なオペレーションコードです"},
        // A failed assembly loads and runs nothing: the machine as created, masks included.
        TRunCase{"AssemblyErrorDescribesTheUntouchedMachine",
                 "P START\n LD GR1,X\n EXIT\n END\n",
                 {"--dump", "0:1"},
                 1,
                 "assembly-error",
                 0,
                 {{"PC", 0}, {"GR1", 0}},
                 std::vector<std::int64_t>(16, 0),
                 {0, 0}},
        // A program at the top of memory; the dump wraps to address 0 (the system area).
        TRunCase{"DumpWrapsPastTheLastAddress",
                 "P START\n EXIT\n END\n",
                 {"--start", "65534", "--dump", "65534:1"},
                 0,
                 "exit",
                 1,
                 {{"PC", 0xFFFE}},
                 kResetMask,
                 {0x9200, 0, 0, 0}}),
    RunCaseName);

TEST_F(CliTest, RunJsonOfAnAssemblyErrorCarriesTheError) {
  const TCliRun run = RunCli({"run", "--json", File("p.cas", "P START\n LD GR1,X\n EXIT\n END\n")});
  const TJsonValue json = JsonOf(run);
  EXPECT_EQ(json["error"]["code"].Number, 64);
  EXPECT_EQ(json["error"]["line"].Number, 1);
  EXPECT_EQ(json["error"]["column"].Number, 9);
  EXPECT_EQ(json["error"]["length"].Number, 1);
  // Nothing was assembled or run, yet entry and output are present, with 0 and an empty array.
  EXPECT_EQ(json["entry"].Number, 0);
  EXPECT_TRUE(json["output"].Items.empty());
}

}  // namespace
