/*
 * Turns the argument list into a TCliOptions, or throws ECommandLine with a message that quotes
 * the offending text. ParseCommandLine walks the arguments once: FindOption looks each option up
 * in kOptions, the table row tells whether a value follows and whether the command may use it, and
 * one of the *Value functions checks and converts that value. Rules that involve two options wait
 * until the walk is over, so options may come in any order after the command.
 */
#include "cli/cli_options.h"

#include <array>
#include <cstdio>
#include <limits>
#include <string_view>

#include "app/number_text.h"
#include "app/port_bits_text.h"
#include "app/quoted_text.h"

namespace {

using TStatus = TNumberText::TStatus;

// The option's name is passed in only for the message, so that several options can share this
// check. 65535 passes and 65536 is refused, which leaves the final cast nothing to cut off.
TWord AddressValue(std::string_view option, std::string_view text) {
  const TNumberText number = ReadDecimalOrHex(text);
  if (number.Status == TStatus::kMalformed) {
    throw ECommandLine(std::string(option) + ": " + Quoted(text) +
                       " is not an address (decimal, 0x or # hexadecimal)");
  }
  if (number.Status == TStatus::kTooLarge || number.Value > 0xFFFF) {
    throw ECommandLine(std::string(option) + ": " + Quoted(text) + " is out of range (0 to 65535)");
  }
  return static_cast<TWord>(number.Value);
}

// Decimal only, unlike an address. The bound is that of 64 bits, and 0 is accepted as a count like
// any other.
std::uint64_t CountValue(std::string_view option, std::string_view text) {
  const TNumberText number = ReadDecimal(text);
  if (number.Status == TStatus::kMalformed) {
    throw ECommandLine(std::string(option) + ": " + Quoted(text) + " is not a decimal count");
  }
  if (number.Status == TStatus::kTooLarge) {
    throw ECommandLine(std::string(option) + ": " + Quoted(text) + " is out of range (0 to " +
                       std::to_string(std::numeric_limits<std::uint64_t>::max()) + ")");
  }
  return number.Value;
}

TRequestAt RequestValue(std::string_view text) {
  const std::size_t at = text.find('@');
  if (at == std::string_view::npos) {
    throw ECommandLine("--request: " + Quoted(text) + " is not K@N (interrupt line @ count)");
  }
  const std::string_view line = text.substr(0, at);
  const TNumberText number = ReadDecimal(line);
  if (number.Status == TStatus::kMalformed) {
    throw ECommandLine("--request: " + Quoted(line) + " is not an interrupt line (0 to 7)");
  }
  if (number.Status == TStatus::kTooLarge || number.Value >= kRequestLines) {
    throw ECommandLine("--request: interrupt line " + Quoted(line) + " is out of range (0 to 7)");
  }
  return {static_cast<int>(number.Value), CountValue("--request", text.substr(at + 1))};
}

// A first address above the last is accepted here: 0xFFF0:0x000F is a range that wraps past the
// end of memory. ParseCommandLine refuses it only when the dump also goes to a file.
TMemoryRange RangeValue(std::string_view text) {
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos) {
    throw ECommandLine("--dump: " + Quoted(text) + " is not A:B (first and last address)");
  }
  return {AddressValue("--dump", text.substr(0, colon)),
          AddressValue("--dump", text.substr(colon + 1))};
}

// The split is at the first colon, so the file name may hold colons itself: "0x1000:a:b" is
// address 0x1000 and file "a:b". An empty file name is refused here, before the address is looked
// at.
TMemoryLoadOption LoadValue(std::string_view text) {
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos || colon + 1 == text.size()) {
    throw ECommandLine("--load: " + Quoted(text) + " is not ADDR:FILE (address and file)");
  }
  return {AddressValue("--load", text.substr(0, colon)), std::string(text.substr(colon + 1))};
}

bool DumpFormatValue(std::string_view text) {
  if (text == "raw") return true;
  if (text == "hex") return false;
  throw ECommandLine("--dump-format: " + Quoted(text) + " is neither hex nor raw");
}

// An address of --watch or --watch-read: a number is checked as every address is; any other
// text may be a label, which the assembled program resolves (nullopt).
std::optional<TWord> WatchAddress(std::string_view option, std::string_view text) {
  // Only malformed text counts as a label. A number that is too large, such as 70000, goes on to
  // AddressValue and is refused there, and so does an empty text, which cannot name a label.
  if (!text.empty() && ReadDecimalOrHex(text).Status == TStatus::kMalformed) return std::nullopt;
  return AddressValue(option, text);
}

// --watch and --watch-read: ADDR or A:B. A range of two numbers that runs backwards would wrap
// round nearly all of memory: it is refused at once.
std::string WatchValue(std::string_view option, std::string_view text) {
  // Without a colon, substr(0, npos) is the whole text, and the last address is then the first
  // one, so the order test below cannot fail for a single address.
  const std::size_t colon = text.find(':');
  const std::optional<TWord> first = WatchAddress(option, text.substr(0, colon));
  const std::optional<TWord> last =
      colon == std::string_view::npos ? first : WatchAddress(option, text.substr(colon + 1));
  // The order can be tested only when both ends are numbers: 0x20:0x10 is refused, while a range
  // with a label at either end passes unchecked. The text is returned as written and the numbers
  // read here are dropped.
  if (first && last && *last < *first)
    throw ECommandLine(ReversedWatchText(option, text, *first, *last));
  return std::string(text);
}

TPortBits PortBitsValue(std::string_view text) {
  if (const auto bits = ParsePortBits(text)) return *bits;
  throw ECommandLine("--port-input: " + Quoted(text) +
                     " is not 4 hexadecimal digits followed by :0 or :1");
}

enum class TOption {
  kExtended,
  kStart,
  kJson,
  kInput,
  kMaxSteps,
  kRequest,
  kPortInput,
  kDump,
  kDumpFile,
  kDumpFormat,
  kLoad,
  kWatch,
  kWatchRead,
  kTrace,
};

// TakesValue makes the parser consume the next argument as well; RunOnly makes it refuse the
// option for any command but run.
struct TOptionInfo {
  std::string_view Name;
  TOption Option;
  bool TakesValue;
  bool RunOnly;
};

// A new option needs a row here, an enumerator in TOption, a case in ParseCommandLine's switch and
// a place in UsageText. The array size is written out and has to grow with the rows.
constexpr std::array<TOptionInfo, 14> kOptions = {{
    {"--extended", TOption::kExtended, false, false},
    {"--start", TOption::kStart, true, false},
    {"--json", TOption::kJson, false, false},
    {"--input", TOption::kInput, true, true},
    {"--max-steps", TOption::kMaxSteps, true, true},
    {"--request", TOption::kRequest, true, true},
    {"--port-input", TOption::kPortInput, true, true},
    {"--dump", TOption::kDump, true, true},
    {"--dump-file", TOption::kDumpFile, true, true},
    {"--dump-format", TOption::kDumpFormat, true, true},
    {"--load", TOption::kLoad, true, true},
    {"--watch", TOption::kWatch, true, true},
    {"--watch-read", TOption::kWatchRead, true, true},
    {"--trace", TOption::kTrace, false, true},
}};

// Names match in full: there are no abbreviations, and "--start=5" is unknown because the value
// has to be an argument of its own. The reference stays valid, as the table lives as long as the
// program.
const TOptionInfo& FindOption(std::string_view name) {
  for (const TOptionInfo& info : kOptions) {
    if (info.Name == name) return info;
  }
  throw ECommandLine("unknown option " + Quoted(name));
}

TCliCommand CommandValue(std::string_view name) {
  if (name == "asm") return TCliCommand::kAsm;
  if (name == "run") return TCliCommand::kRun;
  throw ECommandLine("unknown command " + Quoted(name) + " (asm, run or test)");
}

}  // namespace

TCliOptions ParseCommandLine(const std::vector<std::string>& args) {
  if (args.empty()) throw ECommandLine("no command given");
  TCliOptions options;
  options.Command = CommandValue(args[0]);
  // Kept apart from the options until the end, because the default depends on --extended, which
  // may come after --start.
  std::optional<TWord> start;
  bool haveFile = false;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // The standard stream's name is compared first so that it counts as the FILE and is never
    // looked up as an option. `haveFile`, not an empty name, records that a FILE was seen.
    if (arg == kStandardStream || !arg.starts_with("-")) {
      if (haveFile)
        throw ECommandLine("more than one FILE: " + Quoted(options.File) + ", " + Quoted(arg));
      options.File = arg;
      haveFile = true;
      continue;
    }
    const TOptionInfo& info = FindOption(arg);
    if (info.RunOnly && options.Command != TCliCommand::kRun) {
      throw ECommandLine("option " + Quoted(arg) + " belongs to the command run");
    }
    std::string_view value;
    if (info.TakesValue) {
      // The index moves on to the value, so the loop does not read it again as an option or a
      // FILE. Whatever stands there is taken, even with a leading dash: in "--input --json" the
      // input file is "--json".
      if (++i == args.size()) throw ECommandLine("option " + Quoted(arg) + " needs a value");
      value = args[i];
    }
    // Options that are assigned keep the last value when repeated; those that use push_back
    // collect every value in command-line order.
    switch (info.Option) {
      case TOption::kExtended: options.Extended = true; break;
      case TOption::kStart: start = AddressValue(arg, value); break;
      case TOption::kJson: options.Json = true; break;
      case TOption::kInput: options.InputFile = value; break;
      case TOption::kMaxSteps: options.MaxSteps = CountValue(arg, value); break;
      case TOption::kRequest: options.Requests.push_back(RequestValue(value)); break;
      case TOption::kPortInput: options.PortInputs.push_back(PortBitsValue(value)); break;
      case TOption::kDump: options.Dump = RangeValue(value); break;
      case TOption::kDumpFile: options.DumpFile = value; break;
      case TOption::kDumpFormat: options.DumpRaw = DumpFormatValue(value); break;
      case TOption::kLoad: options.Loads.push_back(LoadValue(value)); break;
      case TOption::kWatch: options.Watches.push_back(WatchValue(arg, value)); break;
      case TOption::kWatchRead: options.WatchReads.push_back(WatchValue(arg, value)); break;
      case TOption::kTrace: options.Trace = true; break;
    }
  }
  if (!haveFile) throw ECommandLine("no FILE given");
  if (!options.DumpFile.empty()) {
    // A file holds one stretch of memory in order: a range that wraps past #FFFF has none.
    if (!options.Dump) throw ECommandLine("--dump-file needs --dump A:B (the words to write)");
    // Equal addresses are fine and give one word. With 0xFFF0:0x000F the last address is the lower
    // one, and the range is refused.
    if (options.Dump->Last < options.Dump->First) {
      char addresses[64];
      std::snprintf(addresses, sizeof addresses, "#%04X comes after #%04X",
                    unsigned{options.Dump->First}, unsigned{options.Dump->Last});
      throw ECommandLine(std::string("--dump-file: the range of --dump wraps past #FFFF (") +
                         addresses + "); a file takes a range up to #FFFF");
    }
  }
  // An explicit --start 0 is kept even with --extended, since the optional tells "given as 0" from
  // "not given".
  options.Start = start.value_or(options.Extended ? 0x1000 : 0);
  return options;
}

std::string ReversedWatchText(std::string_view option, std::string_view text, TWord first,
                              TWord last) {
  // The longest text, "#FFFF comes after #FFFF", takes 24 bytes with its terminator. The words are
  // widened to unsigned because %X expects that type.
  char addresses[32];
  std::snprintf(addresses, sizeof addresses, "#%04X comes after #%04X", unsigned{first},
                unsigned{last});
  return std::string(option) + ": " + Quoted(text) + " runs backwards: " + addresses +
         " (write the lower address first)";
}

// The dots after an option mark those that may be repeated to add up; they match the push_back
// cases of ParseCommandLine.
const char* UsageText() {
  return "usage: kobune-cli asm [--extended] [--start ADDR] [--json] FILE\n"
         "       kobune-cli run [--extended] [--start ADDR] [--json] [--input FILE]\n"
         "                      [--max-steps N] [--request K@N]... [--port-input BITS]...\n"
         "                      [--dump A:B] [--dump-file FILE] [--dump-format hex|raw]\n"
         "                      [--load ADDR:FILE]... [--watch ADDR[:ADDR]]... [--watch-read ADDR[:ADDR]]...\n"
         "                      [--trace] FILE\n";
}
