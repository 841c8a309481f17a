#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "ui/main_command.h"

class QToolButton;

// The main window's speed panel: the 23 picture buttons of SpeedBarTable() placed by
// SpeedButtonPlaces(). Each button shows its tooltip on hover while any window of the program is
// active, sends its status text while the mouse is over it, and carries the tooltip as its
// accessible name for screen readers.
class TSpeedBar : public QWidget {
  Q_OBJECT
 public:
  using Handler = std::function<void(TMainCommand)>;

  TSpeedBar(QWidget* parent, Handler handler);

  // Places every button for size s (16, 24 or 32) and gives it the picture of that size.
  void Layout(int s);
  int ButtonSize() const { return size_; }

  // The button of a table name ("RUN_RUN", any case); null for none.
  QToolButton* Button(std::string_view name) const;
  QToolButton* Button(TMainCommand command) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::vector<QToolButton*> buttons_;  // by table index; null for gaps
  int size_ = 0;
};

// The picture of a speed button at size s, drawn from its SVG resource.
QIcon SpeedButtonPicture(std::string_view name, int s);
