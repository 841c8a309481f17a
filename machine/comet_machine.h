#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "machine/machine_host.h"
#include "machine/machine_types.h"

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
    host_->NotifyStore(address, value);
  }
  std::size_t WordCount() const { return words_.size(); }

 private:
  std::vector<TWord> words_;
  TMachineHost* host_;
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

// The COMET computer: memory, register set, I/O port latch and the link to its host.
class TCometMachine {
 public:
  explicit TCometMachine(TMachineHost& host);

  TMachineHost& Host() const { return *host_; }

  // Memory.
  TWordMemoryStream& Memory() { return memory_; }
  const TWordMemoryStream& Memory() const { return memory_; }
  TWord ReadWord(TWord address) const { return memory_.ReadWord(address); }
  void WriteWord(TWord address, TWord value) { memory_.WriteWord(address, value); }

  // Registers (0..4 = GR0..GR4, 5 = PC, 6 = FR).
  const TRegSet& Registers() const { return regs_; }
  TWord GetRegister(int n) const;  // n = 0..6
  TWord GetPC() const { return regs_.PC; }
  TWord GetFR() const { return regs_.FR; }
  // n = 0..5: NotifyStore(old, ReadWord(old)), store, NotifyRegister(n) — also when unchanged.
  void SetRegister(int n, TWord value);
  void SetPC(TWord value) { SetRegister(kRegPC, value); }
  // Stores FR, then NotifyRegister(6).
  void SetFR(TWord value);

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

  // Standard reset: GR0..GR4 := 0, PC := entry, FR := 0, Mask[0..7] := 1, Mask[8..15] := 0.
  void ResetMachine(TWord entry);
  // Extended reset: PC := 0, FR := 0, masks as above, every request := 0.
  void ResetExtendedMachine();
  // Writes the 130-word system area image into words 0 to 129.
  void LoadSystemArea();

 private:
  TMachineHost* host_;
  TWordMemoryStream memory_;
  TRegSet regs_;
  int portNumber_ = 0;
  TPortBits portBits_ = {};
};
