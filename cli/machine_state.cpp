/*
 * Copies what a run result reports out of the machine and writes that copy as JSON members.
 * CaptureMachineState does all the reading, so the writers work on values that later execution
 * cannot change.
 */
#include "cli/machine_state.h"

#include "app/port_bits_text.h"

namespace {

// A template because the arrays for mask and request may differ in length, and so in type. Flags
// are written as numbers, not as true or false.
template <typename TFlags>
void WriteFlags(TJsonWriter& json, const char* key, const TFlags& flags) {
  json.Key(key).BeginArray();
  for (const std::uint8_t flag : flags) json.Number(flag);
  json.EndArray();
}

}  // namespace

TMachineState CaptureMachineState(const TCometMachine& machine, std::optional<TMemoryRange> dump) {
  TMachineState state;
  for (int n = 0; n < kRegisterCount; ++n) state.Registers[n] = machine.GetRegister(n);
  for (int line = 0; line < kMaskLines; ++line) state.Mask[line] = machine.GetMask(line);
  for (int line = 0; line < kRequestLines; ++line) state.Request[line] = machine.GetRequest(line);
  state.PortNumber = machine.PortNumber();
  state.PortBits = machine.PortBits();
  state.Dump = dump;
  if (dump) {
    // The cast makes the difference wrap: First 0xFFFE and Last 0x0001 give 3, plus 1 makes 4
    // words, read from 0xFFFE, 0xFFFF, 0 and 1. Adding the 1 as size_t lets a range over the whole
    // memory count 65536 instead of 0.
    const std::size_t count = static_cast<TWord>(dump->Last - dump->First) + std::size_t{1};
    state.DumpWords.reserve(count);
    for (std::size_t k = 0; k < count; ++k) {
      state.DumpWords.push_back(machine.ReadWord(static_cast<TWord>(dump->First + k)));
    }
  }
  return state;
}

void WriteMachineState(TJsonWriter& json, const TMachineState& state) {
  json.Key("registers").BeginObject();
  for (int n = 0; n < kRegisterCount; ++n)
    json.Key(kMachineRegisterNames[n]).Number(state.Registers[n]);
  json.EndObject();
  WriteFlags(json, "mask", state.Mask);
  WriteFlags(json, "request", state.Request);
  json.Key("port").BeginObject();
  json.Key("number").Number(state.PortNumber).Key("bits").String(FormatPortBits(state.PortBits));
  json.EndObject();
}

void WriteMemoryDump(TJsonWriter& json, const TMachineState& state) {
  if (!state.Dump) return;
  json.Key("memory").BeginObject().Key("start").Number(state.Dump->First).Key("words");
  json.BeginArray();
  for (const TWord word : state.DumpWords) json.Number(word);
  json.EndArray().EndObject();
}
