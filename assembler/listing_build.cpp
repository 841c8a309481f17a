/*
 * Turns a finished assembly into a loaded program and its listing. Loading comes first because the
 * rows are built from the words then in memory. The rows go to the sink only if the host has one,
 * while LastListingLine and LineMap are set either way.
 */
#include "assembler/listing_build.h"

#include <algorithm>
#include <limits>

#include "assembler/listing_row.h"
#include "assembler/loader.h"
#include "assembler/operation_table.h"
#include "machine/interface_text.h"

void BuildListing(TListingModel& model, TCometMachine& machine,
                  const std::vector<TWord>& objectCode, TWord startAddress, bool extended,
                  const std::string& fileName, TListingHost& host) {
  LoadImage(machine, objectCode, startAddress, extended, host);
  TListingSink* sink = host.ListingSink();
  if (sink != nullptr)
    sink->ShowListing(
        FormatInterfaceText(InterfaceText("Listing", "コードビュア - %1"), {fileName}));
  host.ClearConsoleOutput();
  const int lineCount = static_cast<int>(model.Records.size());
  if (sink != nullptr) {
    for (int n = 0; n < lineCount; ++n) sink->AddListingRow(ListingRowOf(model, machine, n));
  }
  model.LastListingLine = lineCount - 1;
  std::fill(model.LineMap.begin(), model.LineMap.end(), 0);
  constexpr int kLargestEntry = std::numeric_limits<std::uint16_t>::max();
  // Later lines overwrite earlier ones at the same address (a DS 0 and the line after it).
  for (int n = 0; n < lineCount; ++n) {
    if (!IsCodeLine(model.LineKind(n))) continue;
    // Entries are line index plus 1, which keeps 0 free for "no line": index 4 enters 5, and index
    // 65,534 enters 65,535, the largest that fits.
    model.LineMap[model.LineAddress(n)] =
        static_cast<std::uint16_t>(n + 1 <= kLargestEntry ? n + 1 : 0);
  }
}
