/*
 * Runs a file dialog in save mode and returns the one name chosen, if any.
 */
#include "ui/cometout_save_dialog.h"

#include <QFileDialog>

std::optional<QString> TQtSaveFileDialog::AskSaveFileName(QWidget* parent, const QString& fileName,
                                                          const QString& filters,
                                                          const QString& defaultSuffix) {
  QFileDialog dialog(parent);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilters(filters.split(QStringLiteral(";;")));
  // Added by the dialog to a name typed without an extension: with "OUT", "RUN" becomes "RUN.OUT".
  dialog.setDefaultSuffix(defaultSuffix);
  dialog.selectFile(fileName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front();
}
