#pragma once

#include <QDialog>
#include <optional>

#include "machine/machine_types.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TCometMachine;
class TPrompts;
class TSettings;
class TUiContext;

// TForm_MemReWrite: shows one register or one memory word and writes a new value typed in base
// 16, 10 or 2. The register window opens it in register mode, the memory viewer in memory
// mode; each opening is one modal use. Every read and write goes through the machine, whose
// notifications refresh the other windows. The notation it starts in comes from the settings
// file (none without one).
class TForm_MemReWrite : public QDialog {
  Q_OBJECT
 public:
  TForm_MemReWrite(const TUiContext& context, const TSettings* settings, TCometMachine& machine,
                   TPrompts& prompts, QWidget* parent = nullptr);

  static constexpr int kHelpContext = 4048;
  static constexpr const char* kSettingsSection = "TForm_MemReWrite";
  static constexpr const char* kNotationKey = "Expression";

  // Shows the controls of the mode and checks its button; the value boxes keep their texts.
  void SetMode(bool memory);
  // Selects the register (0 to 6, FR is 6) and shows its value in both value boxes.
  void ShowRegister(int index);
  // Writes the address in the current notation and shows the word there in both value boxes.
  void ShowAddress(TWord address);
  // Changes the notation of every box, keeping the target and the value being typed. A base-10
  // box that does not read stops the change with the error box.
  void SetNotation(int notation);
  // The write button: the new value goes into the register or the memory word.
  void Write();

  int Notation() const { return notation_; }
  bool MemoryMode() const { return memoryMode_; }
  int NewValueLimit() const { return newValueLimit_; }

  QComboBox* RegisterBox() const { return comboBox_Register_; }
  QLineEdit* AddressEdit() const { return edit_Address_; }
  QLineEdit* OldValueEdit() const { return edit_OldValue_; }
  QLineEdit* NewValueEdit() const { return edit_NewValue_; }
  QPushButton* WriteButton() const { return bitBtn_Write_; }
  QPushButton* CloseButton() const { return bitBtn_Close_; }
  QRadioButton* NotationButton(int notation) const;
  QRadioButton* ModeButton(bool memory) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int SelectedRegister();
  bool FlagRegisterSelected() const;
  void UpdateNewValueLimit();
  void ShowValue(TWord value);
  std::optional<TWord> Parse(const QLineEdit* edit);
  void AddressChanged();
  void KeepWithinLimit(QLineEdit* edit, qsizetype lengthBefore, int limit);
  void RejectKey(const QString& message);
  void ApplyNotation(int notation);

  TCometMachine& machine_;
  TPrompts& prompts_;
  int notation_ = 16;
  bool memoryMode_ = false;
  int newValueLimit_ = 4;
  // The length of each box just before the event it handles now.
  qsizetype addressLengthBefore_ = 0;
  qsizetype newValueLengthBefore_ = 0;

  QLabel* label_Register_;
  QComboBox* comboBox_Register_;
  QLabel* label_Address_;
  QLineEdit* edit_Address_;
  QLineEdit* edit_OldValue_;
  QLineEdit* edit_NewValue_;
  QPushButton* bitBtn_Write_;
  QPushButton* bitBtn_Close_;
  QRadioButton* radioButton_16_;
  QRadioButton* radioButton_10_;
  QRadioButton* radioButton__2_;
  QRadioButton* radioButton_RegisterMode_;
  QRadioButton* radioButton_AddressMode_;
};
