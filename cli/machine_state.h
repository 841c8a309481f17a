#pragma once

#include <array>
#include <optional>
#include <vector>

#include "cli/cli_options.h"
#include "cli/json_writer.h"
#include "machine/comet_machine.h"

// The machine as a run result reports it, taken at one moment.
struct TMachineState {
  std::array<TWord, kRegisterCount> Registers{};  // GR0 to GR4, PC, FR
  std::array<std::uint8_t, kMaskLines> Mask{};
  std::array<std::uint8_t, kRequestLines> Request{};
  int PortNumber = 0;
  TPortBits PortBits{};
  std::optional<TMemoryRange> Dump;
  std::vector<TWord> DumpWords;  // the words of Dump, First to Last, wrapping past 0xFFFF
};

TMachineState CaptureMachineState(const TCometMachine& machine, std::optional<TMemoryRange> dump);

// The members "registers", "mask", "request" and "port" of the open object.
void WriteMachineState(TJsonWriter& json, const TMachineState& state);
// The member "memory", when there is a dump.
void WriteMemoryDump(TJsonWriter& json, const TMachineState& state);
