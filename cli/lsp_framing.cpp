/*
 * Turns a byte stream into message bodies and back: header lines, a blank line, then exactly the
 * announced number of bytes. Next collects the headers through ReadHeaderLine, checks the length
 * and only then reads the body; LspFrame writes the same form for the other direction.
 */
#include "cli/lsp_framing.h"

#include <cctype>
#include <charconv>
#include <optional>
#include <string_view>

namespace {

// A header line without its CR LF; nullopt at the end of the input. A line longer than any
// header is cut, and the rest of it dropped.
std::optional<std::string> ReadHeaderLine(std::FILE* in) {
  constexpr std::size_t kLongestHeader = 4096;
  std::string line;
  for (int c; (c = std::fgetc(in)) != EOF;) {
    if (c == '\n') {
      // A bare LF ends a line as well; a CR is removed only where it stands right before the LF.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return line;
    }
    if (line.size() < kLongestHeader) line.push_back(static_cast<char>(c));
  }
  return std::nullopt;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // The casts are needed because std::tolower is undefined for negative values other than EOF,
    // which a plain char can hold.
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

}  // namespace

TLspFrameReader::TResult TLspFrameReader::Next(std::string& body, std::string& problem) {
  std::optional<std::size_t> length;
  bool malformed = false;
  bool anyHeader = false;
  while (true) {
    const std::optional<std::string> line = ReadHeaderLine(in_);
    if (!line) return TResult::End;
    if (line->empty()) {
      if (!anyHeader) continue;  // stray line breaks between messages
      break;
    }
    anyHeader = true;
    const std::size_t colon = line->find(':');
    if (colon == std::string::npos) {
      malformed = true;
      continue;
    }
    if (!EqualsIgnoringCase(std::string_view(*line).substr(0, colon), "Content-Length")) continue;
    std::string_view value = std::string_view(*line).substr(colon + 1);
    while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
    while (!value.empty() && value.back() == ' ') value.remove_suffix(1);
    std::size_t number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // The whole value has to be the number: "12x" parses as 12 but leaves end at the x, "-1" fails
    // because the type is unsigned, and a number too large for size_t comes back as an error.
    if (error != std::errc() || end != value.data() + value.size() || value.empty()) {
      malformed = true;
    } else {
      length = number;
    }
  }
  if (!length || malformed) {
    problem = "a header without a valid Content-Length";
    return TResult::Bad;
  }
  if (*length > kLargestMessage) {
    for (std::size_t left = *length; left > 0 && std::fgetc(in_) != EOF; --left) {
    }
    problem = "a message of " + std::to_string(*length) + " bytes, more than the server reads";
    return TResult::Bad;
  }
  body.resize(*length);
  const std::size_t read = std::fread(body.data(), 1, *length, in_);
  // The input ended inside the body, so no further message can follow and the part read is not
  // handed on.
  if (read != *length) return TResult::End;
  return TResult::Message;
}

std::string LspFrame(const std::string& body) {
  return "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}
