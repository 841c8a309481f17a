/*
 * Puts a program into machine memory after the system area and the reset, so its words win
 * wherever they overlap the system area.
 */
#include "assembler/loader.h"

void LoadImage(TCometMachine& machine, const std::vector<TWord>& objectCode, TWord loadAddress,
               bool extended, TListingHost& host) {
  machine.LoadSystemArea();
  // Neither reset touches memory.
  if (extended) {
    machine.ResetExtendedMachine();
  } else {
    host.ResetProgram();
  }
  TWord address = loadAddress;
  for (const TWord word : objectCode) machine.WriteWord(address++, word);
}
