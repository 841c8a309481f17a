#include "app/app_texts.h"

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

std::string ElapsedTimeText(long long seconds) {
  return "実行中..... " + std::to_string(seconds) + "秒経過";
}

std::string MainCaptionFor(std::string_view statusText) {
  if (statusText.empty()) return std::string(kAppTitle);
  return "－ " + std::string(statusText) + " －";
}
