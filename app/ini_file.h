#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// An INI document in memory: sections of "key=value" lines, in file order. Section and key names
// compare without regard to ASCII case. Everything the document does not understand (comments,
// blank lines, unknown sections and keys) is kept as it was and written back unchanged, so that
// several owners can share one file. A UTF-8 byte-order mark at the start is no part of the
// first line, and is written back.
class TIniFile {
 public:
  static TIniFile Parse(std::string_view text);
  // The document as text, one line each, "\n" after every line.
  std::string Text() const;

  // The first value of the key in the first section of that name, without surrounding blanks.
  std::optional<std::string> Value(std::string_view section, std::string_view key) const;
  // Replaces that value, or appends the key to its section, or appends the section.
  void SetValue(std::string_view section, std::string_view key, std::string_view value);

  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view defaultValue) const;
  // A missing key or a value that is no integer (see ParseIniInteger) gives the default.
  std::int32_t ReadInteger(std::string_view section, std::string_view key,
                           std::int32_t defaultValue) const;
  void WriteString(std::string_view section, std::string_view key, std::string_view value) {
    SetValue(section, key, value);
  }
  // Written in decimal.
  void WriteInteger(std::string_view section, std::string_view key, std::int32_t value);

 private:
  struct TLine {
    std::string Text;  // the line as it stands in the file
    bool IsEntry = false;
    std::string Key;
    std::string Value;
  };
  struct TSection {
    bool HasHeader = true;  // false only for the lines before the first header
    std::string Name;
    std::vector<TLine> Lines;
  };

  static bool IsBlank(const TLine& line);
  static TLine* FindEntry(TSection& section, std::string_view key);
  TSection* FindSection(std::string_view name);
  const TSection* FindSection(std::string_view name) const;

  std::vector<TSection> sections_ = {TSection{false, {}, {}}};
  bool byteOrderMark_ = false;
};
