#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "machine/machine_types.h"

// Appends object words. A program longer than the memory wraps onto its own start: from word
// 65,536 on, word k replaces the word at index k mod 65,536, which is where loading would have
// put it last, so the vector never outgrows the memory.
//
// Once the vector is full, runs of zero words (DS) are not written out: the writer notes where
// each run began and how long it is, and Finish settles every index at the end with the last
// write that reached it. A reservation therefore costs the same whatever its size, and a source
// of many large DS lines assembles in time proportional to its lines.
class TObjectCodeWriter {
 public:
  explicit TObjectCodeWriter(std::vector<TWord>& words) : words_(&words) {}
  void Append(TWord word) {
    if (appended_ < kMemoryWords) {
      words_->push_back(word);
    } else {
      const std::uint64_t index = appended_ % kMemoryWords;
      (*words_)[index] = word;
      if (!zeroRuns_.empty()) runsBefore_[index] = static_cast<std::uint32_t>(zeroRuns_.size());
    }
    ++appended_;
  }
  // One word per byte, the byte in bits 7 to 0 (a character constant).
  void AppendBytes(std::string_view bytes);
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

  std::vector<TWord>* words_;
  std::uint64_t appended_ = 0;
  std::vector<TZeroRun> zeroRuns_;
  // From the first zero run on: for each index, how many runs had been noted when its word was
  // last written out (0 for words written before the first run).
  std::vector<std::uint32_t> runsBefore_;
};
