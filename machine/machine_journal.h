#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "machine/machine_types.h"

class TCometMachine;

// What one step back undid.
struct TStepBackResult {
  // The entry was a change made from outside the instruction cycle (a window edit, an interrupt
  // request from the panel) rather than an instruction.
  bool External = false;
  // Console lines the undone instruction had written (IN's echo, OUT): the host removes them.
  int ConsoleLines = 0;
  // The words the undone entry had written, in the order written.
  std::vector<TWord> Words;
};

// The machine journal: for every instruction the machine executes while the journal is attached
// (and for every change made to the machine from outside an instruction), the state it had before
// — the seven registers, the words it overwrote with their old values, and for the console and
// extended instructions the masks, requests and port latch — so that StepBack restores the exact
// previous state. Console lines and port bits the host gave are kept too: after a step back they
// are replayed, in order, to the instructions that asked for them, instead of asking the host
// again.
//
// The history is a row of blocks, oldest first. An entries block holds entries in words; an
// instruction of a fast run costs eight words (16 bytes) and two more per word it wrote. A long
// run of standard instructions (which read nothing from the host, so that running them again
// from the same state gives the same states) is recorded after its first kEntriesBeforeSnapshot
// entries as a segment instead: a copy of the memory and registers every kSnapshotInterval
// instructions (sharing the pages that are as they were in the copy before) and the count of
// instructions since its first copy, nothing per instruction.
// Stepping back into a segment runs its newest stretch again on a private machine, from the
// copy before it, recording entries there: those become an entries block, and StepBack goes on
// as through any other.
//
// The bytes held (entries blocks and copies) stay within the byte limit: the oldest block goes
// first, and where only one segment is left its oldest copies (and the instructions they start).
class TMachineJournal {
 public:
  static constexpr std::size_t kDefaultByteLimit = std::size_t{256} << 20;
  // The smallest limit: room for the entries of a segment's stretch unfolded by a step back
  // (up to 20 bytes an instruction) beside its copies.
  static constexpr std::size_t kMinByteLimit = std::size_t{32} << 20;
  static constexpr std::size_t kChunkWords = std::size_t{1} << 15;
  static constexpr std::uint64_t kSnapshotInterval = std::uint64_t{1} << 19;
  static constexpr std::uint64_t kEntriesBeforeSnapshot = std::uint64_t{1} << 12;

  explicit TMachineJournal(std::size_t byteLimit = kDefaultByteLimit);
  ~TMachineJournal();
  TMachineJournal(const TMachineJournal&) = delete;
  TMachineJournal& operator=(const TMachineJournal&) = delete;

  // At least kMinByteLimit; the oldest history goes at once where more is held.
  void SetByteLimit(std::size_t bytes);
  std::size_t ByteLimit() const { return byteLimit_; }

  // Forgets every entry and every replay input, and gives the memory back. Called inside an
  // entry (a host call during an instruction), the forgetting happens when that entry ends, and
  // the entry goes with it.
  void Clear();
  // Entries StepBack can undo.
  std::uint64_t Entries() const { return entries_; }
  bool Empty() const { return Entries() == 0; }
  // Bytes held by the blocks and copies (at most the byte limit, but for the stretch a step
  // back has just unfolded).
  std::size_t BytesInUse() const { return bytes_; }

  // Undoes the last entry on the machine, notifying its host of every word and register it
  // restores; false (and nothing changes) when there is none or an instruction is under way.
  bool StepBack(TCometMachine& machine, TStepBackResult* result = nullptr);

  // The newest entry without undoing it: the registers before it (GR0..GR4, PC, FR) and the
  // words it wrote, in order; false when there is none.
  bool LastEntry(const TCometMachine& machine, TWord registersBefore[kRegisterCount],
                 std::vector<TWord>& words) const;

  // Inputs kept for replay after step backs; DiscardReplay forgets them (the machine was changed
  // from outside, so the steps ahead are no longer those undone).
  bool HasReplay() const { return !replayLines_.empty() || !replayPorts_.empty(); }
  void DiscardReplay();

 private:
  friend class TCometMachine;
  friend struct TInstructionCycle;
  friend struct TInstructionSet;

  // An entry's last word. With kFullEntry clear it is a short entry of a fast run: bits 0..9
  // count its writes, bits 10..14 say which of GR0..GR4 it saved; before it stand the writes
  // (address, old word), before them seven register slots: PC and FR always hold the old value,
  // a general register only when its bit says so (it was written; the others did not change).
  // With kFullEntry set the low bits are the kind, the word before it counts the
  // writes, and the entry holds the seven registers, the writes, the extended state and the
  // inputs.
  static constexpr TWord kFullEntry = 0x8000;
  static constexpr unsigned kSavedShift = 10;
  static constexpr unsigned kShortCountMask = (1u << kSavedShift) - 1;
  enum TKind : unsigned {
    kPlain = 0,     // registers and writes
    kOther = 1,     // + masks, requests and port latch
    kIn = 2,        // + the console line read; the echo wrote one console line
    kOut = 3,       // kOther that wrote one console line
    kInput = 4,     // + the port bits read
    kExternal = 5,  // kOther, made from outside the instruction cycle
  };
  // The most words one entry can take: 7 registers, IN's 81 writes and two interrupt frames,
  // the extended state and a 255-byte line.
  static constexpr std::size_t kEntryReserve = 512;

  // Where the parts of the entry that ends at `end` are.
  struct TEntryParts {
    unsigned kind = 0;
    unsigned writes = 0;
    const TWord* written = nullptr;    // address, old word: `writes` pairs
    const TWord* registers = nullptr;  // the seven register slots
    unsigned saved = 0x7F;             // the slots that hold an old value (bit n = register n)
    const TWord* extended = nullptr;   // full and not plain
    const TWord* begin = nullptr;
  };
  static TEntryParts PartsOf(const TWord* end);
  // LastEntry for the entry that ends at `end`.
  static bool EntryBefore(const TWord* end, const TCometMachine& machine,
                          TWord registersBefore[kRegisterCount], std::vector<TWord>& words);

  // The current entries block's free words, for the instruction cycle's local copy of the
  // position; both null while a segment is the newest block.
  TWord* Position() const { return pos_; }
  TWord* Limit() const { return limit_; }
  void SetPosition(TWord* pos, std::uint64_t entriesAdded) {
    pos_ = pos;
    if (entriesAdded == 0) return;
    entries_ += entriesAdded;
    blocks_.back().entries += entriesAdded;
    plainRun_ += entriesAdded;
  }
  // Starts a new entries block when fewer than kEntryReserve words are left (or a segment is
  // the newest block).
  void MakeRoom() {
    if (pos_ >= limit_) [[unlikely]]
      NewChunk();
  }
  void NewChunk();

  // Segments (see above). A run records into the open segment; it opens once the newest
  // kEntriesBeforeSnapshot entries are those of standard instructions, and any other entry or a
  // step back closes it.
  bool SegmentOpen() const { return segmentOpen_; }
  // Entries a run may still record one by one before the segment pays; 0 when it does now.
  std::uint64_t EntriesBeforeSegment() const {
    if (noSegments_) return ~std::uint64_t{0};
    return plainRun_ < kEntriesBeforeSnapshot ? kEntriesBeforeSnapshot - plainRun_ : 0;
  }
  // Opens a segment whose first copy is the machine as it is.
  void BeginSegment(const TCometMachine& m);
  // Instructions until the open segment takes its next copy.
  std::uint64_t InstructionsBeforeSnapshot() const;
  // The open segment has run `count` more instructions.
  void AddToSegment(std::uint64_t count) {
    if (count == 0) return;
    entries_ += count;
    blocks_.back().entries += count;
    blocks_.back().count += count;
  }
  // Takes the next copy when it is due.
  void SnapshotIfDue(const TCometMachine& m);
  void CloseSegment() {
    segmentOpen_ = false;
    plainRun_ = 0;
  }

  // An entry made on the machine itself (console and extended instructions, single steps,
  // changes from outside).
  bool Open() const { return open_; }
  void Begin(const TCometMachine& m, unsigned kind);
  void SetKind(unsigned kind) { kind_ = kind; }
  void NoteWrite(TWord address, TWord old) {
    *pos_++ = address;
    *pos_++ = old;
    ++writes_;
  }
  void NoteLine(const std::string& line) { line_ = line; }
  void NotePort(const TPortBits& bits) { port_ = bits; }
  // Ends the open entry; Abandon drops it (an undefined operation code wrote nothing).
  void End();
  void Abandon();
  bool TakeReplayLine(std::string& line);
  bool TakeReplayPort(TPortBits& bits);

  // A copy holds the memory as pages; a page as it was in the copy before is that copy's page,
  // shared. The journal's byte count follows the pages made and freed.
  static constexpr unsigned kPageShift = 11;
  static constexpr std::size_t kPageWords = std::size_t{1} << kPageShift;
  static constexpr std::size_t kPages = kMemoryWords / kPageWords;
  struct TPage {
    TPage(const TWord* from, std::size_t& bytes);
    ~TPage();
    TPage(const TPage&) = delete;
    TPage& operator=(const TPage&) = delete;
    TWord words[kPageWords];
    std::size_t& bytes;
  };
  struct TSnapshot {
    std::uint64_t offset = 0;  // instructions of the segment before it
    TWord registers[kRegisterCount] = {};
    std::shared_ptr<const TPage> pages[kPages];
  };
  static constexpr std::size_t kChunkBytes = kChunkWords * sizeof(TWord);
  // The most the entries of one stretch take: seven registers, the count and a write, and a
  // block of them begun, on top.
  static constexpr std::size_t kUnfoldBytes = kSnapshotInterval * 10 * sizeof(TWord) + kChunkBytes;
  static_assert(kUnfoldBytes < kMinByteLimit / 2);
  struct TBlock {
    std::unique_ptr<TWord[]> words;  // an entries block; null for a segment
    std::size_t used = 0;            // words, set when the block stops being the current one
    std::uint64_t entries = 0;       // entries StepBack can undo in the block
    // A segment: the instructions since its first copy was taken (those before the oldest copy
    // kept are no longer entries), and its copies, oldest first.
    std::uint64_t count = 0;
    std::deque<TSnapshot> snapshots;
    std::uint64_t id = 0;
    bool IsSegment() const { return !words; }
  };
  struct TReplay;  // the private machine of the replays (machine_journal.cpp)

  // Frees the oldest history until `more` bytes fit in the limit, or nothing more can go.
  void MakeBudget(std::size_t more, bool unfolded = false);
  // Drops the newest block, which holds no entry; the one before it becomes the current.
  void PopBack();
  // Replaces the newest stretch of the newest block, a segment, with entries recorded by running
  // it again; false when the run does not come back to the machine's state.
  bool Unfold(const TCometMachine& m);
  // The private machine at `position` instructions into the segment.
  bool ReplayTo(const TBlock& segment, std::uint64_t position) const;
  // A copy of the machine `offset` instructions into the segment; the pages as they are in
  // `previous` (if any) are shared with it. Comparing a page costs far less than copying it,
  // and nothing is asked of the instructions in between.
  TSnapshot TakeSnapshot(const TCometMachine& m, std::uint64_t offset, const TSnapshot* previous);
  void FreeBlock(TBlock& block);

  std::size_t byteLimit_;
  std::size_t bytes_ = 0;  // declared before blocks_: the pages count themselves out as they go
  std::deque<TBlock> blocks_;
  TWord* pos_ = nullptr;
  TWord* limit_ = nullptr;
  std::uint64_t entries_ = 0;   // in all blocks
  std::uint64_t plainRun_ = 0;  // short entries at the end of the newest block
  bool segmentOpen_ = false;
  bool noSegments_ = false;  // the replay's own journal records every instruction
  std::uint64_t lastId_ = 0;
  mutable std::unique_ptr<TReplay> replay_;

  bool open_ = false;
  bool clearAtEnd_ = false;
  TWord* entryStart_ = nullptr;
  unsigned kind_ = kPlain;
  unsigned writes_ = 0;
  TWord extended_[4] = {};  // masks, requests and port number, port data, parity
  std::string line_;
  TPortBits port_ = {};

  std::vector<std::string> replayLines_;  // the next line to replay last
  std::vector<TPortBits> replayPorts_;
};
