// The man page and the kobune-cli reference of docs/ keep in step with the program: every option of the synopsis and
// every exit status is described.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "cli/cli_options.h"
#include "cli/exit_status.h"
#include "cli/test_options.h"
#include "tests/app/temp_folder.h"

namespace {

// An entry of the man page's lists: ".TP", then the option in bold (".B", ".BI" or ".BR", in
// roff a minus sign is "\-") as the first word of the line.
bool HasEntry(const std::string& manual, const std::string& option) {
  const std::string name = std::regex_replace(option, std::regex("-"), "\\-");
  for (const char* macro : {".B ", ".BI ", ".BR "}) {
    for (const char* after : {" ", "\n"}) {
      if (manual.find(".TP\n" + std::string(macro) + name + after) != std::string::npos)
        return true;
    }
  }
  return false;
}

TEST(ManualTest, DescribesEveryOptionOfTheSynopsis) {
  const std::string manual = TTempFolder::Read(MAN_PAGE);
  const std::string reference = TTempFolder::Read(CLI_REFERENCE);
  const std::string usage = UsageText() + TestUsageText(false);
  const std::regex option("--[a-z-]+");
  int options = 0;
  for (std::sregex_iterator it(usage.begin(), usage.end(), option), end; it != end; ++it) {
    EXPECT_TRUE(HasEntry(manual, it->str())) << it->str() << " has no entry in the man page";
    EXPECT_NE(reference.find(it->str()), std::string::npos)
        << it->str() << " is not in the kobune-cli reference";
    ++options;
  }
  EXPECT_GT(options, 10);  // the synopsis was read
  EXPECT_FALSE(HasEntry(manual, "--nothing"));
}

TEST(ManualTest, DescribesEveryExitStatus) {
  const std::string manual = TTempFolder::Read(MAN_PAGE);
  const std::size_t section = manual.find(".SH EXIT STATUS\n");
  ASSERT_NE(section, std::string::npos);
  const std::string statuses = manual.substr(section, manual.find(".SH", section + 1) - section);
  for (const TExitStatus status :
       {TExitStatus::kOk, TExitStatus::kAssemblyError, TExitStatus::kBadOperationCode,
        TExitStatus::kStepLimit, TExitStatus::kOutputFull, TExitStatus::kWatch,
        TExitStatus::kBadCommandLine, TExitStatus::kTestsFaulty, TExitStatus::kCannotRead,
        TExitStatus::kInternalError, TExitStatus::kCannotCreate, TExitStatus::kCannotWrite}) {
    const std::string entry = ".TP\n.B " + std::to_string(static_cast<int>(status)) + "\n";
    EXPECT_NE(statuses.find(entry), std::string::npos)
        << "exit status " << static_cast<int>(status) << " has no entry in the man page";
  }
}

}  // namespace
