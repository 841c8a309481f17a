// The machine journal: recording entries, dropping the oldest chunk, and stepping back.

#include "machine/machine_journal.h"

#include <algorithm>
#include <cstring>
#include <limits>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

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

// Runs `count` instructions of a segment again, unless one is undefined; a run of cycles stops
// after one that set the end bit, and the segment may go on after it. Returns how many ran.
std::uint64_t RunFor(TCometMachine& m, std::uint64_t count) {
  std::uint64_t steps = 0;
  while (steps < count) {
    const std::uint64_t before = steps;
    try {
      m.ExecuteInstructions(steps, count);
    } catch (const EBadOperationCode&) {
      break;
    }
    if (steps == before) break;
  }
  return steps;
}

}  // namespace

// A machine of its own with a host that wants nothing: the segments' instructions are run
// there again. It remembers where it stands, so that looking at the newest entry of a segment
// after each instruction (a trace) runs one instruction, not the stretch from the last copy.
struct TMachineJournal::TReplay {
  struct THost : TNullMachineHost {
    THost() { SetWantsNotifications(false, false); }
  } host;
  TCometMachine machine{host};
  std::uint64_t segment = 0;  // the segment's id, 0 when the machine stands nowhere
  std::uint64_t position = 0;
};

TMachineJournal::TMachineJournal(std::size_t byteLimit)
    : byteLimit_(std::max(byteLimit, kMinByteLimit)) {}

TMachineJournal::~TMachineJournal() = default;

void TMachineJournal::SetByteLimit(std::size_t bytes) {
  byteLimit_ = std::max(bytes, kMinByteLimit);
  MakeBudget(0);
}

void TMachineJournal::Clear() {
  if (open_) {
    clearAtEnd_ = true;
    return;
  }
  const bool held = !blocks_.empty() || replay_;
  blocks_.clear();
  bytes_ = 0;
  pos_ = limit_ = nullptr;
  entries_ = 0;
  plainRun_ = 0;
  segmentOpen_ = false;
  replay_.reset();
  DiscardReplay();
#if defined(__GLIBC__)
  // The blocks were many small allocations: hand the freed pages back to the system now. Only
  // when there were any: the trim walks every arena of the process, which a batch of test cases
  // on many threads, each clearing an empty journal, would pay for on every case.
  if (held) malloc_trim(0);
#endif
}

void TMachineJournal::DiscardReplay() {
  replayLines_.clear();
  replayPorts_.clear();
}

void TMachineJournal::FreeBlock(TBlock& block) {
  // A segment's pages go with the block, and count themselves out.
  bytes_ -= block.IsSegment() ? block.snapshots.size() * sizeof(TSnapshot) : kChunkBytes;
  entries_ -= block.entries;
  if (replay_ && replay_->segment == block.id) replay_->segment = 0;
}

void TMachineJournal::MakeBudget(std::size_t more, bool unfolded) {
  // What is recorded leaves room for one stretch unfolded by a step back.
  const std::size_t limit = unfolded ? byteLimit_ : byteLimit_ - kUnfoldBytes;
  while (bytes_ + more > limit && !blocks_.empty()) {
    // The oldest history first: a segment's oldest copy, and the instructions up to the next.
    TBlock& oldest = blocks_.front();
    if (oldest.IsSegment() && oldest.snapshots.size() > 1) {
      const std::uint64_t lost = oldest.snapshots[1].offset - oldest.snapshots[0].offset;
      oldest.snapshots.pop_front();
      bytes_ -= sizeof(TSnapshot);
      oldest.entries -= lost;
      entries_ -= lost;
    } else if (blocks_.size() > 1) {
      FreeBlock(oldest);
      blocks_.pop_front();
    } else {
      return;
    }
  }
}

void TMachineJournal::NewChunk() {
  segmentOpen_ = false;
  if (!blocks_.empty() && !blocks_.back().IsSegment())
    blocks_.back().used = static_cast<std::size_t>(pos_ - blocks_.back().words.get());
  MakeBudget(kChunkBytes);
  TBlock block;
  block.words = std::make_unique_for_overwrite<TWord[]>(kChunkWords);
  pos_ = block.words.get();
  limit_ = pos_ + (kChunkWords - kEntryReserve);
  blocks_.push_back(std::move(block));
  bytes_ += kChunkBytes;
}

void TMachineJournal::PopBack() {
  FreeBlock(blocks_.back());
  blocks_.pop_back();
  segmentOpen_ = false;
  pos_ = limit_ = nullptr;
  if (blocks_.empty() || blocks_.back().IsSegment()) return;
  TBlock& last = blocks_.back();
  pos_ = last.words.get() + last.used;
  limit_ = last.words.get() + (kChunkWords - kEntryReserve);
}

TMachineJournal::TPage::TPage(const TWord* from, std::size_t& counter) : bytes(counter) {
  std::memcpy(words, from, sizeof words);
  bytes += sizeof(TPage);
}

TMachineJournal::TPage::~TPage() {
  bytes -= sizeof(TPage);
}

TMachineJournal::TSnapshot TMachineJournal::TakeSnapshot(const TCometMachine& m,
                                                         std::uint64_t offset,
                                                         const TSnapshot* previous) {
  TSnapshot snapshot;
  snapshot.offset = offset;
  std::memcpy(snapshot.registers, &m.regs_, kRegisterCount * sizeof(TWord));
  for (std::size_t p = 0; p < kPages; ++p) {
    const TWord* words = m.MemoryWords() + p * kPageWords;
    if (previous && std::memcmp(previous->pages[p]->words, words, sizeof(TPage::words)) == 0) {
      snapshot.pages[p] = previous->pages[p];
    } else {
      snapshot.pages[p] = std::make_shared<const TPage>(words, bytes_);
    }
  }
  bytes_ += sizeof(TSnapshot);
  return snapshot;
}

void TMachineJournal::BeginSegment(const TCometMachine& m) {
  if (!blocks_.empty() && !blocks_.back().IsSegment())
    blocks_.back().used = static_cast<std::size_t>(pos_ - blocks_.back().words.get());
  TBlock block;
  block.id = ++lastId_;
  block.snapshots.push_back(TakeSnapshot(m, 0, nullptr));
  blocks_.push_back(std::move(block));
  MakeBudget(0);
  pos_ = limit_ = nullptr;
  segmentOpen_ = true;
}

std::uint64_t TMachineJournal::InstructionsBeforeSnapshot() const {
  const TBlock& segment = blocks_.back();
  return kSnapshotInterval - (segment.count - segment.snapshots.back().offset);
}

void TMachineJournal::SnapshotIfDue(const TCometMachine& m) {
  TBlock& segment = blocks_.back();
  if (segment.count - segment.snapshots.back().offset < kSnapshotInterval) return;
  segment.snapshots.push_back(TakeSnapshot(m, segment.count, &segment.snapshots.back()));
  // The oldest history goes, never the copy just taken.
  MakeBudget(0);
}

bool TMachineJournal::ReplayTo(const TBlock& segment, std::uint64_t position) const {
  if (!replay_) replay_ = std::make_unique<TReplay>();
  TReplay& r = *replay_;
  const auto copy =
      std::upper_bound(segment.snapshots.begin(), segment.snapshots.end(), position,
                       [](std::uint64_t p, const TSnapshot& s) { return p < s.offset; });
  if (copy == segment.snapshots.begin()) return false;
  const TSnapshot& from = *std::prev(copy);
  // Going on from where the machine stands is shorter unless the copy is nearer.
  if (r.segment != segment.id || r.position > position || r.position < from.offset) {
    for (int n = 0; n < kRegisterCount; ++n) r.machine.SetRegisterWord(n, from.registers[n]);
    for (std::size_t p = 0; p < kPages; ++p)
      std::memcpy(r.machine.MemoryWords() + p * kPageWords, from.pages[p]->words,
                  sizeof from.pages[p]->words);
    r.segment = segment.id;
    r.position = from.offset;
  }
  const std::uint64_t wanted = position - r.position;
  const std::uint64_t steps = RunFor(r.machine, wanted);
  r.position += steps;
  if (steps != wanted) {
    r.segment = 0;
    return false;
  }
  return true;
}

bool TMachineJournal::Unfold(const TCometMachine& m) {
  TBlock& segment = blocks_.back();
  const std::uint64_t end = segment.count;
  const std::uint64_t start =
      std::prev(std::upper_bound(segment.snapshots.begin(), segment.snapshots.end(), end - 1,
                                 [](std::uint64_t p, const TSnapshot& s) { return p < s.offset; }))
          ->offset;
  if (!ReplayTo(segment, start)) return false;
  TReplay& r = *replay_;
  TMachineJournal entries(std::numeric_limits<std::size_t>::max());
  entries.noSegments_ = true;
  r.machine.AttachJournal(&entries);
  const std::uint64_t steps = RunFor(r.machine, end - start);
  r.machine.AttachJournal(nullptr);
  r.segment = 0;
  // The run must end where the machine stands: the same registers and memory.
  if (steps != end - start ||
      std::memcmp(&r.machine.regs_, &m.regs_, kRegisterCount * sizeof(TWord)) != 0 ||
      std::memcmp(r.machine.MemoryWords(), m.MemoryWords(), kMemoryWords * sizeof(TWord)) != 0)
    return false;

  // The stretch leaves the segment, its copy with it; a segment with no entry left goes.
  while (!segment.snapshots.empty() && segment.snapshots.back().offset >= start) {
    segment.snapshots.pop_back();
    bytes_ -= sizeof(TSnapshot);
  }
  segment.entries -= end - start;
  segment.count = start;
  entries_ -= end - start;
  if (segment.snapshots.empty() || segment.entries == 0) {
    FreeBlock(segment);
    blocks_.pop_back();
  }
  if (!entries.blocks_.empty())
    entries.blocks_.back().used =
        static_cast<std::size_t>(entries.pos_ - entries.blocks_.back().words.get());
  for (TBlock& block : entries.blocks_) {
    bytes_ += kChunkBytes;
    entries_ += block.entries;
    blocks_.push_back(std::move(block));
  }
  entries.blocks_.clear();
  segmentOpen_ = false;
  plainRun_ = 0;
  TBlock& last = blocks_.back();
  pos_ = last.words.get() + last.used;
  limit_ = last.words.get() + (kChunkWords - kEntryReserve);
  MakeBudget(0, true);
  return true;
}

void TMachineJournal::Begin(const TCometMachine& m, unsigned kind) {
  MakeRoom();
  entryStart_ = pos_;
  std::memcpy(pos_, &m.regs_, kRegisterCount * sizeof(TWord));
  pos_ += kRegisterCount;
  segmentOpen_ = false;
  kind_ = kind;
  writes_ = 0;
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
  ++blocks_.back().entries;
  plainRun_ = 0;
  open_ = false;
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

bool TMachineJournal::LastEntry(const TCometMachine& machine, TWord registersBefore[kRegisterCount],
                                std::vector<TWord>& words) const {
  if (open_ || entries_ == 0 || blocks_.back().entries == 0) return false;
  const TBlock& last = blocks_.back();
  if (!last.IsSegment()) return EntryBefore(pos_, machine, registersBefore, words);
  // Run the segment's last instruction again, recording it.
  if (!ReplayTo(last, last.count - 1)) return false;
  TReplay& r = *replay_;
  TMachineJournal entry(kMinByteLimit);
  entry.noSegments_ = true;
  r.machine.AttachJournal(&entry);
  std::uint64_t steps = 0;
  r.machine.ExecuteInstructions(steps, 1);
  r.machine.AttachJournal(nullptr);
  r.position += steps;
  return steps == 1 && entry.LastEntry(machine, registersBefore, words);
}

bool TMachineJournal::EntryBefore(const TWord* end, const TCometMachine& machine,
                                  TWord registersBefore[kRegisterCount],
                                  std::vector<TWord>& words) {
  const TEntryParts e = PartsOf(end);
  words.clear();
  for (unsigned i = 0; i < e.writes; ++i) words.push_back(e.written[2 * i]);
  for (int n = 0; n < kRegisterCount; ++n)
    registersBefore[n] = (e.saved >> n & 1u) ? e.registers[n] : machine.GetRegister(n);
  return true;
}

bool TMachineJournal::StepBack(TCometMachine& m, TStepBackResult* result) {
  if (open_ || entries_ == 0) return false;
  // Blocks with no entry left (an entries block begun right before the machine stopped, a
  // segment whose copies the byte limit took), then a segment's newest stretch as entries.
  for (;;) {
    TBlock& last = blocks_.back();
    if (last.entries == 0) {
      PopBack();
    } else if (last.IsSegment()) {
      if (!Unfold(m)) return false;
    } else {
      break;
    }
  }
  segmentOpen_ = false;
  plainRun_ = 0;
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
  for (unsigned i = writes; i-- > 0;) {
    const TWord address = written[2 * i];
    m.MemoryWords()[address] = written[2 * i + 1];
    if (host.WantsStoreNotifications()) host.NotifyStore(address, written[2 * i + 1]);
  }
  if (extended) {
    for (int k = 0; k < kMaskLines; ++k) {
      const std::uint8_t flag = (extended[0] >> k) & 1u;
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
  pos_ = const_cast<TWord*>(e.begin);
  --entries_;
  --blocks_.back().entries;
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
