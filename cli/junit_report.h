#pragma once

#include <string>
#include <vector>

#include "cli/test_batch.h"

// Where and when the batch ran, for the report's testsuite attributes.
struct TJunitRun {
  std::string Timestamp;  // the start in local time, ISO 8601 without a zone: 2027-01-03T04:05:06
  std::string Hostname;
};
// The start of the batch and this machine's name.
TJunitRun CurrentJunitRun();

// The batch as a JUnit XML report, the format that CI systems and grading tools read, with the
// attributes of the schema that Jenkins validates against: one <testsuite> per source (named after
// its file; tests, failures, errors, skipped, time, timestamp, hostname), one <testcase> per case
// with its time. A case that ran and did not pass carries a <failure>; a case that could not run
// as it should (the program does not assemble, the source cannot be read) an <error>. Both give
// the difference or the problem as their message and as their text, which is what GitLab shows.
// Every case that ran has the program's output in <system-out>. A source whose test file cannot
// be used has one <testcase name="tests"> with the <error>. The type attribute is the verdict.
std::string JunitReport(const std::vector<TSourceOutcome>& outcomes, const TJunitRun& run);
