#pragma once

#include <QDialog>
#include <string>

#include "app/views.h"

class QLineEdit;
class TUiContext;
class TWindowLinks;

// TForm_VMIn: the modal dialog in which the user types the line an IN instruction reads. It
// has no cancel: Enter, OK and closing the dialog all end it with what the box holds.
class TForm_VMIn : public QDialog, public TWindowView {
  Q_OBJECT
 public:
  // While the dialog exists it is the manager's input dialog link, when links are given.
  explicit TForm_VMIn(const TUiContext& context, QWidget* parent = nullptr,
                      TWindowLinks* links = nullptr);
  ~TForm_VMIn() override;

  static constexpr int kHelpContext = 23040;
  static constexpr std::size_t kMaxLineBytes = 255;

  // Shows a new dialog modally and returns the line typed (cp932, at most 255 bytes).
  static std::string ReadLine(const TUiContext& context, QWidget* parent = nullptr,
                              TWindowLinks* links = nullptr);

  QLineEdit* InputEdit() const { return edit_Input_; }
  // The box's text as cp932, cut to its first 255 bytes.
  std::string Line() const;

  bool IsMinimized() const override { return isMinimized(); }

 private:
  TWindowLinks* links_;
  QLineEdit* edit_Input_;
};
