#pragma once

#include <cstdint>
#include <vector>

#include "machine/machine_types.h"

// Appends object words. A program longer than the memory wraps onto its own start: from word
// 65,536 on, word k replaces the word at index k mod 65,536, which is where loading would have
// put it last, so the vector never outgrows the memory.
//
// Once the vector is full, runs of zero words (DS) are not written out: the writer notes when
// each run began and how long it is, and Finish settles every index at the end with the last
// write that reached it. A reservation therefore costs the same whatever its size, and a source
// of many large DS lines assembles in time proportional to its lines.
class TObjectCodeWriter {
 public:
  explicit TObjectCodeWriter(std::vector<TWord>& words) : words_(&words) {}
  void Append(TWord word);
  void AppendZeros(std::uint64_t count);
  // Words appended so far, counting every wrapped word.
  std::uint64_t Appended() const { return appended_; }
  // Writes the zero runs held back into the vector; the vector is complete after this call.
  void Finish();

 private:
  struct TZeroRun {
    std::uint64_t Start;  // the count of words appended before it
    std::uint64_t Length;
  };

  // Starts writtenAt_ once the first pass over the memory is complete.
  void TrackWrites();

  std::vector<TWord>* words_;
  std::uint64_t appended_ = 0;
  // From the first wrapped word on: for each index, the count of words appended before its
  // last word written out (index k of the first pass was written at count k).
  std::vector<std::uint64_t> writtenAt_;
  std::vector<TZeroRun> zeroRuns_;
};
