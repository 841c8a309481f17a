#pragma once

#include <QWidget>

class QCheckBox;
class QSlider;
class QSpinBox;
class TRunEngine;

// The speed of Run: unlimited (the designed Run), or 1 to 1,000 instructions a second with every
// window following each step, so that a class can watch a loop unfold. A small window beside
// the main window; a change applies at once, also to a run in progress. Fast run keeps its
// speed. The setting lasts while the program runs and is not saved.
class TForm_RunSpeed : public QWidget {
  Q_OBJECT
 public:
  TForm_RunSpeed(TRunEngine& engine, QWidget* parent);

  static constexpr const char* kObjectName = "TForm_RunSpeed";
  static constexpr int kHelpContext = 30002;
  static constexpr int kInitialPace = 10;  // what a first tick of the box offers

  QCheckBox* Limit() const { return limit_; }
  QSlider* Slider() const { return slider_; }
  QSpinBox* Speed() const { return speed_; }

 private:
  void Apply();

  TRunEngine& engine_;
  QCheckBox* limit_;
  QSlider* slider_;
  QSpinBox* speed_;
};

// The 実行 menu's command: shows the main window's speed window, made on first use.
void ShowRunSpeedWindow(TRunEngine& engine, QWidget* mainWindow);
