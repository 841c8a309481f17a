#include "ui/qt_prompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "ui/app_title.h"
#include "ui/color_value.h"
#include "ui/cometin.h"
#include "ui/cometout.h"
#include "ui/fixed_window.h"
#include "ui/formmain.h"
#include "ui/formport.h"
#include "ui/help_viewer.h"
#include "ui/qt_window_factory.h"
#include "ui/ui_context.h"

QString MessageText(const std::string& text) {
  QString s = QString::fromStdString(text);
  // The pairs go first: replacing single carriage returns before them would turn one "\r\n" into
  // two line breaks.
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QChar('\r'), QChar('\n'));
  return s;
}

// The window the user works in, so that the window manager centres the dialog on it: the open
// modal dialog, else the program's active window, else the main window. The output window that
// a run brought in front of the active window takes its place: the window manager brings a
// dialog's window to the front with it, which would hide the run's output behind it again.
QWidget* TQtPrompts::Parent() const {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  TForm_VMOut* output = context_.Windows().OutputWindow();
  if (output && output->InFrontOfActiveWindow()) return output;
  if (QWidget* active = QApplication::activeWindow()) return active;
  return context_.MainWindow();
}

namespace {

// Shows a message box of fixed size, wide enough for its title, and returns the button pressed.
QMessageBox::StandardButton Ask(QMessageBox::Icon icon, const QString& title, const QString& text,
                                QMessageBox::StandardButtons buttons, QWidget* parent,
                                QMessageBox::StandardButton defaultButton) {
  QMessageBox box(icon, title, text, buttons, parent);
  box.setDefaultButton(defaultButton);
  SetFixedFrame(&box);
  box.exec();
  return box.standardButton(box.clickedButton());
}

}  // namespace

void TQtPrompts::Information(const std::string& text) {
  Ask(QMessageBox::Information, ApplicationTitle(), MessageText(text), QMessageBox::Ok, Parent(),
      QMessageBox::Ok);
}

bool TQtPrompts::WarningYesNo(const std::string& text) {
  // Only Yes gives true. Escape and the close button answer No here, although Yes is the default
  // for Enter.
  return Ask(QMessageBox::Warning, ApplicationTitle(), MessageText(text),
             QMessageBox::Yes | QMessageBox::No, Parent(), QMessageBox::Yes) == QMessageBox::Yes;
}

void TQtPrompts::Error(const std::string& text, int helpContext) {
  QMessageBox box(QMessageBox::Critical, ApplicationTitle(), MessageText(text), QMessageBox::Ok,
                  Parent());
  // Help (the button or F1) opens the topic and leaves the message open, as a help button does.
  QPushButton* help = box.addButton(QMessageBox::Help);
  // Removes the connections through which a click would close the box. This must come before the
  // connect below, which it would otherwise undo as well.
  help->disconnect();
  QObject::connect(help, &QPushButton::clicked,
                   [this, helpContext] { context_.ShowHelpTopic(helpContext); });
  SetHelpContext(&box, helpContext);
  box.setDefaultButton(QMessageBox::Ok);
  // With the Help button beside it, OK is no longer the only button that Qt would let Escape
  // and the close button answer.
  box.setEscapeButton(QMessageBox::Ok);
  SetFixedFrame(&box);
  box.exec();
}

TConfirmAnswer TQtPrompts::Confirm(const std::string& text) {
  const auto answer =
      Ask(QMessageBox::Question, ApplicationTitle(), MessageText(text),
          QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, Parent(), QMessageBox::Yes);
  if (answer == QMessageBox::Yes) return TConfirmAnswer::Yes;
  if (answer == QMessageBox::No) return TConfirmAnswer::No;
  // Escape and closing the box end here too, since the box has a Cancel button.
  return TConfirmAnswer::Cancel;
}

namespace {

QMessageBox::Icon BoxIcon(TMessageIcon icon) {
  switch (icon) {
    case TMessageIcon::None: return QMessageBox::NoIcon;
    case TMessageIcon::Warning: return QMessageBox::Warning;
    case TMessageIcon::Error: return QMessageBox::Critical;
  }
  // Reached only by a value outside the enumerators.
  return QMessageBox::NoIcon;
}

}  // namespace

void TQtPrompts::MessageBox(const std::string& title, const std::string& text, TMessageIcon icon) {
  Ask(BoxIcon(icon), QString::fromStdString(title), MessageText(text), QMessageBox::Ok, Parent(),
      QMessageBox::Ok);
}

void TQtPrompts::Beep() {
  QApplication::beep();
}

std::string TQtPrompts::ReadInputLine() {
  return TForm_VMIn::ReadLine(context_, *this, Parent(), links_);
}

std::optional<std::string> TQtPrompts::AskText(const std::string& title, const std::string& label,
                                               const std::string& text, int helpContext) {
  QInputDialog dialog(Parent());
  dialog.setWindowTitle(QString::fromStdString(title));
  // The label is plain text: the dialog's label, the text box's buddy, would take a single "&"
  // as the mark of an access key.
  QString shown = QString::fromStdString(label);
  shown.replace(u'&', QStringLiteral("&&"));
  dialog.setLabelText(shown);
  dialog.setTextValue(QString::fromStdString(text));
  // The dialog makes its widgets when they are first needed; asking for the OK button's text
  // makes them now, so that Help can join its buttons.
  dialog.okButtonText();
  // Help (the button or F1) opens the topic and leaves the dialog open.
  SetHelpContext(&dialog, helpContext);
  auto* buttons = helpContext > 0 ? dialog.findChild<QDialogButtonBox*>() : nullptr;
  if (buttons) {
    QPushButton* help = buttons->addButton(QDialogButtonBox::Help);
    help->setObjectName(QStringLiteral("BitBtn_Help"));
    QObject::connect(buttons, &QDialogButtonBox::helpRequested,
                     [this, helpContext] { context_.ShowHelpTopic(helpContext); });
  }
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.textValue().toStdString();
}

TPortBits TQtPrompts::PortInput(int portNumber, const TPortBits& bits) {
  return TForm_IOPort::Input(context_, Parent(), links_, portNumber, bits);
}

void TQtPrompts::PortOutput(int portNumber, const TPortBits& bits) {
  TForm_IOPort::Output(context_, Parent(), links_, portNumber, bits);
}

// Turns "description|pattern" pairs into Qt's filter strings: "Text|*.TXT;*.DOC|All|*.*" becomes
// "Text (*.TXT *.DOC)" and "All (*)". A last part without a partner is dropped.
QStringList FileDialogNameFilters(const std::string& filter) {
  const QStringList parts = QString::fromStdString(filter).split(u'|');
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    // The callers mark their descriptions for translation in the context "FileDialog".
    QString description = QCoreApplication::translate("FileDialog", parts[i].toUtf8().constData());
    QString pattern = parts[i + 1];
    pattern.replace(u';', u' ');
    // In Qt "*.*" matches only names with a dot, so files without an extension would be hidden.
    if (pattern == QStringLiteral("*.*")) pattern = QStringLiteral("*");
    // A description that already ends in its pattern, "出力ﾃｷｽﾄ(*.OUT)", shows it once: the
    // dialog reads the patterns from the last parentheses.
    const QString own = u'(' + parts[i + 1] + u')';
    if (description.endsWith(own)) {
      description.chop(own.size());
      // Both arguments go into one arg call, so a "%1" or "%2" inside the description is not taken
      // for a placeholder.
      filters << QStringLiteral("%1(%2)").arg(description, pattern);
    } else {
      filters << QStringLiteral("%1 (%2)").arg(description, pattern);
    }
  }
  return filters;
}

std::optional<TFileChoice> TQtPrompts::OpenFileDialog(const TFileDialogRequest& request) {
  return RunFileDialog(request, false);
}

std::optional<TFileChoice> TQtPrompts::SaveFileDialog(const TFileDialogRequest& request) {
  return RunFileDialog(request, true);
}

std::optional<TColor> TQtPrompts::ChooseColor(TColor initial) {
  QWidget* parent = Parent();
  const QColor chosen =
      QColorDialog::getColor(ToQColor(initial, parent ? parent->palette() : QPalette()), parent);
  if (!chosen.isValid()) return std::nullopt;
  return FromQColor(chosen);
}

std::optional<TFileChoice> TQtPrompts::RunFileDialog(const TFileDialogRequest& request, bool save) {
  // Qt's own dialog, so that the read-only box can join it and the help key finds its topic.
  QFileDialog dialog(Parent());
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // The dialog accepts an existing file's name without asking, so a caller that wants a
  // confirmation has to ask for it.
  if (save) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setNameFilters(FileDialogNameFilters(request.Filter));
  dialog.setDefaultSuffix(QString::fromStdString(request.DefaultExtension));
  if (!request.Folder.empty()) dialog.setDirectory(QString::fromStdString(request.Folder));
  const QString name = QString::fromStdString(request.FileName);
  // A name with wildcards is a pattern and not a file, so it is not preselected.
  if (!name.isEmpty() && !name.contains(u'*') && !name.contains(u'?')) {
    const QFileInfo file(name);
    // Comes after the request's folder and overrides it: "/a/b.txt" opens "/a" with "b.txt"
    // selected.
    if (name.contains(u'/')) dialog.setDirectory(file.absolutePath());
    dialog.selectFile(file.fileName());
  }
  SetHelpContext(&dialog, request.HelpContext);
  QCheckBox* readOnly = nullptr;
  if (request.ShowReadOnly) {
    readOnly =
        new QCheckBox(QCoreApplication::translate("FileDialog", "読み取り専用(&R)"), &dialog);
    readOnly->setObjectName(QStringLiteral("ReadOnly"));
    // Qt's own dialog lays itself out in a grid; the box goes into a new last row across all
    // columns. The cast guards against a different layout.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
      grid->addWidget(readOnly, grid->rowCount(), 0, 1, grid->columnCount());
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  // Without the box the pointer is null and the choice counts as not read-only.
  return TFileChoice{dialog.selectedFiles().constFirst().toStdString(),
                     readOnly && readOnly->isChecked()};
}
