// A breakpoint condition's text against the labels of a small assembled program, evaluated on
// machine states of the input. The text is the input up to the first 0x00; the bytes after it
// give GR0 to FR (two bytes each) and then words of memory (two bytes of address, two of value).
// A refused text says so at a column within it (counted in characters), in well-formed UTF-8
// when the text is, and the manager refuses it for a breakpoint with the same message (a blank
// text removes the condition); an accepted text evaluates on any state, and appending "<> 0" to
// a lone value changes nothing.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/breakpoint_condition.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/listed_program.h"
#include "machine/machine_host.h"

namespace {

// The line of "BEGIN LD GR1,LEN" in the listed program: a machine instruction.
constexpr int kInstructionLine = 10;

std::size_t Characters(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

// The column of "N文字目: ...".
std::size_t ColumnOf(const std::string& error) {
  std::size_t column = 0;
  std::size_t k = 0;
  for (; k < error.size() && error[k] >= '0' && error[k] <= '9'; ++k)
    column =
        std::min<std::size_t>(column * 10 + static_cast<std::size_t>(error[k] - '0'), 1u << 30);
  Require(k > 0 && std::string_view(error).substr(k).starts_with("文字目: "),
          "a refusal starts with its column");
  return column;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::size_t nul = bytes.find('\0');
  const std::string_view text = bytes.substr(0, nul);
  std::string_view state =
      nul == std::string_view::npos ? std::string_view() : bytes.substr(nul + 1);

  TAppManager& manager = ListedProgram();
  const auto labels = [&manager](std::string_view name) -> std::optional<TWord> {
    // A label alone is a range of one word: its address.
    const std::optional<TWatchRange> range = manager.WatchRange(name);
    return range ? std::optional<TWord>(range->First) : std::nullopt;
  };
  const TBreakpointCondition condition = TBreakpointCondition::Parse(text, labels);
  Require(condition.Text() == text, "the condition keeps its text");
  const std::string refusal = manager.SetBreakpointCondition(kInstructionLine, text);
  manager.SetBreakpointCondition(kInstructionLine, "");
  manager.SetBreakpoint(kInstructionLine, false);
  // A blank text takes the condition away.
  const bool blank = text.find_first_not_of(" \t") == std::string_view::npos;
  Require(refusal == (blank ? std::string() : condition.Error()),
          "the manager refuses what the parser refuses");
  if (!condition.Valid()) {
    // The dialog's texts are UTF-8.
    Require(WellFormedUtf8(condition.Error()) || !WellFormedUtf8(text),
            "a refusal is well-formed UTF-8");
    const std::size_t column = ColumnOf(condition.Error());
    Require(column >= 1 && column <= Characters(text) + 1, "a refusal is at a column of the text");
    return 0;
  }

  static TNullMachineHost host;
  static TCometMachine machine(host);
  std::vector<TWord> written;
  const auto word = [&state]() -> TWord {
    TWord value = 0;
    for (int n = 0; n < 2 && !state.empty(); ++n) {
      value = static_cast<TWord>(value << 8 | static_cast<unsigned char>(state.front()));
      state.remove_prefix(1);
    }
    return value;
  };
  for (int n = 0; n < kRegisterCount; ++n) machine.SetRegister(n, word());
  while (!state.empty()) {
    const TWord address = word();
    machine.WriteWord(address, word());
    written.push_back(address);
  }

  const bool holds = condition.Holds(machine);
  Require(condition.Holds(machine) == holds, "a condition is a function of the state");
  const TBreakpointCondition compared =
      TBreakpointCondition::Parse(std::string(text) + "<>0", labels);
  if (compared.Valid()) Require(compared.Holds(machine) == holds, "a lone value holds when not 0");

  for (const TWord address : written) machine.WriteWord(address, 0);
  return 0;
}
