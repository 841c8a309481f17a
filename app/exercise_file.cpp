/*
 * Turns the bytes of an exercise file into a TExerciseFile: settings for the whole file, then
 * named test cases with their input, expected output, registers, memory, requests and port bits.
 * ParseExerciseFile settles the encoding through TextOf, then a TParser walks the text once, line
 * by line. The first word or mark of a line picks the branch in ParseLine, and current_, the case
 * opened last, receives what the line says, so the order of lines matters. The first fault ends
 * the parse with an EExerciseFile that carries line, column and message.
 */
#include "app/exercise_file.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

#include "app/cp932_codec.h"
#include "app/number_text.h"
#include "app/port_bits_text.h"
#include "app/quoted_text.h"
#include "app/text_lines.h"

namespace {

using TStatus = TNumberText::TStatus;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kMaxLineBytes = 255;  // what IN reads and OUT writes at the most
constexpr std::string_view kBlanks = " \t";

bool IsContinuation(unsigned char c) {
  return (c & 0xC0) == 0x80;
}

// Decodes the whole text strictly, because the answer picks the encoding of the entire file: a
// single malformed sequence makes TextOf read everything as cp932. Empty and pure ASCII texts
// count as UTF-8.
bool IsUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    std::size_t length = 1;
    char32_t code = c;
    if (c >= 0xF0 && c <= 0xF4) {
      length = 4, code = c & 0x07;
    } else if (c >= 0xE0 && c < 0xF0) {
      length = 3, code = c & 0x0F;
    } else if (c >= 0xC2 && c < 0xE0) {
      // 0xC0 and 0xC1 could only begin overlong two-byte forms. They fall through to the refusal
      // below, which is why the check after the loop tests only lengths 3 and 4 for overlong
      // forms.
      length = 2, code = c & 0x1F;
    } else if (c >= 0x80) {
      return false;
    }
    if (i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if (!IsContinuation(next)) return false;
      // Each continuation byte adds six bits: E3 81 82 starts as 0x3, becomes 0xC1 and ends as
      // 0x3042.
      code = (code << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and code points beyond U+10FFFF.
    if ((length == 3 && code < 0x800) || (length == 4 && (code < 0x10000 || code > 0x10FFFF)) ||
        (code >= 0xD800 && code <= 0xDFFF)) {
      return false;
    }
    i += length;
  }
  return true;
}

// "little-endian" or "big-endian" for bytes that are UTF-16 text: a byte order mark, or, without
// one, a first character of one byte 0x00 and one ASCII byte, which no UTF-8 or cp932 text has.
std::optional<std::string_view> Utf16Order(std::string_view bytes) {
  if (bytes.size() < 2) return std::nullopt;
  const auto first = static_cast<unsigned char>(bytes[0]);
  const auto second = static_cast<unsigned char>(bytes[1]);
  if ((first == 0xFF && second == 0xFE) || (first != 0 && first < 0x80 && second == 0))
    return "little-endian";
  if ((first == 0xFE && second == 0xFF) || (first == 0 && second != 0 && second < 0x80))
    return "big-endian";
  return std::nullopt;
}

std::string TextOf(std::string_view bytes) {
  // Must come before IsUtf8: 0x00 and ASCII bytes are well-formed UTF-8, so UTF-16 text without a
  // byte order mark could pass as UTF-8 and fail later with a puzzling message.
  if (const std::optional<std::string_view> order = Utf16Order(bytes)) {
    throw EExerciseFile(
        1, 1,
        "the file is UTF-16 (" + std::string(*order) + "); save it as UTF-8 or Shift-JIS (cp932)");
  }
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  return IsUtf8(bytes) ? std::string(bytes) : Cp932ToUtf8(bytes);
}

// A word of a line and where it starts.
struct TWordAt {
  std::string_view Text;
  // In bytes from the start of the line; Fail turns it into a column of characters.
  std::size_t Offset = 0;
};

// Splits at runs of blanks and tabs from byte `from` on: "  stop exit" gives "stop" at 2 and
// "exit" at 7.
std::vector<TWordAt> WordsOf(std::string_view line, std::size_t from) {
  std::vector<TWordAt> words;
  for (std::size_t start = line.find_first_not_of(kBlanks, from); start != std::string_view::npos;
       start = line.find_first_not_of(kBlanks, start)) {
    // The last word has no blank after it; find_first_of then returns npos, which min cuts to the
    // line's length.
    const std::size_t end = std::min(line.find_first_of(kBlanks, start), line.size());
    words.push_back({line.substr(start, end - start), start});
    start = end;
  }
  return words;
}

// Gives the index of the name in kMachineRegisterNames. Only the given name is raised to upper
// case, so lower case is accepted as long as the table itself is in upper case.
std::optional<int> RegisterNumber(std::string_view name) {
  for (int n = 0; n < kRegisterCount; ++n) {
    const std::string_view known = kMachineRegisterNames[n];
    if (std::ranges::equal(name, known, [](char a, char b) {
          return (a >= 'a' && a <= 'z' ? a - 'a' + 'A' : a) == b;
        })) {
      return n;
    }
  }
  return std::nullopt;
}

enum class TKeyword {
  kCase,
  kMachine,
  kStart,
  kMaxSteps,
  kStop,
  kRegister,
  kMemory,
  kRequest,
  kPortInput
};

struct TKeywordInfo {
  std::string_view Name;
  TKeyword Keyword;
};

// Looked up by exact spelling, so "Case" is unknown although register names may be in either case.
// A new keyword needs an enumerator, a row here, a larger array size and a branch in ParseLine's
// switch.
constexpr std::array<TKeywordInfo, 9> kKeywords = {{
    {"case", TKeyword::kCase},
    {"machine", TKeyword::kMachine},
    {"start", TKeyword::kStart},
    {"max-steps", TKeyword::kMaxSteps},
    {"stop", TKeyword::kStop},
    {"register", TKeyword::kRegister},
    {"memory", TKeyword::kMemory},
    {"request", TKeyword::kRequest},
    {"port-input", TKeyword::kPortInput},
}};

constexpr std::array<std::pair<std::string_view, bool>, 2> kMachines = {{
    {"standard", false},
    {"extended", true},
}};

constexpr std::array<std::pair<std::string_view, TExpectedStop>, 3> kStops = {{
    {"exit", TExpectedStop::kExit},
    {"bad-opcode", TExpectedStop::kBadOpcode},
    {"step-limit", TExpectedStop::kStepLimit},
}};

// Serves for one text only: Parse moves file_ out at the end, and line_ is a view into the
// caller's text, which must outlive the call.
class TParser {
 public:
  TExerciseFile Parse(std::string_view text) {
    const std::vector<std::string_view> lines = SplitTextLines(text);
    for (std::size_t n = 0; n < lines.size(); ++n) {
      line_ = lines[n];
      lineNumber_ = static_cast<int>(n) + 1;
      ParseLine();
    }
    if (file_.Cases.empty()) {
      lineNumber_ = 1;
      line_ = {};
      Fail(0, "the file holds no case (a case begins with a line 'case NAME')");
    }
    // Settled only now because "start" may come before "machine": the default address depends on
    // the machine finally chosen. An explicit start of 0 is kept, since start_ tells it from no
    // start at all.
    file_.Start = start_.value_or(file_.Extended ? 0x1000 : 0);
    return std::move(file_);
  }

 private:
  // Being noreturn, it lets the methods below end in Fail without returning a value. For the
  // offset 5 in a line that begins with "< " and one three-byte character, three characters stand
  // before the fault, so the column is 4.
  [[noreturn]] void Fail(std::size_t offset, const std::string& message) const {
    // Columns count characters: the bytes that do not continue a UTF-8 sequence.
    const std::string_view before = line_.substr(0, std::min(offset, line_.size()));
    const auto column = std::ranges::count_if(
        before, [](char c) { return !IsContinuation(static_cast<unsigned char>(c)); });
    throw EExerciseFile(lineNumber_, static_cast<int>(column) + 1, message);
  }

  void ParseLine() {
    const std::size_t first = line_.find_first_not_of(kBlanks);
    if (first == std::string_view::npos || line_[first] == '#') return;
    // Text lines are taken before the line is split into words, because their blanks belong to the
    // text.
    if (line_[first] == '<' || line_[first] == '>') {
      TakeTextLine(first);
      return;
    }
    // Holds at least one word, since line_[first] is not a blank; front() relies on that.
    const std::vector<TWordAt> words = WordsOf(line_, first);
    const TWordAt& keyword = words.front();
    const auto info = std::ranges::find(kKeywords, keyword.Text, &TKeywordInfo::Name);
    if (info == kKeywords.end()) {
      Fail(keyword.Offset, "unknown line " + Quoted(keyword.Text) +
                               " (expected case, <, >, register, memory, max-steps, stop, "
                               "request, port-input, machine, start or #)");
    }
    const std::vector<TWordAt> values(words.begin() + 1, words.end());
    const std::size_t end = line_.size();
    switch (info->Keyword) {
      case TKeyword::kCase: StartCase(keyword); break;
      case TKeyword::kMachine:
        BeforeFirstCase(keyword);
        file_.Extended = OneOf(keyword, values, kMachines, "standard or extended");
        break;
      case TKeyword::kStart:
        BeforeFirstCase(keyword);
        start_ = Address(Single(keyword, values, end));
        break;
      case TKeyword::kMaxSteps: {
        // With "max-steps 500" above the first case and "max-steps 9" in case A, A gets 9 and a
        // following case B gets 500 again, because a line inside a case leaves maxSteps_ alone.
        // "stop" works the same way.
        const std::uint64_t steps = Count(Single(keyword, values, end));
        (current_ ? current_->MaxSteps : maxSteps_) = steps;
        break;
      }
      case TKeyword::kStop: {
        const TExpectedStop stop = OneOf(keyword, values, kStops, "exit, bad-opcode or step-limit");
        (current_ ? current_->Stop : stop_) = stop;
        break;
      }
      // InCase has to run first: Registers and Memory use current_ without testing it, and it is
      // null before the first case.
      case TKeyword::kRegister: InCase(keyword), Registers(AtLeastOne(keyword, values, end)); break;
      case TKeyword::kMemory: InCase(keyword), Memory(AtLeastOne(keyword, values, end)); break;
      case TKeyword::kRequest:
        InCase(keyword);
        // Further request lines of a case add to the list. They may stand in any step order, as
        // TCaseSession sorts its copy.
        for (const TWordAt& value : AtLeastOne(keyword, values, end))
          current_->Requests.push_back(Request(value));
        break;
      case TKeyword::kPortInput:
        InCase(keyword);
        // The order in the file is the order in which TCaseSession::PortInput hands the bits out.
        for (const TWordAt& value : AtLeastOne(keyword, values, end))
          current_->PortInputs.push_back(PortBits(value));
        break;
    }
  }

  void StartCase(const TWordAt& keyword) {
    // The name is read from the line, not from the words, so that blanks inside it survive; those
    // around it are cut.
    const std::size_t from = line_.find_first_not_of(kBlanks, keyword.Offset + keyword.Text.size());
    if (from == std::string_view::npos) Fail(line_.size(), "a case needs a name: 'case NAME'");
    const std::size_t last = line_.find_last_not_of(kBlanks);
    TExerciseCase next;
    next.Name = std::string(line_.substr(from, last + 1 - from));
    // A report names a case by its name alone, so two cases of one name could not be told apart.
    const auto same = std::ranges::find(file_.Cases, next.Name, &TExerciseCase::Name);
    if (same != file_.Cases.end()) {
      Fail(from, "the case " + Quoted(next.Name) + " already stands on line " +
                     std::to_string(same->Line) + "; every case needs a name of its own");
    }
    next.Line = lineNumber_;
    next.MaxSteps = maxSteps_;
    next.Stop = stop_;
    file_.Cases.push_back(std::move(next));
    // Taken after the push_back, as it must point at the stored case and not at the local one.
    // Code that adds cases elsewhere would have to renew this pointer too.
    current_ = &file_.Cases.back();
  }

  void BeforeFirstCase(const TWordAt& keyword) const {
    if (current_) {
      Fail(keyword.Offset,
           Quoted(keyword.Text) + " holds for the whole file and stands before the first case");
    }
  }

  void InCase(const TWordAt& keyword) const {
    if (!current_) {
      Fail(keyword.Offset,
           Quoted(keyword.Text) + " belongs to a case: begin one with 'case NAME' first");
    }
  }

  // "< TEXT" is a line that IN reads, "> TEXT" a line the output window must show. One blank
  // after the mark separates it from the text; everything after it, blanks included, is text.
  // The mark alone is an empty line. Without the blank ("<abc") the text would lose or keep
  // its first character depending on a reading the writer may not share: that is a fault.
  void TakeTextLine(std::size_t mark) {
    const bool input = line_[mark] == '<';
    if (!current_)
      Fail(mark, "an input or output line belongs to a case: begin one with 'case NAME' first");
    std::size_t from = mark + 1;
    // Only a space will do here; a tab after the mark is a fault, although tabs separate words on
    // the other lines.
    if (from < line_.size() && line_[from] != ' ') {
      const std::string sign(1, line_[mark]);
      Fail(from, "one blank separates '" + sign + "' from the text: '" + sign + " TEXT'");
    }
    // For "> abc" `from` moves from 1 to 2 and the text is "abc". For a lone ">" it stays at the
    // line's end, where substr gives an empty text.
    if (from < line_.size()) ++from;
    const std::string_view text = line_.substr(from);
    // Asked before converting, because Utf8ToCp932 would quietly put '?' in place of the character
    // and the case would then compare the wrong text.
    if (const auto bad = FirstUnconvertibleInCp932(text)) {
      Fail(from + *bad,
           "this character has no cp932 code, so no COMET program can read or write it");
    }
    std::string bytes = Utf8ToCp932(text);
    // Measured after the conversion, since the limit is in cp932 bytes: 128 two-byte characters
    // make 256 and are refused, whatever their length in UTF-8.
    if (bytes.size() > kMaxLineBytes) {
      Fail(from, "the line is " + std::to_string(bytes.size()) +
                     " bytes long in cp932; IN reads and OUT writes at most 255");
    }
    (input ? current_->Input : current_->Output).push_back(std::move(bytes));
  }

  // The result refers into `values`, so it is good only as long as that vector. A surplus value is
  // reported at its own column, a missing one at `end`.
  const TWordAt& Single(const TWordAt& keyword, const std::vector<TWordAt>& values,
                        std::size_t end) const {
    if (values.empty()) Fail(end, Quoted(keyword.Text) + " needs a value");
    if (values.size() > 1) Fail(values[1].Offset, Quoted(keyword.Text) + " takes one value");
    return values.front();
  }

  const std::vector<TWordAt>& AtLeastOne(const TWordAt& keyword, const std::vector<TWordAt>& values,
                                         std::size_t end) const {
    if (values.empty()) Fail(end, Quoted(keyword.Text) + " needs a value");
    return values;
  }

  // Finds the one value in a table of spellings and returns what stands beside it; TValue follows
  // from the table, bool for kMachines and TExpectedStop for kStops.
  template <typename TValue, std::size_t N>
  TValue OneOf(const TWordAt& keyword, const std::vector<TWordAt>& values,
               const std::array<std::pair<std::string_view, TValue>, N>& choices,
               const char* expected) const {
    const TWordAt& value = Single(keyword, values, line_.size());
    for (const auto& [name, choice] : choices) {
      if (value.Text == name) return choice;
    }
    Fail(value.Offset, Quoted(value.Text) + " is not " + expected);
  }

  TWord Address(const TWordAt& word, std::size_t skip = 0) const {
    const std::string_view text = word.Text.substr(skip);
    const TNumberText number = ReadDecimalOrHex(text);
    // The range is tested before the cast to TWord, which would otherwise turn 65536 into 0.
    if (number.Status != TStatus::kOk || number.Value > 0xFFFF) {
      Fail(word.Offset + skip,
           Quoted(text) + " is not an address from 0 to 65535 (decimal, 0x or # hexadecimal)");
    }
    return static_cast<TWord>(number.Value);
  }

  // A word's value: an address, or a negative decimal down to -32768 in two's complement.
  TWord Value(std::string_view text, std::size_t offset) const {
    if (text.starts_with('-')) {
      const TNumberText number = ReadDecimal(text.substr(1));
      // The limit is 0x8000 because -32768 is the lowest word: 0x10000 - 0x8000 gives 0x8000, and
      // -1 gives 0xFFFF.
      if (number.Status == TStatus::kOk && number.Value <= 0x8000)
        return static_cast<TWord>(0x10000 - number.Value);
    } else {
      const TNumberText number = ReadDecimalOrHex(text);
      if (number.Status == TStatus::kOk && number.Value <= 0xFFFF)
        return static_cast<TWord>(number.Value);
    }
    Fail(offset, Quoted(text) + " is not a word value (-32768 to 65535, or 0x or # hexadecimal)");
  }

  std::uint64_t Count(const TWordAt& word) const {
    const TNumberText number = ReadDecimal(word.Text);
    if (number.Status != TStatus::kOk)
      Fail(word.Offset, Quoted(word.Text) + " is not a decimal count");
    return number.Value;
  }

  // NAME=VALUE: the word before and after the '='; fails when there is none.
  std::pair<std::string_view, std::size_t> SplitAt(const TWordAt& word, char mark,
                                                   const char* form) const {
    const std::size_t at = word.Text.find(mark);
    if (at == std::string_view::npos) Fail(word.Offset, Quoted(word.Text) + " is not " + form);
    // The second member is an offset within the word, not text: "GR1=5" gives "GR1" and 4. Callers
    // add word.Offset to it, so that a fault in the value is reported at the value.
    return {word.Text.substr(0, at), at + 1};
  }

  void Registers(const std::vector<TWordAt>& values) {
    for (const TWordAt& value : values) {
      const auto [name, after] = SplitAt(value, '=', "NAME=VALUE (GR0 to GR4, PC or FR)");
      const std::optional<int> number = RegisterNumber(name);
      if (!number) {
        Fail(value.Offset, Quoted(name) + " is not a register (GR0 to GR4, PC or FR)");
      }
      current_->Registers.push_back(
          {*number, Value(value.Text.substr(after), value.Offset + after)});
    }
  }

  // ADDR=VALUE VALUE...: the words from ADDR on, wrapping past 0xFFFF. ADDR is an address or a
  // label of the program.
  void Memory(const std::vector<TWordAt>& values) {
    // Only the first word carries an address; the others are bare values. "0x10=1 2 3" sets 0x10
    // to 1, 0x11 to 2 and 0x12 to 3.
    const auto [address, after] = SplitAt(values.front(), '=', "ADDR=VALUE");
    std::string label;
    TWord next = 0;
    // A leading letter decides for a label; numbers begin with a digit or '#', so the two cannot
    // be confused. The test for empty comes first because front() needs a character.
    if (!address.empty() && std::isalpha(static_cast<unsigned char>(address.front()))) {
      if (!std::ranges::all_of(
              address, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; })) {
        Fail(values.front().Offset, Quoted(address) + " is neither an address nor a label");
      }
      // The label is kept by name, not resolved here, and `next` stays 0 and counts words from it:
      // "DATA=5 6" stores DATA with 0 and 5, then DATA with 1 and 6.
      label = address;
    } else {
      next = Address({address, values.front().Offset});
    }
    current_->Memory.push_back(
        {label, next, Value(values.front().Text.substr(after), values.front().Offset + after)});
    for (std::size_t k = 1; k < values.size(); ++k) {
      current_->Memory.push_back({label, ++next, Value(values[k].Text, values[k].Offset)});
    }
  }

  TRequestAt Request(const TWordAt& word) const {
    const auto [line, after] = SplitAt(word, '@', "K@N (interrupt line @ instruction count)");
    const TNumberText number = ReadDecimal(line);
    // The message below spells the range out, so it has to change together with kRequestLines.
    if (number.Status != TStatus::kOk || number.Value >= kRequestLines)
      Fail(word.Offset, Quoted(line) + " is not an interrupt line (0 to 7)");
    return {static_cast<int>(number.Value), Count({word.Text.substr(after), word.Offset + after})};
  }

  TPortBits PortBits(const TWordAt& word) const {
    if (const auto bits = ParsePortBits(word.Text)) return *bits;
    Fail(word.Offset, Quoted(word.Text) + " is not 4 hexadecimal digits followed by :0 or :1");
  }

  std::string_view line_;
  int lineNumber_ = 0;
  TExerciseFile file_;
  // Null until the first case line; that is how the parser tells file settings from case lines.
  TExerciseCase* current_ = nullptr;
  std::optional<TWord> start_;
  // This and stop_ are the defaults that StartCase copies into each new case.
  std::uint64_t maxSteps_ = TExerciseFile::kDefaultMaxSteps;
  TExpectedStop stop_ = TExpectedStop::kExit;
};

}  // namespace

TExerciseFile ParseExerciseFile(std::string_view bytes) {
  // Kept in a variable of its own because the parser works on views into it; names, labels and
  // text lines are copied into the result, which therefore does not depend on it.
  const std::string text = TextOf(bytes);
  return TParser().Parse(text);
}

TFileBytes ReadExerciseFileBytes(const std::filesystem::path& file) {
  // Asks for one byte more than the limit, so that a file of exactly the limit can be told from a
  // longer one.
  return ReadFileBytesUntil(file, {}, kMaxExerciseFileBytes + 1);
}

std::filesystem::path TestsFileFor(const std::filesystem::path& source) {
  // Works on a copy, as replace_extension changes the path in place: "dir/sum.cas" gives
  // "dir/sum.tests", and a name without an extension gets ".tests" added.
  return std::filesystem::path(source).replace_extension(".tests");
}
