/*
 * Parses the arguments of the test command in one pass and builds its usage text. Anything not
 * starting with "-" is a path; the options that take a value consume the next argument. The first
 * mistake throws ECommandLine, so a caller gets complete options or none.
 */
#include "cli/test_options.h"

#include <limits>
#include <string_view>

#include "app/number_text.h"
#include "app/quoted_text.h"
#include "cli/cli_options.h"

namespace {

unsigned JobsValue(std::string_view text) {
  const TNumberText number = ReadDecimal(text);
  // Zero is refused because Jobs uses it for "not given". The upper check comes before the cast,
  // which would wrap: with a 32-bit unsigned, 4294967297 would become 1.
  if (number.Status != TNumberText::TStatus::kOk || number.Value == 0 ||
      number.Value > std::numeric_limits<unsigned>::max()) {
    throw ECommandLine("--jobs: " + Quoted(text) + " is not a count of 1 or more");
  }
  return static_cast<unsigned>(number.Value);
}

}  // namespace

TTestOptions ParseTestCommandLine(const std::vector<std::string>& args) {
  TTestOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (!arg.starts_with("-")) {
      options.Paths.push_back(arg);
      continue;
    }
    if (arg == "--json") {
      options.Json = true;
      continue;
    }
    if (arg != "--jobs" && arg != "--tests" && arg != "--junit") {
      throw ECommandLine("unknown option " + Quoted(arg));
    }
    // The next argument is the value even if it starts with "-": "--tests --json" names a file
    // "--json". A repeated option overwrites the earlier value.
    if (++i == args.size()) throw ECommandLine("option " + Quoted(arg) + " needs a value");
    const std::string& value = args[i];
    if (arg == "--jobs") {
      options.Jobs = JobsValue(value);
    } else if (value.empty()) {
      throw ECommandLine("option " + Quoted(arg) + " needs a file name");
    } else {
      (arg == "--tests" ? options.TestsFile : options.JunitFile) = value;
    }
  }
  if (options.Paths.empty()) throw ECommandLine("no FILE or FOLDER given");
  return options;
}

std::string TestUsageText(bool alone) {
  return std::string(alone ? "usage: " : "       ") +
         "kobune-cli test [--json] [--jobs N] [--tests FILE] [--junit OUT.xml]\n"
         "                       FILE.cas... | FOLDER...\n";
}
