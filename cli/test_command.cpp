/*
 * Turns the command-line paths into a list of sources, runs them as one batch and reports the
 * outcome as text or JSON, with a JUnit file on request. Bad paths and an unusable shared test
 * file end the command before any case runs, each with its own exit status. A failing case only
 * shows in the status returned at the end.
 */
#include "cli/test_command.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>
#include <thread>

#include "app/output_file.h"
#include "app/printable_text.h"
#include "cli/junit_report.h"
#include "cli/test_batch.h"
#include "cli/test_report.h"

namespace fs = std::filesystem;

namespace {

// The extension is compared in lower case, so "A.CAS" counts as well. The lambda takes unsigned
// char because tolower is undefined for negative values other than EOF.
bool IsSourceName(const fs::path& file) {
  std::string extension = file.extension().string();
  std::ranges::transform(extension, extension.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".cas";
}

// The sources that the paths name: a file as it stands, a folder's .cas files (either case) by
// name. Nothing when a path names nothing or a folder holds no source; `err` then tells.
std::optional<std::vector<std::string>> SourcesOf(const std::vector<std::string>& paths,
                                                  std::FILE* err) {
  std::vector<std::string> sources;
  for (const std::string& path : paths) {
    std::error_code error;
    // The error_code overloads keep a missing path from throwing: is_directory is then false and
    // exists tells the two cases apart. A file named directly is taken whatever its extension.
    if (!fs::is_directory(path, error)) {
      if (!fs::exists(path, error)) {
        std::fprintf(err, "kobune-cli: %s: no such file or folder\n", path.c_str());
        return std::nullopt;
      }
      sources.push_back(path);
      continue;
    }
    std::vector<std::string> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(path, error)) {
      if (!entry.is_directory(error) && IsSourceName(entry.path()))
        found.push_back(entry.path().string());
    }
    if (error || found.empty()) {
      std::fprintf(err, "kobune-cli: %s: %s\n", path.c_str(),
                   error ? error.message().c_str() : "the folder holds no .cas file");
      return std::nullopt;
    }
    // Directory iteration has no specified order, so each folder's files are sorted for a
    // repeatable report. Only `found` is sorted, which keeps the order of the paths themselves. A
    // file named twice is run twice.
    std::ranges::sort(found);
    sources.insert(sources.end(), found.begin(), found.end());
  }
  return sources;
}

unsigned JobCount(unsigned asked) {
  if (asked > 0) return asked;
  // hardware_concurrency may return 0 when the count is unknown; the batch then runs on one
  // thread.
  return std::max(std::thread::hardware_concurrency(), 1u);
}

}  // namespace

TExitStatus TestCommand(const TTestOptions& options, std::FILE* out, std::FILE* err) {
  const std::optional<std::vector<std::string>> sources = SourcesOf(options.Paths, err);
  if (!sources) return TExitStatus::kCannotRead;

  std::shared_ptr<const TExerciseFile> shared;
  if (!options.TestsFile.empty()) {
    // Read once here and shared by all sources, so a fault in it is reported a single time instead
    // of once per source.
    TTestsRead read = ReadTestsFile(options.TestsFile);
    if (!read.Tests) {
      std::fprintf(err, "kobune-cli: %s\n", PrintableText(read.Problem).c_str());
      return read.Unreadable ? TExitStatus::kCannotRead : TExitStatus::kTestsFaulty;
    }
    shared = std::move(read.Tests);
  }

  const TJunitRun run = CurrentJunitRun();
  const std::vector<TSourceOutcome> outcomes =
      RunTestBatch(*sources, shared, options.TestsFile, JobCount(options.Jobs));
  // Written before the console report: when the JUnit file cannot be created, the command returns
  // without printing anything on `out`.
  if (!options.JunitFile.empty()) {
    const std::string problem = WriteOutputFile(options.JunitFile, JunitReport(outcomes, run));
    if (!problem.empty()) {
      std::fprintf(err, "kobune-cli: --junit %s: %s\n", options.JunitFile.c_str(), problem.c_str());
      return TExitStatus::kCannotCreate;
    }
  }
  // The text report already ends with a newline, the JSON text gets its own here.
  const std::string report =
      options.Json ? TestReportJson(outcomes) + "\n" : TestReportText(outcomes);
  std::fwrite(report.data(), 1, report.size(), out);
  return Summarize(outcomes).AllPassed() ? TExitStatus::kOk : TExitStatus::kNotAllPassed;
}
