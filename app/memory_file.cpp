/*
 * Turns memory words into a hex dump or raw bytes, and raw bytes back into words. Loading takes
 * two steps: ReadMemoryWords checks the bytes against the space left after the address without
 * touching a machine, and LoadMemoryWords then writes the words it is given with no check of its
 * own.
 */
#include "app/memory_file.h"

#include <cstdio>

#include "app/cp932_codec.h"
#include "machine/comet_machine.h"

namespace {

constexpr unsigned kRowWords = 16;

std::string Hex4(unsigned value) {
  char text[8];
  std::snprintf(text, sizeof text, "%04X", value & 0xFFFF);
  return text;
}

}  // namespace

std::string MemoryHexDump(std::span<const TWord> words, TWord first) {
  if (words.empty()) return {};
  // The sum is wider than a word and does not wrap. The range must end by 0xFFFF: 32 words from
  // 0xFFF0 would give a second row labelled 0000, as Hex4 keeps 16 bits.
  const auto last = static_cast<unsigned>(first + words.size() - 1);
  std::string text = "    ";
  for (unsigned k = 0; k < kRowWords; ++k) {
    char column[8];
    std::snprintf(column, sizeof column, "   +%X", k);
    text += column;
  }
  text += "   ASCII CODE\n";
  // Rows start at multiples of 16, whatever the first address: three words from 0x0012 give the
  // single row 0010, filled from +2 to +4.
  const unsigned firstRow = first / kRowWords;
  const unsigned lastRow = last / kRowWords;
  for (unsigned row = firstRow; row <= lastRow; ++row) {
    // These digits also stop the trimming at the row's end when all else in it is blank.
    text += Hex4(row * kRowWords);
    std::string bytes;
    for (unsigned k = 0; k < kRowWords; ++k) {
      const unsigned address = row * kRowWords + k;
      const bool inside = first <= address && address <= last;
      const TWord word = inside ? words[address - first] : 0;
      text += ' ';
      text += inside ? Hex4(word) : std::string(4, ' ');
      // Decoded as one text, as the viewer does, so that a double-byte character across two
      // words stays one character.
      const auto low = static_cast<unsigned char>(word & 0xFF);
      // Each word adds exactly one byte, a blank if need be, so the characters keep step with the
      // columns until they are decoded.
      bytes += inside && low >= 0x20 && low != 0x7F ? static_cast<char>(low) : ' ';
    }
    text += "   ";
    text += Cp932ToUtf8(bytes);
    // No blanks at a line's end, where a blank word or character would leave them.
    while (text.back() == ' ') text.pop_back();
    text += '\n';
  }
  return text;
}

std::string MemoryRawWords(std::span<const TWord> words) {
  std::string bytes;
  bytes.reserve(words.size() * 2);
  for (const TWord word : words) {
    bytes += static_cast<char>(word >> 8);
    bytes += static_cast<char>(word & 0xFF);
  }
  return bytes;
}

TMemoryLoad ReadMemoryWords(std::string_view bytes, TWord address) {
  TMemoryLoad load;
  load.Room = std::size_t{0x10000} - address;
  if (bytes.empty()) {
    load.Problem = TMemoryLoadProblem::kEmpty;
  } else if (bytes.size() > 2 * load.Room) {
    // Tested before the odd length, because a read cut off at kMemoryFileReadLimit yields 131073
    // bytes, an odd number, even from a file of even length. At address 0xFFFE the room is 2
    // words, so 5 bytes are too long, not odd.
    load.Problem = TMemoryLoadProblem::kTooLong;
  } else if (bytes.size() % 2 != 0) {
    load.Problem = TMemoryLoadProblem::kOddLength;
  } else {
    load.Words.reserve(bytes.size() / 2);
    for (std::size_t k = 0; k < bytes.size(); k += 2) {
      // Without the unsigned casts a low byte of 0x80 or more could be sign-extended and overwrite
      // the high byte.
      const auto high = static_cast<unsigned char>(bytes[k]);
      const auto low = static_cast<unsigned char>(bytes[k + 1]);
      load.Words.push_back(static_cast<TWord>(high << 8 | low));
    }
  }
  return load;
}

void LoadMemoryWords(TCometMachine& machine, TWord address, const std::vector<TWord>& words) {
  // Must live until the loop ends, since it is what joins the single writes into one change.
  const TCometMachine::TExternalChange change(machine);
  for (std::size_t k = 0; k < words.size(); ++k)
    machine.WriteWord(static_cast<TWord>(address + k), words[k]);
}

// `bytes` is the length that was given to ReadMemoryWords; only the odd-length text uses it, while
// the too-long text takes the load's Room.
std::string MemoryLoadProblemText(const TMemoryLoad& load, std::size_t bytes) {
  switch (load.Problem) {
    case TMemoryLoadProblem::kNone: return {};
    case TMemoryLoadProblem::kEmpty: return "the file is empty";
    case TMemoryLoadProblem::kOddLength:
      return "the file's length (" + std::to_string(bytes) +
             " bytes) is odd; raw words take two bytes each, the high byte first";
    case TMemoryLoadProblem::kTooLong:
      return "the file holds more words than the " + std::to_string(load.Room) +
             " that fit from the address to #FFFF";
  }
  return {};
}
