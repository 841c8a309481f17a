/*
 * Copies the two options into a check box and a list, lets the user change them there, and writes
 * them back in Ok() alone. The list index is the top hexadecimal digit of the address, so the
 * constructor and Ok() convert with opposite shifts by 12 bits. The options are held by reference
 * and must outlive the dialog.
 */
#include "ui/form_opt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "app/options.h"
#include "ui/fixed_window.h"
#include "ui/help_viewer.h"
#include "ui/placement.h"
#include "ui/ui_context.h"

TForm_Option::TForm_Option(const TUiContext& context, TOptions& options, QWidget* parent)
    : QDialog(parent),
      options_(options),
      extendedMode_(new QCheckBox(tr("COMET 計算機拡張機能を使用する(&X)"), this)),
      startAddress_(new QComboBox(this)) {
  setObjectName(QStringLiteral("TForm_Option"));
  setWindowTitle(tr("オプション"));
  SetHelpContext(this, kHelpContext);
  extendedMode_->setObjectName(QStringLiteral("CheckBox_ExtendedMode"));
  startAddress_->setObjectName(QStringLiteral("ComboBox_StartAddress"));
  startAddress_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  // A pure choice list: the address is always one of the sixteen blocks.
  for (int k = 0; k < 16; ++k)
    startAddress_->addItem(QLatin1Char('#') + QString::number(k, 16).toUpper() + "000");

  auto* label = new QLabel(tr("プログラムの先頭アドレス(&A)"), this);
  label->setBuddy(startAddress_);
  auto* unit = new QLabel(tr("番地(16進)"), this);
  auto* buttons = new QDialogButtonBox(
      QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
  buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("BitBtn_OK"));
  buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("BitBtn_Cancel"));
  buttons->button(QDialogButtonBox::Help)->setObjectName(QStringLiteral("BitBtn_Help"));

  auto* address = new QHBoxLayout;
  address->addWidget(label);
  address->addWidget(startAddress_);
  address->addWidget(unit);
  address->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(extendedMode_);
  layout->addLayout(address);
  layout->addStretch();
  layout->addWidget(buttons);

  extendedMode_->setChecked(options_.ExtendedMode());
  // #3000 gives index 3. The lower 12 bits are dropped, so #3456 would also appear as #3000.
  startAddress_->setCurrentIndex(options_.StartAddress() >> 12);
  // The signal is clicked, not toggled, so the setChecked() above leaves the stored address alone.
  // A user's click replaces the chosen address with #1000 or #0000; another can still be picked
  // afterwards.
  connect(extendedMode_, &QCheckBox::clicked, this,
          [this](bool checked) { startAddress_->setCurrentIndex(checked ? 1 : 0); });
  connect(buttons, &QDialogButtonBox::accepted, this, &TForm_Option::Ok);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(buttons, &QDialogButtonBox::helpRequested, this,
          [&context] { context.ShowHelpTopic(kHelpContext); });

  // The designed client size, or larger where the texts need more room in this font.
  setFixedSize(sizeHint().expandedTo(QSize(320, 130)));
  // Setting the size marks the window as resized, so SetFixedFrame starts from that size and can
  // only widen it. Centring comes after, since it needs the final width.
  SetFixedFrame(this);
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect area = rect();
    area.moveCenter(screen->availableGeometry().center());
    move(area.topLeft());
  }
  KeepBelowMaximizedMainWindow(this, context);
}

void TForm_Option::Ok() {
  options_.SetExtendedMode(extendedMode_->isChecked());
  // Index 15 gives #F000, which still fits in 16 bits. accept() comes last, so both options are
  // set when exec() returns.
  options_.SetStartAddress(static_cast<TWord>(startAddress_->currentIndex() << 12));
  accept();
}
