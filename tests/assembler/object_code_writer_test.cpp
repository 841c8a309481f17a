#include "assembler/object_code_writer.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// The writer's rule word by word: word k of the program lands at index k mod 65,536.
class TPlainRing {
 public:
  void Append(TWord word) {
    if (words_.size() < kMemoryWords) {
      words_.push_back(word);
    } else {
      words_[appended_ % kMemoryWords] = word;
    }
    ++appended_;
  }
  const std::vector<TWord>& Words() const { return words_; }

 private:
  std::vector<TWord> words_;
  std::uint64_t appended_ = 0;
};

// A program as a list of steps: a word, a run of zero words (DS, Zeros > 0) or a character
// constant (Bytes not empty).
struct TStep {
  TWord Word = 0;
  std::uint64_t Zeros = 0;
  std::string Bytes = {};
};

void ExpectSameAsPlainRing(const std::vector<TStep>& steps) {
  std::vector<TWord> words;
  TObjectCodeWriter writer(words);
  TPlainRing ring;
  std::uint64_t appended = 0;
  for (const TStep& step : steps) {
    if (!step.Bytes.empty()) {
      writer.AppendBytes(step.Bytes);
      for (const char c : step.Bytes) ring.Append(static_cast<unsigned char>(c));
      appended += step.Bytes.size();
    } else if (step.Zeros == 0) {
      writer.Append(step.Word);
      ring.Append(step.Word);
      ++appended;
    } else {
      writer.AppendZeros(step.Zeros);
      for (std::uint64_t k = 0; k < step.Zeros; ++k) ring.Append(0);
      appended += step.Zeros;
    }
    ASSERT_EQ(writer.Appended(), appended);
  }
  writer.Finish();
  ASSERT_EQ(words, ring.Words());
}

constexpr std::uint64_t kMemory = kMemoryWords;

TEST(ObjectCodeWriter, KeepsTheLastWordAtEachIndexAcrossZeroRuns) {
  const std::vector<std::vector<TStep>> programs = {
      // Within the memory.
      {{1, 0}, {0, 3}, {2, 0}},
      // A run that fills the memory exactly, then a word on index 0.
      {{0, kMemory}, {7, 0}},
      // Runs after the memory is full, merging and wrapping past its end.
      {{0, kMemory - 2}, {5, 0}, {6, 0}, {7, 0}, {0, 3}, {0, 4}, {8, 0}},
      // A run longer than the memory clears every word written before it.
      {{9, 0}, {0, kMemory - 1}, {0, 3 * kMemory + 5}, {4, 0}},
      // Words written after a run survive it; words before it do not.
      {{0, kMemory}, {1, 0}, {2, 0}, {0, kMemory - 1}, {3, 0}, {0, 1}, {4, 0}},
      // Character constants across the end of the memory, before and after zero runs.
      {{0, kMemory - 2}, {0, 0, "ABCD"}, {0, 5}, {0, 0, "\x81\x40" "EF"}, {0, kMemory - 3}},
  };
  for (const auto& program : programs) {
    ExpectSameAsPlainRing(program);
    if (HasFatalFailure()) return;
  }
}

TEST(ObjectCodeWriter, KeepsTheLastWordAtEachIndexForRandomPrograms) {
  std::mt19937 rng(7);
  for (int n = 0; n < 40; ++n) {
    std::vector<TStep> steps;
    const int count = static_cast<int>(rng() % 60);
    for (int k = 0; k < count; ++k) {
      const unsigned pick = rng() % 4;
      if (pick == 0) {
        steps.push_back({static_cast<TWord>(1 + rng() % 0xFFFF), 0});
      } else if (pick == 1) {
        std::string bytes(1 + rng() % 300, '\0');
        for (char& c : bytes) c = static_cast<char>(1 + rng() % 255);
        steps.push_back({0, 0, bytes});
      } else {
        const std::uint64_t sizes[] = {1, 2, 100, 30000, kMemory - 1, kMemory, kMemory + 1};
        steps.push_back({0, sizes[rng() % 7] + rng() % 3});
      }
    }
    ExpectSameAsPlainRing(steps);
    if (HasFatalFailure()) return;
  }
}

}  // namespace
