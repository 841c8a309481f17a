#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The one conversion between cp932 bytes (Shift-JIS as Windows code page 932, with Microsoft's
// mapping: 0x8160 is U+FF5E, 0x815C is U+2015) and UTF-8 text. Source lines, COMET strings and
// the system area's texts are cp932; everything shown to a person is UTF-8.
//
// Neither direction throws or stops early; what cannot be converted is replaced and the rest of
// the string is converted as usual:
// - Cp932ToUtf8: every byte that does not start a valid cp932 character (a stray trail byte,
//   0x80, 0xA0, 0xFD to 0xFF, a lead byte followed by a byte that cannot follow it, a lead byte
//   at the very end) becomes U+FFFD, and decoding goes on with the next byte.
// - Utf8ToCp932: every character that cp932 lacks becomes one '?', and so does every byte that is
//   not part of a well-formed UTF-8 sequence (stray continuation bytes, overlong forms,
//   surrogates, a sequence cut off at the end).
// Bytes 0x00 to 0x7F pass through unchanged in both directions.
std::string Cp932ToUtf8(std::string_view bytes);
std::string Utf8ToCp932(std::string_view text);

// Where Utf8ToCp932 would put its first '?' for something it cannot convert: the byte offset in
// `text` of the first character that cp932 lacks or of the first byte that is not part of a
// well-formed UTF-8 sequence. None when the whole text converts.
std::optional<std::size_t> FirstUnconvertibleInCp932(std::string_view text);
