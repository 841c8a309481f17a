/*
 * Shows the message in a modal box with one OK button, holding up the caller until it closes.
 */
#include "launcher/launcher_prompts.h"

#include <QMessageBox>

void TLauncherPrompts::MessageBox(const std::string& title, const std::string& text,
                                  TMessageIcon icon) {
  // Icons other than Error and Warning show none.
  const QMessageBox::Icon shown = icon == TMessageIcon::Error     ? QMessageBox::Critical
                                  : icon == TMessageIcon::Warning ? QMessageBox::Warning
                                                                  : QMessageBox::NoIcon;
  QMessageBox box(shown, QString::fromStdString(title), QString::fromStdString(text),
                  QMessageBox::Ok);
  box.exec();
}
