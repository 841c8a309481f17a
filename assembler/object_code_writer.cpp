#include "assembler/object_code_writer.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr std::uint64_t kWords = kMemoryWords;

// The first index from k on (cyclically) that no later zero run has reached yet; `next` links
// each reached index to the one after it.
std::uint32_t Unreached(std::vector<std::uint32_t>& next, std::uint32_t k) {
  while (next[k] != k) {
    next[k] = next[next[k]];
    k = next[k];
  }
  return k;
}

}  // namespace

void TObjectCodeWriter::AppendBytes(std::string_view bytes) {
  while (!bytes.empty() && appended_ < kWords) {
    Append(static_cast<unsigned char>(bytes.front()));
    bytes.remove_prefix(1);
  }
  // The wrapped words in one loop over plain pointers: a long constant costs a store per byte.
  TWord* const words = words_->data();
  std::uint32_t* const runsBefore = runsBefore_.empty() ? nullptr : runsBefore_.data();
  const auto runs = static_cast<std::uint32_t>(zeroRuns_.size());
  for (const char c : bytes) {
    const std::uint64_t index = appended_++ % kWords;
    words[index] = static_cast<unsigned char>(c);
    if (runsBefore != nullptr) runsBefore[index] = runs;
  }
}

void TObjectCodeWriter::AppendZeros(std::uint64_t count) {
  if (appended_ < kWords) {
    const std::uint64_t first = std::min(count, kWords - appended_);
    words_->insert(words_->end(), first, TWord{0});
    appended_ += first;
    count -= first;
  }
  if (count == 0) return;
  if (!zeroRuns_.empty() && zeroRuns_.back().Start + zeroRuns_.back().Length == appended_) {
    zeroRuns_.back().Length += count;
  } else {
    if (runsBefore_.empty()) runsBefore_.assign(kWords, 0);
    zeroRuns_.push_back({appended_, count});
  }
  appended_ += count;
}

void TObjectCodeWriter::Finish() {
  if (zeroRuns_.empty()) return;
  // The runs from the last to the first: the first run to reach an index is its last zero
  // write. A word written out after that run was noted was written after it ended (nothing is
  // written during a run), so it stays.
  std::vector<std::uint32_t> next(kWords + 1);
  std::iota(next.begin(), next.end(), 0u);
  std::uint64_t unreached = kWords;
  for (std::size_t r = zeroRuns_.size(); r-- > 0 && unreached > 0;) {
    const TZeroRun* run = &zeroRuns_[r];
    // The run covers [begin, begin + length) modulo the memory size (all of it when it is
    // longer): at most two ranges.
    const std::uint64_t length = std::min(run->Length, kWords);
    const std::uint64_t begin = run->Start % kWords;
    const std::uint64_t first = std::min(length, kWords - begin);
    const std::pair<std::uint64_t, std::uint64_t> ranges[] = {{begin, begin + first},
                                                              {0, length - first}};
    for (const auto& [from, to] : ranges) {
      for (std::uint32_t k = Unreached(next, static_cast<std::uint32_t>(from)); k < to;
           k = Unreached(next, k)) {
        if (runsBefore_[k] <= r) (*words_)[k] = 0;
        next[k] = k + 1;
        --unreached;
      }
    }
  }
  zeroRuns_.clear();
}
