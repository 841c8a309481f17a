#pragma once

// cp932 bytes of a UTF-8 text through the C library's converter, for tests that check texts
// written as numbers or as UTF-8 against an encoder of their own. Empty when the converter is
// missing or the text has no cp932 form.

#include <iconv.h>

#include <string>
#include <string_view>

inline std::string ToCp932(std::string_view utf8) {
  iconv_t cd = iconv_open("CP932", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) return {};
  std::string in(utf8);
  std::string out(in.size() * 2 + 4, '\0');
  char* src = in.data();
  char* dst = out.data();
  std::size_t srcLeft = in.size();
  std::size_t dstLeft = out.size();
  const std::size_t result = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
  iconv_close(cd);
  if (result == static_cast<std::size_t>(-1)) return {};
  out.resize(out.size() - dstLeft);
  return out;
}
