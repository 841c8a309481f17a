// The texts of data watchpoints, against the labels of a small assembled program:
// - the watchpoint dialog's text (SetWatchpoints): a refusal quotes the item in well-formed
//   UTF-8 and leaves the watchpoints and their text as they were; an accepted text watches what
//   its comma-separated items watch one by one, and its kept text sets the same watchpoints;
// - kobune-cli's --watch and --watch-read: the command line refuses a range of two numbers that
//   runs backwards and nothing the dialog reads as an item; what it accepts, the run reads as the
//   dialog reads an item.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_options.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/listed_program.h"

namespace {

// What the manager watches, as a set of its own.
TWatchSet Watched(TAppManager& manager) {
  TWatchSet set;
  set.Writes = manager.Watchpoints().Writes;
  set.Reads = manager.Watchpoints().Reads;
  return set;
}

bool SameSets(const TWatchSet& a, const TWatchSet& b) {
  return a.Writes == b.Writes && a.Reads == b.Reads;
}

// Whether kobune-cli's command line takes the text for --watch.
bool CommandLineTakes(const std::string& option, const std::string& text) {
  try {
    const TCliOptions options = ParseCommandLine({"run", option, text, "program.cas"});
    Require((option == "--watch" ? options.Watches : options.WatchReads) ==
                std::vector<std::string>{text},
            "the command line keeps the text");
    return true;
  } catch (const ECommandLine& refusal) {
    Require(std::string_view(refusal.what()).size() > 0, "a refusal says why");
    return false;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  TAppManager& manager = ListedProgram();

  // The dialog. Watchpoints set before stay as they were when the text is refused.
  const std::string before = "R BUF:LEN, #0010";
  Require(manager.SetWatchpoints(before).empty(), "the first watchpoints are set");
  const TWatchSet earlier = Watched(manager);
  const std::string refusal = manager.SetWatchpoints(text);
  const TWatchSet whole = Watched(manager);
  if (!refusal.empty()) {
    Require(WellFormedUtf8(refusal) || !WellFormedUtf8(text), "a refusal is well-formed UTF-8");
    Require(SameSets(whole, earlier) && manager.WatchpointsText() == before,
            "a refused text leaves the watchpoints as they were");
  } else {
    const std::string kept = manager.WatchpointsText();
    Require(text.find(kept) != std::string::npos, "the kept text is the given one");
    // Item by item: each alone is accepted, and together they watch what the whole text does.
    TWatchSet items;
    std::size_t start = 0;
    while (start <= text.size()) {
      const std::size_t comma = std::min(text.find(',', start), text.size());
      Require(manager.SetWatchpoints(text.substr(start, comma - start)).empty(),
              "every item of an accepted text is accepted alone");
      items.Writes |= manager.Watchpoints().Writes;
      items.Reads |= manager.Watchpoints().Reads;
      start = comma + 1;
    }
    Require(SameSets(items, whole), "a text watches what its items watch");
    Require(manager.SetWatchpoints(kept).empty() && SameSets(Watched(manager), whole),
            "the kept text sets the same watchpoints");
  }
  manager.SetWatchpoints("");
  Require(manager.Watchpoints().Empty(), "the empty text clears the watchpoints");

  // The command line, and the run that reads its texts as the dialog reads an item.
  const std::optional<TWatchRange> range = manager.WatchRange(text);
  for (const std::string option : {"--watch", "--watch-read"}) {
    const bool taken = CommandLineTakes(option, text);
    if (!taken) {
      Require(!range || range->Last < range->First,
              "the command line refuses no range that the run takes");
    }
  }
  if (range && text.find(',') == std::string::npos && !text.starts_with("R ") &&
      !text.starts_with("r ") && !text.starts_with("R\t") && !text.starts_with("r\t")) {
    Require(manager.SetWatchpoints(text).empty(), "a range of the run is an item of the dialog");
    TWatchSet one;
    one.WatchWrites(range->First, range->Last);
    Require(SameSets(Watched(manager), one), "and watches the same words");
    manager.SetWatchpoints("");
  }
  return 0;
}
