#include "app/app_texts.h"

#include <cstdio>

std::string AssembleErrorText(int lineNumber, std::string_view message) {
  return "アセンブル中に" + std::to_string(lineNumber) + "行目でエラーがありました。 \r" +
         std::string(message);
}

std::string CannotOpenFileText(std::string_view fileName) {
  return "ファイル " + std::string(fileName) + " は開けません";
}

std::string CannotCreateFileText(std::string_view fileName) {
  return "ファイル " + std::string(fileName) + " を作成できません";
}

std::string UnconvertibleCharacterText(std::string_view fileName, int line, int column,
                                       std::string_view character, char32_t code) {
  char hex[16];
  std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(code));
  return "ファイル " + std::string(fileName) + " に保存できません\r" + std::to_string(line) + "行" +
         std::to_string(column) + "桁目の文字「" + std::string(character) + "」(" + hex +
         ") は Shift-JIS にない文字です。";
}

std::string ElapsedTimeText(long long seconds) {
  return "実行中..... " + std::to_string(seconds) + "秒経過";
}

std::string MainCaptionFor(std::string_view statusText) {
  if (statusText.empty()) return std::string(kAppTitle);
  return "－ " + std::string(statusText) + " －";
}
