#pragma once

#include <QWidget>

class QTimer;

// The title window: a borderless panel on top of every window, centred on the screen, taking no
// input, with the program icon, the product name and the release. It shows itself and paints at
// once when it is created, so that it is seen while start-up goes on, and closes and frees itself
// on the first tick of its five-second timer.
class TForm_Title : public QWidget {
  Q_OBJECT
 public:
  explicit TForm_Title(QWidget* parent = nullptr);

  static constexpr int kCloseMilliseconds = 5000;

  QTimer* CloseTimer() const { return timer_; }

 private:
  QTimer* timer_;
};
