// --request: interrupt requests between two instructions; --port-input: the port panel's bits.

#include <string>
#include <vector>

#include "cli_fixture.h"

namespace {

// Steps 1 to 3 unmask every line and enable interrupts; then the NOP at 0x1006 waits. A line
// handler of the system area (five instructions, the fourth an OUT) returns to the NOP with
// interrupts disabled, so later requests stay pending.
constexpr const char* kWaitForInterrupts =
    "P START\n LD GR1,ZERO\n STM GR1\n EI\nW NOP\nZERO DC 0\n END\n";

struct TRequestCase {
  std::string Name;
  std::string Source;
  std::vector<std::string> Args;
  std::string Stop;
  std::vector<std::string> Output;
  std::vector<std::int64_t> Request;
  std::int64_t Pc;
};

class InterruptRequest : public CliTest, public testing::WithParamInterface<TRequestCase> {};

TEST_P(InterruptRequest, ActsBetweenTwoInstructions) {
  const TRequestCase& c = GetParam();
  std::vector<std::string> args = {"run", "--json", "--max-steps", "12", File("p.cas", c.Source)};
  args.insert(args.end(), c.Args.begin(), c.Args.end());
  const TJsonValue json = JsonOf(RunCli(args));
  EXPECT_EQ(json["stop"].String, c.Stop);
  EXPECT_EQ(json["output"].Strings(), c.Output);
  EXPECT_EQ(json["request"].Numbers(), c.Request);
  EXPECT_EQ(json["registers"]["PC"].Number, c.Pc);
}

std::string RequestCaseName(const testing::TestParamInfo<TRequestCase>& info) {
  return info.param.Name;
}

const std::vector<std::int64_t> kNone = {0, 0, 0, 0, 0, 0, 0, 0};

INSTANTIATE_TEST_SUITE_P(
    Table, InterruptRequest,
    testing::Values(
        TRequestCase{"AcceptedAtOnceWhenEnabled",
                     kWaitForInterrupts,
                     {"--extended", "--request", "5@3"},
                     "step-limit",
                     {"5番の割込みです"},
                     kNone,
                     0x1006},
        // Before the first instruction interrupts are disabled: EI takes the pending request.
        TRequestCase{"PendingUntilEi",
                     kWaitForInterrupts,
                     {"--extended", "--request", "5@0"},
                     "step-limit",
                     {"5番の割込みです"},
                     kNone,
                     0x1006},
        // After 11 steps the handler has executed one instruction (LEA at 0x30) by the limit.
        TRequestCase{"TakenAfterExactlyNInstructions",
                     kWaitForInterrupts,
                     {"--extended", "--request", "5@11"},
                     "step-limit",
                     {},
                     kNone,
                     0x32},
        // Requests of one count in command-line order: the first is accepted, which disables
        // interrupts, and the second stays pending.
        TRequestCase{"SameCountInCommandLineOrder",
                     kWaitForInterrupts,
                     {"--extended", "--request", "6@3", "--request", "2@3"},
                     "step-limit",
                     {"6番の割込みです"},
                     {0, 0, 1, 0, 0, 0, 0, 0},
                     0x1006},
        TRequestCase{"SameCountOtherOrder",
                     kWaitForInterrupts,
                     {"--extended", "--request", "2@3", "--request", "6@3"},
                     "step-limit",
                     {"2番の割込みです"},
                     {0, 0, 0, 0, 0, 0, 1, 0},
                     0x1006},
        TRequestCase{"NoneOnceTheStepLimitStoppedTheRun",
                     kWaitForInterrupts,
                     {"--extended", "--request", "5@12", "--request", "4@99"},
                     "step-limit",
                     {},
                     kNone,
                     0x1006},
        TRequestCase{"NoneAfterExit",
                     "P START\n EXIT\n END\n",
                     {"--extended", "--request", "0@1"},
                     "exit",
                     {},
                     kNone,
                     0x1000},
        // Standard mode has no EI: the request is raised and stays pending.
        TRequestCase{"RaisedInStandardModeToo",
                     "P START\nL JMP L\n END\n",
                     {"--request", "3@1"},
                     "step-limit",
                     {},
                     {0, 0, 0, 1, 0, 0, 0, 0},
                     0}),
    RequestCaseName);

// INPUT twice, the first value kept at V1 (address 0x1008).
constexpr const char* kTwoInputs =
    "P START\n INPUT 200\n ST GR0,V1\n INPUT 201\n EXIT\nV1 DS 1\n END\n";

struct TPortCase {
  std::string Name;
  std::vector<std::string> PortInputs;
  std::int64_t First;
  std::int64_t Gr0;
  std::string Bits;
  std::vector<std::string> Output;
  std::int64_t Steps;
};

class PortInput : public CliTest, public testing::WithParamInterface<TPortCase> {};

TEST_P(PortInput, AnswersOneInputEach) {
  const TPortCase& c = GetParam();
  std::vector<std::string> args = {"run",    "--extended",    "--json",
                                   "--dump", "0x1008:0x1008", File("p.cas", kTwoInputs)};
  for (const std::string& bits : c.PortInputs) {
    args.push_back("--port-input");
    args.push_back(bits);
  }
  const TJsonValue json = JsonOf(RunCli(args));
  EXPECT_EQ(json["stop"].String, "exit");
  EXPECT_EQ(json["memory"]["words"].Numbers(), std::vector<std::int64_t>{c.First});
  EXPECT_EQ(json["registers"]["GR0"].Number, c.Gr0);
  EXPECT_EQ(json["port"]["number"].Number, 201);
  EXPECT_EQ(json["port"]["bits"].String, c.Bits);
  EXPECT_EQ(json["output"].Strings(), c.Output);
  EXPECT_EQ(json["steps"].Number, c.Steps);
}

std::string PortCaseName(const testing::TestParamInfo<TPortCase>& info) {
  return info.param.Name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, PortInput,
    testing::Values(
        TPortCase{"TwoValues", {"0003:0", "8000:1"}, 3, 0x8000, "1000000000000000:1", {}, 4},
        // The list used up, INPUT returns the latch as it is.
        TPortCase{"LatchUnchangedWhenUsedUp", {"0003:0"}, 3, 3, "0000000000000011:0", {}, 4},
        TPortCase{"NoneGiven", {}, 0, 0, "0000000000000000:0", {}, 4},
        // Odd parity traps to the system area's handler after each INPUT.
        TPortCase{"ParityErrorTraps",
                  {"0001:0"},
                  1,
                  1,
                  "0000000000000001:0",
                  {"内部エラーが発生しました", "内部エラーが発生しました"},
                  8}),
    PortCaseName);

}  // namespace
