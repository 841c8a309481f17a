#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class TOptions;
class TUiContext;

// The options dialog: the extended COMET machine on or off, and the address assembled programs
// are placed at. OK gives both to the manager's options at once; Cancel and closing change
// nothing.
class TForm_Option : public QDialog {
  Q_OBJECT
 public:
  TForm_Option(const TUiContext& context, TOptions& options, QWidget* parent = nullptr);

  static constexpr int kHelpContext = 22000;

 private:
  void Ok();

  TOptions& options_;
  QCheckBox* extendedMode_;
  QComboBox* startAddress_;
};
