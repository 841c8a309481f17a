/*
 * Composes the messages that carry variable parts: a template is looked up in the interface
 * language, then its numbered places are filled with the arguments, numbers being turned into text
 * first. Nothing is kept between calls. The main window's caption is the one text built without a
 * template.
 */
#include "app/app_texts.h"

#include <cstdio>

std::string AssembleErrorText(int lineNumber, std::string_view message) {
  return FormatInterfaceText(
      InterfaceText("AppTexts", "アセンブル中に%1行目でエラーがありました。 \r%2"),
      {std::to_string(lineNumber), message});
}

std::string CannotOpenFileText(std::string_view fileName) {
  return FormatInterfaceText(InterfaceText("AppTexts", "ファイル %1 は開けません"), {fileName});
}

std::string CannotCreateFileText(std::string_view fileName) {
  return FormatInterfaceText(InterfaceText("AppTexts", "ファイル %1 を作成できません"), {fileName});
}

std::string UnconvertibleCharacterText(std::string_view fileName, int line, int column,
                                       std::string_view character, char32_t code) {
  // The prefix, at most eight hexadecimal digits and the terminating null fit in 16 bytes; 0xE9
  // gives "U+00E9".
  char hex[16];
  std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(code));
  return FormatInterfaceText(
      InterfaceText("AppTexts",
                    "ファイル %1 に保存できません\r"
                    "%2行%3桁目の文字「%4」(%5) は Shift-JIS にない文字です。"),
      {fileName, std::to_string(line), std::to_string(column), character, hex});
}

std::string ElapsedTimeText(long long seconds) {
  return FormatInterfaceText(InterfaceText("AppTexts", "実行中..... %1秒経過"),
                             {std::to_string(seconds)});
}

std::string MainCaptionFor(std::string_view statusText) {
  if (statusText.empty()) return std::string(kAppTitle);
  return "－ " + std::string(statusText) + " －";
}
