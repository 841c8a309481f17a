#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "machine/machine_types.h"

// Words written, as marks: bit (a % 16) of row a / 16 for the word at a (see StoreMarks).
using TStoreMarks = std::array<std::uint16_t, kMemoryWords / 16>;

// The registers a host follows by value while ExecuteInstructions sends it a summary of the
// register writes (see TMachineHost::RegisterFollow): whenever a register 0..5 is written with
// the value a followed register then holds, the machine calls NotifyRegisterFollowed(followed,
// value) at once, as a NotifyRegister per write would have let the host see it. A report that
// equals the one before it for the same register, in the bits of its grain, is left out: the
// host declares by the grain that such a report changes nothing. Last is the machine's record
// of the reports; the host forgets it (Forget) whenever that declaration no longer holds for
// what was reported before.
struct TRegisterFollow {
  static constexpr int kRegisters = kRegPC + 1;
  // A Last that equals no value in any grain: bit 16 is in every grain and in no word.
  static constexpr std::uint32_t kNothing = 0x10000;
  static constexpr std::uint32_t kWordGrain = kNothing | 0xFFFF;

  TRegisterFollow() { Forget(); }

  unsigned Registers = 0;  // bit r: register r (0..5) is followed
  // The bits of a value that count for register r, kNothing among them.
  std::array<std::uint32_t, kRegisters> Grain = {kWordGrain, kWordGrain, kWordGrain,
                                                 kWordGrain, kWordGrain, kWordGrain};
  std::array<std::uint32_t, kRegisters> Last{};  // the value last reported, or kNothing

  void Forget() { Last.fill(kNothing); }
  // Records a report of `value` for register r; returns whether it is one the host wants.
  bool Report(int r, TWord value) {
    if (((Last[r] ^ value) & Grain[r]) == 0) return false;
    Last[r] = value;
    return true;
  }
};

// Everything the machine reports or asks for goes through its host. All operations are called
// synchronously, inside the machine operation that causes them. Strings are cp932 bytes.
class TMachineHost {
 public:
  virtual ~TMachineHost() = default;

  // A word was written (also sent for the word a register pointed at before it changed).
  virtual void NotifyStore(TWord address, TWord value) = 0;
  // Register 0..6 (GR0..GR4, PC, FR) was written.
  virtual void NotifyRegister(int number) = 0;
  virtual void NotifyMask(int line, int flag) = 0;
  virtual void NotifyRequest(int line, int flag) = 0;

  // IN: one line typed by the user, 0 to 255 bytes.
  virtual std::string ReadConsoleLine() = 0;
  // OUT and the echo of IN: one line, 0 to 255 bytes.
  virtual void WriteConsoleLine(const std::string& text) = 0;

  // INPUT: the user sets the port bits, starting from the current latch.
  virtual TPortBits InputPort(int portNumber, const TPortBits& bits) = 0;
  // OUTPUT: the user is shown the port bits.
  virtual void OutputPort(int portNumber, const TPortBits& bits) = 0;

  // The console can take no more text: run control ends the run.
  virtual void EndRun() = 0;

  // Which registers ExecuteInstructions wrote, for a host that asked for that summary instead
  // of a NotifyRegister per write (see WantsRegisterSummary): bit n for register n, once at the
  // end of the run of cycles and before a console, port, mask or request operation, with the
  // registers already holding their values. By default each register announces itself in turn.
  virtual void NotifyRegistersWritten(unsigned registers) {
    for (int n = 0; n < kRegisterCount; ++n)
      if ((registers >> n & 1u) != 0) NotifyRegister(n);
  }

  // For a host that gave the machine store marks (see StoreMarks): ExecuteInstructions marked
  // words there since the last call, instead of a NotifyStore for each; called once at the end
  // of the run of cycles and before a console, port, mask or request operation.
  virtual void NotifyStoresMarked() {}

  // For a host that follows registers (see RegisterFollow): register `followed` holds `value`,
  // which a register 0..5 was just written with.
  virtual void NotifyRegisterFollowed(int /*followed*/, TWord /*value*/) {}

  // Whether the host wants NotifyStore and NotifyRegister at all. A host turns them off while
  // no window follows memory or registers (a fast run, a front end without windows), so that
  // the machine pays a test instead of a call for every write. Both are on by default.
  bool WantsStoreNotifications() const { return wantsStores_; }
  bool WantsRegisterNotifications() const { return wantsRegisters_; }
  // Whether, while it wants register notifications but no store notifications, the host is
  // content with one NotifyRegistersWritten per run of cycles (ExecuteInstructions): a window
  // that shows the registers' latest values needs no more. Single writes (SetRegister, SetFR)
  // and ExecuteInstruction still notify each write. Off by default.
  bool WantsRegisterSummary() const { return wantsRegisterSummary_; }
  // Where ExecuteInstructions marks the words it writes, and those the registers it writes
  // pointed at, while the host wants store notifications; null (the default) for a
  // NotifyStore each. Single writes (WriteWord, SetRegister) and ExecuteInstruction still notify.
  TStoreMarks* StoreMarks() const { return storeMarks_; }
  // The registers the host follows by value while it takes a summary of the register writes
  // (WantsRegisterSummary); null (the default), or none set, for none.
  TRegisterFollow* RegisterFollow() const { return registerFollow_; }

 protected:
  void SetWantsNotifications(bool stores, bool registers, bool registerSummary = false) {
    wantsStores_ = stores;
    wantsRegisters_ = registers;
    wantsRegisterSummary_ = registerSummary;
  }
  void SetStoreMarks(TStoreMarks* marks) { storeMarks_ = marks; }
  void SetRegisterFollow(TRegisterFollow* follow) { registerFollow_ = follow; }

 private:
  bool wantsStores_ = true;
  bool wantsRegisters_ = true;
  bool wantsRegisterSummary_ = false;
  TStoreMarks* storeMarks_ = nullptr;
  TRegisterFollow* registerFollow_ = nullptr;
};

// A host that ignores every notification, reads empty lines and leaves the port unchanged.
// Useful as a base for hosts that care about only a few operations.
class TNullMachineHost : public TMachineHost {
 public:
  void NotifyStore(TWord, TWord) override {}
  void NotifyRegister(int) override {}
  void NotifyMask(int, int) override {}
  void NotifyRequest(int, int) override {}
  std::string ReadConsoleLine() override { return {}; }
  void WriteConsoleLine(const std::string&) override {}
  TPortBits InputPort(int, const TPortBits& bits) override { return bits; }
  void OutputPort(int, const TPortBits&) override {}
  void EndRun() override {}
};
