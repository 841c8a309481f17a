#pragma once

#include <string>
#include <vector>

#include "assembler/listing_model.h"
#include "machine/comet_machine.h"

// After a successful assembly: loads the program (LoadImage), shows the listing in the code
// viewer when the host has one (caption "コードビュア - " + fileName in the interface language,
// fileName in UTF-8), empties the console output, adds one row per source line, sets
// LastListingLine and rebuilds LineMap. The model's Records and SourceLines are those of the
// assembly.
//
// LineMap is emptied first, so that every entry names a line of this listing or none. A line
// whose number does not fit a 16-bit entry (line index 65,535 and above) enters 0, "no line",
// at its address.
void BuildListing(TListingModel& model, TCometMachine& machine,
                  const std::vector<TWord>& objectCode, TWord startAddress, bool extended,
                  const std::string& fileName, TListingHost& host);
