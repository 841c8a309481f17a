/*
 * Turns the outcomes of a test batch into one XML string. JunitReport builds the cases of a source
 * first and counts them on the way, because the counts are attributes of the suite's opening tag;
 * the totals of the root element are gathered in the same manner. CaseElement chooses between
 * error and failure by the same condition as the counting loop, so the two must change together.
 */
#include "cli/junit_report.h"

#include <filesystem>

#include "app/cp932_codec.h"
#include "cli/test_report.h"
#include "cli/xml_text.h"

namespace {

// The leading blank lets calls follow a tag name or each other directly. Only the value is
// escaped, so `name` must already be a valid attribute name.
std::string Attribute(const char* name, const std::string& value) {
  return std::string(" ") + name + "=\"" + XmlEscaped(value) + "\"";
}

// The output of a case's run, for the report's <system-out>.
std::string OutputText(const TCaseResult& result) {
  std::string text;
  for (const std::string& line : result.Output) text += Cp932ToUtf8(line) + "\n";
  return text;
}

std::string CaseElement(const TSourceOutcome& outcome, std::size_t index,
                        const std::string& className) {
  const TExerciseCase& exerciseCase = outcome.Tests->Cases[index];
  std::string xml =
      "    <testcase" + Attribute("classname", className) + Attribute("name", exerciseCase.Name);
  const std::string verdict = CaseVerdictText(outcome, index);
  if (verdict == CaseVerdictName(TCaseVerdict::kPassed)) return xml + "/>\n";
  xml += ">\n";
  // Results may be shorter than the list of cases, so the index is checked before Results is read
  // in the other branch.
  if (index >= outcome.Results.size() || outcome.Problem == TSourceProblem::kAssembly) {
    xml += "      <error" + Attribute("type", verdict) + Attribute("message", outcome.ProblemText) +
           "/>\n";
  } else {
    const TCaseResult& result = outcome.Results[index];
    xml += "      <failure" + Attribute("type", verdict) +
           Attribute("message", CaseDetail(result)) + "/>\n";
    xml += "      <system-out>" + XmlEscaped(OutputText(result)) + "</system-out>\n";
  }
  return xml + "    </testcase>\n";
}

}  // namespace

std::string JunitReport(const std::vector<TSourceOutcome>& outcomes) {
  std::string suites;
  std::size_t allTests = 0, allFailures = 0, allErrors = 0;
  for (const TSourceOutcome& outcome : outcomes) {
    // Directory and last extension are dropped: dir/sum.cas gives sum.
    const std::string className = std::filesystem::path(outcome.File).stem().string();
    std::string cases;
    std::size_t tests = 0, failures = 0, errors = 0;
    // A source without a list of cases counts as one test and one error, so that it still shows in
    // the totals.
    if (!outcome.Tests) {
      tests = errors = 1;
      cases = "    <testcase" + Attribute("classname", className) + Attribute("name", "tests") +
              ">\n      <error" + Attribute("type", "tests") +
              Attribute("message", outcome.ProblemText) + "/>\n    </testcase>\n";
    } else {
      for (std::size_t k = 0; k < outcome.Tests->Cases.size(); ++k) {
        ++tests;
        if (!outcome.Passed(k)) {
          const bool error =
              k >= outcome.Results.size() || outcome.Problem == TSourceProblem::kAssembly;
          ++(error ? errors : failures);
        }
        cases += CaseElement(outcome, k, className);
      }
    }
    allTests += tests, allFailures += failures, allErrors += errors;
    suites += "  <testsuite" + Attribute("name", outcome.File) +
              Attribute("tests", std::to_string(tests)) +
              Attribute("failures", std::to_string(failures)) +
              Attribute("errors", std::to_string(errors)) + ">\n" + cases + "  </testsuite>\n";
  }
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<testsuites" +
         Attribute("name", "kobune-cli test") + Attribute("tests", std::to_string(allTests)) +
         Attribute("failures", std::to_string(allFailures)) +
         Attribute("errors", std::to_string(allErrors)) + ">\n" + suites + "</testsuites>\n";
}
