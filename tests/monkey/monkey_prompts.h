#pragma once

#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QString>
#include <QStringList>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/prompts.h"

// Answers every prompt at once with a random but valid answer drawn from its own generator, so
// that the events the monkey sends do not depend on how many prompts came between them. The open
// dialog chooses among the given programs (a fresh copy of one in the work folder), the save
// dialog new names in the work folder.
class TMonkeyPrompts : public TPrompts {
 public:
  TMonkeyPrompts(unsigned seed, QStringList programs, QString workFolder)
      : random_(seed), programs_(std::move(programs)), workFolder_(std::move(workFolder)) {}

  void Information(const std::string&) override {}
  bool WarningYesNo(const std::string&) override { return Pick(2) == 0; }
  void Error(const std::string&, int) override {}
  TConfirmAnswer Confirm(const std::string&) override {
    // Mostly No, so that a text asked about before it goes is seldom saved over a program.
    const unsigned answer = Pick(8);
    return answer == 0  ? TConfirmAnswer::Yes
           : answer < 6 ? TConfirmAnswer::No
                        : TConfirmAnswer::Cancel;
  }
  void MessageBox(const std::string&, const std::string&, TMessageIcon) override {}
  void Beep() override {}
  std::string ReadInputLine() override { return Line(); }
  TPortBits PortInput(int, const TPortBits& bits) override {
    TPortBits result = bits;
    for (auto& bit : result) bit = static_cast<std::uint8_t>(Pick(2));
    return result;
  }
  void PortOutput(int, const TPortBits&) override {}
  std::optional<TFileChoice> OpenFileDialog(const TFileDialogRequest&) override {
    if (Pick(8) == 0) return std::nullopt;
    TFileChoice choice;
    choice.FileName = FreshCopy(programs_.at(static_cast<int>(Pick(programs_.size()))));
    choice.ReadOnly = Pick(6) == 0;
    return choice;
  }
  std::optional<TFileChoice> SaveFileDialog(const TFileDialogRequest&) override {
    if (Pick(4) == 0) return std::nullopt;
    TFileChoice choice;
    choice.FileName = (workFolder_ + QStringLiteral("/saved%1.cas").arg(Pick(4))).toStdString();
    return choice;
  }
  std::optional<TColor> ChooseColor(TColor initial) override {
    if (Pick(3) == 0) return std::nullopt;
    return Pick(4) == 0 ? initial : static_cast<TColor>(random_() & 0xFFFFFF);
  }
  // The print and printer-setup dialogs: OK or Cancel; a confirmed print goes to a PDF file in
  // the work folder.
  bool PrintDialog(QPrinter& printer) {
    if (Pick(3) == 0) return false;
    printer.setOutputFileName(workFolder_ + QStringLiteral("/printed.pdf"));
    return true;
  }
  bool PrinterSetupDialog() { return Pick(2) == 0; }
  std::optional<std::string> AskText(const std::string&, const std::string&,
                                     const std::string& text, int) override {
    switch (Pick(5)) {
      case 0: return std::nullopt;
      case 1: return text;
      default: return Line();
    }
  }

 private:
  // The program as first written, copied into the work folder with its test cases, so that what
  // an earlier session saved over it is gone: most programs opened still assemble.
  std::string FreshCopy(const QString& program) const {
    const QFileInfo source(program);
    const QString copy = workFolder_ + '/' + source.fileName();
    const QString cases = source.path() + '/' + source.completeBaseName() + ".tests";
    for (const auto& [from, to] :
         {std::pair{program, copy},
          std::pair{cases, workFolder_ + '/' + QFileInfo(cases).fileName()}}) {
      if (!QFile::exists(from)) continue;
      QFile::remove(to);
      QFile::copy(from, to);
      QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
    }
    return copy.toStdString();
  }

  unsigned Pick(std::size_t count) {
    return static_cast<unsigned>(std::uniform_int_distribution<std::size_t>(0, count - 1)(random_));
  }
  // A line as a student types it into a dialog: a number, an address, a name, a condition,
  // text, or nothing.
  std::string Line() {
    static const std::vector<std::string> lines = {
        "",      "0",   "1",          "-1",    "32767", "-32768", "65535", "#0000",
        "#FFFF", "#10", "100",        "GR1",   "GR0=5", "PC",     "abc",   "Hello",
        "x y z", "#ZZ", "9999999999", "GR1>3", "MAIN",  "あいう", "ﾃｽﾄ",   std::string(300, 'A'),
        "1+",    "&&"};
    return lines[Pick(lines.size())];
  }

  std::mt19937 random_;
  QStringList programs_;
  QString workFolder_;
};
