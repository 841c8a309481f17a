#pragma once

#include <bitset>

#include "machine/machine_types.h"

// Data watchpoints: the words whose writes, and those whose reads, stop a run. The machine
// checks them while a watch set is attached (TCometMachine::AttachWatchSet) and records the
// first hit of an instruction; a run of instructions ends right after it.
//
// Writes are every write of an instruction (stores, pushes, CALL's return address, IN's buffer,
// interrupt and SVC frames). Reads are the data reads of instructions (the operand of LD, ADD
// and the rest, POP's and RET's stack word, OUT's buffer and length, RETI's frame); fetching
// an instruction's own words is no read.
struct TWatchSet {
  std::bitset<kMemoryWords> Writes;
  std::bitset<kMemoryWords> Reads;

  struct THit {
    bool Read = false;
    TWord Address = 0;
    TWord OldValue = 0;  // for a read, the word read
    TWord NewValue = 0;
    TWord PC = 0;        // where the instruction that did it begins
  };
  bool Hit = false;
  THit LastHit;

  // Adds the words first..last (wrapping past #FFFF when last < first).
  void WatchWrites(TWord first, TWord last) { Mark(Writes, first, last); }
  void WatchReads(TWord first, TWord last) { Mark(Reads, first, last); }
  bool Empty() const { return Writes.none() && Reads.none(); }

 private:
  static void Mark(std::bitset<kMemoryWords>& set, TWord first, TWord last) {
    for (TWord a = first;; ++a) {
      set.set(a);
      if (a == last) break;
    }
  }
};
