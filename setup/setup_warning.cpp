/*
 * Passes the text to the prompts as UTF-8, under the setup caption.
 */
#include "setup/setup_warning.h"

#include <QString>

#include "app/prompts.h"
#include "setup/setup_texts.h"

void ShowSetupWarning(TPrompts& prompts, const QString& text) {
  prompts.MessageBox(kSetupCaption, text.toStdString(), TMessageIcon::Warning);
}
