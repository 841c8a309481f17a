#pragma once

#include <string>
#include <vector>

#include "cli/test_batch.h"

// The batch as a JUnit XML report, the format that CI systems and grading tools read: one
// <testsuite> per source (named after its file), one <testcase> per case. A case that ran and
// did not pass carries a <failure>; a case that could not run as it should (the program does not
// assemble, the source cannot be read) an <error>. A source whose test file cannot be used has
// one <testcase name="tests"> with the <error>. The type attribute is the case's verdict.
std::string JunitReport(const std::vector<TSourceOutcome>& outcomes);
