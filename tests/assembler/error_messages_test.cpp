/*
 * Checks the table from error codes to message texts and help contexts, and that the texts survive
 * conversion to CP932.
 */
#include "assembler/error_messages.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/cp932_text.h"

namespace {

// A text does not identify its code, so the help context must be looked up by code.
TEST(ErrorMessages, SharedTextsKeepTheirOwnHelpContexts) {
  EXPECT_EQ(AsmErrorMessage(aeExternDefined), AsmErrorMessage(aeLabelDefined));
  EXPECT_EQ(AsmErrorHelpContext(aeLabelDefined), 23105);
  EXPECT_EQ(AsmErrorHelpContext(aeExternDefined), 23108);
  EXPECT_EQ(AsmErrorMessage(aeExternProgramName), AsmErrorMessage(aeProgramName));
  EXPECT_EQ(AsmErrorHelpContext(aeProgramName), 23112);
  EXPECT_EQ(AsmErrorHelpContext(aeExternProgramName), 23113);
}

TEST(ErrorMessages, CodesWithoutTextOrHelp) {
  EXPECT_EQ(AsmErrorMessage(aeUnresolvedExtern), "");
  EXPECT_EQ(AsmErrorHelpContext(aeUnresolvedExtern), 0);
  EXPECT_EQ(AsmErrorMessage(aeEquWithoutLabel), "EQU命令にはラベルが必要です");
  EXPECT_EQ(AsmErrorHelpContext(aeEquWithoutLabel), 0);
  EXPECT_EQ(AsmErrorHelpContext(aeNoProgram), 0);
  // Unassigned numbers, both ends of the byte range included, give an empty text and 0.
  for (const int unknown : {0, 15, 25, 41, 49, 105, 255}) {
    EXPECT_EQ(AsmErrorMessage(unknown), "") << unknown;
    EXPECT_EQ(AsmErrorHelpContext(unknown), 0) << unknown;
  }
  EXPECT_EQ(AsmErrorMessage(aeLabelFirstLetter), "ラベルの先頭の文字が英大文字でありません");
  EXPECT_EQ(AsmErrorHelpContext(aeLabelFirstLetter), 23069);
  EXPECT_EQ(AsmErrorMessage(aeCommentWithoutSemicolon),
            "コメントおよびコメント行には';'が必要です");
}

TEST(ErrorMessages, EveryTextConvertsToCp932) {
  // Covers each byte value, so a new text is checked without being listed here.
  for (int code = 0; code < 256; ++code) {
    const std::string_view text = AsmErrorMessage(code);
    if (!text.empty()) {
      EXPECT_FALSE(ToCp932(text).empty()) << code;
    }
  }
}

TEST(ErrorMessages, RangeTextsHoldTheFullWidthCommaAndWaveDashOfCp932) {
  for (const TAsmErrorCode code : {aeEquRange, aeDsRange, aePortRange, aeNumeralRange}) {
    const std::string bytes = ToCp932(AsmErrorMessage(code));
    // Unicode has look-alikes of these characters, so the test compares the converted bytes.
    EXPECT_NE(bytes.find("\x81\x43"), std::string::npos) << code;  // ，
    EXPECT_NE(bytes.find("\x81\x60"), std::string::npos) << code;  // ～
  }
}

}  // namespace
