/*
 * Turns JSON text into a TJsonValue tree by recursive descent and gives checked access to the
 * result. Value picks the kind from the first character that is not blank and calls itself for
 * members and items, while StringText and NumberValue read the leaves. They share the cursor at_,
 * which each of them leaves just behind what it has read. Syntax errors go through Fail, which
 * throws with the cursor's offset.
 */
#include "json_value.h"

#include <stdexcept>

namespace {

class TParser {
 public:
  // Keeps a view, not a copy, so the text must outlive the parser. The resulting tree holds
  // strings of its own and does not depend on it.
  explicit TParser(std::string_view text) : text_(text) {}

  TJsonValue Document() {
    TJsonValue value = Value();
    SkipBlanks();
    if (at_ != text_.size()) Fail("text after the value");
    return value;
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const {
    throw std::runtime_error("JSON: " + what + " at offset " + std::to_string(at_));
  }
  void SkipBlanks() {
    while (at_ < text_.size() &&
           std::string_view(" \t\r\n").find(text_[at_]) != std::string_view::npos) {
      ++at_;
    }
  }
  // Skips blanks before looking, so it must not be used inside a string, where blanks are content.
  char Peek() {
    SkipBlanks();
    if (at_ == text_.size()) Fail("unexpected end");
    return text_[at_];
  }
  void Expect(char c) {
    if (Peek() != c) Fail(std::string("expected ") + c);
    ++at_;
  }
  // Moves the cursor only on a match, so several words can be tried in turn. Near the end substr
  // gives a shorter piece, which simply does not match.
  bool Literal(std::string_view word) {
    if (text_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }

  TJsonValue Value() {
    TJsonValue value;
    const char c = Peek();
    if (c == '{') {
      value.Kind = TJsonValue::TKind::kObject;
      ++at_;
      // The comma expression steps over the brace before returning. The empty object is handled
      // here because the loop demands a key first, which also makes it reject a comma before the
      // closing brace.
      if (Peek() == '}') return ++at_, value;
      do {
        std::string key = StringText();
        Expect(':');
        // The value is parsed before emplace can report a repeated key, so the offset in that
        // error lies behind the second value.
        if (!value.Members.emplace(key, Value()).second) Fail("duplicate key " + key);
        // The map sorts its members; Keys preserves the order of the text.
        value.Keys.push_back(key);
      } while (Peek() == ',' && ++at_);
      Expect('}');
    } else if (c == '[') {
      value.Kind = TJsonValue::TKind::kArray;
      ++at_;
      if (Peek() == ']') return ++at_, value;
      do {
        value.Items.push_back(Value());
      } while (Peek() == ',' && ++at_);
      Expect(']');
    } else if (c == '"') {
      value.Kind = TJsonValue::TKind::kString;
      value.String = StringText();
    } else if (Literal("null")) {
    } else if (Literal("true")) {
      value.Kind = TJsonValue::TKind::kBool;
      value.Bool = true;
    } else if (Literal("false")) {
      value.Kind = TJsonValue::TKind::kBool;
    } else {
      value.Kind = TJsonValue::TKind::kNumber;
      value.Number = NumberValue();
    }
    return value;
  }

  // Reads integers only. In "1.5" it stops at the point, which the caller then rejects as
  // unexpected text.
  std::int64_t NumberValue() {
    const bool negative = text_[at_] == '-';
    if (negative) ++at_;
    if (at_ == text_.size() || text_[at_] < '0' || text_[at_] > '9') Fail("bad value");
    std::int64_t number = 0;
    while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') {
      number = number * 10 + (text_[at_++] - '0');
    }
    return negative ? -number : number;
  }

  unsigned Hex4() {
    // Checked first because substr would silently return fewer than four characters at the end.
    if (at_ + 4 > text_.size()) Fail("short \\u escape");
    const unsigned code = std::stoul(std::string(text_.substr(at_, 4)), nullptr, 16);
    at_ += 4;
    return code;
  }

  // Example: 0x6F22 takes the three-byte branch. Its top four bits are 6 and give E6, the next six
  // are 3C and give BC, the last six are 22 and give A2.
  static void AppendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | code >> 6);
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      out += static_cast<char>(0xE0 | code >> 12);
      out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | code >> 18);
      out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
      out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }

  std::string StringText() {
    Expect('"');
    std::string out;
    while (true) {
      if (at_ == text_.size()) Fail("unterminated string");
      const char c = text_[at_++];
      if (c == '"') return out;
      // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative and
      // count as control characters.
      if (static_cast<unsigned char>(c) < 0x20) Fail("control character in a string");
      if (c != '\\') {
        out += c;
        continue;
      }
      if (at_ == text_.size()) Fail("unterminated escape");
      const char e = text_[at_++];
      switch (e) {
        case '"':
        case '\\':
        case '/': out += e; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
          unsigned code = Hex4();
          if (code >= 0xD800 && code < 0xDC00 && Literal("\\u")) {
            code = 0x10000 + ((code - 0xD800) << 10) + (Hex4() - 0xDC00);
          }
          AppendUtf8(out, code);
          break;
        }
        default: Fail("bad escape");
      }
    }
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace

// Uses find because the map's own operator[] would insert a missing key and cannot be called on a
// const map.
const TJsonValue& TJsonValue::operator[](std::string_view key) const {
  const auto member = Members.find(key);
  if (member == Members.end()) throw std::out_of_range("no member " + std::string(key));
  return member->second;
}

// Kinds are not checked: an item that is no number contributes 0, and a value that is no array
// gives an empty list.
std::vector<std::int64_t> TJsonValue::Numbers() const {
  std::vector<std::int64_t> numbers;
  for (const TJsonValue& item : Items) numbers.push_back(item.Number);
  return numbers;
}

std::vector<std::string> TJsonValue::Strings() const {
  std::vector<std::string> strings;
  for (const TJsonValue& item : Items) strings.push_back(item.String);
  return strings;
}

TJsonValue ParseJson(std::string_view text) {
  return TParser(text).Document();
}
