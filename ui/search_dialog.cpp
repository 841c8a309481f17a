/*
 * Builds the find dialog and, for the replace kind, extends it with a second text field and two
 * more buttons. It does no searching itself: the buttons emit signals, and Request() gives the
 * receiver a snapshot of the controls. The replace controls stay null in the find kind, so code
 * that touches them checks first. SearchTextBytes separately turns a text into CP932 bytes within
 * the length limit.
 */
#include "ui/search_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/cp932_bytes.h"
#include "ui/editor_text.h"
#include "ui/fixed_window.h"

namespace {

QPushButton* Button(const QString& name, const QString& caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  // Buttons in a dialog are auto-default unless told otherwise, and a focused one would then take
  // over the Enter key from the find button.
  button->setAutoDefault(false);
  return button;
}

QLineEdit* TextField(const QString& name, QWidget* parent) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(name);
  // This limit counts UTF-16 units, while a Japanese character can take two bytes in CP932, so a
  // text that fits the field may still be too long for SearchTextBytes.
  field->setMaxLength(TSearchDialog::kMaxTextBytes);
  field->setMinimumWidth(220);
  return field;
}

}  // namespace

// Cuts an overlong text at a character boundary, so the result never ends in half a character.
// With a limit of 5, three double-byte characters make 6 bytes; byte 5 is the second half of the
// third character, so the cut moves back to 4. One step back is enough because a CP932 character
// has at most two bytes.
std::string SearchTextBytes(const QString& text) {
  std::string bytes = ToCp932(text);
  if (bytes.size() <= TSearchDialog::kMaxTextBytes) return bytes;
  std::size_t end = TSearchDialog::kMaxTextBytes;
  if (!IsCharacterStart(bytes, end)) --end;
  bytes.resize(end);
  return bytes;
}

TSearchDialog::TSearchDialog(TKind kind, QWidget* parent)
    : QDialog(parent),
      kind_(kind),
      findText_(TextField(QStringLiteral("FindText"), this)),
      wholeWord_(new QCheckBox(tr("単語単位で探す(&W)"), this)),
      matchCase_(new QCheckBox(tr("大文字と小文字を区別する(&C)"), this)),
      up_(new QRadioButton(tr("上へ(&U)"))),
      down_(new QRadioButton(tr("下へ(&D)"))),
      findNext_(Button(QStringLiteral("FindNext"), tr("次を検索(&F)"), this)) {
  const bool replacing = kind == TKind::Replace;
  setObjectName(replacing ? QStringLiteral("ReplaceDialog1") : QStringLiteral("FindDialog1"));
  setWindowTitle(replacing ? tr("置換") : tr("検索"));
  // The user can go on working in the other windows while the dialog is open.
  setModal(false);
  wholeWord_->setObjectName(QStringLiteral("WholeWord"));
  matchCase_->setObjectName(QStringLiteral("MatchCase"));
  up_->setObjectName(QStringLiteral("Up"));
  down_->setObjectName(QStringLiteral("Down"));
  down_->setChecked(true);

  auto* fields = new QFormLayout;
  fields->addRow(tr("検索する文字列(&N):"), findText_);
  if (replacing) {
    replaceText_ = TextField(QStringLiteral("ReplaceText"), this);
    fields->addRow(tr("置換後の文字列(&P):"), replaceText_);
  }
  auto* direction = new QGroupBox(tr("方向"), this);
  // Adding the radio buttons to this layout makes the group box their parent; as siblings they
  // exclude each other, so Request() needs to read only one of them.
  auto* directionLayout = new QHBoxLayout(direction);
  directionLayout->addWidget(up_);
  directionLayout->addWidget(down_);
  auto* options = new QVBoxLayout;
  options->addWidget(wholeWord_);
  options->addWidget(matchCase_);
  auto* lower = new QHBoxLayout;
  lower->addLayout(options);
  lower->addWidget(direction);
  auto* left = new QVBoxLayout;
  left->addLayout(fields);
  left->addLayout(lower);
  left->addStretch();

  auto* buttons = new QVBoxLayout;
  buttons->addWidget(findNext_);
  findNext_->setDefault(true);
  connect(findNext_, &QPushButton::clicked, this, &TSearchDialog::FindNext);
  if (replacing) {
    replace_ = Button(QStringLiteral("Replace"), tr("置換して次に(&R)"), this);
    replaceAll_ = Button(QStringLiteral("ReplaceAll"), tr("すべて置換(&A)"), this);
    buttons->addWidget(replace_);
    buttons->addWidget(replaceAll_);
    // The flag tells the receiver whether to replace everything (true) or a single match (false).
    connect(replace_, &QPushButton::clicked, this, [this] { emit ReplaceClicked(false); });
    connect(replaceAll_, &QPushButton::clicked, this, [this] { emit ReplaceClicked(true); });
  }
  QPushButton* cancel = Button(QStringLiteral("Cancel"), tr("キャンセル"), this);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  buttons->addWidget(cancel);
  buttons->addStretch();

  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left, 1);
  layout->addLayout(buttons);

  // Tab follows the layout: the two texts, the options, the direction, then the buttons.
  QWidget* previous = nullptr;
  for (QWidget* control :
       std::initializer_list<QWidget*>{findText_, replaceText_, wholeWord_, matchCase_, up_, down_,
                                       findNext_, replace_, replaceAll_, cancel}) {
    // The replace controls are null in the find kind; skipping them links their neighbours
    // directly, here the find text to the whole-word box.
    if (!control) continue;
    if (previous) setTabOrder(previous, control);
    previous = control;
  }

  // The find field starts empty and has sent no signal yet, so the direct call after this sets the
  // buttons' first state.
  connect(findText_, &QLineEdit::textChanged, this, &TSearchDialog::EnableButtons);
  EnableButtons();
  // The platform's find and replace dialogs have a fixed size.
  SetFixedFrame(this);
}

// Only the find text counts: an empty replacement is allowed and simply removes what was found.
void TSearchDialog::EnableButtons() {
  const bool any = !findText_->text().isEmpty();
  findNext_->setEnabled(any);
  if (replace_) replace_->setEnabled(any);
  if (replaceAll_) replaceAll_->setEnabled(any);
}

TSearchRequest TSearchDialog::Request() const {
  TSearchRequest request;
  request.FindText = findText_->text();
  // In the find kind ReplaceText keeps its default value.
  if (replaceText_) request.ReplaceText = replaceText_->text();
  request.Options.Down = down_->isChecked();
  request.Options.MatchCase = matchCase_->isChecked();
  request.Options.WholeWord = wholeWord_->isChecked();
  return request;
}

// Serves the first showing as well as a dialog that is already open behind another window.
// Selecting the old text lets the user type over it at once or press Enter to search for it again.
void TSearchDialog::Present() {
  show();
  raise();
  activateWindow();
  findText_->setFocus();
  findText_->selectAll();
}
