#include "ui/text_search.h"

#include "ui/cp932_bytes.h"

namespace {

unsigned char ByteAt(std::string_view text, int pos) {
  return pos >= 0 && pos < static_cast<int>(text.size()) ? static_cast<unsigned char>(text[pos])
                                                         : 0;
}

unsigned char Upper(unsigned char b) {
  return b >= 'a' && b <= 'z' ? static_cast<unsigned char>(b - 'a' + 'A') : b;
}

// The byte as the comparison sees it: a single-byte letter in upper case unless case matters.
// Only small letters change, so the character boundary is looked up for them alone.
unsigned char Compared(std::string_view text, int pos, bool matchCase) {
  const unsigned char b = ByteAt(text, pos);
  if (matchCase || b < 'a' || b > 'z' || IsTrailByte(text, pos)) return b;
  return Upper(b);
}

std::string ComparedText(std::string_view text, bool matchCase) {
  std::string out(text);
  for (int i = 0; i < static_cast<int>(text.size()); ++i)
    out[i] = static_cast<char>(Compared(text, i, matchCase));
  return out;
}

bool MatchesAt(std::string_view text, int q, std::string_view find, bool matchCase) {
  for (int i = 0; i < static_cast<int>(find.size()); ++i) {
    if (Compared(text, q + i, matchCase) != static_cast<unsigned char>(find[i])) return false;
  }
  return true;
}

}  // namespace

bool IsWordDelimiter(std::string_view text, int pos) {
  return !IsWordCharacter(text, static_cast<std::size_t>(pos < 0 ? text.size() : pos));
}

void SkipToWordStart(std::string_view text, int d, int& q, int& c) {
  if (d > 0) {
    while (c > 0 && !IsWordDelimiter(text, q)) ++q, --c;
    while (c > 0 && IsWordDelimiter(text, q)) ++q, --c;
    return;
  }
  while (c > 0 && IsWordDelimiter(text, q)) --q, --c;
  while (c > 0 && !IsWordDelimiter(text, q)) --q, --c;
  if (IsWordDelimiter(text, q)) ++q, ++c;
}

std::optional<int> SearchBytes(std::string_view text, int selStart, int selLength,
                               std::string_view find, const TSearchOptions& options) {
  const int n = static_cast<int>(text.size());
  const int m = static_cast<int>(find.size());
  if (n <= 0 || m == 0) return std::nullopt;
  int d, q, c;
  if (options.Down) {
    d = 1;
    q = selStart + selLength;
    c = n - q - m;
    if (c < 0) return std::nullopt;
  } else {
    d = -1;
    q = selStart - m;
    c = q;
  }
  if (q < 0 || q > n) return std::nullopt;
  const std::string key = ComparedText(find, options.MatchCase);
  for (; c >= 0; q += d, --c) {
    if (options.WholeWord) SkipToWordStart(text, d, q, c);
    if (!MatchesAt(text, q, key, options.MatchCase)) continue;
    // A whole word has a delimiter on each side. The skip stands on a word's first byte except
    // where it runs out of positions, which forwards is inside the text's last word.
    if (options.WholeWord && (!IsWordDelimiter(text, q - 1) || !IsWordDelimiter(text, q + m)))
      continue;
    if (!IsCharacterStart(text, q) || !IsCharacterStart(text, q + m)) continue;
    return q;
  }
  return std::nullopt;
}

bool SelectionIsFindText(std::string_view selected, std::string_view find) {
  return ComparedText(selected, false) == ComparedText(find, false);
}

std::vector<int> ReplaceAllOffsets(std::string text, int selStart, int selLength,
                                   std::string_view find, std::string_view replacement,
                                   const TSearchOptions& options) {
  std::vector<int> offsets;
  const int m = static_cast<int>(find.size());
  const int r = static_cast<int>(replacement.size());
  int shift = 0;  // forwards: how far the inserted texts so far moved the rest of the text
  while (auto p = SearchBytes(text, selStart, selLength, find, options)) {
    offsets.push_back(*p - shift);
    text.replace(static_cast<std::size_t>(*p), static_cast<std::size_t>(m), replacement);
    selStart = options.Down ? *p + r : *p;
    selLength = 0;
    if (options.Down) shift += r - m;
  }
  return offsets;
}
