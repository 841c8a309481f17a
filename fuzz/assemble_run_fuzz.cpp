// Assemble -> load -> at most 10,000 instructions, with interrupt requests between instructions.
// The source is the text before the first 0x00 byte; its first line may give kobune-cli's
// options ("; kobune-cli run --extended --request 3@10 --port-input 0003:1"): the mode, the load
// address, the requests (K@N: SetRequest (K, 1) after N instructions), the port panel's answers
// and the step limit. The bytes after the first 0x00 are the lines that IN reads. Loading and the
// program reset are those of the Assemble command; the run stops at EXIT, at an undefined
// operation code or when the console is full.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/source_file.h"
#include "assembler/casl_assembler.h"
#include "assembler/loader.h"
#include "assembler/source_text.h"
#include "cli/input_lines.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/options_line.h"
#include "machine/comet_machine.h"

namespace {

constexpr std::uint64_t kStepLimit = 10'000;
// Far below the front ends' 16 MiB, so that a run that prints in a loop ends soon.
constexpr std::size_t kOutputLimit = 1 << 20;

class TFuzzHost : public TMachineHost, public TListingHost {
 public:
  TFuzzHost(std::istream& input, const std::vector<TPortBits>& portInputs)
      : input_(input), portInputs_(portInputs) {}

  void Attach(TCometMachine& machine, TWord entry) {
    machine_ = &machine;
    entry_ = entry;
  }
  bool Ended() const { return ended_; }

  void NotifyStore(TWord, TWord) override {}
  void NotifyRegister(int number) override {
    Require(number >= 0 && number <= kRegFR, "register number of a notification");
  }
  void NotifyMask(int line, int flag) override {
    Require(line >= 0 && line < kMaskLines && (flag == 0 || flag == 1), "mask notification");
  }
  void NotifyRequest(int line, int flag) override {
    Require(line >= 0 && line < kRequestLines && (flag == 0 || flag == 1),
            "request notification");
  }
  std::string ReadConsoleLine() override { return input_.Next().value_or(std::string()); }
  void WriteConsoleLine(const std::string& text) override {
    Require(text.size() <= 255, "an output line holds at most 255 bytes");
    output_ += text.size() + 1;
    if (output_ > kOutputLimit) ended_ = true;
  }
  TPortBits InputPort(int portNumber, const TPortBits& bits) override {
    Require(portNumber >= 0 && portNumber <= 255, "port number");
    return nextPort_ < portInputs_.size() ? portInputs_[nextPort_++] : bits;
  }
  void OutputPort(int portNumber, const TPortBits&) override {
    Require(portNumber >= 0 && portNumber <= 255, "port number");
  }
  void EndRun() override { ended_ = true; }

  // The standard-mode program reset of the application (at machine level).
  void ResetProgram() override { machine_->ResetMachine(entry_); }
  TListingSink* ListingSink() override { return nullptr; }
  void ClearConsoleOutput() override {}

 private:
  TInputLines input_;
  const std::vector<TPortBits>& portInputs_;
  std::size_t nextPort_ = 0;
  std::size_t output_ = 0;
  bool ended_ = false;
  TCometMachine* machine_ = nullptr;
  TWord entry_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::size_t nul = bytes.find('\0');
  TSourceLines lines = SplitSourceText(bytes);
  ApplyEndOfSource(lines);
  const TCliOptions options = OptionsLine(lines).value_or(TCliOptions{});

  TCaslAssembler assembler;
  TWord entry = options.Start;
  if (assembler.AssembleSource(lines, options.Extended, entry).Code != aeNone) return 0;

  std::istringstream input(nul == std::string_view::npos ? std::string()
                                                         : std::string(bytes.substr(nul + 1)));
  TFuzzHost host(input, options.PortInputs);
  TCometMachine machine(host);
  host.Attach(machine, entry);
  LoadImage(machine, assembler.ObjectCode(), options.Start, options.Extended, host);
  host.ResetProgram();  // as the Assemble command ends

  std::vector<TRequestAt> requests = options.Requests;
  std::stable_sort(requests.begin(), requests.end(),
                   [](const TRequestAt& a, const TRequestAt& b) {
                     return a.AfterSteps < b.AfterSteps;
                   });
  auto request = requests.begin();
  const std::uint64_t limit = std::min(options.MaxSteps, kStepLimit);
  for (std::uint64_t steps = 0; steps < limit; ++steps) {
    for (; request != requests.end() && request->AfterSteps <= steps; ++request) {
      if (request->AfterSteps == steps) machine.SetRequest(request->Line, 1);
    }
    try {
      machine.ExecuteInstruction();
    } catch (const EBadOperationCode&) {
      break;
    }
    if ((machine.GetFR() & kFlagEnd) != 0 || host.Ended()) break;
  }
  return 0;
}
