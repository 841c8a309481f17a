// Golden files: each NAME.cas of the folder beside the text that `kobune-cli asm` prints for it,
// NAME.lst after a successful assembly (the listing) or NAME.err after an error (the error line
// without the file name). A first line "; kobune-cli asm OPTIONS" gives the case its options.
// The folder's regenerate script rewrites the expected files; its README says more.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "app/source_file.h"
#include "cli/cli_options.h"
#include "golden_options.h"
#include "tests/cli/cli_process.h"

namespace {

namespace fs = std::filesystem;

struct TGoldenCase {
  std::string Name;  // the file name without ".cas"
  friend void PrintTo(const TGoldenCase& c, std::ostream* os) { *os << c.Name; }
};

fs::path GoldenFile(const std::string& name, const char* extension) {
  return fs::path(GOLDEN_DIR) / (name + extension);
}

std::optional<std::string> ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The files of the folder with the extension, by name without it, sorted.
std::vector<std::string> NamesWith(const char* extension) {
  std::vector<std::string> names;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(GOLDEN_DIR, error)) {
    if (entry.path().extension() == extension) names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<TGoldenCase> GoldenCases() {
  std::vector<TGoldenCase> cases;
  for (const std::string& name : NamesWith(".cas")) cases.push_back({name});
  return cases;
}

// Test names allow letters, digits and "_" only.
std::string CaseName(const testing::TestParamInfo<TGoldenCase>& info) {
  std::string name = info.param.Name;
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

class GoldenFiles : public testing::TestWithParam<TGoldenCase> {};

// Each case runs the built kobune-cli, as the regenerate script does: the listing on standard
// output and status 0, or the error line after the file name on standard error and status 1.
TEST_P(GoldenFiles, AsmPrintsTheExpectedText) {
  const std::string& name = GetParam().Name;
  const fs::path file = GoldenFile(name, ".cas");
  const std::optional<std::string> source = ReadBytes(file);
  ASSERT_TRUE(source) << name << ".cas cannot be read";
  const std::optional<std::string> listing = ReadBytes(GoldenFile(name, ".lst"));
  const std::optional<std::string> error = ReadBytes(GoldenFile(name, ".err"));
  ASSERT_NE(listing.has_value(), error.has_value())
      << name << ": exactly one of .lst and .err is expected; run the folder's regenerate script";

  const std::vector<std::string> args = GoldenArguments(file.string(), SplitSourceText(*source));
  TCliOptions options;
  ASSERT_NO_THROW(options = ParseCommandLine(args)) << name << ": options of the first line";
  ASSERT_FALSE(options.Json) << name << ": golden cases compare the text, not the JSON";
  const TCliRun run = RunCli(args);
  const std::string actual = listing ? run.Out : run.Err;
  const std::string expected = listing ? *listing : file.string() + ":" + *error;
  // The texts as they are (UTF-8), not escaped byte by byte.
  EXPECT_TRUE(actual == expected) << name << (listing ? ".lst" : ".err")
                                  << " differs. kobune-cli asm prints:\n"
                                  << actual << "expected:\n"
                                  << expected;
  EXPECT_EQ(run.Status, listing ? 0 : 1) << name << ": exit status; standard error:\n" << run.Err;
  EXPECT_EQ(listing ? run.Err : run.Out, "") << name << ": the other stream";
}

INSTANTIATE_TEST_SUITE_P(Folder, GoldenFiles, testing::ValuesIn(GoldenCases()), CaseName);

// An expected file whose source is gone would never be compared.
TEST(GoldenFolder, EveryExpectedFileHasItsSource) {
  const std::vector<std::string> sources = NamesWith(".cas");
  ASSERT_FALSE(sources.empty()) << "no .cas in " << GOLDEN_DIR;
  for (const char* extension : {".lst", ".err"}) {
    for (const std::string& name : NamesWith(extension)) {
      EXPECT_TRUE(std::binary_search(sources.begin(), sources.end(), name))
          << name << extension << " has no " << name << ".cas";
    }
  }
}

}  // namespace
