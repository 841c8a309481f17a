// A case's run on a machine of its own, checked against what the case expects.

#include "app/exercise_run.h"

#include <gtest/gtest.h>

#include "tests/app/case_programs.h"

namespace {

using TKind = TCaseDifference::TKind;

// Reads a line and writes it back after "Hello ".
constexpr const char* kGreet =
    "GREET START\n"
    " IN NAME,NLEN\n"
    " LD GR1,NLEN\n"
    " ADD GR1,HLEN\n"
    " ST GR1,TLEN\n"
    " OUT HELLO,TLEN\n"
    " EXIT\n"
    "HELLO DC 'Hello '\n"
    "NAME DS 80\n"
    "HLEN DC 6\n"
    "NLEN DS 1\n"
    "TLEN DS 1\n"
    " END\n";

// Runs the case at index, counted from 0, on the given source. A faulty test text throws before
// anything runs, and an index past the last case throws from at().
TCaseResult RunCase(std::string_view source, std::string_view tests, std::size_t index = 0) {
  const TExerciseFile file = ParseExerciseFile(tests);
  return RunExerciseCase(Source(source), file, file.Cases.at(index));
}

TEST(ExerciseRunTest, APassingCaseChecksOutputRegistersAndMemory) {
  // OUT HELLO prints ten characters although HELLO holds six, because NAME follows it in memory:
  // NLEN 4 plus HLEN 6 is 10, kept in GR1 and TLEN. Changing the order of the definitions in
  // kGreet would break the greeting and move NLEN from #0067.
  const TCaseResult result = RunCase(kGreet,
                                     "case taro\n< Taro\n> Taro\n> Hello Taro\n"
                                     "register GR1=10\nmemory #67=4\nmemory NLEN=4 10\n");
  EXPECT_EQ(result.Verdict, TCaseVerdict::kPassed)
      << (result.Difference ? DescribeDifference(*result.Difference) : "");
  EXPECT_EQ(result.Output, (std::vector<std::string>{"Taro", "Hello Taro"}));
  // One step for each instruction line of kGreet; IN and OUT count one each, however much they do.
  EXPECT_EQ(result.Steps, 6u);
}

// A test text and the difference it must give. Index counts output lines from 0, though the
// description counts from 1; for a memory word it is the address. Expected or Actual is empty when
// that side has nothing to show. Name becomes part of the test's name, so it must be unique and
// hold only letters and digits.
struct TDifferenceCase {
  const char* Name;
  const char* Tests;
  TKind Kind;
  int Index;
  std::optional<std::string> Expected;
  std::optional<std::string> Actual;
  const char* Description;
};

class ExerciseDifferenceTest : public testing::TestWithParam<TDifferenceCase> {};

TEST_P(ExerciseDifferenceTest, TheFirstDifferenceIsReported) {
  const TDifferenceCase& want = GetParam();
  const TCaseResult result = RunCase(kGreet, want.Tests);
  EXPECT_EQ(result.Verdict, TCaseVerdict::kFailed);
  ASSERT_TRUE(result.Difference);
  EXPECT_EQ(result.Difference->Kind, want.Kind);
  EXPECT_EQ(result.Difference->Index, want.Index);
  EXPECT_EQ(result.Difference->Expected, want.Expected);
  EXPECT_EQ(result.Difference->Actual, want.Actual);
  EXPECT_EQ(DescribeDifference(*result.Difference), want.Description);
}

// Rows without a "<" line read an empty name: the echo is an empty line, NLEN is 0, and GR1 and
// TLEN are 6. That is why GR1=7 fails with #0006; GR2=0 holds and is passed over. "#66=6 0 99"
// fits HLEN and NLEN and fails at TLEN, #0068, where 99 is shown as #0063.
INSTANTIATE_TEST_SUITE_P(
    Differences, ExerciseDifferenceTest,
    testing::Values(
        TDifferenceCase{"WrongLine", "case a\n< Jo\n> Jo\n> Hello Joe\n", TKind::kOutput, 1,
                        "Hello Joe", "Hello Jo",
                        "output line 2: expected \"Hello Joe\", got \"Hello Jo\""},
        // The echo of IN is part of the output, as in the output window.
        TDifferenceCase{"EchoForgotten", "case a\n< Jo\n> Hello Jo\n", TKind::kOutput, 0,
                        "Hello Jo", "Jo", "output line 1: expected \"Hello Jo\", got \"Jo\""},
        TDifferenceCase{"LineMissing", "case a\n< Jo\n> Jo\n> Hello Jo\n> bye\n", TKind::kOutput, 2,
                        "bye", std::nullopt, "output line 3: expected \"bye\", got no line"},
        TDifferenceCase{"LineTooMany", "case a\n< Jo\n> Jo\n", TKind::kOutput, 1, std::nullopt,
                        "Hello Jo", "output line 2: expected no line, got \"Hello Jo\""},
        // Output is compared before registers, registers before memory, each in file order.
        TDifferenceCase{"Register", "case a\n> \n> Hello \nmemory 28=99\nregister GR2=0 GR1=7\n",
                        TKind::kRegister, 1, "#0007", "#0006", "GR1: expected #0007, got #0006"},
        TDifferenceCase{"Memory", "case a\n> \n> Hello \nmemory #66=6 0 99\n", TKind::kMemory, 0x68,
                        "#0063", "#0006", "memory #0068: expected #0063, got #0006"},
        // A label's words count from its address: NLEN is #0067, TLEN #0068.
        TDifferenceCase{"MemoryAtALabel", "case a\n> \n> Hello \nmemory NLEN=0 99\n",
                        TKind::kMemory, 0x68, "#0063", "#0006",
                        "memory NLEN+1 (#0068): expected #0063, got #0006"},
        TDifferenceCase{"NoSuchLabel", "case a\n> \n> Hello \nmemory NAMES=0\n", TKind::kMemory, 0,
                        "#0000", std::nullopt, "memory NAMES: the program has no label NAMES"},
        TDifferenceCase{"ExpectedStepLimit", "case a\nstop step-limit\n> \n> Hello \n",
                        TKind::kStop, 0, "step-limit", "exit",
                        "stop: expected step-limit, got exit"}),
    [](const testing::TestParamInfo<TDifferenceCase>& info) { return info.param.Name; });

TEST(ExerciseRunTest, ARunawayProgramStopsAtTheCaseStepLimit) {
  // The jump goes to itself at address 0, so only the limit ends the run, and PC is 0 wherever it
  // is cut. The verdict is kStepLimit and not kFailed, though a difference is filled in as well.
  const TCaseResult result = RunCase("P START\nL JMP L\n END\n", "case a\nmax-steps 1000\n");
  EXPECT_EQ(result.Verdict, TCaseVerdict::kStepLimit);
  EXPECT_EQ(result.Steps, 1000u);
  ASSERT_TRUE(result.Difference);
  EXPECT_EQ(DescribeDifference(*result.Difference), "stop: expected exit, got step-limit");
  // A case that expects the limit passes.
  EXPECT_EQ(
      RunCase("P START\nL JMP L\n END\n", "case a\nmax-steps 5\nstop step-limit\nregister PC=0\n")
          .Verdict,
      TCaseVerdict::kPassed);
}

TEST(ExerciseRunTest, EndlessOutputEndsAsOutputFullBeforeTheStepLimit) {
  // The step limit is far above what filling the output takes, so the capacity is reached first.
  const TCaseResult result = RunCase("P START\nL OUT M,N\n JMP L\nM DS 255\nN DC 255\n END\n",
                                     "case a\nmax-steps 100000000\n");
  EXPECT_EQ(result.Verdict, TCaseVerdict::kOutputFull);
  // 1 MiB holds 4,096 lines of 255 characters and their line ends: the next OUT is refused.
  EXPECT_EQ(result.Output.size(), kCaseOutputCapacity / 256);
  // Each turn is an OUT and a JMP: 4,096 turns make 8,192 steps, and the refused OUT counts too,
  // giving 8,193.
  EXPECT_EQ(result.Steps, 2 * result.Output.size() + 1);
}

TEST(ExerciseRunTest, AnUndefinedOperationCodeIsItsOwnVerdict) {
  // JMP D takes two words, so D is at #0002. PC still points at the undefined word when the run
  // stops, as the second run expects with PC=2.
  const TCaseResult result = RunCase("P START\n JMP D\nD DC 0\n END\n", "case a\n");
  EXPECT_EQ(result.Verdict, TCaseVerdict::kBadOpcode);
  EXPECT_NE(result.Message.find("#0002"), std::string::npos) << result.Message;
  EXPECT_EQ(RunCase("P START\n JMP D\nD DC 0\n END\n", "case a\nstop bad-opcode\nregister PC=2\n")
                .Verdict,
            TCaseVerdict::kPassed);
}

TEST(ExerciseRunTest, AnAssemblyErrorRunsNothing) {
  const TCaseResult result = RunCase("P START\n LD GR1,X\n EXIT\n END\n", "case a\n");
  EXPECT_EQ(result.Verdict, TCaseVerdict::kAssemblyError);
  // Counted from 0, unlike the lines of a test file: the LD is the second source line.
  EXPECT_EQ(result.AsmError.Line, 1);
  EXPECT_NE(result.AsmError.Code, 0);
}

TEST(ExerciseRunTest, InputRunsOutAsEmptyLines) {
  const TCaseResult result = RunCase(kGreet, "case a\n> \n> Hello \n");
  EXPECT_EQ(result.Verdict, TCaseVerdict::kPassed);
}

// The extended machine, driven by the requests and port inputs of a case.
TEST(ExerciseRunTest, RequestsAndPortInputsDriveTheExtendedMachine) {
  // The requests of both lines add up to three interrupts, which raise COUNT to 3 and let the
  // program exit. Without requests COUNT stays 0 and the loop at WAIT runs until max-steps, which
  // holds for both cases.
  const char* kTests =
      "machine extended\nmax-steps 10000\n"
      "case three\nrequest 3@10 3@40\nrequest 3@70\n> tick 1\n> tick 2\n> tick 3\n"
      "case none\nstop step-limit\n";
  EXPECT_EQ(RunCase(kTickProgram, kTests, 0).Verdict, TCaseVerdict::kPassed);
  EXPECT_EQ(RunCase(kTickProgram, kTests, 1).Verdict, TCaseVerdict::kPassed);

  // INPUT leaves the word in GR0, so 0005 becomes 6 after the ADD. The run without port inputs
  // ends with 1, because the latch holds 0.
  constexpr const char* kPort =
      "PORT START\n INPUT 200\n ADD GR0,ONE\n OUTPUT 201\n EXIT\nONE DC 1\n END\n";
  EXPECT_EQ(RunCase(kPort, "machine extended\ncase a\nport-input 0005:0\nregister GR0=6\n").Verdict,
            TCaseVerdict::kPassed);
  // Without port inputs INPUT returns the latch unchanged.
  EXPECT_EQ(RunCase(kPort, "machine extended\ncase a\nregister GR0=1\n").Verdict,
            TCaseVerdict::kPassed);
}

}  // namespace
