#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class TAppManager;

// The options dialog: the extended COMET machine on or off, and the address assembled programs
// are placed at. OK gives both to the manager at once; Cancel and closing change nothing.
class TForm_Option : public QDialog {
  Q_OBJECT
 public:
  explicit TForm_Option(TAppManager& manager, QWidget* parent = nullptr);

  static constexpr int kHelpContext = 22000;

 private:
  void Ok();

  TAppManager& manager_;
  QCheckBox* extendedMode_;
  QComboBox* startAddress_;
};
