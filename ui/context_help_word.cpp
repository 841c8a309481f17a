/*
 * Finds the ASCII word at a byte offset of cp932 text and decides which help keyword, if any, it
 * opens.
 */
#include "ui/context_help_word.h"

#include "assembler/operation_table.h"
#include "ui/cp932_bytes.h"

std::string WordAtCaret(std::string_view text, int caret) {
  const int n = static_cast<int>(text.size());
  if (caret < 0 || caret > n) return {};
  int c = caret;
  if (c == n) {
    if (c == 0 || !IsWordCharacter(text, c - 1)) return {};
    c = n - 1;
  }
  if (text[c] == ' ') return {};
  int start = c;
  while (start > 0 && IsWordCharacter(text, start)) --start;
  // The walk back stops on a delimiter or at 0: in "LD GR1" a caret at 4 stops at 2 and steps to
  // 3.
  if (!IsWordCharacter(text, start)) ++start;
  int end = c + 1;
  while (end < n && IsWordCharacter(text, end)) ++end;
  return std::string(text.substr(start, end - start));
}

std::string HelpKeywordOf(std::string_view word) {
  if (word.find("GR") != std::string_view::npos) return "GR";
  if (OperationCodeOf(word) != kOpNone) return std::string(word);
  return {};
}
