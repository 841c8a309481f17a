#include "ui/memwrite.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/app_texts.h"
#include "app/prompts.h"
#include "app/settings.h"
#include "machine/comet_machine.h"
#include "ui/fixed_window.h"
#include "ui/help_viewer.h"
#include "ui/memwrite_notation.h"
#include "ui/placement.h"
#include "ui/status_panel.h"
#include "ui/ui_context.h"

namespace {

// The register names as the drop-down list shows them; the item index is the register number.
const char* const kRegisterItems[] = {QT_TRANSLATE_NOOP("TForm_MemReWrite", "ＧＲ０"),
                                      QT_TRANSLATE_NOOP("TForm_MemReWrite", "ＧＲ１"),
                                      QT_TRANSLATE_NOOP("TForm_MemReWrite", "ＧＲ２"),
                                      QT_TRANSLATE_NOOP("TForm_MemReWrite", "ＧＲ３"),
                                      QT_TRANSLATE_NOOP("TForm_MemReWrite", "ＧＲ４"),
                                      QT_TRANSLATE_NOOP("TForm_MemReWrite", " ＰＣ"),
                                      QT_TRANSLATE_NOOP("TForm_MemReWrite", " ＦＲ")};

QLineEdit* DigitEdit(QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  // Digits only: an input method would only get in the way.
  edit->setAttribute(Qt::WA_InputMethodEnabled, false);
  return edit;
}

}  // namespace

TForm_MemReWrite::TForm_MemReWrite(const TUiContext& context, const TSettings* settings,
                                   TCometMachine& machine, TPrompts& prompts, QWidget* parent)
    : QDialog(parent), machine_(machine), prompts_(prompts) {
  setObjectName(QStringLiteral("TForm_MemReWrite"));
  setWindowTitle(tr("レジスタ・メモリの書き換え"));
  setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFont(FixedSystemFont());
  SetHelpContext(this, kHelpContext);

  label_Register_ = new QLabel(tr("書き換えるレジスタ(&R)"), this);
  comboBox_Register_ = new QComboBox(this);
  comboBox_Register_->setObjectName(QStringLiteral("ComboBox_Register"));
  for (const char* item : kRegisterItems) comboBox_Register_->addItem(tr(item));
  comboBox_Register_->setCurrentIndex(-1);
  label_Register_->setBuddy(comboBox_Register_);
  label_Address_ = new QLabel(tr("書き換えるアドレス(&A)"), this);
  edit_Address_ = DigitEdit(this);
  edit_Address_->setObjectName(QStringLiteral("Edit_Address"));
  label_Address_->setBuddy(edit_Address_);
  auto* label_OldValue = new QLabel(tr("現在の値"), this);
  edit_OldValue_ = new QLineEdit(this);
  edit_OldValue_->setObjectName(QStringLiteral("Edit_OldValue"));
  edit_OldValue_->setReadOnly(true);
  edit_OldValue_->setEnabled(false);
  auto* label_NewValue = new QLabel(tr("新しい値(&N)"), this);
  edit_NewValue_ = DigitEdit(this);
  edit_NewValue_->setObjectName(QStringLiteral("Edit_NewValue"));
  label_NewValue->setBuddy(edit_NewValue_);

  bitBtn_Write_ = new QPushButton(tr("書き換え"), this);
  bitBtn_Write_->setDefault(true);
  bitBtn_Close_ = new QPushButton(tr("閉じる(&C)"), this);
  // No access key of its own: Alt+H belongs to "16進表記(&H)", and F1 opens the help anyway.
  auto* bitBtn_Help = new QPushButton(tr("ヘルプ"), this);
  bitBtn_Help->setObjectName(QStringLiteral("BitBtn_Help"));
  bitBtn_Help->setAutoDefault(false);
  bitBtn_Close_->setAutoDefault(false);

  auto* panel1 = new QWidget(this);
  auto* notationLayout = new QHBoxLayout(panel1);
  notationLayout->setContentsMargins(0, 0, 0, 0);
  radioButton_16_ = new QRadioButton(tr("16進表記(&H)"), panel1);
  radioButton_10_ = new QRadioButton(tr("10進表記(&D)"), panel1);
  radioButton__2_ = new QRadioButton(tr(" 2進表記(&B)"), panel1);
  for (auto [button, tag] : {std::pair{radioButton_16_, 16}, std::pair{radioButton_10_, 10},
                             std::pair{radioButton__2_, 2}}) {
    notationLayout->addWidget(button);
    connect(button, &QRadioButton::clicked, this, [this, tag] { SetNotation(tag); });
  }
  notationLayout->addStretch();
  auto* panel2 = new QWidget(this);
  auto* modeLayout = new QHBoxLayout(panel2);
  modeLayout->setContentsMargins(0, 0, 0, 0);
  radioButton_RegisterMode_ = new QRadioButton(tr("レジスタ(&R)"), panel2);
  radioButton_AddressMode_ = new QRadioButton(tr("メモリ(&M)"), panel2);
  modeLayout->addWidget(radioButton_RegisterMode_);
  modeLayout->addWidget(radioButton_AddressMode_);
  modeLayout->addStretch();
  connect(radioButton_RegisterMode_, &QRadioButton::clicked, this, [this] { SetMode(false); });
  connect(radioButton_AddressMode_, &QRadioButton::clicked, this, [this] { SetMode(true); });

  // The register pair and the address pair share one place; one of them is visible.
  auto* grid = new QGridLayout(this);
  grid->addWidget(label_Register_, 0, 0);
  grid->addWidget(comboBox_Register_, 0, 1);
  grid->addWidget(label_Address_, 0, 0);
  grid->addWidget(edit_Address_, 0, 1);
  grid->addWidget(label_OldValue, 1, 0);
  grid->addWidget(edit_OldValue_, 1, 1);
  grid->addWidget(label_NewValue, 2, 0);
  grid->addWidget(edit_NewValue_, 2, 1);
  grid->addWidget(panel1, 3, 0, 1, 2);
  grid->addWidget(panel2, 4, 0, 1, 2);
  grid->addWidget(bitBtn_Write_, 0, 2);
  grid->addWidget(bitBtn_Close_, 1, 2);
  grid->addWidget(bitBtn_Help, 2, 2);
  // Tab goes down the left-hand part, the two radio groups included, then through the buttons.
  setTabOrder(radioButton_AddressMode_, bitBtn_Write_);
  setTabOrder(bitBtn_Write_, bitBtn_Close_);
  setTabOrder(bitBtn_Close_, bitBtn_Help);

  connect(bitBtn_Write_, &QPushButton::clicked, this, &TForm_MemReWrite::Write);
  connect(bitBtn_Close_, &QPushButton::clicked, this, &QDialog::reject);
  connect(bitBtn_Help, &QPushButton::clicked, this,
          [&context] { context.ShowHelpTopic(kHelpContext); });
  connect(comboBox_Register_, &QComboBox::activated, this, &TForm_MemReWrite::ShowRegister);
  connect(edit_Address_, &QLineEdit::textChanged, this, &TForm_MemReWrite::AddressChanged);
  connect(edit_Address_, &QLineEdit::textEdited, this, [this] {
    KeepWithinLimit(edit_Address_, addressLengthBefore_, AddressLengthLimit(notation_));
  });
  connect(edit_NewValue_, &QLineEdit::textEdited, this,
          [this] { KeepWithinLimit(edit_NewValue_, newValueLengthBefore_, newValueLimit_); });
  edit_Address_->installEventFilter(this);
  edit_NewValue_->installEventFilter(this);

  // A fixed-size dialog near the bottom-right corner of the screen.
  setFixedSize(sizeHint());
  SetFixedFrame(this);
  PlaceClientNearScreenCorner(this, 3, 4);
  KeepBelowMaximizedMainWindow(this, context);

  // No register or address is chosen yet: the opener's ShowRegister or ShowAddress fills the
  // boxes, so only the notation itself is applied here.
  ApplyNotation(
      NotationOf(settings ? settings->ReadInteger(kSettingsSection, kNotationKey, 16) : 16));
  SetMode(false);
}

QRadioButton* TForm_MemReWrite::NotationButton(int notation) const {
  return notation == 2 ? radioButton__2_ : notation == 10 ? radioButton_10_ : radioButton_16_;
}

QRadioButton* TForm_MemReWrite::ModeButton(bool memory) const {
  return memory ? radioButton_AddressMode_ : radioButton_RegisterMode_;
}

void TForm_MemReWrite::SetMode(bool memory) {
  memoryMode_ = memory;
  ModeButton(memory)->setChecked(true);
  label_Register_->setVisible(!memory);
  comboBox_Register_->setVisible(!memory);
  comboBox_Register_->setEnabled(!memory);
  label_Address_->setVisible(memory);
  edit_Address_->setVisible(memory);
  edit_Address_->setEnabled(memory);
  UpdateNewValueLimit();
}

int TForm_MemReWrite::SelectedRegister() {
  if (comboBox_Register_->currentIndex() < 0) comboBox_Register_->setCurrentIndex(0);
  return comboBox_Register_->currentIndex();
}

bool TForm_MemReWrite::FlagRegisterSelected() const {
  return !memoryMode_ && comboBox_Register_->currentIndex() == kRegFR;
}

void TForm_MemReWrite::UpdateNewValueLimit() {
  newValueLimit_ = NewValueLengthLimit(notation_, FlagRegisterSelected());
}

void TForm_MemReWrite::ShowValue(TWord value) {
  edit_OldValue_->setText(NotationText(value, notation_));
  edit_NewValue_->setText(NotationText(value, notation_));
}

void TForm_MemReWrite::ShowRegister(int index) {
  comboBox_Register_->setCurrentIndex(index);
  const TWord value = index == kRegFR ? machine_.GetFR() : machine_.GetRegister(index);
  UpdateNewValueLimit();
  ShowValue(value);
}

void TForm_MemReWrite::ShowAddress(TWord address) {
  {
    const QSignalBlocker block(edit_Address_);
    edit_Address_->setText(NotationText(address, notation_));
  }
  ShowValue(machine_.ReadWord(address));
}

std::optional<TWord> TForm_MemReWrite::Parse(const QLineEdit* edit) {
  std::optional<TWord> value = ParseNotation(edit->text(), notation_);
  if (!value) {
    prompts_.MessageBox(std::string(kAppTitle), NotAnIntegerMessage(edit->text()).toStdString(),
                        TMessageIcon::Error);
  }
  return value;
}

void TForm_MemReWrite::AddressChanged() {
  if (const std::optional<TWord> address = Parse(edit_Address_))
    ShowValue(machine_.ReadWord(*address));
}

void TForm_MemReWrite::ApplyNotation(int notation) {
  notation_ = NotationOf(notation);
  NotationButton(notation_)->setChecked(true);
  UpdateNewValueLimit();
}

void TForm_MemReWrite::SetNotation(int notation) {
  // The target and the typed value are read in the notation still in force.
  std::optional<TWord> address;
  int registerIndex = 0;
  if (memoryMode_) {
    address = Parse(edit_Address_);
  } else {
    registerIndex = SelectedRegister();
  }
  const std::optional<TWord> value =
      (!memoryMode_ || address) ? Parse(edit_NewValue_) : std::nullopt;
  if ((memoryMode_ && !address) || !value) {
    NotationButton(notation_)->setChecked(true);
    return;
  }
  ApplyNotation(notation);
  if (memoryMode_) {
    ShowAddress(*address);
  } else {
    ShowRegister(registerIndex);
  }
  edit_NewValue_->setText(NotationText(*value, notation_));
}

void TForm_MemReWrite::Write() {
  if (memoryMode_) {
    const std::optional<TWord> address = Parse(edit_Address_);
    if (!address) return;
    const std::optional<TWord> value = Parse(edit_NewValue_);
    if (!value) return;
    machine_.WriteWord(*address, *value);
  } else {
    const int index = SelectedRegister();
    const std::optional<TWord> value = Parse(edit_NewValue_);
    if (!value) return;
    if (index == kRegFR) {
      machine_.SetFR(*value);
    } else {
      machine_.SetRegister(index, *value);
    }
  }
  // The current value now shows what was written, in its canonical form.
  if (const std::optional<TWord> value = Parse(edit_NewValue_))
    edit_OldValue_->setText(NotationText(*value, notation_));
}

void TForm_MemReWrite::KeepWithinLimit(QLineEdit* edit, qsizetype lengthBefore, int limit) {
  // Text that an edit adds beyond the box's length (a paste, a drop) is left out, as typing
  // stops at the length: the end of what came in goes, the caret stays after what is kept. An
  // edit that shortens a longer text (Backspace on the sixteen digits of FR) stays as it is.
  QString text = edit->text();
  const qsizetype excess = text.size() - std::max<qsizetype>(limit, lengthBefore);
  if (excess <= 0) return;
  const qsizetype end = std::max<qsizetype>(edit->cursorPosition(), excess);
  text.remove(end - excess, excess);
  edit->setText(text);
  edit->setCursorPosition(end - excess);
}

void TForm_MemReWrite::RejectKey(const QString& message) {
  prompts_.Beep();
  prompts_.MessageBox(std::string(kAppTitle), message.toStdString(), TMessageIcon::Warning);
}

bool TForm_MemReWrite::eventFilter(QObject* watched, QEvent* event) {
  if (watched != edit_Address_ && watched != edit_NewValue_)
    return QDialog::eventFilter(watched, event);
  auto* edit = static_cast<QLineEdit*>(watched);
  // Every edit by the user happens while the box handles one of its events (a key, a drop, the
  // context menu): the length from just before tells an edit that adds text from one that
  // takes text away.
  (edit == edit_Address_ ? addressLengthBefore_ : newValueLengthBefore_) = edit->text().size();
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  const QString text = key->text();
  // Keys without a character (arrows, Home) edit as usual, and so does Delete, whose X11 key
  // event carries the character 0x7F; Tab and Escape belong to the dialog. The clipboard
  // shortcuts carry control characters and are refused like every other one.
  if (text.isEmpty() || key->key() == Qt::Key_Delete || key->key() == Qt::Key_Tab ||
      key->key() == Qt::Key_Backtab || key->key() == Qt::Key_Escape)
    return QDialog::eventFilter(watched, event);
  const QChar c = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ? QChar('\r')
                  : key->key() == Qt::Key_Backspace                           ? QChar('\b')
                                                                              : text.front();
  if (const std::optional<QString> message =
          RejectedKeyMessage(c, notation_, FlagRegisterSelected())) {
    RejectKey(*message);
    return true;
  }
  const int limit = edit == edit_Address_ ? AddressLengthLimit(notation_) : newValueLimit_;
  if (c != QChar('\r') && c != QChar('\b') &&
      edit->text().size() - edit->selectedText().size() >= limit)
    return true;
  return QDialog::eventFilter(watched, event);
}
