#include "ui/qt_prompts.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

#include "app/cp932_codec.h"
#include "ui/app_title.h"
#include "ui/help_viewer.h"

namespace {

constexpr int kInputHelpContext = 23040;
constexpr std::size_t kMaxInputBytes = 255;

}  // namespace

QString MessageText(const std::string& text) {
  QString s = QString::fromStdString(text);
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QChar('\r'), QChar('\n'));
  return s;
}

QWidget* TQtPrompts::Parent() const {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return parent_;
}

void TQtPrompts::Information(const std::string& text) {
  QMessageBox::information(Parent(), ApplicationTitle(), MessageText(text));
}

bool TQtPrompts::WarningYesNo(const std::string& text) {
  return QMessageBox::warning(Parent(), ApplicationTitle(), MessageText(text),
                              QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::Yes) == QMessageBox::Yes;
}

void TQtPrompts::Error(const std::string& text, int helpContext) {
  QMessageBox box(QMessageBox::Critical, ApplicationTitle(), MessageText(text), QMessageBox::Ok,
                  Parent());
  // Help opens the topic and leaves the message open, as a help button does.
  QPushButton* help = box.addButton(QMessageBox::Help);
  help->disconnect();
  QObject::connect(help, &QPushButton::clicked, [helpContext] { ShowHelpTopic(helpContext); });
  box.setDefaultButton(QMessageBox::Ok);
  box.exec();
}

TConfirmAnswer TQtPrompts::Confirm(const std::string& text) {
  const auto answer = QMessageBox::question(
      Parent(), ApplicationTitle(), MessageText(text),
      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
  if (answer == QMessageBox::Yes) return TConfirmAnswer::Yes;
  if (answer == QMessageBox::No) return TConfirmAnswer::No;
  return TConfirmAnswer::Cancel;
}

void TQtPrompts::MessageBox(const std::string& title, const std::string& text, TMessageIcon icon) {
  QMessageBox box(icon == TMessageIcon::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                  QString::fromStdString(title), MessageText(text), QMessageBox::Ok, Parent());
  box.exec();
}

void TQtPrompts::Beep() {
  QApplication::beep();
}

std::string TQtPrompts::ReadInputLine() {
  QInputDialog dialog(Parent());
  dialog.setWindowTitle(QStringLiteral("Comet計算機の入力"));
  dialog.setLabelText(QStringLiteral("文字列を入力して下さい"));
  dialog.setInputMode(QInputDialog::TextInput);
  SetHelpContext(&dialog, kInputHelpContext);
  dialog.exec();
  // There is no cancelling an IN: however the dialog ends, what was typed is the line.
  return Utf8ToCp932(dialog.textValue().toStdString()).substr(0, kMaxInputBytes);
}

TPortBits TQtPrompts::PortInput(int portNumber, const TPortBits& bits) {
  return portPanel_ ? portPanel_(portNumber, bits, true) : bits;
}

void TQtPrompts::PortOutput(int portNumber, const TPortBits& bits) {
  if (portPanel_) portPanel_(portNumber, bits, false);
}
