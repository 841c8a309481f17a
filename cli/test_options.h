#pragma once

#include <string>
#include <vector>

// kobune-cli test [--json] [--jobs N] [--tests FILE] [--junit OUT.xml] PATH...
struct TTestOptions {
  bool Json = false;
  unsigned Jobs = 0;               // 0: one per processor
  std::string TestsFile;           // empty: every source uses the test file beside it
  std::string JunitFile;           // empty: no JUnit report
  std::vector<std::string> Paths;  // source files and folders, in command-line order
  friend bool operator==(const TTestOptions&, const TTestOptions&) = default;
};

// `args` are the arguments after "test". Throws ECommandLine.
TTestOptions ParseTestCommandLine(const std::vector<std::string>& args);

// The synopsis of the test command, for messages about a bad command line: after "usage: " on
// its own, or below the synopsis of the other commands after as many blanks.
std::string TestUsageText(bool alone);
