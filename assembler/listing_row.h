#pragma once

#include <string>

#include "assembler/listing_model.h"
#include "machine/comet_machine.h"

// The row of source line n as the code viewer and the terminal listing show it: the texts of
// the line's fields and its object words as they are now in memory (four upper-case hexadecimal
// digits and a blank each; a DS line "0000 × count語"). Texts are cp932 bytes. A line without a
// record gives a row with only its line number.
TListingRow ListingRowOf(const TListingModel& model, const TCometMachine& machine, int n);
