// kobune-cli: the headless front end. It assembles and runs CASL programs with the machine,
// the assembler and the application manager of the IDE, for terminals, scripts and autograders.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <new>
#include <string>
#include <vector>

#include "app/quoted_text.h"
#include "app/source_file.h"
#include "cli/asm_command.h"
#include "cli/cli_options.h"
#include "cli/console_input.h"
#include "cli/exit_status.h"
#include "cli/lsp_server.h"
#include "cli/run_command.h"
#include "cli/source_bytes.h"
#include "cli/test_command.h"
#include "cli/test_options.h"

namespace {

int Status(TExitStatus status) {
  return static_cast<int>(status);
}

void Complain(const std::string& text) {
  std::fprintf(stderr, "kobune-cli: %s\n", text.c_str());
}

int Test(const std::vector<std::string>& args) {
  TTestOptions options;
  try {
    options = ParseTestCommandLine(args);
  } catch (const ECommandLine& error) {
    Complain(error.what());
    std::fputs(TestUsageText(true).c_str(), stderr);
    return Status(TExitStatus::kBadCommandLine);
  }
  return Status(TestCommand(options, stdout, stderr));
}

constexpr const char* kLspUsageText = "       kobune-cli lsp [--stdio]\n";

// kobune-cli lsp: the language server on standard input and output, until the client ends it.
// --stdio, which many clients add, names the only transport there is.
int Lsp(const std::vector<std::string>& args) {
  if (args.size() > 2 || (args.size() == 2 && args[1] != "--stdio")) {
    Complain("lsp takes no argument but --stdio: " + Quoted(args[1]));
    std::fputs(kLspUsageText, stderr);
    return Status(TExitStatus::kBadCommandLine);
  }
  return LspCommand(stdin, stdout);
}

// The synopsis of every command.
void PrintUsage(std::FILE* stream) {
  std::fputs(UsageText(), stream);
  std::fputs(TestUsageText(false).c_str(), stream);
  std::fputs(kLspUsageText, stream);
}

int Main(const std::vector<std::string>& args) {
  if (!args.empty() && (args.front() == "--help" || args.front() == "-h")) {
    PrintUsage(stdout);
    return Status(TExitStatus::kOk);
  }
  if (!args.empty() && args.front() == "--version") {
    std::fputs("kobune-cli (Tsumiki) " TSUMIKI_VERSION "\n", stdout);
    return Status(TExitStatus::kOk);
  }
  if (!args.empty() && args.front() == "test") return Test({args.begin() + 1, args.end()});
  if (!args.empty() && args.front() == "lsp") return Lsp(args);
  TCliOptions options;
  try {
    options = ParseCommandLine(args);
  } catch (const ECommandLine& error) {
    Complain(error.what());
    // Without a known command, the synopsis of every command.
    if (args.empty() || (args.front() != "asm" && args.front() != "run")) {
      PrintUsage(stderr);
    } else {
      std::fputs(UsageText(), stderr);
    }
    return Status(TExitStatus::kBadCommandLine);
  }

  TSourceLines lines;
  {
    // The file's bytes go once they are lines: a large source is not held twice.
    const TSourceRead source = ReadSourceBytes(options.File);
    if (!source.Ok) {
      Complain(options.File + ": " + source.Problem);
      return Status(TExitStatus::kCannotRead);
    }
    lines = SplitSourceText(source.Text);
  }
  if (options.Command == TCliCommand::kAsm) {
    return Status(AsmCommand(options, std::move(lines), stdout, stderr));
  }

  TConsoleInput input(options.InputFile);
  if (!input.Problem().empty()) {
    Complain("--input " + options.InputFile + ": " + input.Problem());
    return Status(TExitStatus::kCannotRead);
  }
  const TExitStatus status =
      RunCommand(options, std::move(lines), &input.Lines(), input.Terminal(), stdout, stderr);
  if (input.ReadError() != 0) {
    Complain("--input " + options.InputFile + ": " + std::strerror(input.ReadError()) +
             "; IN read empty lines from there on");
  }
  if (input.Overlong()) {
    // Not text that IN can read, as a binary FILE is no source.
    Complain("--input " + options.InputFile + ": a line runs past " +
             std::to_string(TInputLines::kLongestLine) +
             " bytes without a line break; IN read empty lines from there on");
    return Status(TExitStatus::kCannotRead);
  }
  return Status(status);
}

// A result that did not reach standard output must not end as a success.
int CheckedOutput(int status) {
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return status;
  Complain(std::string("cannot write to standard output: ") + std::strerror(errno));
  return status == Status(TExitStatus::kOk) ? Status(TExitStatus::kCannotWrite) : status;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return CheckedOutput(Main(std::vector<std::string>(argv + 1, argv + argc)));
  } catch (const std::bad_alloc&) {
    Complain("not enough memory");
  } catch (const std::exception& error) {
    Complain(std::string("internal error: ") + error.what());
  }
  return Status(TExitStatus::kInternalError);
}
