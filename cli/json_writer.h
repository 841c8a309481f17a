#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Builds one JSON text on one line, with ", " between members and elements and ": " after keys.
// Strings must be UTF-8; quotes, backslashes and control characters are escaped.
class TJsonWriter {
 public:
  TJsonWriter& BeginObject();
  TJsonWriter& EndObject();
  TJsonWriter& BeginArray();
  TJsonWriter& EndArray();
  // The key of the next member of the open object.
  TJsonWriter& Key(std::string_view name);

  TJsonWriter& String(std::string_view text);
  TJsonWriter& Number(std::int64_t value);
  TJsonWriter& UnsignedNumber(std::uint64_t value);
  TJsonWriter& Bool(bool value);
  TJsonWriter& Null();

  const std::string& Text() const { return text_; }

 private:
  void BeforeValue();
  void Open(char bracket);
  void Close(char bracket);

  std::string text_;
  std::vector<bool> firstInLevel_;  // one entry per open object or array
  bool afterKey_ = false;
};
