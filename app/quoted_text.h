#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A message quotes at most this many characters of what the user wrote.
inline constexpr std::size_t kMaxQuotedCharacters = 64;

// The text in single quotes, for a message that quotes a word of the user's: a longer text is cut
// after kMaxQuotedCharacters characters (UTF-8 sequences kept whole), with "…" for the rest, so
// that a 10 MB word makes a line of a message and not 10 MB of it.
std::string Quoted(std::string_view text);
