// Every exit status of kobune-cli with what a person sees on the terminal.

#include <ostream>
#include <string>
#include <vector>

#include "cli_fixture.h"

namespace {

using namespace std::string_literals;

// LEN must equal the number of characters in MSG: "Hi there" has 8.
constexpr const char* kHello =
    "HELLO START\n OUT MSG,LEN\n EXIT\nMSG DC 'Hi there'\nLEN DC 8\n END\n";
// LD GR1,X names no label: error 64 at the operand item X (line 2, column 9).
constexpr const char* kUnknownLabel = "P START\n LD GR1,X\n EXIT\n END\n";
// JMP to a data word 0000, an undefined operation code at address 0002.
constexpr const char* kJumpToData = "P START\n JMP D\nD DC 0\n END\n";
// The jump leads back to itself, so only a step limit ends this program; a case that runs it has
// to pass --max-steps.
constexpr const char* kEndless = "P START\nL JMP L\n END\n";

struct TStatusCase {
  std::string Name;
  std::vector<std::string> Args;  // "SRC" stands for the source file, "DIR" for a folder
  std::string Source;
  int Status;
  std::string Out;      // the whole standard output
  std::string ErrPart;  // a part of standard error ("" = it must be empty)

  // A failure names the case and its command line, not the struct's bytes.
  friend void PrintTo(const TStatusCase& c, std::ostream* os) {
    *os << c.Name << ": kobune-cli";
    for (const std::string& arg : c.Args) *os << ' ' << arg;
    *os << " -> " << c.Status;
  }
};

// WithParamInterface adds only the parameter. TestWithParam would bring in testing::Test a second
// time next to the one CliTest already derives from.
class ExitStatus : public CliTest, public testing::WithParamInterface<TStatusCase> {};

TEST_P(ExitStatus, ReportsTheOutcome) {
  const TStatusCase& c = GetParam();
  const std::string source = File("prog.cas", c.Source);
  std::vector<std::string> args;
  for (const std::string& arg : c.Args) {
    args.push_back(arg == "SRC" ? source : arg == "DIR" ? Folder() : arg);
  }
  // A program that never ends is killed, so that the test fails instead.
  const TCliRun run = RunCliLimited(args, {0, 30});
  EXPECT_EQ(run.Status, c.Status) << run.Err;
  EXPECT_EQ(run.Out, c.Out);
  if (c.ErrPart.empty()) {
    EXPECT_EQ(run.Err, "");
  } else {
    EXPECT_NE(run.Err.find(c.ErrPart), std::string::npos) << run.Err;
  }
}

// The name becomes the last part of the test's name, so it has to be unique within the table and
// made of letters, digits or underscores.
std::string StatusCaseName(const testing::TestParamInfo<TStatusCase>& info) {
  return info.param.Name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ExitStatus,
    testing::Values(
        TStatusCase{"RunEndsWithExit", {"run", "SRC"}, kHello, 0, "Hi there\n", ""},
        TStatusCase{"AsmSucceeds",
                    {"asm", "SRC"},
                    kHello,
                    0,
                    "1  0000                        HELLO  START\n"
                    "2  0000  9100 0006 9100 000E          OUT    MSG,LEN\n"
                    "3  0004  9200 0000                    EXIT\n"
                    "4  0006  0048 0069 0020 0074 0068 0065 0072 0065   MSG    DC     'Hi there'\n"
                    "5  000E  0008                  LEN    DC     8\n"
                    "6                                     END\n",
                    ""},
        TStatusCase{"AsmError",
                    {"asm", "SRC"},
                    kUnknownLabel,
                    1,
                    "",
                    "prog.cas:2:9: error 64: ラベルが見つかりません\n"},
        TStatusCase{"RunAssemblyError",
                    {"run", "SRC"},
                    kUnknownLabel,
                    1,
                    "",
                    "prog.cas:2:9: error 64: ラベルが見つかりません\n"},
        // The message's two lines, which a message box breaks at a carriage return.
        TStatusCase{
            "BadOperationCode",
            {"run", "SRC"},
            kJumpToData,
            2,
            "",
            "#0002番地にてエラーが発生しました。\n命令 \"00\"は無効なオペレーションコードです\n"},
        TStatusCase{"StepLimit",
                    {"run", "--max-steps", "10", "SRC"},
                    kEndless,
                    3,
                    "",
                    "stopped at the step limit after 10 instructions\n"},
        TStatusCase{"UnknownOption",
                    {"run", "SRC", "--fast"},
                    kHello,
                    64,
                    "",
                    "kobune-cli: unknown option '--fast'\nusage: kobune-cli asm"},
        TStatusCase{"MalformedNumber",
                    {"run", "--max-steps", "1e9", "SRC"},
                    kHello,
                    64,
                    "",
                    "'1e9' is not a decimal count"},
        TStatusCase{"OutOfRangeNumber",
                    {"asm", "--start", "#10000", "SRC"},
                    kHello,
                    64,
                    "",
                    "'#10000' is out of range (0 to 65535)"},
        TStatusCase{"RunOptionGivenToAsm",
                    {"asm", "SRC", "--input", "SRC"},
                    kHello,
                    64,
                    "",
                    "'--input' belongs to the command run"},
        TStatusCase{"MissingFile",
                    {"asm", "none.cas"},
                    kHello,
                    66,
                    "",
                    "kobune-cli: none.cas: no such file\n"},
        TStatusCase{"Directory", {"run", "DIR"}, kHello, 66, "", ": is a directory\n"},
        TStatusCase{"BinaryFile",
                    {"asm", "SRC"},
                    "\x7f"
                    "ELF\x02\x01\x01\0\0\0\x02\0\x3e"s,
                    66,
                    "",
                    "prog.cas: is a binary file"},
        // Opening works, reading fails: the first read of this file is an I/O error.
        TStatusCase{"UnreadableFile",
                    {"asm", "/proc/self/mem"},
                    kHello,
                    66,
                    "",
                    "kobune-cli: /proc/self/mem: Input/output error\n"},
        TStatusCase{"MissingInput",
                    {"run", "SRC", "--input", "none.txt"},
                    kHello,
                    66,
                    "",
                    "kobune-cli: --input none.txt: no such file\n"},
        TStatusCase{"InputIsADirectory",
                    {"run", "--input", "DIR", "SRC"},
                    kHello,
                    66,
                    "",
                    ": is a directory\n"},
        TStatusCase{"UnreadableInput",
                    {"run", "--input", "/proc/self/mem", "SRC"},
                    kHello,
                    66,
                    "",
                    "--input /proc/self/mem: Input/output error\n"},
        // No line break ever: the first IN gets the line's first 255 bytes, the input ends
        // after 64 KiB and the 499 INs after it get empty lines up to the step limit.
        TStatusCase{"EndlessInputLine",
                    {"run", "--max-steps", "1000", "--input", "/dev/zero", "SRC"},
                    "P START\nL IN B,N\n JMP L\nB DS 80\nN DS 1\n END\n",
                    66,
                    std::string(255, '\0') + "\n" + std::string(499, '\n'),
                    "kobune-cli: stopped at the step limit after 1000 instructions\n"
                    "kobune-cli: --input /dev/zero: a line runs past 65536 bytes without a line "
                    "break; IN read empty lines from there on\n"}),
    StatusCaseName);

}  // namespace

namespace {

// The synopsis that a wrong command line shows on standard error, asked for, on standard output.
TEST_F(CliTest, HelpPrintsTheUsageAndVersionTheVersion) {
  const TCliRun wrong = RunCli({});
  const std::string complaint = "kobune-cli: no command given\n";
  ASSERT_TRUE(wrong.Err.starts_with(complaint + "usage: kobune-cli asm")) << wrong.Err;
  ASSERT_NE(wrong.Err.find("kobune-cli test"), std::string::npos) << wrong.Err;
  for (const char* help : {"--help", "-h"}) {
    const TCliRun run = RunCli({help});
    EXPECT_EQ(run.Status, 0) << help;
    EXPECT_EQ(run.Out, wrong.Err.substr(complaint.size())) << help;
    EXPECT_EQ(run.Err, "") << help;
  }
  const TCliRun version = RunCli({"--version"});
  EXPECT_EQ(version.Status, 0);
  EXPECT_EQ(version.Out, "kobune-cli (Tsumiki) " TSUMIKI_VERSION "\n");
  EXPECT_EQ(version.Err, "");
}

// Standard output on a device that takes nothing: no result may end as a success.
TEST_F(CliTest, OutputThatCannotBeWrittenIsNoSuccess) {
  // The program is valid and ends with status 0 when its output can be written, so the statuses
  // below come from the device alone.
  const std::string source = File("hello.cas", kHello);
  // Run: the output window refuses the line, which ends the run.
  const TCliRun run = RunCliWritingTo({"run", source}, "/dev/full");
  // Here the program's own OUT instruction fails while it runs, which has a status of its own,
  // apart from the 74 below.
  EXPECT_EQ(run.Status, 4);
  EXPECT_NE(run.Err.find("文字列の出力に失敗しました。"), std::string::npos) << run.Err;
  // Both commands print a result of their own: the listing for asm, the JSON text for run --json.
  // With --json the lines of OUT become part of that result, so it is the final write that fails
  // and not the instruction.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"asm", source},
                                               std::vector<std::string>{"run", "--json", source}}) {
    const TCliRun result = RunCliWritingTo(args, "/dev/full");
    EXPECT_EQ(result.Status, 74) << args[0];
    // Each write to /dev/full fails with ENOSPC, whose system text is the end of this message.
    EXPECT_NE(result.Err.find("cannot write to standard output: No space left on device"),
              std::string::npos)
        << result.Err;
  }
}

}  // namespace
