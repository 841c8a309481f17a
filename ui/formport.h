#pragma once

#include <QDialog>
#include <vector>

#include "app/views.h"

class QGroupBox;
class QLabel;
class TLamp;
class TUiContext;
class TWindowLinks;

// TForm_IOPort: the modal I/O port panel through which INPUT and OUTPUT exchange the 17 port
// bits with the user. Lamp i shows port bit i (0 is the most significant data bit), the last
// lamp the parity bit. For INPUT a click toggles a lamp and the dialog's end, by OK or by the
// window's close command (there is no cancel), hands the lamps back; for OUTPUT the lamps only
// show the bits.
class TForm_IOPort : public QDialog, public TWindowView {
  Q_OBJECT
 public:
  // While the panel exists it is the manager's port panel link, when links are given.
  explicit TForm_IOPort(const TUiContext& context, QWidget* parent = nullptr,
                        TWindowLinks* links = nullptr);
  ~TForm_IOPort() override;

  static constexpr int kHelpContext = 22003;
  static constexpr int kHelpButtonTopic = 4000;
  // Steps of frame height + caption height in from the screen's right and bottom edges.
  static constexpr int kRightSteps = 2;
  static constexpr int kBottomSteps = 3;

  // A new panel shown modally for INPUT: what the user set.
  static TPortBits Input(const TUiContext& context, QWidget* parent, TWindowLinks* links,
                         int portNumber, const TPortBits& bits);
  // A new panel shown modally for OUTPUT, read-only.
  static void Output(const TUiContext& context, QWidget* parent, TWindowLinks* links,
                     int portNumber, const TPortBits& bits);

  // The port number in decimal between the address texts, and the lamps.
  void ShowPort(int portNumber, const TPortBits& bits);
  // Disabled lamps ignore clicks.
  void SetLampsEnabled(bool enabled);
  // Each lamp that is on gives 1.
  TPortBits Bits() const;

  TLamp* Lamp(int bit) const { return lamps_.at(bit); }
  QGroupBox* PortGroup() const { return groupBox_IOPort_; }
  QLabel* AddressLabel() const { return label_Address_; }

  bool IsMinimized() const override { return isMinimized(); }

 private:
  TWindowLinks* links_;
  QGroupBox* groupBox_IOPort_;
  QLabel* label_Address_;
  std::vector<TLamp*> lamps_;
};
