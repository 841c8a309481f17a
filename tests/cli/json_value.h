#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// A JSON value as the tests read kobune-cli's results. Numbers are integers, which is all the
// results hold.
struct TJsonValue {
  enum class TKind { kNull, kBool, kNumber, kString, kArray, kObject };
  TKind Kind = TKind::kNull;
  bool Bool = false;
  std::int64_t Number = 0;
  std::string String;
  std::vector<TJsonValue> Items;
  std::map<std::string, TJsonValue, std::less<>> Members;
  std::vector<std::string> Keys;  // member names in their order

  // Throw std::out_of_range when the member or item is missing.
  const TJsonValue& operator[](std::string_view key) const;
  const TJsonValue& operator[](std::size_t index) const { return Items.at(index); }
  bool Has(std::string_view key) const { return Members.find(key) != Members.end(); }
  // The items of an array of numbers.
  std::vector<std::int64_t> Numbers() const;
  // The items of an array of strings.
  std::vector<std::string> Strings() const;
};

// Parses one JSON text (with nothing but blanks after it); throws std::runtime_error on any
// syntax error.
TJsonValue ParseJson(std::string_view text);
