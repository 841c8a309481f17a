// kobune-cli's command line: the arguments are the input's parts between 0x00 bytes. Any
// argument list is either refused with ECommandLine or gives options within their ranges.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_options.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> args;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\0');
    args.emplace_back(rest.substr(0, end));
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  }
  TCliOptions options;
  try {
    options = ParseCommandLine(args);
  } catch (const ECommandLine& error) {
    Require(std::string_view(error.what()).size() > 0, "a refusal says why");
    return 0;
  }
  for (const TRequestAt& request : options.Requests) {
    Require(request.Line >= 0 && request.Line < kRequestLines, "request line 0 to 7");
  }
  if (options.Command == TCliCommand::kAsm) {
    Require(options.Requests.empty() && options.PortInputs.empty() && !options.Dump &&
                options.MaxSteps == kDefaultMaxSteps && options.InputFile == kStandardStream,
            "asm takes no option of run");
  }
  // The same arguments give the same options.
  Require(ParseCommandLine(args) == options, "parsing is a function of the arguments");
  return 0;
}
