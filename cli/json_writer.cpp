/*
 * Appends JSON tokens to one string and decides on separators from two pieces of state: whether a
 * key was just written, and whether the innermost open level is still empty. Values and opening
 * brackets first go through BeforeValue, which adds the comma where one is due. Callers must close
 * each level they open and write a key before each member's value.
 */
#include "cli/json_writer.h"

#include <cstdio>

void TJsonWriter::BeforeValue() {
  // The comma, if due, was written before the key, so the value gets none.
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (firstInLevel_.empty()) return;
  if (!firstInLevel_.back()) text_ += ", ";
  firstInLevel_.back() = false;
}

void TJsonWriter::Open(char bracket) {
  BeforeValue();
  text_ += bracket;
  firstInLevel_.push_back(true);
}

// Needs an open level: pop_back on an empty vector is undefined.
void TJsonWriter::Close(char bracket) {
  text_ += bracket;
  firstInLevel_.pop_back();
}

TJsonWriter& TJsonWriter::BeginObject() {
  Open('{');
  return *this;
}

TJsonWriter& TJsonWriter::EndObject() {
  Close('}');
  return *this;
}

TJsonWriter& TJsonWriter::BeginArray() {
  Open('[');
  return *this;
}

TJsonWriter& TJsonWriter::EndArray() {
  Close(']');
  return *this;
}

TJsonWriter& TJsonWriter::Key(std::string_view name) {
  String(name);
  text_ += ": ";
  // Set only after String, whose call of BeforeValue would clear it.
  afterKey_ = true;
  return *this;
}

TJsonWriter& TJsonWriter::String(std::string_view text) {
  BeforeValue();
  text_ += '"';
  for (char c : text) {
    switch (c) {
      case '"': text_ += "\\\""; break;
      case '\\': text_ += "\\\\"; break;
      case '\n': text_ += "\\n"; break;
      case '\r': text_ += "\\r"; break;
      case '\t': text_ += "\\t"; break;
      default:
        // The cast keeps UTF-8 bytes from 0x80 up, negative where char is signed, out of this
        // branch.
        if (static_cast<unsigned char>(c) < 0x20) {
          char escape[8];
          std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
          text_ += escape;
        } else {
          text_ += c;
        }
    }
  }
  text_ += '"';
  return *this;
}

TJsonWriter& TJsonWriter::Number(std::int64_t value) {
  BeforeValue();
  text_ += std::to_string(value);
  return *this;
}

TJsonWriter& TJsonWriter::UnsignedNumber(std::uint64_t value) {
  BeforeValue();
  text_ += std::to_string(value);
  return *this;
}

TJsonWriter& TJsonWriter::Bool(bool value) {
  BeforeValue();
  text_ += value ? "true" : "false";
  return *this;
}

TJsonWriter& TJsonWriter::Null() {
  BeforeValue();
  text_ += "null";
  return *this;
}
