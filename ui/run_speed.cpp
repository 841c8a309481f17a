/*
 * Keeps a check box, a logarithmic slider and a spin box in step and hands the engine one pace,
 * where 0 means no limit. The spin box holds the exact number and the slider a rounded view of it.
 * Moving either one sets the other with its signals blocked, then Apply passes the spin box's
 * value on.
 */
#include "ui/run_speed.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <cmath>

#include "app/run_engine.h"
#include "ui/help_viewer.h"

namespace {

// The slider is logarithmic, so that 1, 10 and 100 a second are as easy to pick as 1,000:
// 100 steps a decade.
constexpr int kStepsPerDecade = 100;

// The pace must be at least 1, as zero has no logarithm: 1 gives 0, 10 gives 100 and 1,000 gives
// 300.
int SliderPosition(int pace) {
  return static_cast<int>(std::lround(std::log10(pace) * kStepsPerDecade));
}

// Low positions share a pace through rounding: 0 to 17 all give 1, and 18 gives 2.
int PaceAt(int position) {
  const auto pace = std::lround(std::pow(10.0, static_cast<double>(position) / kStepsPerDecade));
  return static_cast<int>(std::clamp<long>(pace, 1, TRunEngine::kMaxRunPace));
}

}  // namespace

TForm_RunSpeed::TForm_RunSpeed(TRunEngine& engine, QWidget* parent)
    : QWidget(parent, Qt::Tool),
      engine_(engine),
      limit_(new QCheckBox(tr("速度を制限する(&L)"), this)),
      slider_(new QSlider(Qt::Horizontal, this)),
      speed_(new QSpinBox(this)) {
  setObjectName(QString::fromLatin1(kObjectName));
  setWindowTitle(tr("実行速度"));
  SetHelpContext(this, kHelpContext);
  limit_->setObjectName(QStringLiteral("CheckBox_Limit"));
  slider_->setObjectName(QStringLiteral("TrackBar_Speed"));
  speed_->setObjectName(QStringLiteral("SpinEdit_Speed"));
  slider_->setRange(0, SliderPosition(TRunEngine::kMaxRunPace));
  speed_->setRange(1, TRunEngine::kMaxRunPace);
  speed_->setSuffix(tr(" 命令/秒"));

  const unsigned pace = engine_.RunPace();
  limit_->setChecked(pace > 0);
  speed_->setValue(pace > 0 ? static_cast<int>(pace) : kInitialPace);
  slider_->setValue(SliderPosition(speed_->value()));

  connect(limit_, &QCheckBox::toggled, this, &TForm_RunSpeed::Apply);
  connect(slider_, &QSlider::valueChanged, this, [this](int position) {
    const QSignalBlocker block(speed_);
    speed_->setValue(PaceAt(position));
    Apply();
  });
  connect(speed_, &QSpinBox::valueChanged, this, [this](int value) {
    // Unblocked, the slider would write its rounded pace back over the typed one: 997 lands on
    // position 300, which reads as 1,000.
    const QSignalBlocker block(slider_);
    slider_->setValue(SliderPosition(value));
    Apply();
  });

  auto* note =
      new QLabel(tr("実行 (F8) の速度です。高速実行 (F9) は常に最高速度で実行します。"), this);
  note->setWordWrap(true);
  auto* layout = new QGridLayout(this);
  layout->addWidget(limit_, 0, 0, 1, 2);
  layout->addWidget(slider_, 1, 0);
  layout->addWidget(speed_, 1, 1);
  layout->addWidget(note, 2, 0, 1, 2);
  Apply();
}

void TForm_RunSpeed::Apply() {
  slider_->setEnabled(limit_->isChecked());
  speed_->setEnabled(limit_->isChecked());
  engine_.SetRunPace(limit_->isChecked() ? static_cast<unsigned>(speed_->value()) : 0);
}

void ShowRunSpeedWindow(TRunEngine& engine, QWidget* mainWindow) {
  // Closing only hides the window, so it is found here again with its values.
  auto* window = mainWindow->findChild<TForm_RunSpeed*>(
      QString::fromLatin1(TForm_RunSpeed::kObjectName), Qt::FindDirectChildrenOnly);
  if (!window) window = new TForm_RunSpeed(engine, mainWindow);
  window->show();
  window->raise();
  window->activateWindow();
}
