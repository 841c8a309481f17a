#pragma once

#include <string>
#include <string_view>
#include <vector>

// A line of a client's text, UTF-8 as the client sends it, with its cp932 bytes, which the
// assembler reads: it maps the assembler's byte columns to the client's UTF-16 positions and
// back. A character cp932 lacks is one byte ('?') there.
class TLspLine {
 public:
  explicit TLspLine(std::string utf8);

  const std::string& Utf8() const { return utf8_; }
  const std::string& Cp932() const { return cp932_; }
  // The UTF-16 position of a byte column of the cp932 bytes (one inside a character: its start;
  // past the end: the line's end).
  int Utf16Column(int byteColumn) const;
  // The byte column of a UTF-16 position (past the end: the line's end).
  int ByteColumn(int utf16Column) const;
  // The UTF-16 length of the line.
  int Utf16Length() const { return Utf16Column(static_cast<int>(cp932_.size())); }

 private:
  std::string utf8_;
  std::string cp932_;
};

// The text cut at CR LF, CR and LF, as the protocol counts lines.
std::vector<TLspLine> SplitClientText(std::string_view text);
