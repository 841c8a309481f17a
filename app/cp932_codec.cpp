#include "app/cp932_codec.h"

#include <iconv.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

// One glibc iconv descriptor. When the system cannot open it (no gconv module for CP932), it
// converts the ASCII range alone, so that callers still get the defined replacements.
class TConverter {
 public:
  enum class TStop { kDone, kBadInput };

  TConverter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~TConverter() {
    if (Usable()) iconv_close(cd_);
  }
  TConverter(const TConverter&) = delete;
  TConverter& operator=(const TConverter&) = delete;

  // Converts from the start of `in`, appending to `out`, up to the end or up to the first byte
  // that cannot be converted; `in` keeps what was not consumed.
  TStop Convert(std::string_view& in, std::string& out) {
    if (!Usable()) return ConvertAscii(in, out);
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* source = const_cast<char*>(in.data());
    std::size_t sourceLeft = in.size();
    while (true) {
      char buffer[1024];
      char* target = buffer;
      std::size_t targetLeft = sizeof buffer;
      const std::size_t result = iconv(cd_, &source, &sourceLeft, &target, &targetLeft);
      const int error = errno;
      out.append(buffer, static_cast<std::size_t>(target - buffer));
      in = in.substr(in.size() - sourceLeft);
      if (result != static_cast<std::size_t>(-1)) return TStop::kDone;
      if (error != E2BIG) return TStop::kBadInput;  // EILSEQ or EINVAL (cut off at the end)
    }
  }

 private:
  bool Usable() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  static TStop ConvertAscii(std::string_view& in, std::string& out) {
    std::size_t n = 0;
    while (n < in.size() && static_cast<unsigned char>(in[n]) < 0x80) ++n;
    out.append(in.substr(0, n));
    in.remove_prefix(n);
    return in.empty() ? TStop::kDone : TStop::kBadInput;
  }

  iconv_t cd_;
};

TConverter& Decoder() {
  thread_local TConverter converter("UTF-8", "CP932");
  return converter;
}

TConverter& Encoder() {
  thread_local TConverter converter("CP932", "UTF-8");
  return converter;
}

bool InRange(unsigned char c, unsigned char low, unsigned char high) {
  return c >= low && c <= high;
}

// Length of the well-formed UTF-8 sequence at the start of `s` (Unicode's table of well-formed
// byte sequences: no overlong forms, no surrogates, nothing above U+10FFFF), 0 if there is none.
std::size_t Utf8SequenceLength(std::string_view s) {
  auto at = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  auto tail = [&](std::size_t i) { return i < s.size() && InRange(at(i), 0x80, 0xBF); };
  const unsigned char c = at(0);
  if (c < 0x80) return 1;
  if (InRange(c, 0xC2, 0xDF)) return tail(1) ? 2 : 0;
  if (InRange(c, 0xE0, 0xEF)) {
    if (s.size() < 2) return 0;
    const unsigned char low = c == 0xE0 ? 0xA0 : 0x80;
    const unsigned char high = c == 0xED ? 0x9F : 0xBF;
    return InRange(at(1), low, high) && tail(2) ? 3 : 0;
  }
  if (InRange(c, 0xF0, 0xF4)) {
    if (s.size() < 2) return 0;
    const unsigned char low = c == 0xF0 ? 0x90 : 0x80;
    const unsigned char high = c == 0xF4 ? 0x8F : 0xBF;
    return InRange(at(1), low, high) && tail(2) && tail(3) ? 4 : 0;
  }
  return 0;
}

// Length of the longest prefix of `s` made of whole well-formed UTF-8 sequences.
std::size_t WellFormedPrefix(std::string_view s) {
  std::size_t n = 0;
  while (n < s.size()) {
    const std::size_t length = Utf8SequenceLength(s.substr(n));
    if (length == 0) break;
    n += length;
  }
  return n;
}

// Moves the leading bytes 0x00 to 0x7F from `in` to `out`. They are the same characters in
// cp932 and UTF-8, and in cp932 they start a character because no lead byte comes before them,
// so the texts that are ASCII (listings, most source lines) never reach iconv.
void MoveAsciiPrefix(std::string_view& in, std::string& out) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
  std::size_t n = 0;
  for (std::uint64_t eight = 0; n + 8 <= in.size(); n += 8) {
    std::memcpy(&eight, in.data() + n, 8);
    if ((eight & kHighBits) != 0) break;
  }
  while (n < in.size() && static_cast<unsigned char>(in[n]) < 0x80) ++n;
  out.append(in.substr(0, n));
  in.remove_prefix(n);
}

}  // namespace

std::string Cp932ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  MoveAsciiPrefix(bytes, out);
  while (!bytes.empty()) {
    if (Decoder().Convert(bytes, out) == TConverter::TStop::kDone) break;
    out.append(kReplacementCharacter);
    bytes.remove_prefix(1);
  }
  return out;
}

std::string Utf8ToCp932(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  MoveAsciiPrefix(text, out);
  while (!text.empty()) {
    const std::size_t run = WellFormedPrefix(text);
    if (run == 0) {
      out.push_back('?');
      text.remove_prefix(1);
      continue;
    }
    // iconv sees only well-formed UTF-8, so whatever it stops at is a character cp932 lacks.
    std::string_view part = text.substr(0, run);
    while (!part.empty()) {
      if (Encoder().Convert(part, out) == TConverter::TStop::kDone) break;
      out.push_back('?');
      part.remove_prefix(Utf8SequenceLength(part));
    }
    text.remove_prefix(run);
  }
  return out;
}

std::optional<std::size_t> FirstUnconvertibleInCp932(std::string_view text) {
  const std::size_t run = WellFormedPrefix(text);
  std::string_view part = text.substr(0, run);
  std::string converted;
  if (Encoder().Convert(part, converted) != TConverter::TStop::kDone) return run - part.size();
  if (run < text.size()) return run;
  return std::nullopt;
}
