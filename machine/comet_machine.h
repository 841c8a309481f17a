#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "machine/machine_host.h"
#include "machine/machine_journal.h"
#include "machine/machine_types.h"
#include "machine/watch_set.h"

// Raised by ExecuteInstruction for an undefined operation code; the machine is then unchanged.
// The message is UTF-8 and holds one carriage return between its two lines.
class EBadOperationCode : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The memory: 65,536 words, zero-filled at creation. Every write is announced to the host.
class TWordMemoryStream {
 public:
  TWordMemoryStream(std::size_t wordCount, TMachineHost& host);

  TWord ReadWord(TWord address) const { return words_[address]; }
  void WriteWord(TWord address, TWord value) {
    words_[address] = value;
    if (host_->WantsStoreNotifications()) host_->NotifyStore(address, value);
  }
  std::size_t WordCount() const { return words_.size(); }

 private:
  friend class TCometMachine;  // writes with its notification policies (see TFixedWants)

  std::vector<TWord> words_;
  TMachineHost* host_;
};

// How a write learns whether to notify the host: TAskHost asks the host's flags at every write;
// TFixedWants fixes them for a run of instructions during which the host cannot change them
// (see TCometMachine::ExecuteInstructions), so that a muted write costs nothing at all.
struct TAskHost {
  static bool Stores(const TMachineHost& host) { return host.WantsStoreNotifications(); }
  static bool Registers(const TMachineHost& host) { return host.WantsRegisterNotifications(); }
};
template <bool kStores, bool kRegisters>
struct TFixedWants {
  static constexpr bool Stores(const TMachineHost&) { return kStores; }
  static constexpr bool Registers(const TMachineHost&) { return kRegisters; }
};

// The register set as plain fields. Its notifying accessors live on TCometMachine, because a
// register write announces the word the register pointed at (memory) and mask and request
// writes run the machine's interrupt checks.
struct TRegSet {
  TWord GR[5] = {0, 0, 0, 0, 0};
  TWord PC = 0;
  TWord FR = 0;
  std::uint8_t Mask[kMaskLines] = {};
  std::uint8_t Request[kRequestLines] = {};
};
static_assert(offsetof(TRegSet, GR) == 0 && offsetof(TRegSet, PC) == kRegPC * sizeof(TWord) &&
                  offsetof(TRegSet, FR) == kRegFR * sizeof(TWord),
              "TCometMachine::RegisterWord indexes GR0..GR4, PC and FR as consecutive words");

// An instruction as a run of cycles decoded it (instruction_cycle.cpp), kept by the address of
// its first word for as long as the run lasts and neither of its two words is written.
struct TDecodedWord {
  std::uint16_t stamp = 0;  // the run it was decoded in; 0 never matches a run
  std::uint16_t adr = 0;    // the second word
  std::uint8_t code = 0;    // the operation code, or 0 for an instruction run without decoding
  std::uint8_t gr = 0;      // the GR field (0..4)
  std::uint8_t xr = 0;      // the XR field (0..4)
};

// The COMET computer: memory, register set, I/O port latch and the link to its host.
class TCometMachine {
 public:
  explicit TCometMachine(TMachineHost& host);

  TMachineHost& Host() const { return *host_; }

  // Memory.
  TWordMemoryStream& Memory() { return memory_; }
  const TWordMemoryStream& Memory() const { return memory_; }
  TWord ReadWord(TWord address) const { return memory_.ReadWord(address); }
  void WriteWord(TWord address, TWord value) {
    if (journal_ || watch_) [[unlikely]] {
      CheckedWrite(address, value);
      return;
    }
    WriteWordAs<TAskHost>(address, value);
  }

  // Registers (0..4 = GR0..GR4, 5 = PC, 6 = FR).
  //
  // An instruction's 4-bit GR and XR fields are register numbers: 0..4 the general registers,
  // 5 PC and 6 FR. Fields 7..15 name nothing (only data executed as code holds them); the
  // machine treats them as a register hard-wired to 0: GetRegister reads 0, SetRegister stores
  // nothing and notifies nobody, so as an index they add 0 and as an operand they read 0 and
  // drop the result (FR is still set from the instruction's result where the instruction sets
  // flags). Nothing outside the register set changes.
  const TRegSet& Registers() const { return regs_; }
  // n = 0..6; any other n reads 0.
  TWord GetRegister(int n) const {
    return static_cast<unsigned>(n) < kRegisterCount ? RegisterWord(n) : TWord{0};
  }
  TWord GetPC() const { return regs_.PC; }
  TWord GetFR() const { return regs_.FR; }
  // n = 0..5: NotifyStore(old, ReadWord(old)), store, NotifyRegister(n) — also when unchanged.
  // n = 6 is SetFR (FR points at no word); any other n does nothing.
  void SetRegister(int n, TWord value) {
    if (journal_) [[unlikely]] {
      TExternalChange change(*this);
      SetRegisterAs<TAskHost>(n, value);
      return;
    }
    SetRegisterAs<TAskHost>(n, value);
  }
  void SetPC(TWord value) { SetRegister(kRegPC, value); }
  // Stores FR, then NotifyRegister(6).
  void SetFR(TWord value) {
    if (journal_) [[unlikely]] {
      TExternalChange change(*this);
      SetFRAs<TAskHost>(value);
      return;
    }
    SetFRAs<TAskHost>(value);
  }

  // Mask and request flags are stored as 0 or 1 (any non-zero flag counts as 1); a line outside
  // 0..15 (masks) or 0..7 (requests) is ignored by the setters.
  int GetMask(int line) const { return regs_.Mask[line]; }
  // Stores, NotifyMask, then the pending-interrupt scan.
  void SetMask(int line, int flag);
  int GetRequest(int line) const { return regs_.Request[line]; }
  // Stores, NotifyRequest, then the acceptance check for that line.
  void SetRequest(int line, int flag);

  // I/O port latch.
  int PortNumber() const { return portNumber_; }
  const TPortBits& PortBits() const { return portBits_; }

  // One instruction cycle. Throws EBadOperationCode for an undefined code.
  void ExecuteInstruction();
  // Instruction cycles one after another, exactly as as many calls of ExecuteInstruction would
  // make them, while `steps` < `until`; `steps` counts each one that completes. Stops early
  // after an instruction that leaves the end bit of FR set, and after one that reaches the host
  // for more than the store and register notifications (IN, OUT, INPUT, OUTPUT, EI, STM: the
  // console, the port, the masks, the requests), since a caller's checks must see the moment
  // right after those. An undefined code throws as ExecuteInstruction does, with `steps`
  // counting the instructions before it. The host must not change what it wants notified
  // while only store and register notifications reach it.
  void ExecuteInstructions(std::uint64_t& steps, std::uint64_t until);

  // The journal that records every instruction and every change from outside for StepBack
  // (machine_journal.h); null (the default) records nothing. The machine does not own it.
  void AttachJournal(TMachineJournal* journal) { journal_ = journal; }
  TMachineJournal* Journal() const { return journal_; }
  // The data watchpoints checked by the instruction cycle; null (the default) checks none. The
  // watch set's Hit is cleared at the start of ExecuteInstruction and ExecuteInstructions, and a
  // run of instructions ends after the instruction that set it.
  void AttachWatchSet(TWatchSet* watch) { watch_ = watch; }
  TWatchSet* WatchSet() const { return watch_; }

  // Standard reset: GR0..GR4 := 0, PC := entry, FR := 0, Mask[0..7] := 1, Mask[8..15] := 0.
  void ResetMachine(TWord entry);
  // Extended reset: PC := 0, FR := 0, masks as above, every request := 0.
  void ResetExtendedMachine();
  // Writes the 130-word system area image into words 0 to 129.
  void LoadSystemArea();

  // A change from outside the instruction cycle, made while a journal is attached, is an entry
  // of its own (for StepBack); nested changes (a request that takes an interrupt) join it. A
  // host that makes several changes as one holds one of these around them.
  class TExternalChange {
   public:
    explicit TExternalChange(TCometMachine& m);
    ~TExternalChange();
    TExternalChange(const TExternalChange&) = delete;
    TExternalChange& operator=(const TExternalChange&) = delete;

   private:
    TMachineJournal* journal_ = nullptr;
  };

 private:
  friend struct TInstructionSet;    // the instructions (machine/instruction_set.h)
  friend struct TInstructionCycle;  // the cycles (machine/instruction_cycle.cpp)
  friend class TMachineJournal;     // restores the state it recorded

  // WriteWord with a journal or a watch set attached: records the old word, checks the watch.
  void CheckedWrite(TWord address, TWord value) {
    TExternalChange change(*this);
    CheckedWriteAs<TAskHost>(address, value);
  }
  template <typename N>
  void CheckedWriteAs(TWord address, TWord value) {
    const TWord old = memory_.words_[address];
    if (journal_ && journal_->Open()) journal_->NoteWrite(address, old);
    if (watch_ && inCycle_ && watch_->Writes[address]) [[unlikely]]
      NoteWatchHit(false, address, old, value);
    WriteWordAs<N>(address, value);
  }
  // A data read of a console or extended instruction, checked against the watch set.
  TWord ReadData(TWord address) {
    const TWord value = memory_.words_[address];
    if (watch_ && inCycle_ && watch_->Reads[address]) [[unlikely]]
      NoteWatchHit(true, address, value, value);
    return value;
  }
  void NoteWatchHit(bool read, TWord address, TWord oldValue, TWord newValue) {
    if (watch_->Hit) return;  // the first hit of an instruction is the one reported
    watch_->Hit = true;
    watch_->LastHit = {read, address, oldValue, newValue, cyclePC_};
  }

  // The memory as a flat array, for a run of cycles that keeps the registers in locals.
  TWord* MemoryWords() { return memory_.words_.data(); }
  const TWord* MemoryWords() const { return memory_.words_.data(); }
  // The writes of SetRegister, SetFR and WriteWord with the notification policy N.
  template <typename N>
  void WriteWordAs(TWord address, TWord value) {
    memory_.words_[address] = value;
    if (N::Stores(*host_)) host_->NotifyStore(address, value);
  }
  template <typename N>
  void SetRegisterAs(int n, TWord value) {
    if (static_cast<unsigned>(n) < kRegPC + 1u) {
      if (N::Stores(*host_)) {
        const TWord old = RegisterWord(n);
        host_->NotifyStore(old, memory_.ReadWord(old));
      }
      SetRegisterWord(n, value);
      if (N::Registers(*host_)) host_->NotifyRegister(n);
    } else if (n == kRegFR) {
      SetFRAs<N>(value);
    }
  }
  template <typename N>
  void SetFRAs(TWord value) {
    regs_.FR = value;
    if (N::Registers(*host_)) host_->NotifyRegister(kRegFR);
  }

  // GR0..GR4, PC and FR are seven consecutive words of TRegSet, so register n (0..6) is the
  // word at byte offset 2n: one load or store instead of a chain of comparisons.
  TWord RegisterWord(int n) const {
    TWord value;
    std::memcpy(&value, reinterpret_cast<const unsigned char*>(&regs_) + n * sizeof(TWord),
                sizeof value);
    return value;
  }
  void SetRegisterWord(int n, TWord value) {
    std::memcpy(reinterpret_cast<unsigned char*>(&regs_) + n * sizeof(TWord), &value, sizeof value);
  }

  // Takes interrupt line k (IE must be 1): frame of GR0, FR, PC; vector; request off.
  void AcceptInterrupt(int line);
  // If IE is 1, takes the first unmasked pending line of 0..7, if any.
  void ScanPendingInterrupts();

  TMachineHost* host_;
  TWordMemoryStream memory_;
  TRegSet regs_;
  int portNumber_ = 0;
  TPortBits portBits_ = {};
  TMachineJournal* journal_ = nullptr;
  TWatchSet* watch_ = nullptr;
  // The instructions that runs of cycles decoded (made at the first long run, from zeroed pages
  // that the system provides as the run first touches them: a short program costs a few), and
  // the stamp of the newest run: a new run starts with every earlier decoding out of date, so that writes
  // between runs need no bookkeeping.
  struct TFreeDecoded {
    void operator()(TDecodedWord* words) const { std::free(words); }
  };
  std::unique_ptr<TDecodedWord[], TFreeDecoded> decoded_;
  std::uint16_t decodedStamp_ = 0;
  // While the checked cycle runs an instruction: the address it began at.
  bool inCycle_ = false;
  TWord cyclePC_ = 0;
};
