// Source text -> the assembler, in the mode and at the load address of the first line's options
// ("; kobune-cli asm --extended --start 0x2000", as the golden files write them), otherwise in
// both modes at their default load addresses. Every result must be consistent, a successful one
// must load and list, and the layout walk must make exactly the calls of the reference walk.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "app/source_file.h"
#include "assembler/casl_assembler.h"
#include "assembler/error_messages.h"
#include "assembler/listing_build.h"
#include "assembler/source_text.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/options_line.h"
#include "tests/assembler/layout_walk_reference.h"

namespace {

// Counts the rows the listing build gives the code viewer.
class TRowCounter : public TListingHost, public TListingSink {
 public:
  void ResetProgram() override {}
  TListingSink* ListingSink() override { return this; }
  void ClearConsoleOutput() override {}
  void ShowListing(const std::string&) override { Rows = 0; }
  void AddListingRow(const TListingRow&) override { ++Rows; }

  std::size_t Rows = 0;
};

void Assemble(const TSourceLines& lines, bool extended, TWord start) {
  TCaslAssembler assembler;
  TWord entry = start;
  const TAsmError error = assembler.AssembleSource(lines, extended, entry);
  Require(assembler.Records().size() == lines.size(), "one record per line");
  Require(assembler.ObjectCode().size() <= kMemoryWords, "object code within the memory");
  if (error.Code != aeNone) {
    // Pass 4 reports an EXTRN name that no GLOBL lists (102) before code generation could.
    Require(error.Code != aeUnresolvedExtern, "error 65 is never the first error");
    Require(!AsmErrorMessage(error.Code).empty(), "every error code has its message");
    Require(error.Line >= 0 && error.Line <= static_cast<int>(lines.size()), "error line");
    Require(error.Pos.Column() >= 1, "error column");
    return;
  }
  for (std::size_t n = 0; n < lines.size(); ++n) {
    Require(assembler.Records()[n].Line == static_cast<int>(n), "record n for line n");
  }
  TListingModel model;
  model.Records = assembler.Records();
  model.SourceLines = lines;
  TNullMachineHost machineHost;
  TCometMachine machine(machineHost);
  TRowCounter listing;
  BuildListing(model, machine, assembler.ObjectCode(), start, extended, "fuzz.cas", listing);
  Require(listing.Rows == lines.size(), "one listing row per line");
  for (std::size_t k = 0; k < assembler.ObjectCode().size(); ++k) {
    const TWord address = static_cast<TWord>(start + k);
    // The system area is written first; the program's words come after it.
    Require(machine.ReadWord(address) == assembler.ObjectCode()[k], "words loaded in place");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TSourceLines lines = SplitSourceText(std::string_view(reinterpret_cast<const char*>(data), size));
  ApplyEndOfSource(lines);
  if (const auto options = OptionsLine(lines)) {
    Assemble(lines, options->Extended, options->Start);
  } else {
    Assemble(lines, false, 0);
    Assemble(lines, true, 0x1000);
  }
  for (const bool endsAtBad : {false, true}) {
    const TBothWalks walks = WalkBoth(lines, endsAtBad);
    Require(walks.Fast == walks.Reference, "the layout walk makes the reference walk's calls");
  }
  return 0;
}
