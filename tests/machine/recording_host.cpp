/*
 * Turns the machine's callbacks into text records appended to one log, so a test can compare the
 * exact order of events with a list of strings. Expected records come from the same Store and Reg
 * helpers that the callbacks use, which keeps both sides in one format. Console and port input is
 * served from queues that the test fills before it runs the machine.
 */
#include "tests/machine/recording_host.h"

#include <cstdio>

std::string Hex4(unsigned value) {
  // The mask keeps the result at four digits, so 0x12345 gives "2345" and the buffer cannot
  // overflow.
  char text[8];
  std::snprintf(text, sizeof text, "%04X", value & 0xFFFFu);
  return text;
}

std::string PortBitsText(const TPortBits& bits) {
  std::string text;
  for (int i = 0; i < 16; ++i) text += static_cast<char>('0' + bits[i]);
  text += '/';
  text += static_cast<char>('0' + bits[kParityBit]);
  return text;
}

TPortBits PortBitsOf(TWord word, int parity) {
  TPortBits bits{};
  // Element 0 is the word's top bit: 0x8421 sets elements 0, 5, 10 and 15.
  for (int i = 0; i < 16; ++i) bits[i] = (word >> (15 - i)) & 1;
  bits[kParityBit] = static_cast<std::uint8_t>(parity);
  return bits;
}

std::string Store(TWord address, TWord value) {
  return "store " + Hex4(address) + "=" + Hex4(value);
}
std::string Reg(int number, TWord value) {
  return "reg " + std::to_string(number) + "=" + Hex4(value);
}

void TRecordingHost::NotifyStore(TWord address, TWord value) {
  std::string record = Store(address, value);
  // The suffix appears only when memory disagrees with the announced value, so a plain record also
  // shows that the two matched at the time of the call.
  if (machine_ && machine_->ReadWord(address) != value) {
    record += " mem=" + Hex4(machine_->ReadWord(address));
  }
  log.push_back(record);
}

void TRecordingHost::NotifyRegister(int number) {
  if (machine_) {
    log.push_back(Reg(number, machine_->GetRegister(number)));
  } else {
    log.push_back("reg " + std::to_string(number));
  }
}

void TRecordingHost::NotifyMask(int line, int flag) {
  log.push_back("mask " + std::to_string(line) + "=" + std::to_string(flag));
}

void TRecordingHost::NotifyRequest(int line, int flag) {
  log.push_back("request " + std::to_string(line) + "=" + std::to_string(flag));
}

std::string TRecordingHost::ReadConsoleLine() {
  log.push_back("read");
  // An exhausted queue yields an empty line, but the read is still logged.
  if (inputLines.empty()) return {};
  std::string line = inputLines.front();
  inputLines.pop_front();
  return line;
}

void TRecordingHost::WriteConsoleLine(const std::string& text) {
  log.push_back("write " + text);
  written.push_back(text);
}

TPortBits TRecordingHost::InputPort(int portNumber, const TPortBits& bits) {
  log.push_back("input-port " + std::to_string(portNumber) + " " + PortBitsText(bits));
  // Without a queued answer the port returns the bits it was given.
  if (inputPorts.empty()) return bits;
  const TPortBits answer = inputPorts.front();
  inputPorts.pop_front();
  return answer;
}

void TRecordingHost::OutputPort(int portNumber, const TPortBits& bits) {
  log.push_back("output-port " + std::to_string(portNumber) + " " + PortBitsText(bits));
}

void TRecordingHost::EndRun() {
  log.push_back("end-run");
}

std::vector<std::string> TRecordingHost::Take() {
  std::vector<std::string> records;
  // Swapping empties the log, so the next call returns only later records; written is left as it
  // is.
  records.swap(log);
  return records;
}
