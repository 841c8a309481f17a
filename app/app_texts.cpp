/*
 * Builds the manager's message texts by looking up a Japanese template in the interface language
 * and replacing its numbered places with the arguments, which are turned into text first. Optional
 * or second parts are appended after a "\r", outside the template.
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

std::string CannotCreateFileText(std::string_view fileName, std::string_view reason) {
  std::string text =
      FormatInterfaceText(InterfaceText("AppTexts", "ファイル %1 を作成できません"), {fileName});
  // The reason is joined as it comes, without a lookup; an empty one leaves a single line with no
  // trailing "\r".
  if (!reason.empty()) text += "\r" + std::string(reason);
  return text;
}

std::string UnconvertibleCharacterText(const TUnconvertibleCharacter& found) {
  // Sixteen bytes hold "U+", eight hexadecimal digits and the terminator. Code 0xE9 is padded to
  // "U+00E9", while 0x1F600 keeps its five digits.
  char hex[16];
  std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(found.Code));
  return FormatInterfaceText(
      InterfaceText("AppTexts", "%1行%2桁目の文字「%3」(%4) は Shift-JIS にない文字です。"),
      {std::to_string(found.Line), std::to_string(found.Column), found.Character, hex});
}

std::string CannotSaveCharacterText(std::string_view fileName,
                                    const TUnconvertibleCharacter& found) {
  return FormatInterfaceText(InterfaceText("AppTexts", "ファイル %1 に保存できません"),
                             {fileName}) +
         "\r" + UnconvertibleCharacterText(found);
}

std::string ElapsedTimeText(long long seconds) {
  return FormatInterfaceText(InterfaceText("AppTexts", "実行中..... %1秒経過"),
                             {std::to_string(seconds)});
}

std::string MainCaptionFor(std::string_view statusText) {
  if (statusText.empty()) return std::string(kAppTitle);
  return "－ " + std::string(statusText) + " －";
}
