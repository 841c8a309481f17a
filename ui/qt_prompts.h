#pragma once

#include <QWidget>

#include "app/prompts.h"

class TUiContext;
class TWindowLinks;

// The prompts as real modal dialogs: message boxes titled with the application title, the COMET
// input dialog and the I/O port panel. The dialogs belong to the open modal dialog, else to the
// program's active window, else to the context's main window (none while it does not exist),
// and their help opens in the context's help viewer.
class TQtPrompts : public TPrompts {
 public:
  // The context must outlive the prompts.
  explicit TQtPrompts(const TUiContext& context) : context_(context) {}

  // The manager's links, into which the port panel links itself while it is open; none by
  // default. They must outlive the prompts, or be taken back first.
  void SetWindowLinks(TWindowLinks* links) { links_ = links; }

  void Information(const std::string& text) override;
  bool WarningYesNo(const std::string& text) override;
  void Error(const std::string& text, int helpContext) override;
  TConfirmAnswer Confirm(const std::string& text) override;
  void MessageBox(const std::string& title, const std::string& text, TMessageIcon icon) override;
  void Beep() override;
  std::string ReadInputLine() override;
  TPortBits PortInput(int portNumber, const TPortBits& bits) override;
  void PortOutput(int portNumber, const TPortBits& bits) override;
  std::optional<TFileChoice> OpenFileDialog(const TFileDialogRequest& request) override;
  std::optional<std::string> AskText(const std::string& title, const std::string& label,
                                     const std::string& text, int helpContext) override;
  std::optional<TFileChoice> SaveFileDialog(const TFileDialogRequest& request) override;
  std::optional<TColor> ChooseColor(TColor initial) override;

 private:
  std::optional<TFileChoice> RunFileDialog(const TFileDialogRequest& request, bool save);

  QWidget* Parent() const;

  const TUiContext& context_;
  TWindowLinks* links_ = nullptr;
};

// A message text for a dialog: the carriage returns that separate its lines become line breaks.
QString MessageText(const std::string& text);

// Qt's name filters for a filter of "description|pattern|..." pairs: "すべてのファイル|*.*"
// becomes "すべてのファイル (*)", since a name without a dot is a file too. A description that
// ends in its own pattern keeps it as its parentheses: "すべてのﾌｧｲﾙ(*.*)" becomes
// "すべてのﾌｧｲﾙ(*)".
QStringList FileDialogNameFilters(const std::string& filter);
