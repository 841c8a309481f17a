#pragma once

#include <string>
#include <string_view>

// Context help in the code editor: the word at the caret and the help keyword it opens. The text
// is the editor's text as cp932 bytes with CR LF between lines; the caret is a byte offset.

// The run of ASCII digits and letters around the caret: it starts at the caret or, when the
// caret stands inside a word, where that word starts, and ends where the run after the caret
// ends. Empty when the caret stands before a blank. Standing before any other delimiter (a
// comma, a line break, a double-byte character) it is the word that follows that delimiter, or
// empty when none follows at once. At the very end of the text it is the word just before the
// caret.
std::string WordAtCaret(std::string_view text, int caret);

// "GR" for a word that contains GR anywhere; the word itself when it is one of the CASL
// mnemonics, compared exactly and with case; otherwise empty (no help).
std::string HelpKeywordOf(std::string_view word);
