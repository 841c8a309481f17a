// run --watch and --watch-read stop right after the instruction that wrote or read a watched
// word (stop "watch", exit status 5); --trace writes one line per instruction.

#include <string>
#include <tuple>
#include <vector>

#include "cli_fixture.h"

namespace {

// Addresses: 0 LD, 2 ST, 4 LEA, 6 PUSH, 8 POP, 10 LEA, 12 CALL, 14 IN, 18 EXIT, 20 RET,
// 22 A, 23 C, 24 LEN, 25 BUF.
constexpr const char* kProgram =
    "P START\n"
    " LD GR1,A\n"
    " ST GR1,C\n"
    " LEA GR4,4000\n"
    " PUSH 0,GR1\n"
    " POP GR2\n"
    " LEA GR4,0\n"
    " CALL SUB\n"
    " IN BUF,LEN\n"
    " EXIT\n"
    "SUB RET\n"
    "A DC 5\n"
    "C DS 1\n"
    "LEN DS 1\n"
    "BUF DS 80\n"
    " END\n";

struct TWatchCase {
  std::string name;
  std::vector<std::string> options;
  // Counted in order of execution: CALL is the 7th instruction, RET the 8th and IN the 9th,
  // although RET stands last in memory.
  int steps;  // the watched instruction included
  int pc;     // at the next instruction
  std::string access;
  // For a read, the old and new values are the same. The last field is the address of the
  // instruction that touched the word, not the PC after it.
  int address, oldValue, newValue, instruction;
};

// GoogleTest finds this by the type's namespace and prints the case's name instead of its raw
// bytes.
void PrintTo(const TWatchCase& c, std::ostream* os) { *os << c.name; }

class WatchStop : public FolderTest, public testing::WithParamInterface<TWatchCase> {};

TEST_P(WatchStop, StopsRightAfterTheInstruction) {
  const TWatchCase& c = GetParam();
  std::vector<std::string> args = {"run", "--json"};
  args.insert(args.end(), c.options.begin(), c.options.end());
  args.push_back(File("watch.cas", kProgram));
  // The input line is used only by the case that gets as far as IN; the others stop before it.
  const TCliRun run = RunCli(args, "HI\n");
  EXPECT_EQ(run.Status, 5) << run.Err;
  const TJsonValue json = JsonOf(run);
  EXPECT_FALSE(json["ok"].Bool);
  EXPECT_EQ(json["stop"].String, "watch");
  EXPECT_EQ(json["steps"].Number, c.steps);
  EXPECT_EQ(json["registers"]["PC"].Number, c.pc);
  const TJsonValue& watch = json["watch"];
  EXPECT_EQ(watch["access"].String, c.access);
  EXPECT_EQ(watch["address"].Number, c.address);
  EXPECT_EQ(watch["old"].Number, c.oldValue);
  EXPECT_EQ(watch["new"].Number, c.newValue);
  EXPECT_EQ(watch["pc"].Number, c.instruction);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WatchStop,
    testing::Values(TWatchCase{"ST", {"--watch", "23"}, 2, 4, "write", 23, 0, 5, 2},
                    TWatchCase{"PUSH", {"--watch", "0xF9F"}, 4, 8, "write", 3999, 0, 5, 6},
                    TWatchCase{"CALL", {"--watch", "#FFFF"}, 7, 20, "write", 0xFFFF, 0, 14, 12},
                    TWatchCase{"IN", {"--watch", "25:104"}, 9, 18, "write", 25, 0, 'H', 14},
                    TWatchCase{"LD", {"--watch-read", "22"}, 1, 2, "read", 22, 5, 5, 0},
                    // Labels of the program, as the watchpoint dialog reads them.
                    TWatchCase{"Label_range", {"--watch", "LEN:BUF"}, 9, 18, "write", 24, 0, 2, 14},
                    TWatchCase{"Read_label", {"--watch-read", "A"}, 1, 2, "read", 22, 5, 5, 0},
                    TWatchCase{"POP", {"--watch-read", "3999"}, 5, 10, "read", 3999, 5, 5, 8},
                    // The first of two ranges that is touched stops the run.
                    TWatchCase{"Second_range",
                               {"--watch", "100:200", "--watch", "65535"},
                               7, 20, "write", 0xFFFF, 0, 14, 12}),
    [](const auto& info) { return info.param.name; });

// Address 100 lies inside BUF (25 to 104), but the program does not read it. The output is the
// echo made by IN, as there is no OUT.
TEST_F(CliTest, AWatchThatNothingTouchesLetsTheProgramEnd) {
  const TCliRun run = RunCli({"run", "--watch", "30000:30010", "--watch-read", "100",
                              File("watch.cas", kProgram)},
                             "HI\n");
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Out, "HI\n");
}

TEST_F(CliTest, AWatchStopIsReportedOnStandardError) {
  // No input is given: the run stops at the second instruction, before IN. Address 23 is shown as
  // #0017.
  const TCliRun run = RunCli({"run", "--watch", "23", File("watch.cas", kProgram)});
  EXPECT_EQ(run.Status, 5);
  EXPECT_EQ(run.Err, "#0017番地の書き込みで停止しました (#0000 → #0005)\n");
}

TEST_F(CliTest, TraceWritesOneLinePerInstruction) {
  const TCliRun run = RunCli({"run", "--trace", File("watch.cas", kProgram)}, "HI\n");
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Out, "HI\n");
  // A line gives the address, the code words, the name, then changed registers and written words.
  // The order is that of execution, so 0014 comes before 000E. FR appears at the LEA that loads 0
  // and not again until EXIT changes it. IN takes four words, with the addresses of BUF and LEN,
  // and writes the length 2 and the two characters.
  EXPECT_EQ(run.Err,
            "0000: 1010 0016 LD GR1=0005 PC=0002\n"
            "0002: 1110 0017 ST PC=0004 [0017]=0005\n"
            "0004: 1240 0FA0 LEA GR4=0FA0 PC=0006\n"
            "0006: 7001 0000 PUSH GR4=0F9F PC=0008 [0F9F]=0005\n"
            "0008: 7120 0000 POP GR2=0005 GR4=0FA0 PC=000A\n"
            "000A: 1240 0000 LEA GR4=0000 PC=000C FR=0001\n"
            "000C: 8000 0014 CALL GR4=FFFF PC=0014 [FFFF]=000E\n"
            "0014: 8100 0000 RET GR4=0000 PC=000E\n"
            "000E: 9000 0019 9000 0018 IN PC=0012 [0018]=0002 [0019]=0048 [001A]=0049\n"
            "0012: 9200 0000 EXIT FR=0008\n");
}

// A section's label stands for the section's first word.
TEST_F(CliTest, ASectionLabelWatchesTheSectionsFirstWord) {
  const TCliRun run = RunCli({"run", "--extended", "--json", "--watch-read", "X",
                              File("sect.cas",
                                   "P START\n LD GR1,D\n EXIT\nX SECT DATA\nD DC 7\n"
                                   " SECT CODE\n NOP\n END\n")});
  EXPECT_EQ(run.Status, 5) << run.Err;
  const TJsonValue json = JsonOf(run);
  EXPECT_EQ(json["watch"]["address"].Number, 0x1006);  // after LD, EXIT and NOP
  EXPECT_EQ(json["watch"]["old"].Number, 7);
}

// Numbers are checked like the other addresses, labels and ranges once the program is
// assembled; a range that runs backwards would watch nearly all of memory.
TEST_F(CliTest, AWatchThatCannotBeReadIsABadCommandLine) {
  for (const auto& [option, value, message] :
       std::vector<std::tuple<std::string, std::string, std::string>>{
           {"--watch", "1:70000", "--watch: '70000' is out of range"},
           {"--watch", "1:", "--watch: '' is not an address"},
           {"--watch-read", "NOSUCH",
            "kobune-cli: --watch-read: 'NOSUCH' is neither an address nor a label of the program\n"},
           {"--watch", "0x57:0x53",
            "--watch: '0x57:0x53' runs backwards: #0057 comes after #0053"},
           {"--watch-read", "BUF:A",
            "kobune-cli: --watch-read: 'BUF:A' runs backwards: #0019 comes after #0016 (write "
            "the lower address first)\n"}}) {
    const TCliRun run =
        RunCli({"run", "--json", option, value, File("watch.cas", kProgram)}, "HI\n");
    EXPECT_EQ(run.Status, 64) << value;
    EXPECT_EQ(run.Out, "") << value;
    EXPECT_NE(run.Err.find(message), std::string::npos) << run.Err;
  }
}

}  // namespace
