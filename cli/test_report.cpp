/*
 * Renders the outcomes of a batch as lines for a person or as one JSON object, both resting on the
 * same summary and verdict names. Cases are counted from the test file and not from the results,
 * so a case that never ran is still listed, as "not-run", and counts as not passed. A source that
 * does not assemble gets a single line in the text report, while the JSON lists all its cases.
 */
#include "cli/test_report.h"

#include <algorithm>

#include "app/cp932_codec.h"
#include "app/printable_text.h"
#include "cli/asm_error_text.h"
#include "cli/json_writer.h"

namespace {

constexpr const char* kNotRun = "not-run";

const char* ProblemName(TSourceProblem problem) {
  switch (problem) {
    case TSourceProblem::kNone: break;
    case TSourceProblem::kSource: return "source";
    case TSourceProblem::kTests: return "tests";
    case TSourceProblem::kAssembly: return "assembly";
  }
  return "";
}

// Tests is null when the test file could not be used; such a source adds no cases, and the loops
// bounded by this count never touch the null pointer.
std::size_t CaseCount(const TSourceOutcome& outcome) {
  return outcome.Tests ? outcome.Tests->Cases.size() : 0;
}

void WriteDifference(TJsonWriter& json, const std::optional<TCaseDifference>& difference) {
  json.Key("difference");
  if (!difference) {
    json.Null();
    return;
  }
  // Indexed by the value of Kind, so the names must stay in the order of its enumerators; a new
  // kind needs its name here too.
  constexpr const char* kKinds[] = {"stop", "output", "register", "memory"};
  json.BeginObject();
  json.Key("kind").String(kKinds[static_cast<int>(difference->Kind)]);
  json.Key("index").Number(difference->Index);
  json.Key("expected");
  // An absent value becomes null, which keeps it apart from an empty string that was really
  // expected or printed.
  difference->Expected ? json.String(*difference->Expected) : json.Null();
  json.Key("actual");
  difference->Actual ? json.String(*difference->Actual) : json.Null();
  json.Key("label");
  difference->Label.empty() ? json.Null() : json.String(difference->Label);
  json.Key("text").String(DescribeDifference(*difference));
  json.EndObject();
}

// `index` must be below CaseCount(outcome), since the case is read without a check. A case without
// a result gets only its name, line and verdict; the members from "steps" to "output" are left
// out.
void WriteCase(TJsonWriter& json, const TSourceOutcome& outcome, std::size_t index) {
  const TExerciseCase& exerciseCase = outcome.Tests->Cases[index];
  json.BeginObject();
  json.Key("name").String(exerciseCase.Name);
  json.Key("line").Number(exerciseCase.Line);
  json.Key("verdict").String(CaseVerdictText(outcome, index));
  if (index < outcome.Results.size()) {
    const TCaseResult& result = outcome.Results[index];
    json.Key("steps").UnsignedNumber(result.Steps);
    json.Key("message").String(result.Message);
    WriteDifference(json, result.Difference);
    json.Key("output").BeginArray();
    for (const std::string& line : result.Output) json.String(Cp932ToUtf8(line));
    json.EndArray();
  }
  json.EndObject();
}

}  // namespace

TBatchSummary Summarize(const std::vector<TSourceOutcome>& outcomes) {
  TBatchSummary summary;
  summary.Sources = outcomes.size();
  for (const TSourceOutcome& outcome : outcomes) {
    summary.Cases += CaseCount(outcome);
    // Passed gives a bool, which adds 0 or 1.
    for (std::size_t k = 0; k < outcome.Results.size(); ++k) summary.Passed += outcome.Passed(k);
    // A source that does not assemble is not untested: its cases have results and count as
    // failures. With an unreadable source, the cases of its test file still enter the total, so 5
    // such cases add 5 to Cases and 0 to Passed.
    if (outcome.Problem == TSourceProblem::kSource || outcome.Problem == TSourceProblem::kTests)
      ++summary.Untested;
  }
  return summary;
}

std::string CaseVerdictText(const TSourceOutcome& outcome, std::size_t index) {
  if (index >= outcome.Results.size()) return kNotRun;
  return std::string(CaseVerdictName(outcome.Results[index].Verdict));
}

// Gives what follows the verdict on a report line, empty when there is nothing to add. An assembly
// error has no detail here because the source's ProblemText carries it.
std::string CaseDetail(const TCaseResult& result) {
  switch (result.Verdict) {
    case TCaseVerdict::kPassed:
    case TCaseVerdict::kAssemblyError: return {};
    case TCaseVerdict::kFailed:
      return result.Difference ? DescribeDifference(*result.Difference) : std::string();
    case TCaseVerdict::kStepLimit:
      return "stopped at the step limit after " + std::to_string(result.Steps) + " instructions";
    case TCaseVerdict::kBadOpcode: {
      // The message box's two lines, on one line.
      std::string text = result.Message;
      std::replace(text.begin(), text.end(), '\r', ' ');
      return text;
    }
    case TCaseVerdict::kOutputFull: return "the console output outgrew its capacity";
  }
  return {};
}

std::string TestReportText(const std::vector<TSourceOutcome>& outcomes) {
  std::string text;
  // Each line is made printable before its newline is added, so the line breaks of the report are
  // its own.
  const auto addLine = [&text](const std::string& line) { text += PrintableText(line) + "\n"; };
  for (const TSourceOutcome& outcome : outcomes) {
    if (outcome.Problem != TSourceProblem::kNone) addLine(outcome.ProblemText);
    if (outcome.Problem == TSourceProblem::kAssembly) continue;  // every case alike
    // An unreadable source gets this far too: after its problem line, each of its cases follows as
    // "not-run".
    for (std::size_t k = 0; k < CaseCount(outcome); ++k) {
      std::string line =
          outcome.File + ": " + outcome.Tests->Cases[k].Name + ": " + CaseVerdictText(outcome, k);
      if (k < outcome.Results.size()) {
        const std::string detail = CaseDetail(outcome.Results[k]);
        if (!detail.empty()) line += ": " + detail;
      }
      addLine(line);
    }
  }
  const TBatchSummary summary = Summarize(outcomes);
  // With 10 cases in 2 sources and 7 passed this reads "10 cases in 2 sources: 7 passed, 3 did not
  // pass". Cases that never ran are among the 3.
  text += std::to_string(summary.Cases) + (summary.Cases == 1 ? " case in " : " cases in ") +
          std::to_string(summary.Sources) + (summary.Sources == 1 ? " source: " : " sources: ") +
          std::to_string(summary.Passed) + " passed, " +
          std::to_string(summary.Cases - summary.Passed) + " did not pass";
  if (summary.Untested > 0) {
    text += "; " + std::to_string(summary.Untested) +
            (summary.Untested == 1 ? " source" : " sources") + " could not be tested";
  }
  return text + "\n";
}

std::string TestReportJson(const std::vector<TSourceOutcome>& outcomes) {
  const TBatchSummary summary = Summarize(outcomes);
  TJsonWriter json;
  json.BeginObject();
  json.Key("ok").Bool(summary.AllPassed());
  json.Key("summary").BeginObject();
  json.Key("sources").UnsignedNumber(summary.Sources);
  json.Key("cases").UnsignedNumber(summary.Cases);
  json.Key("passed").UnsignedNumber(summary.Passed);
  // "failed" is every case that did not pass, those that never ran included; the verdict of each
  // case tells them apart.
  json.Key("failed").UnsignedNumber(summary.Cases - summary.Passed);
  json.Key("untested").UnsignedNumber(summary.Untested);
  json.EndObject();
  json.Key("sources").BeginArray();
  for (const TSourceOutcome& outcome : outcomes) {
    json.BeginObject();
    json.Key("file").String(outcome.File);
    json.Key("tests").String(outcome.TestsFile);
    json.Key("problem");
    outcome.Problem == TSourceProblem::kNone ? json.Null()
                                             : json.String(ProblemName(outcome.Problem));
    json.Key("message").String(outcome.ProblemText);
    // Without an assembly error a default TAsmError is passed, so the call is made for every
    // source.
    WriteAsmError(json, outcome.AsmError.value_or(TAsmError{}));
    json.Key("cases").BeginArray();
    for (std::size_t k = 0; k < CaseCount(outcome); ++k) WriteCase(json, outcome, k);
    json.EndArray();
    json.EndObject();
  }
  json.EndArray();
  json.EndObject();
  return json.Text();
}
