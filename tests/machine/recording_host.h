#pragma once

#include <deque>
#include <string>
#include <vector>

#include "machine/comet_machine.h"

// A host that records every notification and host call in order, as short strings:
//   "store 1000=ABCD"   NotifyStore(0x1000, 0xABCD); " mem=XXXX" is added if the memory does not
//                       hold that value at the moment of the call
//   "reg 1=0005"        NotifyRegister(1), with the register's value at the moment of the call
//   "mask 3=1", "request 3=1"
//   "read"              ReadConsoleLine (answered from inputLines, then "")
//   "write <text>"      WriteConsoleLine
//   "input-port 12 <bits>", "output-port 12 <bits>"  bits as 16 digits, "/", parity digit
//   "end-run"
// InputPort answers from inputPorts, then with the bits it was given.
class TRecordingHost : public TMachineHost {
 public:
  // The machine whose state the records quote (register values, memory check).
  void Attach(const TCometMachine& machine) { machine_ = &machine; }
  using TMachineHost::SetWantsNotifications;

  void NotifyStore(TWord address, TWord value) override;
  void NotifyRegister(int number) override;
  void NotifyMask(int line, int flag) override;
  void NotifyRequest(int line, int flag) override;
  std::string ReadConsoleLine() override;
  void WriteConsoleLine(const std::string& text) override;
  TPortBits InputPort(int portNumber, const TPortBits& bits) override;
  void OutputPort(int portNumber, const TPortBits& bits) override;
  void EndRun() override;

  // Returns the records so far and forgets them.
  std::vector<std::string> Take();

  std::vector<std::string> log;
  std::deque<std::string> inputLines;
  std::deque<TPortBits> inputPorts;
  std::vector<std::string> written;  // every WriteConsoleLine text

 private:
  const TCometMachine* machine_ = nullptr;
};

// Formatting helpers shared by the tests.
std::string Hex4(unsigned value);
std::string PortBitsText(const TPortBits& bits);
// Port bits with data bit i = bit 15 - i of word, and the given parity flag.
TPortBits PortBitsOf(TWord word, int parity);
// "store AAAA=VVVV" and "reg N=VVVV" records, for writing expected logs.
std::string Store(TWord address, TWord value);
std::string Reg(int number, TWord value);
