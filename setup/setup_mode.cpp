/*
 * Ignores the dialog's result, so cancelling also ends with 0.
 */
#include "setup/setup_mode.h"

#include "setup/frmsetup.h"

int RunSetupMode(const TUiContext& context, TPrompts& prompts) {
  TForm_Setup dialog(context, prompts, TDesktopPlaces::Current());
  dialog.exec();
  return 0;
}
