/*
 * Turns the text of a breakpoint's condition into two trees of values and a relation, then
 * evaluates them against the machine. Parse descends through the text once, stopping at the first
 * error, and stores the trees, the relation and the error text in the condition. Holds walks the
 * trees anew on each call, so registers and memory are read as they are at that moment, while
 * labels were already replaced by their addresses during parsing. The parser's position is shared
 * by both lambdas, and a null tree means that an error has been recorded.
 */
#include "app/breakpoint_condition.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <vector>

#include "machine/interface_text.h"

// A value: a constant, a register, the word at an address, or a sum of terms.
struct TBreakpointCondition::TNode {
  enum class TKind { kConstant, kRegister, kWord, kSum } kind = TKind::kConstant;
  TWord constant = 0;
  int reg = 0;
  std::shared_ptr<const TNode> address;  // kWord
  // kSum: terms with their signs.
  std::vector<std::pair<bool, std::shared_ptr<const TNode>>> terms;

  // Memory words nest through address: for [BUF+2] with BUF at #0040, the inner sum gives #0042
  // and the word there is the value.
  TWord Value(const TCometMachine& m) const {
    switch (kind) {
      case TKind::kConstant: return constant;
      case TKind::kRegister: return m.GetRegister(reg);
      case TKind::kWord: return m.ReadWord(address->Value(m));
      case TKind::kSum: {
        // The sum is kept in unsigned arithmetic, where wrapping is defined, and cut to a machine
        // word at the end. #FFFF+2 gives 1, and -1 gives #FFFF.
        unsigned sum = 0;
        for (const auto& [minus, term] : terms) sum += minus ? 0u - term->Value(m) : term->Value(m);
        return static_cast<TWord>(sum);
      }
    }
    return 0;
  }
};

namespace {

// The text and the position of the descent, and the first error with its column.
class TParser {
 public:
  // Both the text and the label lookup are only referred to, so a parser must not outlive the
  // arguments of Parse.
  TParser(std::string_view text, const TBreakpointCondition::TLabelLookup& labels)
      : text_(text), labels_(labels) {}

  std::string_view text_;
  const TBreakpointCondition::TLabelLookup& labels_;
  std::size_t pos_ = 0;
  std::string error_;
  // The "[" open around the position. The descent takes a few frames of the stack for each, and
  // the dialog takes texts of tens of thousands of characters.
  int depth_ = 0;
  static constexpr int kMaxDepth = 100;

  void Blanks() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
  }
  bool AtEnd() {
    Blanks();
    return pos_ >= text_.size();
  }
  // "N文字目: ..." with the 1-based column of the current position; what is in the interface
  // language already.
  void Fail(std::string_view what) {
    // Later calls change nothing once an error is recorded. The column comes from pos_, so a
    // caller that has read past the start of a faulty item moves pos_ back before calling.
    if (error_.empty())
      error_ = FormatInterfaceText(InterfaceText("BreakpointCondition", "%1文字目: %2"),
                                   {std::to_string(pos_ + 1), what});
  }
  static bool IsWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
  }
};

// Expects a character that isxdigit has accepted; either case works, so 'a' and 'A' both give 10.
unsigned HexDigit(char c) {
  return std::isdigit(static_cast<unsigned char>(c))
             ? static_cast<unsigned>(c - '0')
             : static_cast<unsigned>(std::toupper(static_cast<unsigned char>(c)) - 'A' + 10);
}

}  // namespace

// A recursive descent of two lambdas (term and value) inside the member, which may name the
// private node type.
TBreakpointCondition TBreakpointCondition::Parse(std::string_view text, const TLabelLookup& labels) {
  using TKind = TNode::TKind;
  using TValue = std::shared_ptr<const TNode>;
  TBreakpointCondition condition;
  condition.text_ = std::string(text);
  TParser p(text, labels);

  // Declared before term and filled in after it, because the two call each other: a bracket in
  // term holds a whole value. A std::function can be captured by reference while still empty.
  std::function<TValue()> value;
  auto term = [&]() -> TValue {
    p.Blanks();
    if (p.pos_ >= text.size()) {
      p.Fail(InterfaceText("BreakpointCondition", "値がありません"));
      return nullptr;
    }
    const char c = text[p.pos_];
    auto node = std::make_shared<TNode>();
    if (c == '[') {
      // Checked before descending, so 100 open brackets are accepted and the next one is refused.
      // The count drops again at each "]", which means that brackets side by side do not add up.
      if (p.depth_ == TParser::kMaxDepth) {
        p.Fail(InterfaceText("BreakpointCondition", "\"[\"の入れ子が深すぎます"));
        return nullptr;
      }
      ++p.depth_;
      ++p.pos_;
      TValue address = value();
      if (!address) return nullptr;
      p.Blanks();
      if (p.pos_ >= text.size() || text[p.pos_] != ']') {
        p.Fail(InterfaceText("BreakpointCondition", "\"]\"がありません"));
        return nullptr;
      }
      ++p.pos_;
      --p.depth_;
      node->kind = TKind::kWord;
      node->address = address;
      return node;
    }
    if (c == '#') {
      // Remembers the "#", so that the error points at the start of the constant and not at the
      // digit where reading stopped.
      const std::size_t start = p.pos_++;
      std::size_t digits = 0;
      unsigned v = 0;
      while (p.pos_ < text.size() && std::isxdigit(static_cast<unsigned char>(text[p.pos_]))) {
        v = v * 16 + HexDigit(text[p.pos_]);
        ++p.pos_;
        ++digits;
      }
      // Exactly four digits are required, and no letter or digit may follow: #0010 is 16, while
      // #10, #00100 and #0010G are refused. The count also rejects long runs of digits whose value
      // has wrapped in v.
      if (digits != 4 || (p.pos_ < text.size() && TParser::IsWordChar(text[p.pos_]))) {
        p.pos_ = start;
        p.Fail(InterfaceText("BreakpointCondition", "16進定数は\"#\"と4桁の16進数で書きます"));
        return nullptr;
      }
      node->constant = static_cast<TWord>(v);
      return node;
    }
    if (std::isdigit(static_cast<unsigned char>(c))) {
      const std::size_t start = p.pos_;
      unsigned long v = 0;
      while (p.pos_ < text.size() && std::isdigit(static_cast<unsigned char>(text[p.pos_]))) {
        // Capping at 100000 keeps a long numeral from overflowing and still leaves it above 65535,
        // so the range check below refuses it.
        v = std::min<unsigned long>(v * 10 + static_cast<unsigned long>(text[p.pos_] - '0'), 100000);
        ++p.pos_;
      }
      if (p.pos_ < text.size() && TParser::IsWordChar(text[p.pos_])) {
        p.pos_ = start;
        p.Fail(InterfaceText("BreakpointCondition", "数値の記述に誤りがあります"));
        return nullptr;
      }
      if (v > 65535) {
        p.pos_ = start;
        p.Fail(InterfaceText("BreakpointCondition", "数値は-32768から65535までです"));
        return nullptr;
      }
      node->constant = static_cast<TWord>(v);
      return node;
    }
    if (std::isalpha(static_cast<unsigned char>(c))) {
      const std::size_t start = p.pos_;
      while (p.pos_ < text.size() && TParser::IsWordChar(text[p.pos_])) ++p.pos_;
      std::string word(text.substr(start, p.pos_ - start));
      std::string upper = word;
      for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
      // Register names are tried before labels and in any case, so a label spelled like a register
      // cannot be reached from a condition.
      for (int n = 0; n < kRegisterCount; ++n) {
        if (upper == kMachineRegisterNames[n]) {
          node->kind = TKind::kRegister;
          node->reg = n;
          return node;
        }
      }
      if (upper == "SP") {
        node->kind = TKind::kRegister;
        node->reg = kRegGR4;
        return node;
      }
      // The label is looked up as typed first and in upper case only if that fails, so "buf" can
      // find BUF. An empty lookup function makes every label unknown.
      std::optional<TWord> address = labels ? labels(word) : std::nullopt;
      if (!address && labels && upper != word) address = labels(upper);
      if (!address) {
        p.pos_ = start;
        p.Fail(FormatInterfaceText(
            InterfaceText("BreakpointCondition", "ラベル\"%1\"はプログラムにありません"), {word}));
        return nullptr;
      }
      // A label stands for its address, not for the word stored there; the brackets are what read
      // memory.
      node->constant = *address;
      return node;
    }
    // The whole character, not the first byte of its UTF-8 sequence.
    std::size_t end = p.pos_ + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    p.Fail(FormatInterfaceText(InterfaceText("BreakpointCondition", "\"%1\"は値になりません"),
                               {text.substr(p.pos_, end - p.pos_)}));
    return nullptr;
  };
  value = [&]() -> TValue {
    auto sum = std::make_shared<TNode>();
    sum->kind = TKind::kSum;
    bool minus = false;
    p.Blanks();
    if (p.pos_ < text.size() && text[p.pos_] == '-') {  // a negative numeral or a negated term
      minus = true;
      ++p.pos_;
    }
    // Each pass takes one term with the sign read before it. GR1-2+BUF becomes plus GR1, minus 2,
    // plus BUF. Anything other than a sign ends the value and is left for the caller, which
    // expects a relation, a "]" or the end.
    for (;;) {
      TValue t = term();
      if (!t) return nullptr;
      sum->terms.emplace_back(minus, t);
      p.Blanks();
      if (p.pos_ < text.size() && (text[p.pos_] == '+' || text[p.pos_] == '-')) {
        minus = text[p.pos_++] == '-';
        continue;
      }
      break;
    }
    return sum;
  };

  TValue left = value();
  if (left && !p.AtEnd()) {
    // The two-character relations come first; otherwise "<=" would be taken as "<" and the "="
    // would then fail as a value.
    static constexpr std::string_view kRelations[] = {"<>", "<=", ">=", "=", "<", ">", "&"};
    for (std::string_view r : kRelations) {
      if (text.substr(p.pos_, r.size()) == r) {
        condition.relation_ = std::string(r);
        p.pos_ += r.size();
        break;
      }
    }
    if (condition.relation_.empty()) {
      p.Fail(InterfaceText("BreakpointCondition", "比較 (=, <>, <, >, <=, >=, &) がありません"));
    } else {
      condition.right_ = value();
      if (condition.right_ && !p.AtEnd())
        p.Fail(InterfaceText("BreakpointCondition", "条件の後に余分な記述があります"));
    }
  }
  // A blank text has already failed above for want of a value. That error is dropped, since Fail
  // keeps the first one, and replaced by one at column 1 saying that there is no condition.
  if (text.find_first_not_of(" \t") == std::string_view::npos) {
    p.error_.clear();
    p.pos_ = 0;
    p.Fail(InterfaceText("BreakpointCondition", "条件がありません"));
  }
  condition.left_ = left;
  condition.error_ = p.error_;
  return condition;
}

bool TBreakpointCondition::Holds(const TCometMachine& machine) const {
  // A condition that is not valid counts as fulfilled, and its trees, which may be null, are not
  // touched.
  if (!Valid()) return true;
  const TWord a = left_->Value(machine);
  if (relation_.empty()) return a != 0;
  const TWord b = right_->Value(machine);
  // Order is compared on signed words, equality and "&" on the bare bits. With GR1 at #FFFF, both
  // GR1 < 0 and GR1 = -1 hold, and so does GR1 = 65535.
  const auto sa = static_cast<std::int16_t>(a);
  const auto sb = static_cast<std::int16_t>(b);
  if (relation_ == "=") return a == b;
  if (relation_ == "<>") return a != b;
  if (relation_ == "<") return sa < sb;
  if (relation_ == ">") return sa > sb;
  if (relation_ == "<=") return sa <= sb;
  if (relation_ == ">=") return sa >= sb;
  return (a & b) != 0;  // &
}
