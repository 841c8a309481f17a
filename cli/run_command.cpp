#include "cli/run_command.h"

#include <algorithm>
#include <deque>

#include "app/app_texts.h"
#include "app/cp932_codec.h"
#include "app/file_io.h"
#include "app/headless_stop.h"
#include "app/memory_file.h"
#include "app/output_file.h"
#include "app/quoted_text.h"
#include "cli/asm_error_text.h"
#include "cli/cli_prompts.h"
#include "cli/cli_session.h"
#include "cli/json_writer.h"
#include "cli/run_watch.h"

namespace {

// Stop is a bare pointer, so its text must outlive the outcome, as a string literal does.
struct TRunOutcome {
  const char* Stop = "";
  TExitStatus Status = TExitStatus::kOk;
  std::uint64_t Steps = 0;
  std::string Message;  // UTF-8
};

// The program name is put in front here because ReportStop prints a message as it is.
TRunOutcome InternalError(std::uint64_t steps, std::string what) {
  return {"internal-error", TExitStatus::kInternalError, steps, "kobune-cli: " + what};
}

TRunOutcome OutcomeOf(const std::optional<TRunResult>& stopped, bool outputRefused) {
  // Without a recorded stop there is no step count either, so 0 is reported.
  if (!stopped) return InternalError(0, "the program was assembled but did not run");
  const TRunResult& result = *stopped;
  // A watchpoint is the one stop of kobune-cli that a test case cannot have.
  if (result.Reason == TStopReason::Watch)
    return {"watch", TExitStatus::kWatch, result.Steps, WatchStopText(result.Watch)};
  const std::optional<THeadlessStop> stop = HeadlessStopOf(result, outputRefused);
  if (!stop) {
    return InternalError(result.Steps, "the run stopped for an unexpected reason: " +
                                           std::string(StopReasonName(result.Reason)));
  }
  // Stop is later read up to a terminating null, so the name must be a whole null-terminated text
  // and not part of a longer one.
  const char* name = HeadlessStopName(*stop).data();
  switch (*stop) {
    case THeadlessStop::kExit: return {name, TExitStatus::kOk, result.Steps, ""};
    case THeadlessStop::kBadOpcode:
      return {name, TExitStatus::kBadOperationCode, result.Steps, result.Message};
    case THeadlessStop::kStepLimit: return {name, TExitStatus::kStepLimit, result.Steps, ""};
    case THeadlessStop::kOutputFull:
      return {name, TExitStatus::kOutputFull, result.Steps, std::string(kOutputFailedText)};
  }
  // With no default label above, a compiler can warn when the enumeration gains a value; a stop
  // without a case ends here.
  return InternalError(result.Steps, "unknown stop");
}

// Members appear in the order of the calls. "ok" is true only for a run that ended with EXIT, and
// "watch" is left out when `hit` is null.
std::string RunJson(const TAppManager& manager, const TRunOutcome& outcome,
                    const TMachineState& state, const std::vector<std::string>& output,
                    const TWatchSet::THit* hit = nullptr) {
  TJsonWriter json;
  json.BeginObject();
  json.Key("ok").Bool(outcome.Status == TExitStatus::kOk);
  json.Key("stop").String(outcome.Stop);
  json.Key("steps").UnsignedNumber(outcome.Steps);
  json.Key("entry").Number(manager.EntryAddress());
  WriteAsmError(json, manager.LastAsmError());
  json.Key("message").String(outcome.Message);
  if (hit) {
    // The word, its value before and after (the value read, twice, for a read) and where the
    // instruction that did it begins.
    json.Key("watch").BeginObject();
    json.Key("access").String(hit->Read ? "read" : "write");
    json.Key("address").Number(hit->Address);
    json.Key("old").Number(hit->OldValue);
    json.Key("new").Number(hit->NewValue);
    json.Key("pc").Number(hit->PC);
    json.EndObject();
  }
  WriteMachineState(json, state);
  json.Key("output").BeginArray();
  // Console lines are cp932, while the writer needs UTF-8.
  for (const std::string& line : output) json.String(Cp932ToUtf8(line));
  json.EndArray();
  WriteMemoryDump(json, state);
  json.EndObject();
  return json.Text();
}

// The message of a run that did not end with EXIT, for a person. Message boxes break lines at a
// carriage return, which would overwrite the line on a terminal.
void ReportStop(const TRunOutcome& outcome, std::FILE* err) {
  if (outcome.Status == TExitStatus::kOk) return;
  // The outcome of a step limit has an empty message, so the text is made here from the step
  // count.
  if (outcome.Status == TExitStatus::kStepLimit) {
    std::fprintf(err, "kobune-cli: stopped at the step limit after %llu instructions\n",
                 static_cast<unsigned long long>(outcome.Steps));
    return;
  }
  std::string text = outcome.Message;
  std::replace(text.begin(), text.end(), '\r', '\n');
  std::fprintf(err, "%s\n", text.c_str());
}

// Adds the ranges of --watch (or of --watch-read), read as the watchpoint dialog reads an
// item. false, with the complaint on `err`, for an address that is neither a number nor a label
// of the program, or a range that runs backwards.
bool AddWatches(TAppManager& manager, const std::string& option,
                const std::vector<std::string>& texts, bool reads, std::FILE* err) {
  for (const std::string& text : texts) {
    const std::optional<TWatchRange> range = manager.WatchRange(text);
    std::string problem;
    if (!range) {
      problem = option + ": " + Quoted(text) + " is neither an address nor a label of the program";
    } else if (range->Last < range->First) {
      problem = ReversedWatchText(option, text, range->First, range->Last);
    } else if (reads) {
      manager.Watchpoints().WatchReads(range->First, range->Last);
    } else {
      manager.Watchpoints().WatchWrites(range->First, range->Last);
    }
    if (!problem.empty()) {
      std::fprintf(err, "kobune-cli: %s\n", problem.c_str());
      return false;
    }
  }
  return true;
}

// The words of every --load, read and checked all before the first is written, so that a bad
// file leaves memory as the program's load left it. kOk, or the status with the complaint on
// `err`.
TExitStatus LoadMemoryFiles(TCometMachine& machine, const std::vector<TMemoryLoadOption>& loads,
                            std::FILE* err) {
  std::vector<TMemoryLoad> words;
  for (const TMemoryLoadOption& load : loads) {
    const TFileBytes file = ReadFileBytesUntil(load.File, "", kMemoryFileReadLimit);
    if (file.Status != TFileReadStatus::Ok) {
      std::fprintf(err, "kobune-cli: --load %s: %s\n", Quoted(load.File).c_str(),
                   FileReadProblemText(file.Status));
      return TExitStatus::kCannotRead;
    }
    words.push_back(ReadMemoryWords(file.Bytes, load.Address));
    if (words.back().Problem != TMemoryLoadProblem::kNone) {
      std::fprintf(err, "kobune-cli: --load %s: %s\n", Quoted(load.File).c_str(),
                   MemoryLoadProblemText(words.back(), file.Bytes.size()).c_str());
      return TExitStatus::kBadCommandLine;
    }
  }
  for (std::size_t n = 0; n < loads.size(); ++n) LoadMemoryWords(machine, loads[n].Address, words[n].Words);
  return TExitStatus::kOk;
}

// --dump-file: the words of --dump at the stop, as a hex dump or raw words.
bool WriteDumpFile(const TCliOptions& options, const TMachineState& state, std::FILE* err) {
  const std::string bytes = options.DumpRaw ? MemoryRawWords(state.DumpWords)
                                            : MemoryHexDump(state.DumpWords, state.Dump->First);
  const std::string problem = WriteOutputFile(options.DumpFile, bytes);
  if (problem.empty()) return true;
  std::fprintf(err, "kobune-cli: --dump-file %s: %s\n", Quoted(options.DumpFile).c_str(),
               problem.c_str());
  return false;
}

}  // namespace

TExitStatus RunCommand(const TCliOptions& options, TSourceLines lines, TInputLines* input,
                       bool terminal, std::FILE* out, std::FILE* err) {
  TConsoleOutput output(options.Json ? nullptr : out);
  TCliPrompts prompts(input, terminal, err,
                      std::deque<TPortBits>(options.PortInputs.begin(), options.PortInputs.end()));
  TCliSession session(options, std::move(lines), prompts, output, nullptr);
  TAppManager& manager = session.Manager();
  TRunWatch watch(manager.Machine(), options.Requests, options.Dump);
  if (options.Trace) watch.SetTrace(err);
  manager.SetRunObserver(&watch);
  manager.SetStepLimit(options.MaxSteps);
  // Assembled and loaded first: the watched labels are those of the program.
  manager.RunCommand(TRunState::rsReady);

  const TAsmError& error = manager.LastAsmError();
  if (error.Code != 0) {
    // Nothing was loaded or run: the state is that of the untouched machine.
    if (options.Json) {
      const TRunOutcome outcome{"assembly-error", TExitStatus::kAssemblyError, 0, ""};
      const TMachineState state = CaptureMachineState(manager.Machine(), options.Dump);
      std::fprintf(out, "%s\n", RunJson(manager, outcome, state, {}).c_str());
    } else {
      std::fprintf(err, "%s\n", AsmErrorLine(options.File, error).c_str());
    }
    return TExitStatus::kAssemblyError;
  }
  if (const TExitStatus loaded = LoadMemoryFiles(manager.Machine(), options.Loads, err);
      loaded != TExitStatus::kOk) {
    return loaded;
  }
  if (!AddWatches(manager, "--watch", options.Watches, false, err) ||
      !AddWatches(manager, "--watch-read", options.WatchReads, true, err)) {
    return TExitStatus::kBadCommandLine;
  }
  manager.WatchpointsChanged();
  manager.RunCommand(TRunState::rsFastRun);

  const TRunOutcome outcome = OutcomeOf(watch.Result(), output.Refused());
  std::fflush(out);
  if (options.Json) {
    std::fprintf(out, "%s\n",
                 RunJson(manager, outcome, watch.StateAtStop(), output.Lines(),
                         outcome.Status == TExitStatus::kWatch ? &watch.Result()->Watch : nullptr)
                     .c_str());
  } else {
    ReportStop(outcome, err);
  }
  if (!options.DumpFile.empty() && !WriteDumpFile(options, watch.StateAtStop(), err))
    return TExitStatus::kCannotCreate;
  return outcome.Status;
}
