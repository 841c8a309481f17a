// The machine journal: recording entries, dropping the oldest chunk, and stepping back.

#include "machine/machine_journal.h"

#include <algorithm>
#include <cstring>

#include "machine/comet_machine.h"

namespace {

// Masks as bits 0..15, requests as bits 0..7 with the port number above them, the port's data
// bits as one word (bit 15 - i = data bit i) and its parity.
void PackExtended(const TRegSet& regs, int portNumber, const TPortBits& port, TWord out[4]) {
  TWord masks = 0;
  for (int k = 0; k < kMaskLines; ++k) masks = static_cast<TWord>(masks | (regs.Mask[k] << k));
  TWord requests = static_cast<TWord>((portNumber & 0xFF) << 8);
  for (int k = 0; k < kRequestLines; ++k)
    requests = static_cast<TWord>(requests | (regs.Request[k] << k));
  out[0] = masks;
  out[1] = requests;
  out[2] = 0;
  for (int i = 0; i < 16; ++i) out[2] = static_cast<TWord>(out[2] | (port[i] << (15 - i)));
  out[3] = port[kParityBit];
}

TPortBits UnpackPort(TWord data, TWord parity) {
  TPortBits bits{};
  for (int i = 0; i < 16; ++i) bits[i] = (data >> (15 - i)) & 1u;
  bits[kParityBit] = parity & 1u;
  return bits;
}

}  // namespace

// At least one chunk is kept however small the limit; the default 256 MiB over chunks of 2 MiB
// gives 128.
TMachineJournal::TMachineJournal(std::size_t byteLimit)
    : maxChunks_(std::max<std::size_t>(1, byteLimit / (kChunkWords * sizeof(TWord)))) {}

TMachineJournal::~TMachineJournal() = default;

void TMachineJournal::Clear() {
  // The open entry still writes through pos_, so the chunks must stay until End or Abandon
  // performs the postponed clear.
  if (open_) {
    clearAtEnd_ = true;
    return;
  }
  for (TChunk& chunk : chunks_) spare_.push_back(std::move(chunk.words));
  chunks_.clear();
  // With both pointers null, pos_ >= limit_ holds, so the next MakeRoom fetches a chunk before
  // anything is written.
  pos_ = limit_ = nullptr;
  entries_ = 0;
  DiscardReplay();
}

void TMachineJournal::DiscardReplay() {
  replayLines_.clear();
  replayPorts_.clear();
}

void TMachineJournal::NewChunk() {
  std::unique_ptr<TWord[]> words;
  // StepBack needs this length to find the end of the last entry when it returns to this chunk.
  if (!chunks_.empty()) chunks_.back().used = static_cast<std::size_t>(pos_ - chunks_.back().words.get());
  if (chunks_.size() >= maxChunks_) {
    // The oldest entries go first: their chunk becomes the new one.
    entries_ -= chunks_.front().entries;
    words = std::move(chunks_.front().words);
    chunks_.pop_front();
  } else if (!spare_.empty()) {
    words = std::move(spare_.back());
    spare_.pop_back();
  } else {
    words = std::make_unique_for_overwrite<TWord[]>(kChunkWords);
  }
  pos_ = words.get();
  // NoteWrite and End store without a bounds check, so an entry that begins below limit_ relies on
  // these reserved words to finish in the same chunk.
  limit_ = pos_ + (kChunkWords - kEntryReserve);
  chunks_.push_back({std::move(words), 0, 0});
}

void TMachineJournal::Begin(const TCometMachine& m, unsigned kind) {
  MakeRoom();
  entryStart_ = pos_;
  // Copies the registers as one block, which needs TRegSet to start with them in register-number
  // order, as StepBack indexes the slots by number.
  std::memcpy(pos_, &m.regs_, kRegisterCount * sizeof(TWord));
  pos_ += kRegisterCount;
  kind_ = kind;
  writes_ = 0;
  // Taken before the instruction can change this state, though End stores it only after the
  // writes.
  if (kind != kPlain) PackExtended(m.regs_, m.portNumber_, m.portBits_, extended_);
  open_ = true;
}

void TMachineJournal::End() {
  if (kind_ != kPlain) {
    std::copy(std::begin(extended_), std::end(extended_), pos_);
    pos_ += 4;
  }
  if (kind_ == kIn) {
    const std::size_t n = line_.size();
    // Two bytes share a word, the first in the high half: "ABC" becomes 0x4142, 0x4300 and then
    // the length 3, placed last because entries are read from their end.
    for (std::size_t i = 0; i < n; i += 2) {
      const unsigned hi = static_cast<unsigned char>(line_[i]);
      const unsigned lo = i + 1 < n ? static_cast<unsigned char>(line_[i + 1]) : 0u;
      *pos_++ = static_cast<TWord>(hi << 8 | lo);
    }
    *pos_++ = static_cast<TWord>(n);
  } else if (kind_ == kInput) {
    TWord packed[4];
    TRegSet none;
    PackExtended(none, 0, port_, packed);
    *pos_++ = packed[2];
    *pos_++ = packed[3];
  }
  *pos_++ = static_cast<TWord>(writes_);
  *pos_++ = static_cast<TWord>(kFullEntry | kind_);
  ++entries_;
  ++chunks_.back().entries;
  open_ = false;
  // open_ is already false here; otherwise Clear would only postpone itself again.
  if (clearAtEnd_) {
    clearAtEnd_ = false;
    Clear();
  }
}

void TMachineJournal::Abandon() {
  pos_ = entryStart_;
  open_ = false;
  if (clearAtEnd_) {
    clearAtEnd_ = false;
    Clear();
  }
}

// Stepping back over reads of A and then B pushes B, then A, so taking from the back hands out A
// first.
bool TMachineJournal::TakeReplayLine(std::string& line) {
  if (replayLines_.empty()) return false;
  line = std::move(replayLines_.back());
  replayLines_.pop_back();
  return true;
}

bool TMachineJournal::TakeReplayPort(TPortBits& bits) {
  if (replayPorts_.empty()) return false;
  bits = replayPorts_.back();
  replayPorts_.pop_back();
  return true;
}

// Walks backwards from the entry's last word, since its length can be worked out only from there.
// A short entry ending in 0x0802 has 2 writes and saved GR1, so it spans 1 + 4 + 7 = 12 words and
// saved becomes 0x62.
TMachineJournal::TEntryParts TMachineJournal::PartsOf(const TWord* end) {
  TEntryParts e;
  const TWord* p = end - 1;
  const TWord last = *p;
  if ((last & kFullEntry) == 0) {
    e.writes = last & kShortCountMask;
    e.saved = (last >> kSavedShift) | 1u << kRegPC | 1u << kRegFR;
  } else {
    e.kind = last & 0x7u;
    e.writes = p[-1];
    p -= 1;
  }
  // Here p is at the write count and p[-1] is the line's byte length; 3 bytes take 2 words, plus 1
  // for the length.
  if (e.kind == kIn) p -= 1 + (p[-1] + 1) / 2;
  if (e.kind == kInput) p -= 2;
  if (e.kind != kPlain) {
    p -= 4;
    e.extended = p;
  }
  p -= 2 * e.writes;
  e.written = p;
  p -= kRegisterCount;
  e.registers = p;
  e.begin = p;
  return e;
}

bool TMachineJournal::LastEntry(const TCometMachine& machine,
                                TWord registersBefore[kRegisterCount],
                                std::vector<TWord>& words) const {
  if (open_ || entries_ == 0 || chunks_.back().entries == 0) return false;
  const TEntryParts e = PartsOf(pos_);
  words.clear();
  for (unsigned i = 0; i < e.writes; ++i) words.push_back(e.written[2 * i]);
  // A slot whose bit is clear holds no old value, but that register did not change, so its present
  // value serves.
  for (int n = 0; n < kRegisterCount; ++n)
    registersBefore[n] = (e.saved >> n & 1u) ? e.registers[n] : machine.GetRegister(n);
  return true;
}

bool TMachineJournal::StepBack(TCometMachine& m, TStepBackResult* result) {
  if (open_ || entries_ == 0) return false;
  // A chunk begun with no entry in it yet (the machine stopped right after starting it).
  while (chunks_.back().entries == 0 && chunks_.size() > 1) {
    spare_.push_back(std::move(chunks_.back().words));
    chunks_.pop_back();
    TChunk& last = chunks_.back();
    pos_ = last.words.get() + last.used;
    limit_ = last.words.get() + (kChunkWords - kEntryReserve);
  }
  const TEntryParts e = PartsOf(pos_);
  const unsigned kind = e.kind;
  const unsigned writes = e.writes;
  const TWord* written = e.written;
  const TWord* extended = e.extended;
  if (kind == kIn) {
    const TWord* p = pos_ - 2;
    const std::size_t n = p[-1];
    const TWord* text = p - 1 - (n + 1) / 2;
    std::string line(n, '\0');
    for (std::size_t i = 0; i < n; ++i)
      line[i] = static_cast<char>(i % 2 == 0 ? text[i / 2] >> 8 : text[i / 2] & 0xFF);
    replayLines_.push_back(std::move(line));
  } else if (kind == kInput) {
    const TWord* p = pos_ - 4;
    replayPorts_.push_back(UnpackPort(p[0], p[1]));
  }

  TMachineHost& host = m.Host();
  if (result) {
    result->External = kind == kExternal;
    result->ConsoleLines = kind == kIn || kind == kOut ? 1 : 0;
    result->Words.clear();
    for (unsigned i = 0; i < writes; ++i) result->Words.push_back(written[2 * i]);
  }
  // Newest first, so that an address written twice ends with its oldest value: pairs (a, 5), (a,
  // 6) restore 6 and then 5.
  for (unsigned i = writes; i-- > 0;) {
    const TWord address = written[2 * i];
    m.MemoryWords()[address] = written[2 * i + 1];
    if (host.WantsStoreNotifications()) host.NotifyStore(address, written[2 * i + 1]);
  }
  if (extended) {
    for (int k = 0; k < kMaskLines; ++k) {
      const std::uint8_t flag = (extended[0] >> k) & 1u;
      // Set directly, because SetMask would open a new external entry and scan for interrupts in
      // the middle of the undo.
      if (m.regs_.Mask[k] != flag) {
        m.regs_.Mask[k] = flag;
        host.NotifyMask(k, flag);
      }
    }
    for (int k = 0; k < kRequestLines; ++k) {
      const std::uint8_t flag = (extended[1] >> k) & 1u;
      if (m.regs_.Request[k] != flag) {
        m.regs_.Request[k] = flag;
        host.NotifyRequest(k, flag);
      }
    }
    m.portNumber_ = extended[1] >> 8;
    m.portBits_ = UnpackPort(extended[2], extended[3]);
  }
  for (int n = 0; n < kRegisterCount; ++n) {
    if ((e.saved >> n & 1u) != 0 && m.GetRegister(n) != e.registers[n])
      m.SetRegisterAs<TAskHost>(n, e.registers[n]);
  }
  // The undone entry's words become free space that the next entry overwrites, so e must not be
  // read once that happens.
  pos_ = const_cast<TWord*>(e.begin);
  --entries_;
  --chunks_.back().entries;
  // The steps ahead began with a change from outside, which going forward does not repeat.
  if (kind == kExternal) DiscardReplay();
  return true;
}

// Groups the changes made during its lifetime into one entry. If an entry is already open, the
// change belongs to that one, and journal_ stays unset so the destructor closes nothing.
TCometMachine::TExternalChange::TExternalChange(TCometMachine& m) {
  if (!m.journal_ || m.journal_->Open()) return;
  journal_ = m.journal_;
  journal_->DiscardReplay();
  journal_->Begin(m, TMachineJournal::kExternal);
}

TCometMachine::TExternalChange::~TExternalChange() {
  if (journal_) journal_->End();
}
