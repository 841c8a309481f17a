#pragma once

#include <QWidget>

#include "app/views.h"

class QTableWidget;
class TCometMachine;
class TPrompts;
class TSettings;
class TUiContext;
class TWindowLinks;

// TForm_VMRegister: a small always-on-top tool window with the registers GR0 to GR4, PC and FR
// and their values: it shows the machine's registers when it opens, and the manager writes every
// register change. A double click opens the rewrite dialog on the register of the row.
//
// During a run the registers change millions of times a second: the manager shows the changes
// together (TViewChanges), and the grid takes the latest values then. ValueText always reports
// the latest value.
class TForm_VMRegister : public QWidget, public TRegisterView {
  Q_OBJECT
 public:
  TForm_VMRegister(const TUiContext& context, TWindowLinks& links, TSettings* settings,
                   TCometMachine& machine, TPrompts& prompts);
  ~TForm_VMRegister() override;

  static constexpr int kHelpContext = 4046;
  static constexpr const char* kPlacementSection = "TForm_VMRegister";

  QTableWidget* Grid() const { return stringGrid_Register_; }
  QString ValueText(int row) const;
  // The double click: the rewrite dialog in register mode on the current row, modally.
  void OpenRewriteDialog();

  // TRegisterView
  bool IsMinimized() const override { return isMinimized(); }
  void SetRegisterText(int row, const std::string& text) override;
  void RegisterChanged(int row, TWord value) override;
  void Close() override { close(); }

 private:
  void ShowText(int row, const std::string& text);

  const TUiContext& context_;
  TWindowLinks& links_;
  TSettings* settings_;
  TCometMachine& machine_;
  TPrompts& prompts_;
  QTableWidget* stringGrid_Register_;
};
