#include "assembler/error_messages.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/cp932_text.h"

namespace {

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
