// The test file reader on any bytes. A refused file names a line of the file and a column within
// that line (or just past its end) and says why in well-formed UTF-8; a file that reads has cases
// of distinct names on ascending lines with texts of at most 255 bytes, and written back as a test
// file (in UTF-8, every property in its plainest form) it reads back as the same cases.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/cp932_codec.h"
#include "app/exercise_file.h"
#include "app/text_lines.h"
#include "fuzz/fuzz_check.h"

namespace {

std::string Hex(unsigned value) {
  char text[8];
  std::snprintf(text, sizeof text, "#%04X", value);
  return text;
}

std::string PortBitsText(const TPortBits& bits) {
  unsigned data = 0;
  for (int n = 0; n < 16; ++n) data = data << 1 | (bits[n] != 0 ? 1u : 0u);
  return Hex(data).substr(1) + (bits[16] != 0 ? ":1" : ":0");
}

const char* StopText(TExpectedStop stop) {
  switch (stop) {
    case TExpectedStop::kExit: return "exit";
    case TExpectedStop::kBadOpcode: return "bad-opcode";
    case TExpectedStop::kStepLimit: return "step-limit";
  }
  return "";
}

// The file as a test file states it: every property of every case spelled out.
std::string Written(const TExerciseFile& file) {
  std::string text = file.Extended ? "machine extended\n" : "machine standard\n";
  text += "start " + Hex(file.Start) + "\n";
  for (const TExerciseCase& c : file.Cases) {
    text += "case " + c.Name + "\n";
    text += "max-steps " + std::to_string(c.MaxSteps) + "\n";
    text += std::string("stop ") + StopText(c.Stop) + "\n";
    for (const std::string& line : c.Input) text += "< " + Cp932ToUtf8(line) + "\n";
    for (const std::string& line : c.Output) text += "> " + Cp932ToUtf8(line) + "\n";
    for (const TRegisterExpectation& r : c.Registers)
      text +=
          std::string("register ") + kMachineRegisterNames[r.Register] + "=" + Hex(r.Value) + "\n";
    // A label's words come as a run from the label on; a run starts a line of its own.
    for (std::size_t k = 0; k < c.Memory.size(); ++k) {
      const TMemoryExpectation& m = c.Memory[k];
      if (m.Label.empty()) {
        text += "memory " + Hex(m.Address) + "=" + Hex(m.Value) + "\n";
      } else if (m.Address == 0) {
        text += "memory " + m.Label + "=" + Hex(m.Value);
        for (; k + 1 < c.Memory.size() && c.Memory[k + 1].Label == m.Label &&
               c.Memory[k + 1].Address != 0;
             ++k)
          text += " " + Hex(c.Memory[k + 1].Value);
        text += "\n";
      } else {
        Require(false, "a label's words start at the label");
      }
    }
    for (const TRequestAt& r : c.Requests)
      text += "request " + std::to_string(r.Line) + "@" + std::to_string(r.AfterSteps) + "\n";
    for (const TPortBits& bits : c.PortInputs) text += "port-input " + PortBitsText(bits) + "\n";
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // The lines as the bytes have them: decoding never makes or removes a line break, and a
  // character takes at least one byte.
  std::string_view text = bytes;
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  const std::vector<std::string_view> lines = SplitTextLines(text);

  TExerciseFile file;
  try {
    file = ParseExerciseFile(bytes);
  } catch (const EExerciseFile& fault) {
    Require(std::string_view(fault.what()).size() > 0, "a fault says what is wrong");
    // Whatever the file's encoding, what it quotes has become UTF-8.
    Require(WellFormedUtf8(fault.what()), "a fault is told in well-formed UTF-8");
    Require(fault.Line() >= 1 && fault.Line() <= std::max<int>(1, static_cast<int>(lines.size())),
            "a fault is on a line of the file");
    const std::size_t length =
        lines.empty() ? 0 : lines[static_cast<std::size_t>(fault.Line()) - 1].size();
    Require(fault.Column() >= 1 && static_cast<std::size_t>(fault.Column()) <= length + 1,
            "a fault is at a column of its line or just past its end");
    return 0;
  }

  Require(!file.Cases.empty(), "a file that reads has a case");
  std::set<std::string> names;
  int line = 0;
  for (const TExerciseCase& c : file.Cases) {
    Require(!c.Name.empty() && names.insert(c.Name).second, "cases have names of their own");
    Require(c.Name.find_first_of("\r\n") == std::string::npos, "a name is on its line");
    Require(c.Name.front() != ' ' && c.Name.back() != ' ' && c.Name.front() != '\t' &&
                c.Name.back() != '\t',
            "a name has no blanks around it");
    Require(c.Line > line && c.Line <= static_cast<int>(lines.size()), "cases on ascending lines");
    line = c.Line;
    for (const auto* texts : {&c.Input, &c.Output}) {
      for (const std::string& t : *texts) {
        Require(t.size() <= 255, "a text line holds at most 255 bytes");
        Require(t.find_first_of("\r\n") == std::string::npos, "a text line has no line break");
      }
    }
    for (const TRegisterExpectation& r : c.Registers)
      Require(r.Register >= 0 && r.Register < kRegisterCount, "a register of the machine");
    for (const TRequestAt& r : c.Requests)
      Require(r.Line >= 0 && r.Line < kRequestLines, "an interrupt line of the machine");
  }

  const std::string written = Written(file);
  TExerciseFile again;
  try {
    again = ParseExerciseFile(written);
  } catch (const EExerciseFile& fault) {
    std::fprintf(stderr, "%d:%d: %s\n%s", fault.Line(), fault.Column(), fault.what(),
                 written.c_str());
    Require(false, "the written file reads");
  }
  Require(again.Extended == file.Extended && again.Start == file.Start, "the machine reads back");
  Require(again.Cases.size() == file.Cases.size(), "as many cases read back");
  for (std::size_t n = 0; n < file.Cases.size(); ++n) {
    TExerciseCase expected = file.Cases[n];
    expected.Line = again.Cases[n].Line;  // the written file has lines of its own
    Require(again.Cases[n] == expected, "every case reads back as it was");
  }
  return 0;
}
