// The seeds of the assembler's fuzz targets (fuzz/README.md): the golden sources and the
// examples together use every mnemonic of the operation table, and the golden sources make
// every error code that an assembly can report.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "app/source_file.h"
#include "assembler/casl_assembler.h"
#include "assembler/error_messages.h"
#include "assembler/operation_table.h"
#include "assembler/source_text.h"
#include "golden_options.h"

namespace {

namespace fs = std::filesystem;

struct TSeedResults {
  std::set<int> OperationCodes;  // of every line of every seed, in extended mode
  std::set<int> ErrorCodes;      // of every seed, assembled with its own options
};

TSourceLines SeedLines(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  TSourceLines lines = SplitSourceText(std::string(std::istreambuf_iterator<char>(in), {}));
  ApplyEndOfSource(lines);
  return lines;
}

TSeedResults AssembleSeeds() {
  TSeedResults results;
  for (const char* folder : {GOLDEN_DIR, EXAMPLES_DIR}) {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
      if (entry.path().extension() != ".cas") continue;
      const TSourceLines lines = SeedLines(entry.path());
      const TCliOptions options = GoldenOptions("seed.cas", lines);
      TCaslAssembler assembler;
      TWord address = options.Start;
      results.ErrorCodes.insert(assembler.AssembleSource(lines, options.Extended, address).Code);
      // Every mnemonic is known in extended mode.
      address = 0;
      assembler.AssembleSource(lines, true, address);
      for (const TAsmLineRecord& record : assembler.Records()) {
        results.OperationCodes.insert(record.OpCode);
      }
    }
  }
  return results;
}

TEST(SeedCorpus, UsesEveryMnemonic) {
  const TSeedResults results = AssembleSeeds();
  for (const TOperationRow& row : kOperationTable) {
    EXPECT_TRUE(results.OperationCodes.contains(row.Code)) << row.Mnemonic;
  }
}

TEST(SeedCorpus, MakesEveryErrorCodeAnAssemblyCanReport) {
  const TSeedResults results = AssembleSeeds();
  for (int code = 1; code < 256; ++code) {
    // Code 65 has no message and no case (fuzz/README.md, tests/assembler/golden/README.md).
    if (AsmErrorMessage(code).empty()) continue;
    EXPECT_TRUE(results.ErrorCodes.contains(code)) << "error " << code;
  }
}

}  // namespace
