#pragma once

#include <QString>
#include <optional>

class QWidget;

// The save dialog of the output window, behind an interface so that tests can answer it.
class TSaveFileDialog {
 public:
  virtual ~TSaveFileDialog() = default;
  // Asks for a file name to save to, starting from fileName; filters are separated by ";;".
  // Nothing when the user cancels.
  virtual std::optional<QString> AskSaveFileName(QWidget* parent, const QString& fileName,
                                                 const QString& filters,
                                                 const QString& defaultSuffix) = 0;
};

// The real dialog.
class TQtSaveFileDialog : public TSaveFileDialog {
 public:
  std::optional<QString> AskSaveFileName(QWidget* parent, const QString& fileName,
                                         const QString& filters,
                                         const QString& defaultSuffix) override;
};
