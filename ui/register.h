#pragma once

#include <QColor>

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
  // Rows whose value differs from the one at this moment get the changed-value colour.
  void BeginChangeMarking() override;
  void Close() override { close(); }
  // Whether the row has the changed-value colour.
  bool RowMarkedChanged(int row) const;
  static constexpr QRgb kChangedColor = 0xFFFFE08C;  // a light amber behind the value

 private:
  void ShowText(int row, const std::string& text);
  // Colours the value cell of the row after the value it shows.
  void MarkRow(int row);

  std::array<TWord, kRegisterCount> baseline_{};  // the values when marking began
  bool marking_ = false;
  const TUiContext& context_;
  TWindowLinks& links_;
  TSettings* settings_;
  TCometMachine& machine_;
  TPrompts& prompts_;
  QTableWidget* stringGrid_Register_;
};
