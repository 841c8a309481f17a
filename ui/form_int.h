#pragma once

#include <QWidget>
#include <vector>

#include "app/views.h"

class QGroupBox;
class TCometMachine;
class TLamp;
class TUiContext;
class TWindowLinks;

// TForm_Int: the interrupt panel of the extended machine. The sixteen lamps of the mask
// register sit above the eight lamps of the interrupt requests; they show the machine's flags
// and follow every change the manager reports. A click on a request lamp raises or withdraws
// that request, a click on one of the mask lamps 0 to 7 masks or unmasks the line (the lamps 8
// to F never react); the machine may take an interrupt at once. Clicks arrive as events, so they
// act between two instructions, also during a run. The lamps react only in extended mode.
// Closing the panel destroys it; the machine keeps its requests.
class TForm_Int : public QWidget, public TInterruptPanelView {
  Q_OBJECT
 public:
  TForm_Int(const TUiContext& context, TWindowLinks& links, TCometMachine& machine,
            bool extendedMode);
  ~TForm_Int() override;

  static constexpr int kHelpContext = 22001;
  static constexpr int kHelpButtonTopic = 4000;
  // Steps of frame height + caption height in from the screen's right and bottom edges.
  static constexpr int kRightSteps = 1;
  static constexpr int kBottomSteps = 2;

  TLamp* MaskLamp(int line) const { return maskLamps_.at(line); }
  TLamp* RequestLamp(int line) const { return requestLamps_.at(line); }
  QGroupBox* MaskGroup() const { return groupBox_MASK_Register_; }
  QGroupBox* RequestGroup() const { return groupBox_Interrupt_; }

  // TInterruptPanelView
  bool IsMinimized() const override { return isMinimized(); }
  void SetLampsEnabled(bool enabled) override;
  void MaskChanged(int line, int flag) override;
  void RequestChanged(int line, int flag) override;

 private:
  void MaskClicked(int line);
  void RequestClicked(int line);

  TWindowLinks& links_;
  TCometMachine& machine_;
  QGroupBox* groupBox_MASK_Register_;
  QGroupBox* groupBox_Interrupt_;
  std::vector<TLamp*> maskLamps_;
  std::vector<TLamp*> requestLamps_;
};
