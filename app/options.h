#pragma once

#include "app/manager_settings.h"
#include "machine/machine_types.h"

// The user's options as the manager keeps them: the extended machine, the address programs are
// assembled at, and the memory viewer's colour pairs. The options dialog changes them; the
// manager reads them from the settings file when it is made and writes them back when it goes.
// The application manager implements it (app_manager.cpp).
class TOptions {
 public:
  virtual bool ExtendedMode() const = 0;
  // Enables the interrupt panel's lamps and the main window's interrupt button with it.
  virtual void SetExtendedMode(bool extended) = 0;
  virtual TWord StartAddress() const = 0;
  virtual void SetStartAddress(TWord address) = 0;
  // Pair 0 to 6 (kColorPairCount).
  virtual TColor TextColor(int pair) const = 0;
  virtual void SetTextColor(int pair, TColor color) = 0;
  virtual TColor BackColor(int pair) const = 0;
  virtual void SetBackColor(int pair, TColor color) = 0;

 protected:
  ~TOptions() = default;
};
