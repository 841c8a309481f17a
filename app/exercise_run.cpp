/*
 * Runs one test case on a private manager and turns the outcome into a verdict. RunExerciseCase
 * connects scripted prompts, a console that collects output and a watch to the manager, then
 * issues a fast run. TCaseWatch copies the registers and the wanted memory words when the run
 * stops, because the comparison happens later. The outcome is judged in stages: assembly error, no
 * run at all, wrong kind of stop, and last FirstDifference on output, registers and memory.
 * DescribeDifference turns the stored difference into a line of text.
 */
#include "app/exercise_run.h"

#include <array>
#include <deque>

#include "app/app_manager.h"
#include "app/console_output.h"
#include "app/cp932_codec.h"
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
  // The port inputs are copied into a deque for the base class, while the input lines stay in the
  // case and are read by reference, so the case must outlive this object.
  explicit TCasePrompts(const TExerciseCase& exerciseCase)
      : TScriptPrompts(
            std::deque<TPortBits>(exerciseCase.PortInputs.begin(), exerciseCase.PortInputs.end())),
        input_(exerciseCase.Input) {}

  std::string ReadInputLine() override {
    return next_ < input_.size() ? input_[next_++] : std::string();
  }

 private:
  const std::vector<std::string>& input_;
  std::size_t next_ = 0;
};

// Raises the case's interrupt requests and keeps the machine of the moment the run stops,
// before the end-of-run reset.
// A word the case looks at, as the run left it.
struct TWordSeen {
  std::optional<TWord> Address;  // none when the program has no such label
  TWord Value = 0;
};

// The address of a label of the assembled program.
std::optional<TWord> LabelAddress(const TListingModel& listing, const std::string& label) {
  // The search takes the first record whose label matches; a label found nowhere gives no address
  // rather than address 0, which a case may name as well.
  for (int n = 0; n < static_cast<int>(listing.Records.size()); ++n) {
    if (listing.LineLabel(n) == label) return listing.LineAddress(n);
  }
  return std::nullopt;
}

class TCaseWatch : public TRequestWatch {
 public:
  TCaseWatch(TCometMachine& machine, const TListingModel& listing,
             const TExerciseCase& exerciseCase)
      : TRequestWatch(machine, exerciseCase.Requests),
        listing_(listing),
        expected_(exerciseCase.Memory) {}

  void RunStopped(const TRunResult& result) override {
    result_ = result;
    for (int n = 0; n < kRegisterCount; ++n) registers_[n] = Machine().GetRegister(n);
    for (const TMemoryExpectation& word : expected_) {
      std::optional<TWord> address = word.Address;
      if (!word.Label.empty()) {
        address = LabelAddress(listing_, word.Label);
        // For a label at #1010 and an Address of 2 the word read is #1012; the cast brings the sum
        // back to a TWord.
        if (address) address = static_cast<TWord>(*address + word.Address);
      }
      // A missing label still adds an entry, because FirstDifference pairs the k-th entry with the
      // case's k-th expectation.
      memory_.push_back({address, address ? Machine().ReadWord(*address) : TWord{0}});
    }
  }

  const std::optional<TRunResult>& Result() const { return result_; }
  TWord Register(int number) const { return registers_[number]; }
  // The words of the case's memory expectations, in their order.
  const std::vector<TWordSeen>& Memory() const { return memory_; }

 private:
  const TListingModel& listing_;
  const std::vector<TMemoryExpectation>& expected_;
  std::vector<TWordSeen> memory_;
  std::optional<TRunResult> result_;
  std::array<TWord, kRegisterCount> registers_{};
};

// Hands the manager the console as its output window and null for the other views, so a run opens
// nothing on screen.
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

std::string WordText(TWord value) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  std::string hex = "#0000";
  // Digits are filled from the right, the low four bits first: #1A2F puts F at index 4, then 2, A
  // and 1, and index 0 keeps the '#'.
  for (int k = 4; k >= 1; --k, value >>= 4) hex[k] = kDigits[value & 0xF];
  return hex;
}

// Output is compared first, then registers, then memory, and the first mismatch ends the search,
// so later ones go unreported. The watch must have seen the run stop, since its memory words are
// indexed like the case's.
std::optional<TCaseDifference> FirstDifference(const TExerciseCase& exerciseCase,
                                               const std::vector<std::string>& output,
                                               const TCaseWatch& watch) {
  using TKind = TCaseDifference::TKind;
  const std::vector<std::string>& expected = exerciseCase.Output;
  // Running to the longer list catches missing and extra lines alike. With two expected lines and
  // three shown, all else equal, k = 2 gives a difference with no Expected and the third line as
  // Actual.
  for (std::size_t k = 0; k < std::max(expected.size(), output.size()); ++k) {
    const bool haveExpected = k < expected.size(), haveActual = k < output.size();
    if (haveExpected && haveActual && expected[k] == output[k]) continue;
    TCaseDifference difference{TKind::kOutput, static_cast<int>(k), std::nullopt, std::nullopt, {}};
    if (haveExpected) difference.Expected = Cp932ToUtf8(expected[k]);
    if (haveActual) difference.Actual = Cp932ToUtf8(output[k]);
    return difference;
  }
  for (const TRegisterExpectation& want : exerciseCase.Registers) {
    const TWord value = watch.Register(want.Register);
    if (value != want.Value)
      return TCaseDifference{
          TKind::kRegister, want.Register, WordText(want.Value), WordText(value), {}};
  }
  for (std::size_t k = 0; k < exerciseCase.Memory.size(); ++k) {
    const TMemoryExpectation& want = exerciseCase.Memory[k];
    const TWordSeen& seen = watch.Memory()[k];
    // The address is tested too, because a missing label has Value 0 and would otherwise pass when
    // the case wants 0.
    if (seen.Address && seen.Value == want.Value) continue;
    std::string label;
    if (!want.Label.empty())
      label = want.Label + (want.Address > 0 ? "+" + std::to_string(want.Address) : "");
    TCaseDifference difference{TKind::kMemory, seen.Address.value_or(0), WordText(want.Value),
                               std::nullopt, label};
    if (seen.Address) difference.Actual = WordText(seen.Value);
    return difference;
  }
  return std::nullopt;
}

// The verdict of a run that did not stop as its case expects.
TCaseVerdict VerdictOf(THeadlessStop stop) {
  switch (stop) {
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
  // An absent optional becomes the words no line without quotes, which keeps it distinct from an
  // empty line, shown as a pair of quotes.
  const auto quoted = [](const std::optional<std::string>& text) {
    return text ? "\"" + *text + "\"" : std::string("no line");
  };
  switch (difference.Kind) {
    case TCaseDifference::TKind::kStop:
      return "stop: expected " + difference.Expected.value_or("") + ", got " +
             difference.Actual.value_or("");
    case TCaseDifference::TKind::kOutput:
      return "output line " + std::to_string(difference.Index + 1) + ": expected " +
             quoted(difference.Expected) + ", got " + quoted(difference.Actual);
    case TCaseDifference::TKind::kRegister:
      return std::string(kMachineRegisterNames[difference.Index]) + ": expected " +
             difference.Expected.value_or("") + ", got " + difference.Actual.value_or("");
    case TCaseDifference::TKind::kMemory: {
      const std::string address = WordText(static_cast<TWord>(difference.Index));
      // Cut at the plus sign, BUF+1 names the label BUF; without a plus, find gives npos and
      // substr keeps the whole text.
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

TCaseResult RunExerciseCase(const TSourceLines& source, const TExerciseFile& file,
                            const TExerciseCase& exerciseCase) {
  TSourceEditor editor(source);
  TConsoleOutput output(nullptr, kCaseOutputCapacity);
  TCasePrompts prompts(exerciseCase);
  TCaseWindows windows(output);
  // Made after its views, so that it goes first and never sees them destroyed. No settings
  // file: the test file alone decides the run.
  TAppManager manager(std::nullopt);
  TCaseWatch watch(manager.Machine(), manager.Listing(), exerciseCase);
  manager.SetExtendedMode(file.Extended);
  manager.SetStartAddress(file.Start);
  manager.SetPrompts(&prompts);
  manager.SetWindowFactory(&windows);
  manager.Links().SetCodeEditor(&editor);
  manager.SetRunObserver(&watch);
  manager.SetStepLimit(exerciseCase.MaxSteps);
  manager.RunCommand(TRunState::rsFastRun);

  TCaseResult result;
  result.AsmError = manager.LastAsmError();
  // Tested before anything else, as a source that does not assemble has no run to judge; the
  // result then carries no output or difference.
  if (result.AsmError.Code != 0) {
    result.Verdict = TCaseVerdict::kAssemblyError;
    return result;
  }
  result.Output = output.Lines();
  if (!watch.Result()) {
    result.Verdict = TCaseVerdict::kFailed;
    result.Difference = TCaseDifference{TCaseDifference::TKind::kStop, 0, "exit", "no run", {}};
    return result;
  }
  const TRunResult& run = *watch.Result();
  result.Steps = run.Steps;
  if (run.Reason == TStopReason::Exception) result.Message = run.Message;
  const std::optional<THeadlessStop> stop = HeadlessStopOf(run, output.Refused());
  const THeadlessStop expected = StopExpected(exerciseCase.Stop);
  // An empty stop compares unequal to every expected one, so a reason without a headless name also
  // ends here, under the name StopReasonName gives it.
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
  // Reached only with the expected stop, which need not be an exit: a case that expects the step
  // limit passes if it hits that limit and its output, registers and memory match.
  result.Difference = FirstDifference(exerciseCase, result.Output, watch);
  result.Verdict = result.Difference ? TCaseVerdict::kFailed : TCaseVerdict::kPassed;
  return result;
}
