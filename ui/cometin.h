#pragma once

#include <QDialog>
#include <string>

#include "app/views.h"

class QLineEdit;
class TPrompts;
class TUiContext;
class TWindowLinks;

// TForm_VMIn: the modal dialog in which the user types the line an IN instruction reads. It
// has no cancel: Enter, OK and closing the dialog all end it with what the box holds. A line
// with a character that cp932 lacks does not end it: the prompts name the character, which is
// selected in the box for correction, since the program would read a '?' in its place.
class TForm_VMIn : public QDialog, public TWindowView {
  Q_OBJECT
 public:
  // While the dialog exists it is the manager's input dialog link, when links are given.
  TForm_VMIn(const TUiContext& context, TPrompts& prompts, QWidget* parent = nullptr,
             TWindowLinks* links = nullptr);
  ~TForm_VMIn() override;

  static constexpr int kHelpContext = 23040;
  static constexpr std::size_t kMaxLineBytes = 255;

  // Shows a new dialog modally and returns the line typed (cp932, at most 255 bytes).
  static std::string ReadLine(const TUiContext& context, TPrompts& prompts,
                              QWidget* parent = nullptr, TWindowLinks* links = nullptr);

  QLineEdit* InputEdit() const { return edit_Input_; }
  // The box's text as cp932, cut to its first 255 bytes.
  std::string Line() const;

  bool IsMinimized() const override { return isMinimized(); }

  // Every way of ending the dialog comes here.
  void done(int result) override;

 private:
  TPrompts& prompts_;
  TWindowLinks* links_;
  QLineEdit* edit_Input_;
};
