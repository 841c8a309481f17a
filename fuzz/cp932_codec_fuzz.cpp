// The cp932 codec in both directions, on any bytes. Decoding gives well-formed UTF-8; a decoded
// text without replacement characters encodes to cp932 that decodes to the same text; encoding
// any bytes gives bytes that decode without a replacement character.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/cp932_codec.h"
#include "fuzz/fuzz_check.h"

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// Well-formed UTF-8: shortest forms, no surrogates, nothing above U+10FFFF.
bool WellFormedUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned lead = byte(i);
    std::size_t length = 0;
    unsigned low = 0x80;
    unsigned high = 0xBF;
    if (lead < 0x80) {
      length = 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    if (i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const unsigned next = byte(i + k);
      if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) return false;
    }
    i += length;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const std::string text = Cp932ToUtf8(bytes);
  Require(WellFormedUtf8(text), "decoding gives well-formed UTF-8");
  if (text.find(kReplacement) == std::string::npos) {
    Require(Cp932ToUtf8(Utf8ToCp932(text)) == text, "a decoded text survives encoding");
  }

  const std::string encoded = Utf8ToCp932(bytes);
  Require(Cp932ToUtf8(encoded).find(kReplacement) == std::string::npos,
          "encoding gives valid cp932");
  return 0;
}
