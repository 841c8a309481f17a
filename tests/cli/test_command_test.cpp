// kobune-cli test: a folder of submissions graded against one test file, the per-source test
// files, the JUnit report and the exit statuses.

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "cli_fixture.h"
#include "tests/app/temp_folder.h"

namespace {

// The exercise: read a line, write it back after "Hello ".
constexpr const char* kRight =
    "GREET START\n IN NAME,NLEN\n LD GR1,NLEN\n ADD GR1,HLEN\n ST GR1,TLEN\n"
    " OUT HELLO,TLEN\n EXIT\nHELLO DC 'Hello '\nNAME DS 80\nHLEN DC 6\nNLEN DS 1\nTLEN DS 1\n"
    " END\n";
// Forgets the space after the greeting.
constexpr const char* kWrong =
    "GREET START\n IN NAME,NLEN\n LD GR1,NLEN\n ADD GR1,HLEN\n ST GR1,TLEN\n"
    " OUT HELLO,TLEN\n EXIT\nHELLO DC 'Hello'\nNAME DS 80\nHLEN DC 5\nNLEN DS 1\nTLEN DS 1\n"
    " END\n";
// The jump leads to itself, so only the step limit ends the run. Nothing is written before that,
// so its output in the reports is empty.
constexpr const char* kEndless = "GREET START\nL JMP L\n END\n";
constexpr const char* kUnassembled = "GREET START\n IN NAME,NLEN\n EXIT\n END\n";

constexpr const char* kGreetTests =
    "# The greeting exercise.\n"
    "max-steps 10000\n"
    "case taro\n< Taro\n> Taro\n> Hello Taro\n"
    "case empty\n>\n> Hello \n";

class TestCommandTest : public CliTest {
 protected:
  // The four submissions in a folder of their own, and the shared test file beside it.
  std::string Submissions() {
    const std::filesystem::path folder = std::filesystem::path(Folder()) / "subs";
    std::filesystem::create_directory(folder);
    File("subs/a_right.cas", kRight);
    // The extension in capitals must count as a source too: the tests expect b_wrong.CAS among the
    // four.
    File("subs/b_wrong.CAS", kWrong);
    File("subs/c_endless.cas", kEndless);
    File("subs/d_unassembled.cas", kUnassembled);
    // Must be passed over: the summary counts 4 sources and no line names this file.
    File("subs/notes.txt", "not a source");
    tests_ = File("greet.tests", kGreetTests);
    return folder.string();
  }
  // Path of greet.tests. It is empty until Submissions() has run, so a test calls that before it
  // puts tests_ among its arguments.
  std::string tests_;
};

// Four sources with two cases each make 8. The two of a_right pass; the two failures, two step
// limits and two cases that could not be assembled make the 6 others. A source that does not
// assemble gets a single line, yet both its cases are counted.
TEST_F(TestCommandTest, AFolderIsGradedWithOneLinePerCaseAndASummary) {
  const std::string subs = Submissions();
  // Three jobs share four sources, and the lines must still come in the order of the file names,
  // whichever job ends first.
  const TCliRun run = RunCli({"test", "--tests", tests_, "--jobs", "3", subs});
  EXPECT_EQ(run.Status, 1) << run.Err;
  // A failed submission is a result, not an error of the command: it shows in the status and on
  // standard output only.
  EXPECT_EQ(run.Err, "");
  const std::string s = subs + "/";
  EXPECT_EQ(
      run.Out,
      s + "a_right.cas: taro: passed\n" + s + "a_right.cas: empty: passed\n" + s +
          "b_wrong.CAS: taro: failed: output line 2: expected \"Hello Taro\", got \"HelloTaro\"\n" +
          s + "b_wrong.CAS: empty: failed: output line 2: expected \"Hello \", got \"Hello\"\n" +
          s +
          "c_endless.cas: taro: step-limit: stopped at the step limit after 10000 instructions\n" +
          s +
          "c_endless.cas: empty: step-limit: stopped at the step limit after 10000 instructions\n" +
          s +
          "d_unassembled.cas:2:5: error 64: ラベルが見つかりません\n"
          "8 cases in 4 sources: 2 passed, 6 did not pass\n");
}

// The report as CI servers read it: Jenkins takes the testsuite attributes, GitLab shows a
// failure's text. The run's times, its start and the machine's name are checked for their form
// and then stand as T, S and H in the text compared.
TEST_F(TestCommandTest, TheJunitReportHasASuitePerSubmission) {
  const std::string subs = Submissions();
  const std::string junit = (std::filesystem::path(Folder()) / "report.xml").string();
  const TCliRun run = RunCli({"test", "--json", "--junit", junit, "--tests", tests_, subs});
  EXPECT_EQ(run.Status, 1) << run.Err;
  const std::string s = subs + "/";
  const std::string unassembled = s + "d_unassembled.cas:2:5: error 64: ラベルが見つかりません";
  std::string report = TTempFolder::Read(junit);
  std::array<char, 256> host{};
  ASSERT_EQ(::gethostname(host.data(), host.size() - 1), 0);
  EXPECT_NE(report.find(" hostname=\"" + std::string(host.data()) + "\""), std::string::npos);
  for (const auto& [pattern, placeholder] :
       {std::pair{" time=\"[0-9]+\\.[0-9]{3}\"", " time=\"T\""},
        std::pair{" timestamp=\"[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}\"",
                  " timestamp=\"S\""},
        std::pair{" hostname=\"[^\"]*\"", " hostname=\"H\""}})
    report = std::regex_replace(report, std::regex(pattern), placeholder);
  const std::string suite = "\" skipped=\"0\" time=\"T\" timestamp=\"S\" hostname=\"H\">\n";
  EXPECT_EQ(report,
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<testsuites name=\"kobune-cli test\" tests=\"8\" failures=\"4\" errors=\"2\" "
            "time=\"T\">\n"
            "  <testsuite name=\"" +
                s + "a_right.cas\" tests=\"2\" failures=\"0\" errors=\"0" + suite +
                "    <testcase classname=\"a_right\" name=\"taro\" time=\"T\">\n"
                "      <system-out>Taro\nHello Taro\n</system-out>\n"
                "    </testcase>\n"
                "    <testcase classname=\"a_right\" name=\"empty\" time=\"T\">\n"
                "      <system-out>\nHello \n</system-out>\n"
                "    </testcase>\n"
                "  </testsuite>\n"
                "  <testsuite name=\"" +
                s + "b_wrong.CAS\" tests=\"2\" failures=\"2\" errors=\"0" + suite +
                "    <testcase classname=\"b_wrong\" name=\"taro\" time=\"T\">\n"
                "      <failure type=\"failed\" message=\"output line 2: expected &quot;Hello "
                "Taro&quot;, got &quot;HelloTaro&quot;\">output line 2: expected &quot;Hello "
                "Taro&quot;, got &quot;HelloTaro&quot;</failure>\n"
                "      <system-out>Taro\nHelloTaro\n</system-out>\n"
                "    </testcase>\n"
                "    <testcase classname=\"b_wrong\" name=\"empty\" time=\"T\">\n"
                "      <failure type=\"failed\" message=\"output line 2: expected &quot;Hello "
                "&quot;, got &quot;Hello&quot;\">output line 2: expected &quot;Hello "
                "&quot;, got &quot;Hello&quot;</failure>\n"
                "      <system-out>\nHello\n</system-out>\n"
                "    </testcase>\n"
                "  </testsuite>\n"
                "  <testsuite name=\"" +
                s + "c_endless.cas\" tests=\"2\" failures=\"2\" errors=\"0" + suite +
                "    <testcase classname=\"c_endless\" name=\"taro\" time=\"T\">\n"
                "      <failure type=\"step-limit\" message=\"stopped at the step limit after "
                "10000 instructions\">stopped at the step limit after 10000 "
                "instructions</failure>\n"
                "    </testcase>\n"
                "    <testcase classname=\"c_endless\" name=\"empty\" time=\"T\">\n"
                "      <failure type=\"step-limit\" message=\"stopped at the step limit after "
                "10000 instructions\">stopped at the step limit after 10000 "
                "instructions</failure>\n"
                "    </testcase>\n"
                "  </testsuite>\n"
                "  <testsuite name=\"" +
                s + "d_unassembled.cas\" tests=\"2\" failures=\"0\" errors=\"2" + suite +
                "    <testcase classname=\"d_unassembled\" name=\"taro\" time=\"T\">\n"
                "      <error type=\"assembly-error\" message=\"" +
                unassembled + "\">" + unassembled +
                "</error>\n"
                "    </testcase>\n"
                "    <testcase classname=\"d_unassembled\" name=\"empty\" time=\"T\">\n"
                "      <error type=\"assembly-error\" message=\"" +
                unassembled + "\">" + unassembled +
                "</error>\n"
                "    </testcase>\n"
                "  </testsuite>\n"
                "</testsuites>\n");
  // Valid under the JUnit schema that Jenkins reads reports with; so is the report of a source
  // whose test file is missing.
  const std::string lonely = File("lonely.cas", kRight);
  const std::string lonelyJunit = Folder() + "/lonely-report.xml";
  RunCli({"test", "--junit", lonelyJunit, lonely});
  for (const std::string& file : {junit, lonelyJunit}) {
    const std::string command = "xmllint --noout --schema '" JUNIT_SCHEMA "' '" + file + "' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << file << ": " << TTempFolder::Read(file);
  }

  const TJsonValue json = JsonOf(run);
  EXPECT_FALSE(json["ok"].Bool);
  EXPECT_EQ(json["summary"]["cases"].Number, 8);
  EXPECT_EQ(json["summary"]["passed"].Number, 2);
  const TJsonValue& wrong = json["sources"][1];
  EXPECT_EQ(wrong["file"].String, s + "b_wrong.CAS");
  EXPECT_EQ(wrong["cases"][0]["verdict"].String, "failed");
  EXPECT_EQ(wrong["cases"][0]["difference"]["kind"].String, "output");
  EXPECT_EQ(wrong["cases"][0]["difference"]["index"].Number, 1);
  EXPECT_EQ(wrong["cases"][0]["difference"]["expected"].String, "Hello Taro");
  EXPECT_EQ(wrong["cases"][0]["difference"]["actual"].String, "HelloTaro");
  EXPECT_EQ(wrong["cases"][0]["output"].Strings(), (std::vector<std::string>{"Taro", "HelloTaro"}));
  const TJsonValue& unassembledJson = json["sources"][3];
  EXPECT_EQ(unassembledJson["problem"].String, "assembly");
  EXPECT_EQ(unassembledJson["error"]["code"].Number, 64);
  EXPECT_EQ(unassembledJson["cases"][1]["verdict"].String, "assembly-error");
}

TEST_F(TestCommandTest, EachSourceUsesTheTestFileBesideIt) {
  const std::string right = File("right.cas", kRight);
  File("right.tests", kGreetTests);
  const std::string lonely = File("lonely.cas", kRight);
  const std::string faulty = File("faulty.cas", kRight);
  File("faulty.tests", "case a\n< x\nregister GR9=1\n");

  EXPECT_EQ(RunCli({"test", right}).Status, 0);
  const TCliRun run = RunCli({"test", right, lonely, faulty});
  EXPECT_EQ(run.Status, 1);
  const std::string f = Folder() + "/";
  EXPECT_EQ(run.Out,
            f + "right.cas: taro: passed\n" + f + "right.cas: empty: passed\n" + f +
                "lonely.tests: no such file\n" + f +
                "faulty.tests:3:10: error: 'GR9' is not a register (GR0 to GR4, PC or FR)\n"
                "2 cases in 3 sources: 2 passed, 0 did not pass; 2 sources could not be "
                "tested\n");
  const std::string junit = f + "lonely.xml";
  RunCli({"test", "--junit", junit, lonely});
  EXPECT_NE(TTempFolder::Read(junit).find(
                "<testcase classname=\"lonely\" name=\"tests\" time=\"0.000\">\n"
                "      <error type=\"tests\" message=\"" +
                f + "lonely.tests: no such file\">"),
            std::string::npos);
}

// As the output files of other tools: a new report gets the permissions the umask leaves (and
// the folders it needs), a replaced one keeps its permissions, a pipe (standard output here) is
// written in place, and so is a file that standard output goes to.
TEST_F(TestCommandTest, TheJunitReportIsWrittenAsUnixToolsWriteTheirFiles) {
  const std::string source = File("p.cas", kRight);
  const std::string tests = File("greet.tests", kGreetTests);
  const std::string report = Folder() + "/new/report.xml";
  const mode_t umask = ::umask(027);
  const TCliRun fresh = RunCli({"test", "--junit", report, "--tests", tests, source});
  ::umask(umask);
  EXPECT_EQ(fresh.Status, 0) << fresh.Err;
  namespace fs = std::filesystem;
  using fs::perms;
  EXPECT_EQ(fs::status(report).permissions(),
            perms::owner_read | perms::owner_write | perms::group_read);
  fs::permissions(report, perms::owner_all);
  EXPECT_EQ(RunCli({"test", "--junit", report, "--tests", tests, source}).Status, 0);
  EXPECT_EQ(fs::status(report).permissions(), perms::owner_all);

  const TCliRun piped = RunCli({"test", "--junit", "/dev/stdout", "--tests", tests, source});
  EXPECT_EQ(piped.Status, 0) << piped.Err;
  EXPECT_TRUE(piped.Out.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<testsuites"))
      << piped.Out;
  EXPECT_NE(piped.Out.find("</testsuites>\n" + source + ": taro: passed\n"), std::string::npos)
      << piped.Out;
  // Standard output in a file: the report goes into it where it stands, the text report after.
  const std::string output = File("output.txt", "");
  const TCliRun inFile =
      RunCliWritingTo({"test", "--junit", "/dev/stdout", "--tests", tests, source}, output);
  EXPECT_EQ(inFile.Status, 0) << inFile.Err;
  const std::string written = TTempFolder::Read(output);
  EXPECT_TRUE(written.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<testsuites"))
      << written;
  EXPECT_NE(written.find("</testsuites>\n" + source + ": taro: passed\n"), std::string::npos)
      << written;
}

// Under a memory limit far too small for a thread per case (and smaller than the whole pool):
// --jobs far beyond the cases runs the batch to its end on the threads the system allows. (The
// sanitizers' shadow memory does not fit such a limit.)
TEST_F(TestCommandTest, ManyJobsRunOnABoundedPoolWithinAMemoryLimit) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer needs more address space than the limit";
#endif
  const std::string source = File("p.cas", "P START\n EXIT\n END\n");
  std::string cases;
  for (int k = 0; k < 2000; ++k) cases += "case c" + std::to_string(k) + "\n";
  const std::string tests = File("many.tests", cases);
  const TCliRun run =
      RunCliLimited({"test", "--jobs", "100000", "--tests", tests, source}, {1ul << 30, 120});
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Err, "");
  EXPECT_TRUE(run.Out.ends_with("2000 cases in 1 source: 2000 passed, 0 did not pass\n"))
      << run.Out.substr(run.Out.size() > 200 ? run.Out.size() - 200 : 0);
}

// A test file is read no further than 16 MiB and a byte: /dev/zero is refused at once, within a
// memory limit that reading it whole would break.
TEST_F(TestCommandTest, ATestFileLargerThan16MiBIsRefused) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer needs more address space than the limit";
#endif
  const std::string source = File("p.cas", kRight);
  const TCliRun shared = RunCliLimited({"test", "--tests", "/dev/zero", source}, {1ul << 30, 60});
  EXPECT_EQ(shared.Status, 66);
  EXPECT_EQ(shared.Err,
            "kobune-cli: /dev/zero: larger than 16 MiB, the most a test file may hold\n");

  const std::filesystem::path beside = std::filesystem::path(Folder()) / "p.tests";
  File("p.tests", kGreetTests);
  std::filesystem::resize_file(beside, (16u << 20) + 1);  // NUL bytes after the cases
  const TCliRun own = RunCli({"test", source});
  EXPECT_EQ(own.Status, 1);
  EXPECT_EQ(own.Out, beside.string() +
                         ": larger than 16 MiB, the most a test file may hold\n"
                         "0 cases in 1 source: 0 passed, 0 did not pass; 1 source could not be "
                         "tested\n");
}

// A NUL byte or another control byte of a case's name or text is shown escaped: it neither cuts
// the report short nor reaches the terminal. A file saved as UTF-16 is named so.
TEST_F(TestCommandTest, ControlBytesAreShownEscapedAndUtf16IsNamed) {
  using namespace std::string_literals;
  const std::string source = File("p.cas", kRight);
  const std::string tests = File(
      "nul.tests", "case a\0b\n< Taro\n> Ta\0ro\ncase c\x1b[2Jd\n< Jiro\n> Jiro\n> Hello Jiro\n"s);
  const TCliRun run = RunCli({"test", "--tests", tests, source});
  EXPECT_EQ(run.Status, 1) << run.Err;
  EXPECT_EQ(run.Out,
            source + ": a\\x00b: failed: output line 1: expected \"Ta\\x00ro\", got \"Taro\"\n" +
                source + ": c\\x1B[2Jd: passed\n" +
                "2 cases in 1 source: 1 passed, 1 did not pass\n");

  const std::string faulty = File("faulty.tests", "case a\n  ou\0tput 5\n"s);
  const TCliRun fault = RunCli({"test", "--tests", faulty, source});
  EXPECT_EQ(fault.Status, 65);
  EXPECT_NE(fault.Err.find(faulty + ":2:3: error: unknown line 'ou\\x00tput'"), std::string::npos)
      << fault.Err;

  std::string utf16 = "\xFF\xFE";
  for (const char c : std::string(kGreetTests)) utf16 += std::string{c, '\0'};
  const std::string wide = File("wide.tests", utf16);
  const TCliRun garbled = RunCli({"test", "--tests", wide, source});
  EXPECT_EQ(garbled.Status, 65);
  EXPECT_EQ(garbled.Err, "kobune-cli: " + wide +
                             ":1:1: error: the file is UTF-16 (little-endian); save it as UTF-8 "
                             "or Shift-JIS (cp932)\n");
}

struct TStatusCase {
  // Becomes part of the test's name, so it must be unique in the table and hold only letters,
  // digits and underscores.
  const char* Name;
  // SRC, TESTS, BAD, EMPTY and NOWHERE stand for files and folders of the test's folder.
  std::vector<std::string> Args;
  int Status;
  // Text that standard error must contain. An empty string is found in any text, so it checks
  // nothing.
  const char* ErrPart;

  // A failure names the case and its command line, not the struct's bytes.
  friend void PrintTo(const TStatusCase& c, std::ostream* os) {
    *os << c.Name << ": kobune-cli";
    for (const std::string& arg : c.Args) *os << ' ' << arg;
    *os << " -> " << c.Status;
  }
};

// CliTest is already a test fixture, so only the parameter interface is added; TestWithParam would
// bring in a second testing::Test base.
class TestCommandStatus : public CliTest, public testing::WithParamInterface<TStatusCase> {};

TEST_P(TestCommandStatus, EndsWithItsStatus) {
  const std::string source = File("p.cas", kRight);
  const std::string tests = File("shared.tests", kGreetTests);
  const std::string faulty = File("bad.tests", "case a\nstop never\n");
  std::vector<std::string> args = GetParam().Args;
  // Only whole arguments are replaced. Others, such as "nowhere.cas" and "none.tests", go to the
  // command as they stand and name files that this test does not make.
  for (std::string& arg : args) {
    if (arg == "SRC") arg = source;
    if (arg == "TESTS") arg = tests;
    if (arg == "BAD") arg = faulty;
    if (arg == "EMPTY") {
      arg = Folder() + "/empty";
      std::filesystem::create_directory(arg);
    }
    if (arg == "NOWHERE") arg = source + "/report.xml";  // below a file: no folder can be made
  }
  const TCliRun run = RunCli(args);
  EXPECT_EQ(run.Status, GetParam().Status) << run.Out << run.Err;
  EXPECT_NE(run.Err.find(GetParam().ErrPart), std::string::npos) << run.Err;
}

// The numbers agree with sysexits.h: 64 wrong usage, 65 faulty data, 66 missing input, 73 output
// that cannot be created. A faulty shared test file ends with 65, whereas a faulty one beside a
// source gives 1. A report that cannot be written gives 73 although the case passes.
INSTANTIATE_TEST_SUITE_P(
    Statuses, TestCommandStatus,
    testing::Values(
        TStatusCase{"AllPassed", {"test", "--tests", "TESTS", "SRC"}, 0, ""},
        TStatusCase{"NoPath", {"test"}, 64, "no FILE or FOLDER given\nusage: kobune-cli test"},
        TStatusCase{"NoJobs", {"test", "--jobs", "0", "SRC"}, 64, "--jobs: '0'"},
        TStatusCase{"UnknownOption", {"test", "--max-steps", "5", "SRC"}, 64, "unknown option"},
        TStatusCase{
            "MissingSource", {"test", "--tests", "TESTS", "nowhere.cas"}, 66, "nowhere.cas"},
        TStatusCase{"FolderWithoutSources", {"test", "--tests", "TESTS", "EMPTY"}, 66, "no .cas"},
        TStatusCase{
            "MissingSharedTests", {"test", "--tests", "none.tests", "SRC"}, 66, "none.tests"},
        TStatusCase{"FaultySharedTests",
                    {"test", "--tests", "BAD", "SRC"},
                    65,
                    "bad.tests:2:6: error: 'never' is not exit"},
        TStatusCase{"JunitCannotBeWritten",
                    {"test", "--junit", "NOWHERE", "--tests", "TESTS", "SRC"},
                    73,
                    "--junit"}),
    [](const testing::TestParamInfo<TStatusCase>& info) { return info.param.Name; });

}  // namespace
