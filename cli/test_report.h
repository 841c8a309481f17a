#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "cli/test_batch.h"

// The counts of a batch.
struct TBatchSummary {
  std::size_t Sources = 0;
  std::size_t Cases = 0;  // the cases of every test file that could be read
  std::size_t Passed = 0;
  std::size_t Untested = 0;  // sources whose source or test file could not be used

  bool AllPassed() const { return Cases > 0 && Passed == Cases && Untested == 0; }
};

TBatchSummary Summarize(const std::vector<TSourceOutcome>& outcomes);

// The verdict of one case as the reports name it: the case's verdict, or "not-run" when a
// problem of its source kept it from running.
std::string CaseVerdictText(const TSourceOutcome& outcome, std::size_t index);

// For a person: one line per case ("a.cas: five: passed", "a.cas: six: failed: output line
// 2: ..."), one per source problem, and the summary line last; control bytes of names and texts
// are shown as \xNN.
std::string TestReportText(const std::vector<TSourceOutcome>& outcomes);

// One JSON object, UTF-8, on one line.
std::string TestReportJson(const std::vector<TSourceOutcome>& outcomes);

// A case's result beyond its verdict, for a person: the first difference, the step count at
// the step limit, the undefined operation code's message; empty for a case that passed.
std::string CaseDetail(const TCaseResult& result);
