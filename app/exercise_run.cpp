/*
 * Runs one test case without windows and turns the way it ended into a verdict. RunExerciseCase
 * wires a source editor, a console, scripted prompts and a watch to an application manager of its
 * own and starts a fast run. When that run stops, the watch passes the machine, the listing and
 * the console's lines to JudgeCaseRun, which checks the kind of stop first and the results only if
 * it matches. RunExerciseCase then picks the verdict up from the watch. The helpers keep
 * references to the caller's case and to each other, so the order in which they are made matters.
 */
#include "app/exercise_run.h"

#include <array>
#include <deque>
#include <optional>
#include <unordered_map>

#include "app/app_manager.h"
#include "app/console_output.h"
#include "app/cp932_codec.h"
#include "app/event_pump.h"
#include "app/headless_stop.h"
#include "app/request_schedule.h"
#include "app/script_prompts.h"
#include "app/source_editor.h"

namespace {

// How a case expects its run to stop, as a headless run names it.
THeadlessStop StopExpected(TExpectedStop stop) {
  switch (stop) {
    case TExpectedStop::kExit: return THeadlessStop::kExit;
    case TExpectedStop::kBadOpcode: return THeadlessStop::kBadOpcode;
    case TExpectedStop::kStepLimit: return THeadlessStop::kStepLimit;
  }
  return THeadlessStop::kExit;
}

// The case as a user at the windows: IN reads its input lines, INPUT its port inputs.
class TCasePrompts : public TScriptPrompts {
 public:
  // The port inputs are copied into a queue of their own, while the input lines are only referred
  // to, so the case must outlive this object.
  explicit TCasePrompts(const TExerciseCase& exerciseCase)
      : TScriptPrompts(
            std::deque<TPortBits>(exerciseCase.PortInputs.begin(), exerciseCase.PortInputs.end())),
        input_(exerciseCase.Input) {}

  std::string ReadInputLine() override {
    // The index stops at the end of the list, so a program may go on reading for as long as it
    // likes and gets an empty line each time.
    return next_ < input_.size() ? input_[next_++] : std::string();
  }

 private:
  const std::vector<std::string>& input_;
  std::size_t next_ = 0;
};

// The address of every label of the assembled program: that of its first line, as a search of
// the lines in order finds it. Made once per case, so that checking the memory by labels costs
// the lines plus the words, not their product.
std::unordered_map<std::string, TWord> LabelAddresses(const TListingModel& listing) {
  std::unordered_map<std::string, TWord> addresses;
  for (int n = 0; n < static_cast<int>(listing.Records.size()); ++n) {
    std::string label = listing.LineLabel(n);
    // try_emplace leaves an existing entry alone, so a label that occurs twice keeps the address
    // of its first line.
    if (!label.empty()) addresses.try_emplace(std::move(label), listing.LineAddress(n));
  }
  return addresses;
}

// Raises the case's interrupt requests and judges the run the moment it stops, before the
// end-of-run reset.
class TCaseWatch : public TRequestWatch {
 public:
  TCaseWatch(TCometMachine& machine, const TListingModel& listing,
             const TExerciseCase& exerciseCase, const TConsoleOutput& output)
      : TRequestWatch(machine, exerciseCase.Requests),
        listing_(listing),
        case_(exerciseCase),
        output_(output) {}

  // The lines are taken from the console here, while the machine still holds what the run left. A
  // later stop would replace the result.
  void RunStopped(const TRunResult& run) override {
    result_ = JudgeCaseRun(case_, listing_, Machine(), run, output_.Lines(), output_.Refused());
  }

  const std::optional<TCaseResult>& Result() const { return result_; }

 private:
  const TListingModel& listing_;
  const TExerciseCase& case_;
  const TConsoleOutput& output_;
  // Empty until a run has stopped, which is how RunExerciseCase tells that there was no run to
  // judge.
  std::optional<TCaseResult> result_;
};

// The one event a case's run has: the cancel flag, looked at once a time slice.
// It is made before the manager, which it is then told to stop.
class TCancelCheck : public TEventPump {
 public:
  explicit TCancelCheck(const std::atomic<bool>& cancel) : cancel_(cancel) {}
  void Stops(TAppManager& manager) { manager_ = &manager; }
  void ProcessEvents() override {
    // Until Stops has been called there is no manager to tell, so the flag is ignored. Relaxed
    // order is enough because no other data is read on the strength of the flag.
    if (manager_ && cancel_.load(std::memory_order_relaxed)) manager_->SetShuttingDown(true);
  }

 private:
  TAppManager* manager_ = nullptr;
  const std::atomic<bool>& cancel_;
};

// Gives the manager the case's console as its output window and null for the other three views.
// The console belongs to RunExerciseCase, so whoever receives the pointer must not delete it.
class TCaseWindows : public TWindowFactory {
 public:
  explicit TCaseWindows(TConsoleOutput& output) : output_(output) {}
  TOutputView* CreateOutputWindow() override { return &output_; }
  TCodeViewerView* CreateCodeViewer() override { return nullptr; }
  TRegisterView* CreateRegisterWindow() override { return nullptr; }
  TCodeEditorView* CreateCodeEditor() override { return nullptr; }

 private:
  TConsoleOutput& output_;
};

// Writes a word as "#" and four hexadecimal digits, filling them from the right: for 0x1A2F the
// loop puts F at position 4, then 2, A and 1, and position 0 keeps the "#".
std::string WordText(TWord value) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  std::string hex = "#0000";
  for (int k = 4; k >= 1; --k, value >>= 4) hex[k] = kDigits[value & 0xF];
  return hex;
}

// Compares output, then registers, then memory, and returns at the first mismatch, so a wrong
// output line hides a wrong register. Empty means that everything the case asks for holds.
std::optional<TCaseDifference> FirstDifference(const TExerciseCase& exerciseCase,
                                               const std::vector<std::string>& output,
                                               const TListingModel& listing,
                                               const TCometMachine& machine) {
  using TKind = TCaseDifference::TKind;
  const std::vector<std::string>& expected = exerciseCase.Output;
  // Goes to the end of the longer list, so missing and surplus lines both count. With two lines
  // expected and three written, k = 2 gives a difference with no Expected text.
  for (std::size_t k = 0; k < std::max(expected.size(), output.size()); ++k) {
    const bool haveExpected = k < expected.size(), haveActual = k < output.size();
    // Lines are compared as cp932 bytes; only those that go into a difference are converted to
    // UTF-8.
    if (haveExpected && haveActual && expected[k] == output[k]) continue;
    TCaseDifference difference{TKind::kOutput, static_cast<int>(k), std::nullopt, std::nullopt, {}};
    if (haveExpected) difference.Expected = Cp932ToUtf8(expected[k]);
    if (haveActual) difference.Actual = Cp932ToUtf8(output[k]);
    return difference;
  }
  for (const TRegisterExpectation& want : exerciseCase.Registers) {
    const TWord value = machine.GetRegister(want.Register);
    if (value != want.Value)
      return TCaseDifference{
          TKind::kRegister, want.Register, WordText(want.Value), WordText(value), {}};
  }
  // Filled at the first expectation that names a label, so a case without labels never walks the
  // listing.
  std::optional<std::unordered_map<std::string, TWord>> labels;
  for (const TMemoryExpectation& want : exerciseCase.Memory) {
    std::optional<TWord> address = want.Address;
    if (!want.Label.empty()) {
      if (!labels) labels = LabelAddresses(listing);
      const auto found = labels->find(want.Label);
      if (found == labels->end()) {
        address.reset();
      } else {
        // The offset counts words from the label: with BUF at 0x1000, BUF+2 reads 0x1002.
        address = static_cast<TWord>(found->second + want.Address);
      }
    }
    const TWord value = address ? machine.ReadWord(*address) : TWord{0};
    // The address is tested as well as the value, because an unknown label leaves the placeholder
    // 0 in value, and an expected 0 would otherwise pass.
    if (address && value == want.Value) continue;
    std::string label;
    if (!want.Label.empty())
      label = want.Label + (want.Address > 0 ? "+" + std::to_string(want.Address) : "");
    TCaseDifference difference{TKind::kMemory, address.value_or(0), WordText(want.Value),
                               std::nullopt, label};
    // Actual stays empty for an unknown label; DescribeDifference relies on that to word its
    // message.
    if (address) difference.Actual = WordText(value);
    return difference;
  }
  return std::nullopt;
}

// The verdict of a run that did not stop as its case expects.
TCaseVerdict VerdictOf(THeadlessStop stop) {
  switch (stop) {
    // A normal exit gets here only when the case expected another stop, so it is a failure.
    case THeadlessStop::kExit: return TCaseVerdict::kFailed;
    case THeadlessStop::kBadOpcode: return TCaseVerdict::kBadOpcode;
    case THeadlessStop::kStepLimit: return TCaseVerdict::kStepLimit;
    case THeadlessStop::kOutputFull: return TCaseVerdict::kOutputFull;
  }
  return TCaseVerdict::kFailed;
}

}  // namespace

std::string_view CaseVerdictName(TCaseVerdict verdict) {
  switch (verdict) {
    case TCaseVerdict::kPassed: return "passed";
    case TCaseVerdict::kFailed: return "failed";
    case TCaseVerdict::kStepLimit: return "step-limit";
    case TCaseVerdict::kBadOpcode: return "bad-opcode";
    case TCaseVerdict::kOutputFull: return "output-full";
    case TCaseVerdict::kAssemblyError: return "assembly-error";
  }
  return "";
}

std::string DescribeDifference(const TCaseDifference& difference) {
  const auto quoted = [](const std::optional<std::string>& text) {
    // A missing line is shown without quotes, which sets it apart from an empty line, shown as "".
    return text ? "\"" + *text + "\"" : std::string("no line");
  };
  switch (difference.Kind) {
    case TCaseDifference::TKind::kStop:
      return "stop: expected " + difference.Expected.value_or("") + ", got " +
             difference.Actual.value_or("");
    case TCaseDifference::TKind::kOutput:
      // Index counts from 0, the message from 1.
      return "output line " + std::to_string(difference.Index + 1) + ": expected " +
             quoted(difference.Expected) + ", got " + quoted(difference.Actual);
    case TCaseDifference::TKind::kRegister:
      // Index goes straight into the name table, so it must be a valid register number.
      return std::string(kMachineRegisterNames[difference.Index]) + ": expected " +
             difference.Expected.value_or("") + ", got " + difference.Actual.value_or("");
    case TCaseDifference::TKind::kMemory: {
      const std::string address = WordText(static_cast<TWord>(difference.Index));
      if (!difference.Actual) {
        return "memory " + difference.Label + ": the program has no label " +
               difference.Label.substr(0, difference.Label.find('+'));
      }
      const std::string place =
          difference.Label.empty() ? address : difference.Label + " (" + address + ")";
      return "memory " + place + ": expected " + difference.Expected.value_or("") + ", got " +
             *difference.Actual;
    }
  }
  return {};
}

TCaseResult JudgeCaseRun(const TExerciseCase& exerciseCase, const TListingModel& listing,
                         const TCometMachine& machine, const TRunResult& run,
                         std::vector<std::string> output, bool outputRefused) {
  TCaseResult result;
  // Output, steps and message are stored before anything is judged, so that a failed case carries
  // them too.
  result.Output = std::move(output);
  result.Steps = run.Steps;
  if (run.Reason == TStopReason::Exception) result.Message = run.Message;
  const std::optional<THeadlessStop> stop = HeadlessStopOf(run, outputRefused);
  const THeadlessStop expected = StopExpected(exerciseCase.Stop);
  // An empty stop differs from every expected one, so a run that ended in some other way always
  // enters this branch, fails, and is described by the name of its raw stop reason.
  if (stop != expected) {
    result.Verdict = stop ? VerdictOf(*stop) : TCaseVerdict::kFailed;
    result.Difference = TCaseDifference{
        TCaseDifference::TKind::kStop,
        0,
        std::string(HeadlessStopName(expected)),
        stop ? std::string(HeadlessStopName(*stop)) : std::string(StopReasonName(run.Reason)),
        {}};
    return result;
  }
  // Reads result.Output because the parameter has been moved from. A case that expects a bad
  // opcode or the step limit also gets here when it stops that way, and must still match its
  // output, registers and memory.
  result.Difference = FirstDifference(exerciseCase, result.Output, listing, machine);
  result.Verdict = result.Difference ? TCaseVerdict::kFailed : TCaseVerdict::kPassed;
  return result;
}

TCaseResult RunExerciseCase(const TSourceLines& source, const TExerciseFile& file,
                            const TExerciseCase& exerciseCase, const std::atomic<bool>* cancel) {
  TSourceEditor editor(source);
  TConsoleOutput output(nullptr, kCaseOutputCapacity);
  TCasePrompts prompts(exerciseCase);
  TCaseWindows windows(output);
  // Optional, so that without a cancel flag the manager gets no event pump at all.
  std::optional<TCancelCheck> cancelCheck;
  if (cancel) cancelCheck.emplace(*cancel);
  // Made after its views, so that it goes first and never sees them destroyed. No settings
  // file: the test file alone decides the run.
  TAppManager manager(std::nullopt, {.prompts = &prompts,
                                     .windowFactory = &windows,
                                     .eventPump = cancelCheck ? &*cancelCheck : nullptr,
                                     .clock = {},
                                     .eventSlice = {},
                                     .changesScheduler = {}});
  // The check had to exist before the manager that takes its address, so it learns of the manager
  // only now, before the run starts.
  if (cancelCheck) cancelCheck->Stops(manager);
  // Nothing steps back in a case's own run: no journal, which would keep the history of every
  // instruction up to its step limit (a batch of cases on many threads at once would hold
  // gigabytes).
  manager.SetJournalEnabled(false);
  TCaseWatch watch(manager.Machine(), manager.Listing(), exerciseCase, output);
  manager.SetExtendedMode(file.Extended);
  manager.SetStartAddress(file.Start);
  manager.Links().SetCodeEditor(&editor);
  manager.SetRunObserver(&watch);
  manager.SetStepLimit(exerciseCase.MaxSteps);
  // The mode, start address, editor, observer and step limit are all set by now, since this
  // command uses them and its outcome is read right after it.
  manager.RunCommand(TRunState::rsFastRun);

  // Looked at first, because a source that does not assemble has no run to judge: the result
  // carries the error, with no steps, output or difference.
  if (manager.LastAsmError().Code != 0) {
    TCaseResult result;
    result.AsmError = manager.LastAsmError();
    result.Verdict = TCaseVerdict::kAssemblyError;
    return result;
  }
  if (watch.Result()) return *watch.Result();
  // Neither an assembly error nor a stopped run: the case fails with "no run" as what happened, so
  // that it cannot be taken for a pass.
  TCaseResult result;
  result.Output = output.Lines();
  result.Verdict = TCaseVerdict::kFailed;
  result.Difference = TCaseDifference{TCaseDifference::TKind::kStop, 0, "exit", "no run", {}};
  return result;
}
