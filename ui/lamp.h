#pragma once

#include <QAbstractButton>
#include <QStringList>
#include <vector>

class QGroupBox;

// A lamp of the interrupt and I/O port panels: a circle of 17 × 17 pixels, red while it is on
// and in the button face colour while it is off. It is a button that the keyboard reaches (Space
// clicks it) and that tells a screen reader its name and, as its checked state, whether it is
// on. A lamp that toggles itself changes with every click; one that does not only reports the
// click and shows what its owner sets.
class TLamp : public QAbstractButton {
  Q_OBJECT
 public:
  static constexpr int kDiameter = 17;

  TLamp(const QString& accessibleName, bool togglesItself, QWidget* parent);

  bool IsOn() const { return isChecked(); }
  void SetOn(bool on) { setChecked(on); }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void nextCheckState() override;

 private:
  bool togglesItself_;
};

// The positions of a row of lamps as COMET numbers them: "0" to "9", then "A" onwards.
QStringList LampLabels(int count);

// Fills the group box with a row of lamps and, under it, a row of labels that name them. Each
// lamp's accessible name is the name followed by a blank and its label.
std::vector<TLamp*> AddLampRow(QGroupBox* group, const QString& name, const QStringList& labels,
                               bool togglesItself);
