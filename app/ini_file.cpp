/*
 * Splits INI text into sections of lines, each line kept raw beside its parsed key and value, and
 * joins them back into text. Lookups scan sections and then lines in file order, so the first
 * match wins and later duplicates stay in the document unread. The typed reads and writes all go
 * through Value and SetValue. The section list starts with one headerless section and never
 * shrinks, which is why back() needs no check for an empty list.
 */
#include "app/ini_file.h"

#include <algorithm>

#include "app/ini_integer.h"
#include "app/text_lines.h"

namespace {

// The UTF-8 byte-order mark some editors put at the start of a file.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view Trim(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

bool SameName(std::string_view a, std::string_view b) {
  // Adding 32 turns 'A' (65) into 'a' (97). Other bytes, those of UTF-8 letters included, must
  // match exactly.
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  return std::ranges::equal(a, b, {}, lower, lower);
}

}  // namespace

bool TIniFile::IsBlank(const TLine& line) {
  return Trim(line.Text).empty();
}

TIniFile TIniFile::Parse(std::string_view text) {
  TIniFile ini;
  ini.byteOrderMark_ = text.starts_with(kByteOrderMark);
  if (ini.byteOrderMark_) text.remove_prefix(kByteOrderMark.size());
  for (std::string_view raw : SplitTextLines(text)) {
    const std::string_view line = Trim(raw);
    // A line such as "[Option" without a closing bracket is no header and stays a line of the
    // current section.
    if (line.starts_with('[') && line.find(']') != std::string_view::npos) {
      // In "[ Option ]" the bracket is at 9, so the 8 characters between the brackets are taken
      // and trimmed to "Option".
      const std::string_view name = Trim(line.substr(1, line.find(']') - 1));
      ini.sections_.push_back(TSection{true, std::string(name), {}});
      continue;
    }
    TLine entry{std::string(raw), false, {}, {}};
    const std::size_t equals = line.find('=');
    // A commented-out "; key=1" must stay a plain line, or a lookup would find it.
    if (equals != std::string_view::npos && !line.starts_with(';') && !line.starts_with('#')) {
      entry.IsEntry = true;
      entry.Key = std::string(Trim(line.substr(0, equals)));
      // Only the first equals sign splits, so "a=b=c" has the value "b=c".
      entry.Value = std::string(Trim(line.substr(equals + 1)));
    }
    ini.sections_.back().Lines.push_back(std::move(entry));
  }
  return ini;
}

std::string TIniFile::Text() const {
  std::string text(byteOrderMark_ ? kByteOrderMark : std::string_view());
  for (const TSection& section : sections_) {
    if (section.HasHeader) text += "[" + section.Name + "]\n";
    for (const TLine& line : section.Lines) text += line.Text + "\n";
  }
  return text;
}

TIniFile::TSection* TIniFile::FindSection(std::string_view name) {
  // The header test keeps an empty section name from matching the lines before the first header.
  const auto found = std::ranges::find_if(
      sections_, [&](const TSection& s) { return s.HasHeader && SameName(s.Name, name); });
  return found == sections_.end() ? nullptr : &*found;
}

const TIniFile::TSection* TIniFile::FindSection(std::string_view name) const {
  return const_cast<TIniFile*>(this)->FindSection(name);
}

TIniFile::TLine* TIniFile::FindEntry(TSection& section, std::string_view key) {
  const auto found = std::ranges::find_if(
      section.Lines, [&](const TLine& l) { return l.IsEntry && SameName(l.Key, key); });
  return found == section.Lines.end() ? nullptr : &*found;
}

std::optional<std::string> TIniFile::Value(std::string_view section, std::string_view key) const {
  auto* found = const_cast<TSection*>(FindSection(section));
  const TLine* entry = found ? FindEntry(*found, key) : nullptr;
  // A key with nothing after its equals sign gives an empty string, not nullopt, so ReadString
  // then returns that and not its default.
  if (!entry) return std::nullopt;
  return entry->Value;
}

void TIniFile::SetValue(std::string_view section, std::string_view key, std::string_view value) {
  TSection* target = FindSection(section);
  if (!target) {
    // A blank line between the previous section and the new one.
    TSection& last = sections_.back();
    // A document without any lines gets no blank line ahead of its first header.
    const bool emptyDocument = !last.HasHeader && last.Lines.empty();
    if (!emptyDocument && (last.Lines.empty() || !IsBlank(last.Lines.back()))) {
      last.Lines.push_back({});
    }
    // Growing the vector may move its sections, so the reference to the last one must not be used
    // after this.
    target = &sections_.emplace_back(TSection{true, std::string(section), {}});
  }
  if (TLine* entry = FindEntry(*target, key)) {
    entry->Value = std::string(value);
    // The key keeps the file's spelling, but blanks around the equals sign go: "Key = 1" set to 2
    // becomes "Key=2".
    entry->Text = entry->Key + "=" + entry->Value;
    return;
  }
  // After the section's last line that is not blank, so that blank lines keep separating it from
  // the next section.
  auto& lines = target->Lines;
  // base() is the position just after the line found: for "a=1" and two blank lines it is 1. With
  // no filled line it is the start.
  const auto lastFilled = std::ranges::find_if_not(lines.rbegin(), lines.rend(), IsBlank).base();
  const std::string text = std::string(key) + "=" + std::string(value);
  lines.insert(lastFilled, TLine{text, true, std::string(key), std::string(value)});
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key,
                                 std::string_view defaultValue) const {
  return Value(section, key).value_or(std::string(defaultValue));
}

std::int32_t TIniFile::ReadInteger(std::string_view section, std::string_view key,
                                   std::int32_t defaultValue) const {
  const auto text = Value(section, key);
  if (!text) return defaultValue;
  return ParseIniInteger(*text).value_or(defaultValue);
}

void TIniFile::WriteInteger(std::string_view section, std::string_view key, std::int32_t value) {
  SetValue(section, key, std::to_string(value));
}
