#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "machine/machine_types.h"

class TCometMachine;

// Memory to and from a file: a range of words as a hex dump a person reads or as raw words,
// and the raw words of a file checked before they are loaded.

// The words of memory from First to Last (First <= Last), read from the machine.
template <typename TReader>
std::vector<TWord> MemoryWords(const TReader& memory, TWord first, TWord last) {
  std::vector<TWord> words;
  words.reserve(std::size_t{last} - first + 1);
  for (unsigned address = first; address <= last; ++address)
    words.push_back(memory.ReadWord(static_cast<TWord>(address)));
  return words;
}

// `words`, the memory from `first` on, in the memory viewer's layout: a header line, then
// one line per row of 16 words that `words` touch: the row's address, its 16 words in four
// hexadecimal digits (blank outside the range) and the characters of their low bytes, cp932
// decoded to UTF-8, control codes as blanks; no line ends in a blank.
std::string MemoryHexDump(std::span<const TWord> words, TWord first);

// `words`, each as two bytes, the high byte first.
std::string MemoryRawWords(std::span<const TWord> words);

enum class TMemoryLoadProblem {
  kNone,
  kEmpty,      // the file holds no word
  kOddLength,  // its length is not a whole number of words
  kTooLong,    // more words than the space from the address to 0xFFFF
};

struct TMemoryLoad {
  TMemoryLoadProblem Problem = TMemoryLoadProblem::kNone;
  std::vector<TWord> Words;  // empty unless Problem is kNone
  std::size_t Room = 0;      // the words from the address to 0xFFFF
};

// The bytes to read of a file to load: one more than memory holds is enough to refuse a file
// that does not fit, and a read of an endless device ends there.
inline constexpr std::size_t kMemoryFileReadLimit = 2 * std::size_t{0x10000} + 1;

// The words that the raw bytes of a file give at `address`, or why they cannot be loaded there.
TMemoryLoad ReadMemoryWords(std::string_view bytes, TWord address);

// Writes the checked words from `address` on as one change from outside the instruction cycle,
// which one step back undoes whole.
void LoadMemoryWords(TCometMachine& machine, TWord address, const std::vector<TWord>& words);

// The English description of a problem, for kobune-cli.
std::string MemoryLoadProblemText(const TMemoryLoad& load, std::size_t bytes);
