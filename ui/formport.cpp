/*
 * Shows a dialog of lamps for one port transfer and hands its bits back. Input and Output each put
 * a panel on the stack, fill it through ShowPort and block in exec(); Input then reads the lamps
 * through Bits, while Output disables them before the dialog opens. The constructor enters the
 * panel in the window links and the destructor takes it out, so the link does not outlive the
 * panel.
 */
#include "ui/formport.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/window_links.h"
#include "ui/fixed_window.h"
#include "ui/help_viewer.h"
#include "ui/lamp.h"
#include "ui/placement.h"
#include "ui/run_window_placement.h"
#include "ui/ui_context.h"

TForm_IOPort::TForm_IOPort(const TUiContext& context, QWidget* parent, TWindowLinks* links)
    : QDialog(parent, Qt::Dialog),
      links_(links),
      groupBox_IOPort_(new QGroupBox(QStringLiteral("I/O Port"), this)),
      label_Address_(new QLabel(this)) {
  setObjectName(QStringLiteral("TForm_IOPort"));
  setWindowTitle(QStringLiteral("I/O Port"));
  SetHelpContext(this, kHelpContext);

  groupBox_IOPort_->setObjectName(QStringLiteral("GroupBox_IOPort"));
  const QString hint = tr("COMET 計算機の I/O Port です。");
  groupBox_IOPort_->setToolTip(hint);
  groupBox_IOPort_->setStatusTip(hint);
  QStringList labels = LampLabels(kParityBit);
  // The parity label goes last so that its lamp sits at index kParityBit; ShowPort and Bits index
  // the lamps unchecked and need one for each of the kPortBitCount bits.
  labels << QStringLiteral("P.B.");
  lamps_ = AddLampRow(groupBox_IOPort_, QStringLiteral("I/O Port"), labels, true);
  for (int bit = 0; bit < kParityBit; ++bit)
    lamps_[bit]->setObjectName(QStringLiteral("Shape_Port") + QString::number(bit));
  lamps_[kParityBit]->setObjectName(QStringLiteral("Shape_PortPB"));

  label_Address_->setObjectName(QStringLiteral("Label_Address"));
  auto* bitBtn_OK = new QPushButton(QStringLiteral("OK"), this);
  bitBtn_OK->setObjectName(QStringLiteral("BitBtn_OK"));
  bitBtn_OK->setDefault(true);
  auto* bitBtn_Help = new QPushButton(tr("ヘルプ(&H)"), this);
  bitBtn_Help->setObjectName(QStringLiteral("BitBtn_Help"));
  // Otherwise Help would become the default button while it has the focus, and Enter would open
  // the help instead of pressing OK.
  bitBtn_Help->setAutoDefault(false);
  connect(bitBtn_OK, &QPushButton::clicked, this, &QDialog::accept);
  // The lambda keeps a reference, so the context must outlive the panel.
  connect(bitBtn_Help, &QPushButton::clicked, this,
          [&context] { context.ShowHelpTopic(kHelpButtonTopic); });

  auto* lower = new QHBoxLayout;
  lower->addWidget(new QLabel(tr("I/O アドレス："), this));
  lower->addWidget(label_Address_);
  lower->addWidget(new QLabel(tr("番地"), this));
  lower->addStretch();
  lower->addWidget(bitBtn_OK);
  lower->addWidget(bitBtn_Help);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(groupBox_IOPort_);
  layout->addLayout(lower);

  // The address is at most three digits; its room does not change with the number shown.
  label_Address_->setMinimumWidth(label_Address_->fontMetrics().horizontalAdvance("000"));
  SetFixedFrame(this);
  PlaceNearScreenCorner(this, kRightSteps, kBottomSteps);
  KeepBelowMaximizedMainWindow(this, context);
  if (links_) links_->SetPortPanel(this);
}

TForm_IOPort::~TForm_IOPort() {
  // The link is cleared only if it still names this panel; another panel registered since then
  // keeps its entry.
  if (links_ && links_->PortPanel() == this) links_->SetPortPanel(nullptr);
}

void TForm_IOPort::ShowPort(int portNumber, const TPortBits& bits) {
  label_Address_->setText(QString::number(portNumber));
  for (int bit = 0; bit < kPortBitCount; ++bit) lamps_[bit]->SetOn(bits[bit] != 0);
}

void TForm_IOPort::SetLampsEnabled(bool enabled) {
  // Disabling the group box reaches the lamps inside it, while OK and Help, children of the dialog
  // itself, stay usable.
  groupBox_IOPort_->setEnabled(enabled);
}

TPortBits TForm_IOPort::Bits() const {
  TPortBits bits{};
  // Gives only 0 or 1, so a nonzero element passed to ShowPort comes back as 1 unless its lamp was
  // toggled.
  for (int bit = 0; bit < kPortBitCount; ++bit) bits[bit] = lamps_[bit]->IsOn() ? 1 : 0;
  return bits;
}

TPortBits TForm_IOPort::Input(const TUiContext& context, QWidget* parent, TWindowLinks* links,
                              int portNumber, const TPortBits& bits) {
  TForm_IOPort panel(context, parent, links);
  panel.ShowPort(portNumber, bits);
  // The panel is still on the stack when exec() returns, so its lamps can be read after the dialog
  // has closed.
  panel.exec();
  return panel.Bits();
}

void TForm_IOPort::Output(const TUiContext& context, QWidget* parent, TWindowLinks* links,
                          int portNumber, const TPortBits& bits) {
  TForm_IOPort panel(context, parent, links);
  panel.ShowPort(portNumber, bits);
  panel.SetLampsEnabled(false);
  panel.exec();
}
