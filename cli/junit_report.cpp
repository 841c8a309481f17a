/*
 * Turns the outcomes of a test batch into one XML string. JunitReport walks the sources and builds
 * each suite's cases first, because the opening tag states their counts and time; the sums of all
 * suites go into the outer tag in the same way, which is why it is put together last. CaseElement
 * renders one case from its source's outcome and its index. CurrentJunitRun supplies the time and
 * host name that every suite repeats, so it has to be called when the batch starts.
 */
#include "cli/junit_report.h"

#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>

#include "app/cp932_codec.h"
#include "cli/test_report.h"
#include "cli/xml_text.h"

namespace {

// Begins with the space that separates it from what stands before, so calls can be chained. Only
// the value is escaped; the name must be plain XML already.
std::string Attribute(const char* name, const std::string& value) {
  return std::string(" ") + name + "=\"" + XmlEscaped(value) + "\"";
}

std::string Count(const char* name, std::size_t value) {
  return Attribute(name, std::to_string(value));
}

// Seconds with three decimals, as JUnit writers give them: "0.012".
std::string Seconds(double seconds) {
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%.3f", seconds);
  return text.data();
}

// An element with a message attribute and the same text as its content.
std::string Problem(const char* element, const std::string& type, const std::string& message) {
  return std::string("      <") + element + Attribute("type", type) +
         Attribute("message", message) + ">" + XmlEscaped(message) + "</" + element + ">\n";
}

// The output of a case's run, for the report's <system-out>.
std::string OutputText(const TCaseResult& result) {
  std::string text;
  // The lines are cp932, while the report declares UTF-8.
  for (const std::string& line : result.Output) text += Cp932ToUtf8(line) + "\n";
  return text;
}

// Results may be shorter than Cases: with three cases and two results, index 2 did not run and
// gets the time 0.000 and an error element. A case that ran needs its entry in Seconds too.
std::string CaseElement(const TSourceOutcome& outcome, std::size_t index,
                        const std::string& className) {
  const TExerciseCase& exerciseCase = outcome.Tests->Cases[index];
  const bool ran = index < outcome.Results.size();
  std::string xml = "    <testcase" + Attribute("classname", className) +
                    Attribute("name", exerciseCase.Name) +
                    Attribute("time", Seconds(ran ? outcome.Seconds[index] : 0));
  // A pass without output has no content, so the element closes itself.
  if (ran && outcome.Results[index].Output.empty() && outcome.Passed(index)) return xml + "/>\n";
  xml += ">\n";
  const std::string verdict = CaseVerdictText(outcome, index);
  if (!ran || outcome.Problem == TSourceProblem::kAssembly) {
    xml += Problem("error", verdict, outcome.ProblemText);
  } else {
    const TCaseResult& result = outcome.Results[index];
    if (!outcome.Passed(index)) xml += Problem("failure", verdict, CaseDetail(result));
    if (!result.Output.empty())
      xml += "      <system-out>" + XmlEscaped(OutputText(result)) + "</system-out>\n";
  }
  return xml + "    </testcase>\n";
}

}  // namespace

TJunitRun CurrentJunitRun() {
  TJunitRun run;
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  std::array<char, 32> text{};
  // If either call fails, the timestamp stays empty and its attribute is still written.
  if (localtime_r(&now, &local) &&
      std::strftime(text.data(), text.size(), "%Y-%m-%dT%H:%M:%S", &local) > 0)
    run.Timestamp = text.data();
  std::array<char, 256> host{};
  // The last byte is held back so that a name filling the rest still ends in the array's zero.
  if (::gethostname(host.data(), host.size() - 1) == 0) run.Hostname = host.data();
  return run;
}

std::string JunitReport(const std::vector<TSourceOutcome>& outcomes, const TJunitRun& run) {
  std::string suites;
  std::size_t allTests = 0, allFailures = 0, allErrors = 0;
  double allSeconds = 0;
  for (const TSourceOutcome& outcome : outcomes) {
    const std::string className = std::filesystem::path(outcome.File).stem().string();
    std::string cases;
    std::size_t tests = 0, failures = 0, errors = 0;
    double seconds = 0;
    if (!outcome.Tests) {
      // The single testcase counts as one test and one error, so the sums agree with the elements
      // written.
      tests = errors = 1;
      cases = "    <testcase" + Attribute("classname", className) + Attribute("name", "tests") +
              Attribute("time", Seconds(0)) + ">\n" +
              Problem("error", "tests", outcome.ProblemText) + "    </testcase>\n";
    } else {
      for (std::size_t k = 0; k < outcome.Tests->Cases.size(); ++k) {
        ++tests;
        if (!outcome.Passed(k)) {
          // The same split between error and failure as in CaseElement; the two must change
          // together.
          const bool error =
              k >= outcome.Results.size() || outcome.Problem == TSourceProblem::kAssembly;
          ++(error ? errors : failures);
        }
        if (k < outcome.Seconds.size()) seconds += outcome.Seconds[k];
        cases += CaseElement(outcome, k, className);
      }
    }
    allTests += tests, allFailures += failures, allErrors += errors, allSeconds += seconds;
    // Nothing is ever skipped: a case that could not run is an error.
    suites += "  <testsuite" + Attribute("name", outcome.File) + Count("tests", tests) +
              Count("failures", failures) + Count("errors", errors) + Count("skipped", 0) +
              Attribute("time", Seconds(seconds)) + Attribute("timestamp", run.Timestamp) +
              Attribute("hostname", run.Hostname) + ">\n" + cases + "  </testsuite>\n";
  }
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<testsuites" +
         Attribute("name", "kobune-cli test") + Count("tests", allTests) +
         Count("failures", allFailures) + Count("errors", allErrors) +
         Attribute("time", Seconds(allSeconds)) + ">\n" + suites + "</testsuites>\n";
}
