#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/file_io.h"
#include "app/printable_text.h"
#include "app/request_schedule.h"
#include "machine/machine_types.h"

// A test file: the cases that a source file's program must pass (NAME.cas has them in
// NAME.tests). The format is described for users in docs/tests-format.md.

// How a case's run is expected to stop.
enum class TExpectedStop { kExit, kBadOpcode, kStepLimit };

struct TRegisterExpectation {
  int Register = 0;  // kRegGR0 to kRegFR
  TWord Value = 0;
  friend bool operator==(const TRegisterExpectation&, const TRegisterExpectation&) = default;
};

// A word of memory: at Address, or, with a label, Address words after the label's address in
// the assembled program.
struct TMemoryExpectation {
  std::string Label;  // empty, or a label of the program (letters and digits)
  TWord Address = 0;
  TWord Value = 0;
  friend bool operator==(const TMemoryExpectation&, const TMemoryExpectation&) = default;
};

struct TExerciseCase {
  std::string Name;                             // UTF-8
  int Line = 0;                                 // the 1-based line of its "case" line
  std::vector<std::string> Input;               // the lines IN reads, cp932
  std::vector<std::string> Output;              // the lines the output window must show, cp932
  std::vector<TRegisterExpectation> Registers;  // at the moment the run stops
  std::vector<TMemoryExpectation> Memory;       // likewise
  std::vector<TRequestAt> Requests;
  std::vector<TPortBits> PortInputs;  // one per INPUT, in order
  std::uint64_t MaxSteps = 0;
  TExpectedStop Stop = TExpectedStop::kExit;
  friend bool operator==(const TExerciseCase&, const TExerciseCase&) = default;
};

struct TExerciseFile {
  static constexpr std::uint64_t kDefaultMaxSteps = 10'000'000;
  bool Extended = false;
  TWord Start = 0;  // 0 in standard mode and 0x1000 in extended mode unless "start" is given
  std::vector<TExerciseCase> Cases;
};

// The first fault of a test file, at its 1-based line and column (counted in characters). The
// message shows control bytes of the text it quotes as \xNN, so that a NUL cannot cut it short.
class EExerciseFile : public std::runtime_error {
 public:
  EExerciseFile(int line, int column, const std::string& message)
      : std::runtime_error(PrintableText(message)), line_(line), column_(column) {}
  int Line() const { return line_; }
  int Column() const { return column_; }

 private:
  int line_;
  int column_;
};

// The most bytes a test file may hold: far beyond what cases need, and a bound for a device that
// never ends.
inline constexpr std::size_t kMaxExerciseFileBytes = 16 * 1024 * 1024;

// A test file's bytes, read no further than one byte past kMaxExerciseFileBytes: a file whose
// Bytes are longer than that holds more than a test file may, and is refused unparsed.
TFileBytes ReadExerciseFileBytes(const std::filesystem::path& file);
inline bool ExceedsExerciseFileLimit(const TFileBytes& file) {
  return file.Bytes.size() > kMaxExerciseFileBytes;
}

// Reads a test file's bytes: UTF-8 (with or without a byte order mark) when they are valid
// UTF-8, cp932 otherwise; UTF-16 text is a fault of its own. Throws EExerciseFile.
TExerciseFile ParseExerciseFile(std::string_view bytes);

// The test file of a source: NAME.cas has its cases in NAME.tests beside it.
std::filesystem::path TestsFileFor(const std::filesystem::path& source);
