/*
 * Builds the input box, holds it open until its text converts to cp932, and hands that text back
 * as bytes. ReadLine keeps the dialog on the stack and blocks in its event loop. The constructor
 * enters the dialog in the links and the destructor takes it out, so the link lasts as long as the
 * call. Each attempt to end the loop passes through done, which checks the text that Line converts
 * afterwards.
 */
#include "ui/cometin.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "app/app_texts.h"
#include "app/cp932_codec.h"
#include "app/prompts.h"
#include "app/window_links.h"
#include "ui/editor_text.h"
#include "ui/fixed_window.h"
#include "ui/help_viewer.h"
#include "ui/placement.h"
#include "ui/ui_context.h"

TForm_VMIn::TForm_VMIn(const TUiContext& context, TPrompts& prompts, QWidget* parent,
                       TWindowLinks* links)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      prompts_(prompts),
      links_(links),
      edit_Input_(new QLineEdit(this)) {
  setObjectName(QStringLiteral("TForm_VMIn"));
  setWindowTitle(tr("Comet計算機の入力"));
  SetHelpContext(this, kHelpContext);
  auto* label = new QLabel(tr("文字列を入力して下さい"), this);
  edit_Input_->setObjectName(QStringLiteral("Edit_Input"));
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setDefault(true);
  // Enter in the box reaches the default button (the box passes the key on after its
  // returnPressed); the key itself is not typed.
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(edit_Input_);
  layout->addWidget(ok, 0, Qt::AlignHCenter);
  resize(qMax(sizeHint().width(), 320), sizeHint().height());
  SetFixedFrame(this);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // The rectangle has the dialog's size without its frame: 320 by 100 on a 1920 by 1080 screen
    // at the origin goes to (800, 490).
    QRect r = rect();
    r.moveCenter(screen->geometry().center());
    move(r.topLeft());
  }
  KeepBelowMaximizedMainWindow(this, context);
  edit_Input_->setFocus();
  if (links_) links_->SetInputDialog(this);
}

TForm_VMIn::~TForm_VMIn() {
  // Clears the link only while it still names this dialog, so that another one entered since then
  // stays.
  if (links_ && links_->InputDialog() == this) links_->SetInputDialog(nullptr);
}

std::string TForm_VMIn::Line() const {
  return Utf8ToCp932(edit_Input_->text().toStdString()).substr(0, kMaxLineBytes);
}

void TForm_VMIn::done(int result) {
  const QString text = edit_Input_->text();
  if (const std::optional<TUnconvertibleCharacter> found = FirstUnconvertibleCharacter({text})) {
    prompts_.MessageBox(std::string(kAppTitle), UnconvertibleCharacterText(*found),
                        TMessageIcon::Error);
    const qsizetype at = text.indexOf(QString::fromStdString(found->Character));
    // Positions and lengths count UTF-16 units, so a character beyond U+FFFF selects two.
    edit_Input_->setSelection(static_cast<int>(at),
                              static_cast<int>(QString::fromStdString(found->Character).size()));
    edit_Input_->setFocus();
    // Returning without QDialog::done leaves the dialog visible and exec running.
    return;
  }
  QDialog::done(result);
}

std::string TForm_VMIn::ReadLine(const TUiContext& context, TPrompts& prompts, QWidget* parent,
                                 TWindowLinks* links) {
  TForm_VMIn dialog(context, prompts, parent, links);
  dialog.exec();
  // The result of exec is ignored: Escape returns the text just as OK does.
  return dialog.Line();
}
