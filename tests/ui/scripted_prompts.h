#pragma once

#include <QString>
#include <QtTest>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "app/prompts.h"

// Lets QCOMPARE show what was asked when a list differs.
namespace QTest {
template <>
inline char* toString(const std::vector<std::string>& lines) {
  QString text;
  for (const auto& line : lines) text += "\n    [" + QString::fromStdString(line) + "]";
  return qstrdup(text.toUtf8().constData());
}
}  // namespace QTest

// Answers every prompt from a script and records what was asked, one line per prompt
// ("information: text", "beep", ...). A question the script has no answer for gets No or
// Cancel, which changes nothing.
class TScriptedPrompts : public TPrompts {
 public:
  std::vector<std::string> asked;
  std::deque<TConfirmAnswer> confirmAnswers;
  std::deque<bool> warningAnswers;
  std::deque<std::string> inputLines;
  std::deque<std::optional<std::string>> textAnswers;  // AskText
  // The files the file dialogs choose; an empty answer (or none left) cancels the dialog.
  std::deque<std::optional<TFileChoice>> openAnswers;
  std::deque<std::optional<TFileChoice>> saveAnswers;
  std::vector<TFileDialogRequest> fileDialogs;
  std::vector<TMessageIcon> messageIcons;  // the icon of each MessageBox, in order
  // The colours the colour chooser returns; none left cancels it.
  std::deque<std::optional<TColor>> colorAnswers;

  void Information(const std::string& text) override { asked.push_back("information: " + text); }
  bool WarningYesNo(const std::string& text) override {
    asked.push_back("warning: " + text);
    return Next(warningAnswers, false);
  }
  void Error(const std::string& text, int helpContext) override {
    asked.push_back("error " + std::to_string(helpContext) + ": " + text);
  }
  TConfirmAnswer Confirm(const std::string& text) override {
    asked.push_back("confirm: " + text);
    return Next(confirmAnswers, TConfirmAnswer::Cancel);
  }
  void MessageBox(const std::string& title, const std::string& text, TMessageIcon icon) override {
    asked.push_back("message " + title + ": " + text);
    messageIcons.push_back(icon);
  }
  void Beep() override { asked.push_back("beep"); }
  std::string ReadInputLine() override { return Next(inputLines, std::string()); }
  std::optional<std::string> AskText(const std::string& title, const std::string& label,
                                     const std::string& text, int) override {
    asked.push_back("text " + title + ": " + label + " [" + text + "]");
    return Next(textAnswers, std::optional<std::string>());
  }
  TPortBits PortInput(int, const TPortBits& bits) override { return bits; }
  void PortOutput(int, const TPortBits&) override {}
  std::optional<TFileChoice> OpenFileDialog(const TFileDialogRequest& request) override {
    asked.push_back("open dialog: " + request.FileName);
    fileDialogs.push_back(request);
    return Next(openAnswers, std::optional<TFileChoice>());
  }
  std::optional<TColor> ChooseColor(TColor initial) override {
    asked.push_back("color dialog: " + std::to_string(initial));
    return Next(colorAnswers, std::optional<TColor>());
  }
  std::optional<TFileChoice> SaveFileDialog(const TFileDialogRequest& request) override {
    asked.push_back("save dialog: " + request.FileName);
    fileDialogs.push_back(request);
    return Next(saveAnswers, std::optional<TFileChoice>());
  }

 private:
  template <typename T>
  static T Next(std::deque<T>& answers, T fallback) {
    if (answers.empty()) return fallback;
    T answer = answers.front();
    answers.pop_front();
    return answer;
  }
};
