#pragma once

#include <vector>

#include "assembler/listing_model.h"
#include "machine/comet_machine.h"

// Loads an assembled program: the system area into words 0 to 129, then the reset of the mode
// (extended: the machine's extended reset; standard: the application's program reset through
// the host), then object word k at (loadAddress + k) modulo 65,536, in order, with WriteWord.
// Every other memory word keeps its contents.
void LoadImage(TCometMachine& machine, const std::vector<TWord>& objectCode, TWord loadAddress,
               bool extended, TListingHost& host);
