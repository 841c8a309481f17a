#pragma once

#include <QDialog>

#include "setup/desktop_places.h"

class QCheckBox;
class TPrompts;
class TUiContext;

// The setup dialog: with both boxes ticked at first, OK makes the program group in the
// desktop's application menu, then associates .CAS files with the program, and closes; each
// step that fails says so in its warning. A program without a path (one that is not valid
// UTF-8) is refused with a warning before either step writes anything. Cancel and closing do
// nothing. Help and F1 open its help topic.
class TForm_Setup : public QDialog {
  Q_OBJECT
 public:
  TForm_Setup(const TUiContext& context, TPrompts& prompts, TDesktopPlaces places,
              QWidget* parent = nullptr);

  static constexpr int kHelpContext = 3001;

 private:
  void BitBtn_OKClick();

  TPrompts& prompts_;
  const TDesktopPlaces places_;
  QCheckBox* instProgman_;
  QCheckBox* instFileman_;
};
