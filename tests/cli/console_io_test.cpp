// IN and OUT on the terminal, from --input, from standard input and from a person typing.

#include <string>
#include <vector>

#include "cli_fixture.h"

namespace {

using namespace std::string_literals;

// Three INs; the length words L1 to L3 lie at 14 to 16, the buffers B1 at 17, B2 at 97.
constexpr const char* kThreeReads =
    "P START\n IN B1,L1\n IN B2,L2\n IN B3,L3\n EXIT\n"
    "L1 DS 1\nL2 DS 1\nL3 DS 1\nB1 DS 80\nB2 DS 80\nB3 DS 80\n END\n";
constexpr int kL1 = 14, kB1 = 17, kB2 = 97;

struct TReadResult {
  std::vector<std::string> Output;
  std::vector<std::int64_t> Memory;  // words 14 to 98
};

TReadResult ReadsOf(const TCliRun& run) {
  const TJsonValue json = JsonOf(run);
  EXPECT_EQ(json["stop"].String, "exit") << run.Err;
  return {json["output"].Strings(), json["memory"]["words"].Numbers()};
}

std::int64_t Word(const TReadResult& result, int address) {
  return result.Memory.at(address - kL1);
}

TEST_F(CliTest, InReadsLinesOfTheInputFileAsBytes) {
  const std::string input =
      "ABC\r\n"
      "\0\x1a\r"s +
      std::string(300, 'x') + "\nnot read";
  const TReadResult result = ReadsOf(RunCli({"run", "--json", "--dump", "14:98", "--input",
                                             File("in.txt", input), File("p.cas", kThreeReads)}));
  // The echo carries the whole line as read (255 bytes at most); IN stores 80 at most.
  EXPECT_EQ(result.Output, (std::vector<std::string>{"ABC", "\0\x1a"s, std::string(255, 'x')}));
  EXPECT_EQ(Word(result, kL1), 3);
  EXPECT_EQ(Word(result, kL1 + 1), 2);
  EXPECT_EQ(Word(result, kL1 + 2), 80);
  EXPECT_EQ(std::vector<std::int64_t>(result.Memory.begin() + (kB1 - kL1),
                                      result.Memory.begin() + (kB1 - kL1) + 4),
            (std::vector<std::int64_t>{'A', 'B', 'C', 0}));
  EXPECT_EQ(Word(result, kB2), 0);
  EXPECT_EQ(Word(result, kB2 + 1), 0x1A);
}

TEST_F(CliTest, InGetsEmptyLinesAtTheEndOfInput) {
  const TReadResult result = ReadsOf(RunCli({"run", "--json", "--dump", "14:98", "--input",
                                             File("in.txt", "ONE"), File("p.cas", kThreeReads)}));
  EXPECT_EQ(result.Output, (std::vector<std::string>{"ONE", "", ""}));
  EXPECT_EQ(Word(result, kL1 + 1), 0);
  EXPECT_EQ(Word(result, kL1 + 2), 0);
}

TEST_F(CliTest, InReadsStandardInputByDefaultAndForDash) {
  const std::string source = File("p.cas", kThreeReads);
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"run", "--json", source},
        std::vector<std::string>{"run", "--input", "-", "--json", source}}) {
    const TCliRun run = RunCli(args, "first\rsecond\n");
    EXPECT_EQ(JsonOf(run)["output"].Strings(), (std::vector<std::string>{"first", "second", ""}));
    EXPECT_EQ(run.Err, "");  // a pipe is no terminal: no prompt
  }
}

TEST_F(CliTest, SourceFromStandardInputLeavesNothingForIn) {
  const TCliRun run = RunCli({"run", "--json", "-"}, std::string(kThreeReads) +
                                                         "\x1a"
                                                         "after\n");
  EXPECT_EQ(JsonOf(run)["output"].Strings(), (std::vector<std::string>{"", "", ""}));
}

TEST_F(CliTest, OutputReachesTheTerminalAsUtf8) {
  // 漢字 in cp932, and the control byte 0x09, which OUT writes as a blank.
  const std::string source = "P START\n OUT M,N\n EXIT\nM DC '\x8a\xbf\x8e\x9a\ta'\nN DC 6\n END\n";
  const TCliRun run = RunCli({"run", File("p.cas", source)});
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Out, "漢字 a\n");
}

TEST_F(CliTest, APersonAtATerminalIsPromptedAndTypesUtf8) {
  const std::string source = "P START\n IN B,L\n OUT B,L\n EXIT\nB DS 80\nL DS 1\n END\n";
  const std::string file = File("p.cas", source);
  // Control-D after the line ends the input, should the program ever ask for more.
  const TCliRun human = RunCliAtTerminal({"run", file}, "太郎\n\x04");
  EXPECT_EQ(human.Status, 0);
  EXPECT_EQ(human.Out, "太郎\n太郎\n");  // the echo of IN, then OUT
  EXPECT_EQ(human.Err, "文字列を入力して下さい: ");

  // The machine holds the cp932 bytes of the typed characters, one per word.
  const TCliRun json = RunCliAtTerminal({"run", "--json", "--dump", "10:14", file}, "太郎\n\x04");
  EXPECT_EQ(JsonOf(json)["memory"]["words"].Numbers(),
            (std::vector<std::int64_t>{0x91, 0xBE, 0x98, 0x59, 0}));
}

TEST_F(CliTest, AnEndlessWriterStopsWhenItsOutputIsFull) {
  // Lines of 255 bytes: 65,536 of them (and a line break each) fill the 16 MiB exactly.
  const std::string source = "P START\nL OUT M,N\n JMP L\nM DS 255\nN DC 255\n END\n";
  const TCliRun run = RunCli({"run", "--json", File("p.cas", source)});
  EXPECT_EQ(run.Status, 4);
  const TJsonValue json = JsonOf(run);
  EXPECT_EQ(json["stop"].String, "output-full");
  EXPECT_FALSE(json["ok"].Bool);
  EXPECT_EQ(json["output"].Items.size(), 65536u);
  // The refused OUT still completes: it has advanced PC before it wrote.
  EXPECT_EQ(json["steps"].Number, 2 * 65536 + 1);
  EXPECT_EQ(json["registers"]["PC"].Number, 4);
  EXPECT_EQ(json["message"].String,
            "文字列の出力に失敗しました。 OUT命令の使い方をチェックして下さい。 ");
}

}  // namespace
