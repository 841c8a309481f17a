#include "ui/text_search.h"

#include "ui/cp932_bytes.h"

namespace {

template <typename Text>
unsigned char ByteAt(const Text& text, int pos) {
  return pos >= 0 && pos < static_cast<int>(text.size()) ? static_cast<unsigned char>(text[pos])
                                                         : 0;
}

unsigned char Upper(unsigned char b) {
  return b >= 'a' && b <= 'z' ? static_cast<unsigned char>(b - 'a' + 'A') : b;
}

// The byte as the comparison sees it: a single-byte letter in upper case unless case matters.
// Only small letters change, so the character boundary is looked up for them alone.
template <typename Text>
unsigned char Compared(const Text& text, int pos, bool matchCase) {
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

template <typename Text>
bool MatchesAt(const Text& text, int q, std::string_view find, bool matchCase) {
  for (int i = 0; i < static_cast<int>(find.size()); ++i) {
    if (Compared(text, q + i, matchCase) != static_cast<unsigned char>(find[i])) return false;
  }
  return true;
}

template <typename Text>
bool IsDelimiterIn(const Text& text, int pos) {
  return !IsWordCharacter(text, static_cast<std::size_t>(pos < 0 ? text.size() : pos));
}

template <typename Text>
void SkipToWordStartIn(const Text& text, int d, int& q, int& c) {
  if (d > 0) {
    while (c > 0 && !IsDelimiterIn(text, q)) ++q, --c;
    while (c > 0 && IsDelimiterIn(text, q)) ++q, --c;
    return;
  }
  while (c > 0 && IsDelimiterIn(text, q)) --q, --c;
  // Only delimiters down to the text's first byte: no word to stand on. Stepping forwards here
  // would bring the search back to the position it just left, for ever.
  if (IsDelimiterIn(text, q)) return;
  while (c > 0 && !IsDelimiterIn(text, q)) --q, --c;
  if (IsDelimiterIn(text, q)) ++q, ++c;
}

// The search of SearchBytes on any text with size() and operator[]; `key` is the find text as
// the comparison sees it.
template <typename Text>
std::optional<int> SearchIn(const Text& text, int selStart, int selLength, std::string_view key,
                            const TSearchOptions& options) {
  const int n = static_cast<int>(text.size());
  const int m = static_cast<int>(key.size());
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
  for (; c >= 0; q += d, --c) {
    if (options.WholeWord) SkipToWordStartIn(text, d, q, c);
    if (!MatchesAt(text, q, key, options.MatchCase)) continue;
    // A whole word has a delimiter on each side. The skip stands on a word's first byte except
    // where it runs out of positions, which forwards is inside the text's last word.
    if (options.WholeWord && (!IsDelimiterIn(text, q - 1) || !IsDelimiterIn(text, q + m))) continue;
    if (!IsCharacterStart(text, q) || !IsCharacterStart(text, q + m)) continue;
    return q;
  }
  return std::nullopt;
}

// The text in two pieces, read as one: the part done so far and the rest of the original.
struct TJoinedText {
  std::string_view head;
  std::string_view tail;
  std::size_t size() const { return head.size() + tail.size(); }
  char operator[](std::size_t pos) const {
    return pos < head.size() ? head[pos] : tail[pos - head.size()];
  }
};

}  // namespace

bool IsWordDelimiter(std::string_view text, int pos) {
  return IsDelimiterIn(text, pos);
}

void SkipToWordStart(std::string_view text, int d, int& q, int& c) {
  SkipToWordStartIn(text, d, q, c);
}

std::optional<int> SearchBytes(std::string_view text, int selStart, int selLength,
                               std::string_view find, const TSearchOptions& options) {
  if (find.empty()) return std::nullopt;
  return SearchIn(text, selStart, selLength, ComparedText(find, options.MatchCase), options);
}

bool SelectionIsFindText(std::string_view selected, std::string_view find) {
  return ComparedText(selected, false) == ComparedText(find, false);
}

// Each search sees the text as the loop has made it so far, as if the replacements were made in
// place; the text is not moved for that. Forwards the text is the part done (the original up to
// the last occurrence, with the replacements) followed by the rest of the original, and a
// search only reads from the end of the part done on, apart from looking back over it for
// character boundaries. Backwards a search reads no further than the byte after the occurrence
// it finds, which is the first byte of the latest replacement (or, for an empty replacement,
// the byte that followed the occurrence last replaced, or the end of the text).
TReplaceAllResult ReplaceAllBytes(std::string_view text, int selStart, int selLength,
                                  std::string_view find, std::string_view replacement,
                                  const TSearchOptions& options) {
  TReplaceAllResult result;
  const int m = static_cast<int>(find.size());
  const std::string key = ComparedText(find, options.MatchCase);
  if (options.Down) {
    std::string& done = result.Text;
    done.reserve(text.size());
    std::size_t rest = 0;  // where the rest of the original starts
    TJoinedText current{done, text};
    while (auto p = SearchIn(current, selStart, selLength, key, options)) {
      const std::size_t offset = rest + (static_cast<std::size_t>(*p) - done.size());
      result.Offsets.push_back(static_cast<int>(offset));
      done.append(text.substr(rest, offset - rest));
      done.append(replacement);
      rest = offset + static_cast<std::size_t>(m);
      current = {done, text.substr(rest)};
      selStart = static_cast<int>(done.size());
      selLength = 0;
    }
    done.append(text.substr(rest));
    return result;
  }
  // Backwards: the text is the original up to `end`, then the pieces made so far, which are
  // joined once at the end.
  std::vector<std::string_view> pieces;
  std::size_t end = text.size();
  std::optional<char> after;  // the first byte of the pieces; none while there are none
  while (true) {
    const std::string_view untouched = text.substr(0, end);
    const char next[1] = {after.value_or(0)};
    const std::optional<int> p = after ? SearchIn(TJoinedText{untouched, std::string_view(next, 1)},
                                                  selStart, selLength, key, options)
                                       : SearchIn(untouched, selStart, selLength, key, options);
    if (!p) break;
    const std::size_t offset = static_cast<std::size_t>(*p);
    result.Offsets.push_back(static_cast<int>(offset));
    const std::string_view kept = text.substr(offset + m, end - offset - m);
    pieces.push_back(kept);
    pieces.push_back(replacement);
    if (!replacement.empty())
      after = replacement.front();
    else if (!kept.empty())
      after = kept.front();
    end = offset;
    selStart = static_cast<int>(offset);
    selLength = 0;
  }
  result.Text.reserve(text.size());
  result.Text.append(text.substr(0, end));
  for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) result.Text.append(*piece);
  return result;
}
