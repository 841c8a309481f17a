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
// Entries live in chunks of words; when the byte limit is reached the oldest chunk is dropped.
// An instruction of a fast run costs eight words (16 bytes) and two more per word it wrote.
class TMachineJournal {
 public:
  static constexpr std::size_t kDefaultByteLimit = std::size_t{256} << 20;
  static constexpr std::size_t kChunkWords = std::size_t{1} << 20;

  explicit TMachineJournal(std::size_t byteLimit = kDefaultByteLimit);
  ~TMachineJournal();
  TMachineJournal(const TMachineJournal&) = delete;
  TMachineJournal& operator=(const TMachineJournal&) = delete;

  // Forgets every entry and every replay input. Called inside an entry (a host call during an
  // instruction), the forgetting happens when that entry ends, and the entry goes with it.
  void Clear();
  // Entries StepBack can undo.
  std::uint64_t Entries() const { return entries_; }
  bool Empty() const { return Entries() == 0; }
  // Words held by the chunks, in bytes (at most the byte limit, rounded up to one chunk).
  std::size_t BytesInUse() const { return chunks_.size() * kChunkWords * sizeof(TWord); }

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

  // The current chunk's free words, for the instruction cycle's local copy of the position.
  TWord* Position() const { return pos_; }
  TWord* Limit() const { return limit_; }
  void SetPosition(TWord* pos, std::uint64_t entriesAdded) {
    pos_ = pos;
    if (entriesAdded == 0) return;
    entries_ += entriesAdded;
    chunks_.back().entries += entriesAdded;
  }
  // Starts a new chunk when fewer than kEntryReserve words are left.
  void MakeRoom() {
    if (pos_ >= limit_) [[unlikely]]
      NewChunk();
  }
  void NewChunk();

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

  std::size_t maxChunks_;
  struct TChunk {
    std::unique_ptr<TWord[]> words;
    std::size_t used = 0;       // words, set when the chunk stops being the current one
    std::uint64_t entries = 0;  // entries that end in the chunk
  };
  std::deque<TChunk> chunks_;
  std::vector<std::unique_ptr<TWord[]>> spare_;  // chunks kept by Clear, so that a new run
                                                  // writes into memory it already has
  TWord* pos_ = nullptr;
  TWord* limit_ = nullptr;
  std::uint64_t entries_ = 0;  // in all chunks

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
