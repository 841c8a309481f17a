#include "assembler/error_messages.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

namespace {

// The text in cp932, as the platform's code page holds it; empty when it cannot be converted.
std::string ToCp932(std::string_view utf8) {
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

TEST(ErrorMessages, SharedTextsKeepTheirOwnHelpContexts) {
  EXPECT_EQ(AsmErrorMessage(99), AsmErrorMessage(96));
  EXPECT_EQ(AsmErrorHelpContext(96), 23105);
  EXPECT_EQ(AsmErrorHelpContext(99), 23108);
  EXPECT_EQ(AsmErrorMessage(104), AsmErrorMessage(103));
  EXPECT_EQ(AsmErrorHelpContext(103), 23112);
  EXPECT_EQ(AsmErrorHelpContext(104), 23113);
}

TEST(ErrorMessages, CodesWithoutTextOrHelp) {
  EXPECT_EQ(AsmErrorMessage(65), "");
  EXPECT_EQ(AsmErrorHelpContext(65), 0);
  EXPECT_EQ(AsmErrorMessage(43), "EQU命令にはラベルが必要です");
  EXPECT_EQ(AsmErrorHelpContext(43), 0);
  EXPECT_EQ(AsmErrorHelpContext(24), 0);
  for (const int unknown : {0, 15, 25, 41, 49, 105, 255}) {
    EXPECT_EQ(AsmErrorMessage(unknown), "") << unknown;
    EXPECT_EQ(AsmErrorHelpContext(unknown), 0) << unknown;
  }
  EXPECT_EQ(AsmErrorMessage(16), "ラベルの先頭の文字が英大文字でありません");
  EXPECT_EQ(AsmErrorHelpContext(16), 23069);
  EXPECT_EQ(AsmErrorMessage(21), "コメントおよびコメント行には';'が必要です");
}

TEST(ErrorMessages, EveryTextConvertsToCp932) {
  for (int code = 0; code < 256; ++code) {
    const std::string_view text = AsmErrorMessage(code);
    if (!text.empty()) {
      EXPECT_FALSE(ToCp932(text).empty()) << code;
    }
  }
}

TEST(ErrorMessages, RangeTextsHoldTheFullWidthCommaAndWaveDashOfCp932) {
  for (const int code : {39, 40, 55, 60}) {
    const std::string bytes = ToCp932(AsmErrorMessage(code));
    EXPECT_NE(bytes.find("\x81\x43"), std::string::npos) << code;  // ，
    EXPECT_NE(bytes.find("\x81\x60"), std::string::npos) << code;  // ～
  }
}

}  // namespace
