// The example programs do what examples/README.md says they do.

#include <string>
#include <vector>

#include "cli_fixture.h"

namespace {

// One documented run of an example. Out is compared whole, line ends included, while standard
// error is only printed as a hint when the status differs.
struct TExampleCase {
  std::string Name;
  std::vector<std::string> Args;  // the example's file name last
  std::string Input;
  int Status;
  std::string Out;
};

class Example : public testing::TestWithParam<TExampleCase> {};

TEST_P(Example, RunsAsDocumented) {
  std::vector<std::string> args = GetParam().Args;
  // The table holds bare file names, so the last argument is turned into a path under
  // EXAMPLES_DIR. GetParam() is const, hence the copy. Args must not be empty, because back() on
  // an empty vector is undefined.
  args.back() = std::string(EXAMPLES_DIR) + "/" + args.back();
  const TCliRun run = RunCli(args, GetParam().Input);
  EXPECT_EQ(run.Status, GetParam().Status) << run.Err;
  EXPECT_EQ(run.Out, GetParam().Out);
}

std::string ExampleName(const testing::TestParamInfo<TExampleCase>& info) {
  return info.param.Name;
}

// PortParityError feeds 0005, which has two one bits; the parity bit 1 makes three, an odd count,
// so the error text appears although the status stays 0.
INSTANTIATE_TEST_SUITE_P(
    Readme, Example,
    testing::Values(
        TExampleCase{"Hello", {"run", "hello.cas"}, "", 0, "Hello world\n"},
        TExampleCase{"Greet", {"run", "greet.cas"}, "Taro\n", 0, "Taro\nHello Taro\n"},
        TExampleCase{"Count", {"run", "count.cas"}, "", 0, "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n"},
        TExampleCase{"Tick",
                     {"run", "--extended", "--request", "3@10", "--request", "3@40", "--request",
                      "3@70", "tick.cas"},
                     "",
                     0,
                     "tick 1\ntick 2\ntick 3\n"},
        TExampleCase{"TickWithoutRequests",
                     {"run", "--extended", "--max-steps", "1000", "tick.cas"},
                     "",
                     3,
                     ""},
        TExampleCase{"PortParityError",
                     {"run", "--extended", "--port-input", "0005:1", "port.cas"},
                     "",
                     0,
                     "内部エラーが発生しました\n"},
        TExampleCase{
            "Upper", {"run", "upper.cas"}, "Hello, casl\n", 0, "Hello, casl\nHELLO, CASL\n"}),
    ExampleName);

// 0005 with parity 0 has an even number of one bits, so no parity error arises: the program sends
// 5 + 1 = 6, binary 110, to port 201.
TEST(Example, PortWritesTheValuePlusOne) {
  const TCliRun run = RunCli({"run", "--extended", "--json", "--port-input", "0005:0",
                              std::string(EXAMPLES_DIR) + "/port.cas"});
  const TJsonValue json = JsonOf(run);
  EXPECT_EQ(json["port"]["number"].Number, 201);
  EXPECT_EQ(json["port"]["bits"].String, "0000000000000110:0");
}

TEST(Example, UpperPassesTheCasesOfItsTestFile) {
  const TCliRun run = RunCli({"test", std::string(EXAMPLES_DIR) + "/upper.cas"});
  EXPECT_EQ(run.Status, 0) << run.Out << run.Err;
  // The leading line break anchors the summary to the start of a line; without it "14 cases" would
  // match too.
  EXPECT_TRUE(run.Out.ends_with("\n4 cases in 1 source: 4 passed, 0 did not pass\n")) << run.Out;
}

}  // namespace
