// Going back: the step-back commands on the machine journal, and switching the journal.

#include <algorithm>
#include <cstdio>
#include <utility>

#include "app/app_texts.h"
#include "app/case_session.h"
#include "app/number_text.h"
#include "app/run_engine.h"
#include "assembler/operation_table.h"

// Formats the words with at least four upper-case hexadecimal digits, so 255 appears as #00FF. A
// read hit shows a single value, taken from OldValue; a write hit shows the word before and after
// the store.
std::string WatchStopText(const TWatchSet::THit& hit) {
  const auto hex = [](TWord value) {
    char text[8];
    std::snprintf(text, sizeof text, "%04X", unsigned{value});
    return std::string(text);
  };
  if (hit.Read) {
    return FormatInterfaceText(InterfaceText("AppTexts", "#%1番地の読み出しで停止しました (#%2)"),
                               {hex(hit.Address), hex(hit.OldValue)});
  }
  return FormatInterfaceText(
      InterfaceText("AppTexts", "#%1番地の書き込みで停止しました (#%2 → #%3)"),
      {hex(hit.Address), hex(hit.OldValue), hex(hit.NewValue)});
}

void TRunEngine::SetJournalEnabled(bool enabled) {
  journal_.Clear();
  historyEnded_ = false;
  machine_.AttachJournal(enabled ? &journal_ : nullptr);
}

std::string TRunEngine::StepBackRefusal() const {
  if (IsRunInProgress(runState_)) return InterfaceText("AppTexts", kStepBackRunningText);
  if (!JournalEnabled()) return InterfaceText("AppTexts", kStepBackOffText);
  if (journal_.Empty()) return InterfaceText("AppTexts", kStepBackStartText);
  return {};
}

bool TRunEngine::StepBackCommand() {
  if (const std::string refusal = StepBackRefusal(); !refusal.empty()) {
    if (host_.Prompts()) host_.Prompts()->Beep();
    links_.SetStatusText(refusal);
    return false;
  }
  if (TRegisterView* registers = links_.RegisterWindow()) registers->BeginChangeMarking();
  for (TMemoryViewerView* memoryViewer : links_.MemoryViewers())
    if (memoryViewer) memoryViewer->BeginChangeMarking();
  TStepBackResult undone;
  if (!UndoEntry(undone)) return false;
  lastChangedWords_ = std::move(undone.Words);
  StopAfterStepBack();
  return true;
}

bool TRunEngine::UndoEntry(TStepBackResult& undone) {
  if (!journal_.StepBack(machine_, &undone)) return false;
  for (int i = 0; i < undone.ConsoleLines; ++i) {
    if (TOutputView* output = links_.OutputWindow()) output->RemoveLastLine();
  }
  if (TCaseSession* prepared = host_.PreparedCase())
    prepared->SteppedBack(undone.External, undone.ConsoleLines);
  // Stepping back into an ended program's history makes it the program's again.
  historyEnded_ = false;
  return true;
}

void TRunEngine::StopAfterStepBack() {
  // Going on from here runs the program again from this instruction.
  if (runState_ != TRunState::rsPaused) SetRunState(TRunState::rsPaused);
  if (TCodeViewerView* viewer = links_.CodeViewer()) {
    const int line = NextInstructionLine();
    viewer->MarkLine(line);
    viewer->BringLineIntoView(line);
  }
}

bool TRunEngine::BackToBreakpointCommand() {
  if (!StepBackCommand()) return false;
  const auto atBreakpoint = [this] {
    const int line = NextInstructionLine();
    return IsBreakpoint(line) && BreakpointConditionHolds(line);
  };
  if (atBreakpoint() || journal_.Empty()) return true;
  // Going back is a run while it lasts: the commands that wait for the end of a run wait for it,
  // and a run command ends it (RunCommand) before it is carried out. The windows answer between
  // two time slices, as in a run, and follow the steps once it ends.
  backRunning_ = true;
  backRunCommand_.reset();
  runState_ = TRunState::rsRun;
  if (TCodeViewerView* viewer = links_.CodeViewer())
    viewer->SetRunModeText(RunStateText(TRunState::rsRun));
  TEventSlice slice(eventSlice_, host_.Clock());
  TStepBackResult undone;
  std::uint64_t steps = 1;
  while (!backRunCommand_ && !shuttingDown_ && runState_ == TRunState::rsRun) {
    if (!UndoEntry(undone)) break;
    ++steps;
    if (atBreakpoint() || journal_.Empty()) break;
    if (TEventPump* pump = host_.EventPump(); pump && slice.Due()) {
      links_.SetStatusText(
          FormatInterfaceText(InterfaceText("AppTexts", kBackRunText), {std::to_string(steps)}));
      pump->ProcessEvents();
      slice.Pumped();
    }
  }
  backRunning_ = false;
  lastChangedWords_ = std::move(undone.Words);
  const std::optional<TRunState> command = std::exchange(backRunCommand_, std::nullopt);
  // A command that changed the state itself (an assembly the user allowed) has left the program
  // as it wants it.
  if (runState_ != TRunState::rsRun) return true;
  SetRunState(TRunState::rsPaused);
  StopAfterStepBack();
  // Pause has been done; any other command now acts on the paused program.
  if (command && *command != TRunState::rsPaused) RunCommand(*command);
  return true;
}

// --- Conditional breakpoints ---

std::string_view TRunEngine::ListingLabel(const TAsmLineRecord& record) const {
  const auto index = static_cast<std::size_t>(record.Line);
  if (record.LabelLength == 0 || index >= listing_.SourceLines.size()) return {};
  return std::string_view(listing_.SourceLines[index]).substr(0, record.LabelLength);
}

std::optional<TWord> TRunEngine::ListingLabelAddress(std::string_view name) const {
  const std::vector<TAsmLineRecord>& records = listing_.Records;
  for (std::size_t n = 0; n < records.size(); ++n) {
    if (name.empty() || ListingLabel(records[n]) != name) continue;
    if (records[n].OpCode != kOpSECT) return records[n].Address;
    // A section's line takes no word: its label stands for the section's first word, that of
    // the first code line of a part of that name up to the END of its program. Parts of one
    // name are laid out together in line order. A section without words has no address.
    bool inSection = true;
    for (std::size_t k = n + 1; k < records.size() && records[k].OpCode != kOpEND; ++k) {
      if (records[k].OpCode == kOpSECT) {
        inSection = ListingLabel(records[k]) == name;
      } else if (inSection && IsCodeLine(records[k].OpCode)) {
        return records[k].Address;
      }
    }
    return std::nullopt;
  }
  return std::nullopt;
}

std::string TRunEngine::SetBreakpointCondition(int line, std::string_view text) {
  TCodeViewerView* viewer = links_.CodeViewer();
  if (text.find_first_not_of(" \t") == std::string_view::npos) {
    conditions_.erase(line);
    if (viewer) viewer->SetBreakpointCondition(line, {});
    return {};
  }
  TBreakpointCondition condition = TBreakpointCondition::Parse(
      text, [this](std::string_view name) { return ListingLabelAddress(name); });
  if (!condition.Valid()) return condition.Error();
  SetBreakpoint(line, true);
  if (!IsBreakpoint(line)) return {};
  if (viewer) viewer->SetBreakpointCondition(line, condition.Text());
  conditions_.insert_or_assign(line, std::move(condition));
  return {};
}

std::string TRunEngine::BreakpointConditionText(int line) const {
  const auto found = conditions_.find(line);
  return found == conditions_.end() ? std::string() : found->second.Text();
}

void TRunEngine::BreakpointConditionCommand() {
  TPrompts* const prompts = host_.Prompts();
  TCodeViewerView* viewer = links_.CodeViewer();
  const int line = viewer ? viewer->CursorLine() : 0;
  if (line <= 0 || !IsMachineInstruction(listing_.LineKind(line - 1))) {
    if (prompts) prompts->Beep();
    return;
  }
  if (!prompts) return;
  std::string text = BreakpointConditionText(line);
  for (;;) {
    const std::optional<std::string> answer =
        prompts->AskText(InterfaceText("AppTexts", kConditionTitle),
                         InterfaceText("AppTexts", kConditionLabel), text, kConditionHelpContext);
    if (!answer) return;
    const std::string error = SetBreakpointCondition(line, *answer);
    if (error.empty()) return;
    prompts->MessageBox(InterfaceText("AppTexts", kConditionTitle), error, TMessageIcon::Error);
    text = *answer;
  }
}

// --- Data watchpoints ---

namespace {

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// An address as the command line and the test files write it: decimal, or hexadecimal after
// "#" or "0x"; 0 to 65535.
std::optional<TWord> NumberAddress(std::string_view text) {
  const TNumberText number = ReadDecimalOrHex(text);
  if (number.Status != TNumberText::TStatus::kOk || number.Value > 0xFFFF) return std::nullopt;
  return static_cast<TWord>(number.Value);
}

}  // namespace

std::optional<TWatchRange> TRunEngine::WatchRange(std::string_view text) const {
  const auto address = [this](std::string_view part) -> std::optional<TWord> {
    part = Trimmed(part);
    if (const std::optional<TWord> number = NumberAddress(part)) return number;
    return ListingLabelAddress(part);
  };
  const std::size_t colon = text.find(':');
  const std::optional<TWord> first = address(text.substr(0, colon));
  const std::optional<TWord> last =
      colon == std::string_view::npos ? first : address(text.substr(colon + 1));
  if (!first || !last) return std::nullopt;
  return TWatchRange{*first, *last};
}

std::string TRunEngine::SetWatchpoints(std::string_view text) {
  TWatchSet set;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t comma = std::min(text.find(',', start), text.size());
    std::string_view item = Trimmed(text.substr(start, comma - start));
    start = comma + 1;
    if (item.empty()) continue;
    const bool read = item.size() > 2 && (item[0] == 'R' || item[0] == 'r') &&
                      (item[1] == ' ' || item[1] == '\t');
    const std::optional<TWatchRange> range = WatchRange(read ? Trimmed(item.substr(2)) : item);
    if (!range) return "\"" + std::string(item) + "\"" + InterfaceText("AppTexts", kWatchItemError);
    if (read) {
      set.WatchReads(range->First, range->Last);
    } else {
      set.WatchWrites(range->First, range->Last);
    }
  }
  watch_.Writes = set.Writes;
  watch_.Reads = set.Reads;
  watchText_ = std::string(Trimmed(text));
  WatchpointsChanged();
  return {};
}

void TRunEngine::WatchpointCommand() {
  TPrompts* const prompts = host_.Prompts();
  if (IsRunInProgress(runState_) || !prompts) {
    if (prompts) prompts->Beep();
    return;
  }
  std::string text = watchText_;
  for (;;) {
    const std::optional<std::string> answer =
        prompts->AskText(InterfaceText("AppTexts", kWatchTitle),
                         InterfaceText("AppTexts", kWatchLabel), text, kWatchpointHelpContext);
    if (!answer) return;
    const std::string error = SetWatchpoints(*answer);
    if (error.empty()) return;
    prompts->MessageBox(InterfaceText("AppTexts", kWatchTitle), error, TMessageIcon::Error);
    text = *answer;
  }
}
