#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Find and replace on the editor's text as cp932 bytes (lines separated by CR LF). Positions are
// byte offsets from the start of the text; a selection is its start and length. A 0 byte stands
// after the last byte of the text, so reading at the text's length gives 0.
//
// The search compares bytes, but only accepts an occurrence that begins and ends on character
// boundaries, and only single-byte letters take part in ignoring case: a find text "A" never
// matches the second byte of a double-byte character, and "ア" (0x83 0x41) never matches "ヂ"
// (0x83 0x61) when case is ignored.

struct TSearchOptions {
  bool Down = true;        // forwards, towards the end of the text
  bool MatchCase = false;  // letters compared with regard to case
  bool WholeWord = false;  // only occurrences that are whole words
};

// Every byte that is not an ASCII digit or letter of its own is a word delimiter: the bytes of
// double-byte characters, and the 0 that ends the text. A position before the text counts as one.
bool IsWordDelimiter(std::string_view text, int pos);

// One step of a whole-word search: from q, with c positions left to try, moves to the first
// byte of the next word in direction d (+1 forwards, -1 backwards). Forwards it first leaves the
// word that q stands in, so that word is never found.
void SkipToWordStart(std::string_view text, int d, int& q, int& c);

// The first occurrence of `find` after the selection (forwards) or ending at or before the
// selection's start (backwards); the search never wraps around. None for an empty text or an
// empty find text.
std::optional<int> SearchBytes(std::string_view text, int selStart, int selLength,
                               std::string_view find, const TSearchOptions& options);

// Whether the selected bytes are the find text, letters compared without regard to case (the
// Replace button replaces such a selection whatever the case option says).
bool SelectionIsFindText(std::string_view selected, std::string_view find);

// The Replace All loop, on the text as each replacement leaves it: from the selection on,
// every occurrence that the search finds is replaced, and the next search starts where the
// inserted text ends (forwards) or begins (backwards). No search therefore looks inside text that
// was just inserted, and the loop ends even when the replacement contains the find text. The
// text is built in one pass, so the cost grows with the text, not with the text times the number
// of occurrences.
struct TReplaceAllResult {
  // The byte offsets of the replaced occurrences in the original text, in the order they were
  // replaced: ascending forwards, descending backwards; the occurrences never overlap.
  std::vector<int> Offsets;
  std::string Text;  // the text with every replacement made
};
TReplaceAllResult ReplaceAllBytes(std::string_view text, int selStart, int selLength,
                                  std::string_view find, std::string_view replacement,
                                  const TSearchOptions& options);
