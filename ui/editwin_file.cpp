// TForm_CodeEdit: opening, saving, printing and inserting source files.

#include <QFileInfo>
#include <QLabel>
#include <QScopedValueRollback>
#include <cerrno>
#include <cstring>

#include "app/app_texts.h"
#include "app/output_file.h"
#include "app/prompts.h"
#include "app/source_document.h"
#include "app/source_file.h"
#include "ui/editor_text.h"
#include "ui/editwin.h"
#include "ui/search_dialog.h"
#include "ui/source_print.h"
#include "ui/text_recovery.h"

namespace {

constexpr int kDialogNameCharacters = 79;
const char kCaptionPrefix[] = QT_TRANSLATE_NOOP("TForm_CodeEdit", "コードエディタ - ");
const char kWriteProtectedText[] = QT_TRANSLATE_NOOP(
    "TForm_CodeEdit", "このファイルは書込み禁止です。\r別のファイル名を指定してください。");
// The file dialog shows the descriptions in the interface language.
const char kOpenFilter[] = QT_TRANSLATE_NOOP("FileDialog", "CASL ソースコード") "|*.CAS|"
    QT_TRANSLATE_NOOP("FileDialog", "テキストファイル") "|*.TXT|"
    QT_TRANSLATE_NOOP("FileDialog", "すべてのファイル") "|*.*";
const char kSaveFilter[] = QT_TRANSLATE_NOOP("FileDialog", "CASLソースコード") "|*.CAS|"
    QT_TRANSLATE_NOOP("FileDialog", "テキストファイル") "|*.TXT|"
    QT_TRANSLATE_NOOP("FileDialog", "すべてのファイル") "|*.*";

QString FileNameText(const std::string& fileName) {
  return QString::fromStdString(fileName);
}

// A file with the read-only attribute: one that exists and that its owner may not write (or
// that this user may not write). A name that cannot be looked up is not read-only.
bool IsReadOnlyFile(const std::string& fileName) {
  if (fileName.empty()) return false;
  const QFileInfo file(FileNameText(fileName));
  if (!file.exists() || file.isDir()) return false;
  return !(file.permissions() & QFileDevice::WriteOwner) || !file.isWritable();
}

// The folder of the file and its name; the dialogs take at most 79 characters of the name.
void OfferFile(TFileDialogRequest& request, const std::string& fileName) {
  if (fileName.empty()) return;
  const QFileInfo file(FileNameText(fileName));
  request.Folder = file.absolutePath().toStdString();
  request.FileName = file.fileName().left(kDialogNameCharacters).toStdString();
}

// The bytes of a file to insert: up to the first 0, with the first end-of-file mark a blank.
QString InsertedText(std::string bytes) {
  if (const auto mark = bytes.find('\x1A'); mark != std::string::npos) bytes[mark] = ' ';
  bytes.resize(std::min(bytes.find('\0'), bytes.size()));
  QString text = FromCp932(bytes);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(u'\r', u'\n');
  return text;
}

}  // namespace

void TForm_CodeEdit::SetCaption(const std::string& fileName) {
  setWindowTitle(tr(kCaptionPrefix) + FileNameText(fileName));
}

void TForm_CodeEdit::ShowReadOnlyMark() {
  readOnlyPanel_->setText(readOnly_ ? tr(kReadOnlyText) : QString());
}

TFileDialogRequest TForm_CodeEdit::OpenDialogRequest() const {
  TFileDialogRequest request;
  OfferFile(request, source_.FileName());
  request.FileName = "*.CAS";
  request.DefaultExtension = "CAS";
  request.Filter = kOpenFilter;
  request.ShowReadOnly = true;
  request.HelpContext = kOpenDialogHelpContext;
  return request;
}

TFileDialogRequest TForm_CodeEdit::SaveDialogRequest(const std::string& fileName) const {
  TFileDialogRequest request;
  OfferFile(request, fileName);
  request.DefaultExtension = "CAS";
  request.Filter = kSaveFilter;
  request.HelpContext = kSaveDialogHelpContext;
  return request;
}

void TForm_CodeEdit::OpenFile(const std::string& fileName) {
  LoadFile(fileName);
}

// Loads the file, or starts an empty text for the empty name. A file that cannot be read is
// reported and changes nothing but the read-only mark.
bool TForm_CodeEdit::LoadFile(const std::string& fileName) {
  if (!ReadIntoText(fileName)) return false;
  source_.SourceFileOpened(fileName);
  return true;
}

void TForm_CodeEdit::ShowSourceFile(const std::string& fileName) {
  // A file that has gone meanwhile leaves an unnamed text, which Save asks a name for.
  if (ReadIntoText(fileName)) {
    source_.SetEditState(TEditState::esEditing);
  } else {
    source_.SetFileName({});
  }
}

// The text, caption and read-only mark of the file, as unmodified; the manager is not told.
bool TForm_CodeEdit::ReadIntoText(const std::string& fileName) {
  readOnly_ = IsReadOnlyFile(fileName);
  ShowReadOnlyMark();
  TSourceLines lines;
  if (!fileName.empty()) {
    TSourceFile file = ReadSourceFile(fileName);
    if (file.Status != TFileReadStatus::Ok) {
      prompts_.MessageBox(std::string(kAppTitle), CannotOpenFileText(fileName),
                          TMessageIcon::Error);
      return false;
    }
    lines = std::move(file.Lines);
  }
  {
    const QScopedValueRollback loading(notEdited_, true);
    editor_->setPlainText(DisplayText(lines));
  }
  SetCaption(fileName);
  editor_->document()->setModified(false);
  UpdateUndo();
  return true;
}

// Every line followed by CR LF. The file is replaced whole or not at all, and a file with the
// read-only attribute is not replaced; only in a folder that takes no new file is a writable
// file written in place, the one way to save it there, once the new text is sure to fit. A
// failure names its reason. A text with a character that cp932 lacks
// is not written at all: the file would hold a '?' where the user sees the character.
bool TForm_CodeEdit::WriteText(const std::string& fileName) {
  if (const std::optional<TUnconvertibleCharacter> found =
          FirstUnconvertibleCharacter(TextLines(*editor_))) {
    prompts_.MessageBox(std::string(kAppTitle), CannotSaveCharacterText(fileName, *found),
                        TMessageIcon::Error);
    return false;
  }
  std::string bytes;
  for (const std::string& line : Lines()) bytes += line + "\r\n";
  const std::string problem =
      IsReadOnlyFile(fileName)
          ? std::strerror(EACCES)
          : WriteOutputFile(fileName, bytes, TNonRegularFile::WriteInPlaceNoWait, false);
  if (!problem.empty()) {
    prompts_.MessageBox(std::string(kAppTitle), CannotCreateFileText(fileName, problem),
                        TMessageIcon::Error);
    return false;
  }
  editor_->document()->setModified(false);
  return true;
}

// Asks whether to save a modified text; false when the user (or a failed save) stops whatever
// was about to replace or close the text.
bool TForm_CodeEdit::SaveQuery() {
  if (!editor_->document()->isModified()) return true;
  const std::string name = source_.FileName();
  const std::string shown = name.empty() ? std::string(kUnnamedSourceName) : name;
  const QString question =
      tr("'%1' は変更されています。保存しますか？").arg(QString::fromStdString(shown));
  switch (prompts_.Confirm(question.toStdString())) {
    case TConfirmAnswer::Yes: {
      if (!name.empty() && !readOnly_) return WriteText(name);
      // A text opened read-only is not written over its file: as Save does, the user names
      // the file first, and a write-protected name is refused.
      const std::optional<TFileChoice> choice = prompts_.SaveFileDialog(SaveDialogRequest(name));
      if (!choice) return false;
      if ((readOnly_ && IsWriteProtected(choice->FileName)) || !WriteText(choice->FileName))
        return false;
      source_.SetFileName(choice->FileName);
      return true;
    }
    case TConfirmAnswer::No:
      if (recovery_) recovery_->Discard();
      return true;
    case TConfirmAnswer::Cancel: return false;
  }
  return false;
}

// A text whose recovery copy an end from outside has just taken goes without a question: the
// copy keeps it for the next start.
bool TForm_CodeEdit::CanClose() {
  if (recovery_ && recovery_->Kept()) return true;
  return SaveQuery();
}

void TForm_CodeEdit::KeepRecoveryCopies(const std::filesystem::path& file) {
  delete recovery_;
  recovery_ = new TTextRecovery(
      *editor_, [this] { return source_.FileName(); }, file, this);
}

// As a loaded file, but modified: the text is newer than the file, and Save writes it there.
void TForm_CodeEdit::RestoreText(const std::string& fileName, const QString& text) {
  readOnly_ = IsReadOnlyFile(fileName);
  ShowReadOnlyMark();
  {
    const QScopedValueRollback loading(notEdited_, true);
    editor_->setPlainText(text);
  }
  SetCaption(fileName);
  source_.SourceFileOpened(fileName);
  editor_->document()->setModified(true);
  source_.SetEditState(TEditState::esModified);
  UpdateUndo();
}

void TForm_CodeEdit::NewFile() {
  if (!SaveQuery()) return;
  LoadFile({});
}

// An empty, unnamed text first, then the program put in as an edit: the text counts as modified,
// so that closing asks to save it and Save asks for a name.
void TForm_CodeEdit::NewText(const QString& program) {
  if (!SaveQuery() || !LoadFile({})) return;
  editor_->setPlainText(program);  // sets the edit state; the document calls itself unmodified
  editor_->document()->setModified(true);
  UpdateUndo();
}

void TForm_CodeEdit::OpenFile() {
  if (!SaveQuery()) return;
  const std::optional<TFileChoice> choice = prompts_.OpenFileDialog(OpenDialogRequest());
  if (!choice || !LoadFile(choice->FileName)) return;
  readOnly_ = readOnly_ || choice->ReadOnly;
  ShowReadOnlyMark();
}

void TForm_CodeEdit::OpenChosenFile(const std::string& fileName) {
  if (SaveQuery()) LoadFile(fileName);
}

// The edit state goes back to initial only when the editor has gone: a closing stopped by the
// save query leaves the text, and so its state, as it was.
void TForm_CodeEdit::CloseFile() {
  if (close()) source_.SetEditState(TEditState::esInitial);
}

void TForm_CodeEdit::SaveFile() {
  const std::string name = source_.FileName();
  if (name.empty() || readOnly_) {
    SaveFileAs();
    return;
  }
  if (!WriteText(name)) return;
  source_.SourceFileOpened(name);
  UpdateUndo();
}

// The chosen name becomes the text's name once the text is written there: a text that is not
// saved keeps its name, caption and read-only mark.
void TForm_CodeEdit::SaveFileAs() {
  const std::optional<TFileChoice> choice =
      prompts_.SaveFileDialog(SaveDialogRequest(source_.FileName()));
  if (!choice) return;
  const std::string& name = choice->FileName;
  if (IsWriteProtected(name) || !WriteText(name)) return;
  SetCaption(name);
  readOnly_ = false;
  ShowReadOnlyMark();
  source_.SourceFileOpened(name);
  UpdateUndo();
}

// The name of a read-only text, or of a file with the read-only attribute, is refused with the
// write-protection message.
bool TForm_CodeEdit::IsWriteProtected(const std::string& fileName) {
  if ((fileName == source_.FileName() && readOnly_) || IsReadOnlyFile(fileName)) {
    prompts_.MessageBox(std::string(kAppTitle), tr(kWriteProtectedText).toStdString(),
                        TMessageIcon::Error);
    return true;
  }
  return false;
}

void TForm_CodeEdit::PrintFile() {
  if (printerDialogs_.Print && printerDialogs_.Print(printer_, this)) {
    // The editing area's font at the size it has on the screen.
    QFont font = editor_->font();
    font.setPointSizeF(QFontInfo(font).pixelSize() * 72.0 / logicalDpiY());
    PrintTextLines(printer_, TextLines(*editor_), font);
  }
  UpdateUndo();
}

void TForm_CodeEdit::PrinterSetup() {
  if (printerDialogs_.Setup) printerDialogs_.Setup(printer_, this);
  UpdateUndo();
}

void TForm_CodeEdit::InsertFile() {
  const std::optional<TFileChoice> choice = prompts_.OpenFileDialog(OpenDialogRequest());
  if (choice) {
    TFileBytes file = ReadFileBytes(choice->FileName);
    if (file.Status != TFileReadStatus::Ok) {
      prompts_.MessageBox(std::string(kAppTitle), CannotOpenFileText(choice->FileName),
                          TMessageIcon::Error);
    } else {
      editor_->insertPlainText(InsertedText(std::move(file.Bytes)));
    }
  }
  UpdateUndo();
}
