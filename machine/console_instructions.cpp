// IN and OUT. Four words: operation word, buffer address, operation word again (not
// read), address of the length word. One character byte per word, in the low 8 bits.

#include <algorithm>
#include <cstddef>
#include <string>

#include "machine/instruction_set.h"

namespace {

constexpr std::size_t kInStoredLimit = 80;  // IN stores at most 80 bytes
constexpr std::size_t kLineLimit = 255;     // a console line holds at most 255 bytes

}  // namespace

void TInstructionSet::IN(TCometMachine& m, TOperands) {
  // After a step back the journal gives the line the user typed before.
  TMachineJournal* journal = m.Journal();
  std::string line;
  if (!journal || !journal->Open() || !journal->TakeReplayLine(line)) line = m.Host().ReadConsoleLine();
  // The host promises 0..255 bytes; a longer answer is cut so that the echo keeps the promise of
  // WriteConsoleLine too.
  if (line.size() > kLineLimit) line.resize(kLineLimit);
  if (journal && journal->Open()) journal->NoteLine(line);
  const std::size_t n = std::min(line.size(), kInStoredLimit);  // may split a double-byte char
  const TWord pc = m.GetPC();
  m.WriteWord(m.ReadWord(Wrap(pc + 3u)), static_cast<TWord>(n));
  for (std::size_t i = 0; i < n; ++i) {
    // The buffer address is read again for every character: the line may overwrite it.
    const TWord base = m.ReadWord(Wrap(pc + 1u));
    m.WriteWord(Wrap(base + static_cast<unsigned>(i)), static_cast<unsigned char>(line[i]));
  }
  AdvancePC(m, 4);
  m.Host().WriteConsoleLine(line);  // the echo: the whole line, also beyond 80 bytes
}

void TInstructionSet::OUT(TCometMachine& m, TOperands) {
  const TWord pc = m.GetPC();
  const std::size_t n = std::min<std::size_t>(m.ReadData(m.ReadWord(Wrap(pc + 3u))), kLineLimit);
  const TWord base = m.ReadWord(Wrap(pc + 1u));
  std::string text(n, ' ');
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned c = m.ReadData(Wrap(base + static_cast<unsigned>(i))) & 0xFFu;
    if (c >= 0x20) text[i] = static_cast<char>(c);  // control characters 0x00..0x1F: spaces
  }
  AdvancePC(m, 4);
  m.Host().WriteConsoleLine(text);
}
