#pragma once

#include <string>
#include <vector>

#include "machine/comet_machine.h"

// One line of `run --trace` for the instruction the machine has just executed, from the
// registers before it and the words it wrote (its journal entry):
//   "1000: 1012 2000 LD GR1=0005 PC=1002 FR=0000 [2000]=0005"
// the address, the instruction's words (four for IN and OUT), the mnemonic ("?" for none),
// then every register whose value changed and every word written, with its value now.
std::string TraceLine(const TCometMachine& machine, const TWord (&before)[kRegisterCount],
                      const std::vector<TWord>& words);
