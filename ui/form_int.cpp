/*
 * Builds the panel of mask and request lamps and keeps it in step with the machine. The
 * constructor registers the panel with the window links, builds both lamp rows, copies the
 * machine's present flags into them and shows the window. The click handlers write to the machine
 * alone; lamps are switched in MaskChanged and RequestChanged, so what is shown comes from the
 * machine's flags. The destructor takes the registration back.
 */
#include "ui/form_int.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/window_links.h"
#include "machine/comet_machine.h"
#include "ui/fixed_window.h"
#include "ui/help_viewer.h"
#include "ui/lamp.h"
#include "ui/placement.h"
#include "ui/run_window_placement.h"
#include "ui/ui_context.h"

namespace {

// Only the mask flags of the eight interrupt lines can be changed by hand.
constexpr int kClickableMasks = kRequestLines;

QString MaskLampName(int line) {
  return QStringLiteral("Shape_Mask") + QString::number(line);
}

QString RequestLampName(int line) {
  // The lamp of line 4 keeps the spelling it has always had.
  if (line == 4) return QStringLiteral("Shape_int4");
  return QStringLiteral("Shape_Int") + QString::number(line);
}

}  // namespace

TForm_Int::TForm_Int(const TUiContext& context, TWindowLinks& links, TCometMachine& machine,
                     bool extendedMode)
    : QWidget(nullptr, Qt::Dialog),
      links_(links),
      machine_(machine),
      groupBox_MASK_Register_(new QGroupBox(QStringLiteral("MASK Register"), this)),
      groupBox_Interrupt_(new QGroupBox(tr("割込み"), this)) {
  // close() deletes the object, so the panel must be created with new.
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("TForm_Int"));
  setWindowTitle(tr("COMET 計算機 割り込み"));
  const QString hint = tr("COMET 計算機の割り込みです。");
  setToolTip(hint);
  setStatusTip(hint);
  SetHelpContext(this, kHelpContext);
  // From here the links can reach the panel while both lamp vectors are still empty. Nothing may
  // report a flag until the rows are built, as MaskChanged and RequestChanged index the vectors
  // after checking only against the constants.
  links_.SetInterruptPanel(this);

  groupBox_MASK_Register_->setObjectName(QStringLiteral("GroupBox_MASK_Register"));
  const QString maskHint = tr("COMET 計算機の MASK Register です。");
  groupBox_MASK_Register_->setToolTip(maskHint);
  groupBox_MASK_Register_->setStatusTip(maskHint);
  maskLamps_ =
      AddLampRow(groupBox_MASK_Register_, QStringLiteral("MASK"), LampLabels(kMaskLines), false);
  // Lamps from kClickableMasks on are disabled one by one. Qt keeps such a child disabled when its
  // parent is enabled again, so SetLampsEnabled(true) does not wake them.
  for (int line = 0; line < kMaskLines; ++line) {
    TLamp* lamp = maskLamps_[line];
    lamp->setObjectName(MaskLampName(line));
    if (line < kClickableMasks)
      connect(lamp, &TLamp::clicked, this, [this, line] { MaskClicked(line); });
    else
      lamp->setEnabled(false);
  }

  groupBox_Interrupt_->setObjectName(QStringLiteral("GroupBox_Interrupt"));
  requestLamps_ = AddLampRow(groupBox_Interrupt_, tr("割込み"), LampLabels(kRequestLines), false);
  for (int line = 0; line < kRequestLines; ++line) {
    TLamp* lamp = requestLamps_[line];
    lamp->setObjectName(RequestLampName(line));
    connect(lamp, &TLamp::clicked, this, [this, line] { RequestClicked(line); });
  }

  auto* bitBtn_Close = new QPushButton(tr("閉じる(&C)"), this);
  bitBtn_Close->setObjectName(QStringLiteral("BitBtn_Close"));
  auto* bitBtn_Help = new QPushButton(tr("ヘルプ(&H)"), this);
  bitBtn_Help->setObjectName(QStringLiteral("BitBtn_Help"));
  connect(bitBtn_Close, &QPushButton::clicked, this, &QWidget::close);
  // The lambda holds a reference, so the context must outlive the panel.
  connect(bitBtn_Help, &QPushButton::clicked, this,
          [&context] { context.ShowHelpTopic(kHelpButtonTopic); });

  auto* buttons = new QVBoxLayout;
  buttons->addWidget(bitBtn_Close);
  buttons->addWidget(bitBtn_Help);
  buttons->addStretch();
  auto* lower = new QHBoxLayout;
  lower->addWidget(groupBox_Interrupt_);
  lower->addStretch();
  lower->addLayout(buttons);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(groupBox_MASK_Register_);
  layout->addLayout(lower);

  // SetFixedFrame measures the size hint, so the layout must be complete by now; the placement
  // then works with the final size.
  SetFixedFrame(this);
  PlaceNearScreenCorner(this, kRightSteps, kBottomSteps);
  KeepBelowMaximizedMainWindow(this, context);

  SetLampsEnabled(extendedMode);
  // Flags set before the panel existed are fetched here, through the same methods that handle
  // later changes.
  for (int line = 0; line < kMaskLines; ++line) MaskChanged(line, machine_.GetMask(line));
  for (int line = 0; line < kRequestLines; ++line) RequestChanged(line, machine_.GetRequest(line));
  show();
}

TForm_Int::~TForm_Int() {
  // If another panel has registered since, its entry must stay.
  if (links_.InterruptPanel() == this) links_.SetInterruptPanel(nullptr);
}

void TForm_Int::SetLampsEnabled(bool enabled) {
  // Disabling a group box disables the lamps inside it, with no loop over them.
  groupBox_MASK_Register_->setEnabled(enabled);
  groupBox_Interrupt_->setEnabled(enabled);
}

void TForm_Int::MaskChanged(int line, int flag) {
  if (line >= 0 && line < kMaskLines) maskLamps_[line]->SetOn(flag != 0);
}

void TForm_Int::RequestChanged(int line, int flag) {
  if (line >= 0 && line < kRequestLines) requestLamps_[line]->SetOn(flag != 0);
}

// The machine reports the new flag back (MaskChanged, RequestChanged), and so does an interrupt
// that the change starts.
void TForm_Int::MaskClicked(int line) {
  // The machine's flag decides, not the lamp: 0 becomes 1, and any other value becomes 0.
  machine_.SetMask(line, machine_.GetMask(line) == 0 ? 1 : 0);
}

void TForm_Int::RequestClicked(int line) {
  machine_.SetRequest(line, machine_.GetRequest(line) == 0 ? 1 : 0);
}
