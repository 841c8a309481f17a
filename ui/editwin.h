#pragma once

#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinter>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <optional>

#include "ui/code_editor_window.h"
#include "ui/main_command.h"
#include "ui/search_dialog.h"

class QLabel;
class TCaslHighlighter;
class TEditorAssist;
class QMenu;
class TForm_CodeEdit;
class TEditorBytes;
class TPrompts;
class TSettings;
class TSourceDocument;
class TTextRecovery;
class TUiContext;
class TWindowLinks;
struct TFileDialogRequest;

// The editing area: a plain text area that tells its window about every key, every character
// typed or composed, double clicks and the context menu, in the order the window needs them.
class TEditArea : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit TEditArea(TForm_CodeEdit& form);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  TForm_CodeEdit& form_;
};

// The print and printer-setup dialogs; tests put in their own.
struct TPrinterDialogs {
  std::function<bool(QPrinter&, QWidget*)> Print;
  std::function<bool(QPrinter&, QWidget*)> Setup;
};

// The code editor: the one window in which CASL source is written. It loads, saves, prints and
// inserts source files (cp932 text, CR LF after every line), keeps the edit state and the file
// name in the manager's source, finds and replaces text, and opens the help on the mnemonic
// under the caret. Positions that leave the window (the selection, the pending error position)
// are offsets into the text as cp932 bytes with CR LF between lines. It links itself into the
// manager, saves its placement in the settings file (which may be null), and reaches the main
// window, the help and the main window's commands through the context. Its colours learn from
// `extendedMode` whether the machine is extended.
class TForm_CodeEdit : public TCodeEditorWindow {
  Q_OBJECT
 public:
  TForm_CodeEdit(const TUiContext& context, TWindowLinks& links, TSettings* settings,
                 TSourceDocument& source, TPrompts& prompts, std::function<bool()> extendedMode);
  ~TForm_CodeEdit() override;

  static constexpr int kHelpContext = 4044;
  static constexpr int kOpenDialogHelpContext = 4004;
  static constexpr int kSaveDialogHelpContext = 4007;
  static constexpr const char* kPlacementSection = "TForm_CodeEdit";
  // The read-only panel's text while the read-only mark is set.
  static constexpr const char* kReadOnlyText = QT_TR_NOOP("書込み禁止");

  QPlainTextEdit* Editor() const { return editor_; }
  TCaslHighlighter* Highlighter() const { return highlighter_; }
  // Hover help, F12 / Ctrl+click to a label's definition, Ctrl+Space completion.
  TEditorAssist* Assist() const { return assist_; }
  QLabel* EditModePanel() const { return editMode_; }
  QLabel* ReadOnlyPanel() const { return readOnlyPanel_; }
  QLabel* StatusPanel() const { return status_; }
  QMenu* PopupMenu() const { return popup_; }
  // The pop-up menu's item for the command (EditRepeat for the Repeat item).
  QAction* PopupAction(TMainCommand command) const;
  bool ReadOnlyMark() const { return readOnly_; }
  TSearchDialog* FindDialog() const { return findDialog_; }
  TSearchDialog* ReplaceDialog() const { return replaceDialog_; }
  TPrinterDialogs& PrinterDialogs() { return printerDialogs_; }
  QPrinter& Printer() { return printer_; }

  // From now on a modified text has a recovery copy in the file (see TTextRecovery); without
  // this call it has none.
  void KeepRecoveryCopies(const std::filesystem::path& file);
  TTextRecovery* Recovery() const { return recovery_; }
  // A recovered text in place of the current one, with the file it belongs to (empty for an
  // unnamed text), as a modified text: Save writes it to that file.
  void RestoreText(const std::string& fileName, const QString& text);

  // The pop-up menu's commands that are not the main window's File and Edit commands.
  void Repeat();
  void Exit();
  void Assemble();
  // Ctrl+F1: the help topic of the word at the caret.
  void ContextHelp();

  // TCodeEditorView
  std::string StatusText() const override;
  void SetStatusText(const std::string& text) override;
  TSourceLines Lines() const override;
  std::optional<TUnconvertibleCharacter> FirstUnconvertible() const override;
  void SetSelection(int start, int length) override;
  void SetFocus() override;
  void OpenFile(const std::string& fileName) override;
  void SetEditModeText(const std::string& text) override;

  // TCodeEditorCommands
  void ShowSourceFile(const std::string& fileName) override;
  void NewFile() override;
  void NewText(const QString& program) override;
  void OpenFile() override;
  void OpenChosenFile(const std::string& fileName) override;
  void CloseFile() override;
  void SaveFile() override;
  void SaveFileAs() override;
  void PrintFile() override;
  void PrinterSetup() override;
  void Undo() override;
  void Cut() override;
  void Copy() override;
  void Paste() override;
  void InsertFile() override;
  void Find() override;
  void Replace() override;
  void SetSyntaxColoring(bool on) override;
  bool CanClose() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  friend class TEditArea;

  // Construction (editwin.cpp).
  void BuildPopupMenu();
  void SizeBottomBar();
  void Execute(TMainCommand command);

  // Keys and typing (editwin.cpp).
  void KeyDown(QKeyEvent* event);
  bool KeyPress();
  void TextEdited();
  void KeyUp();
  bool EditCommandKey(QKeyEvent* event);
  void SelectBytes(const TEditorBytes& bytes, int start, int length);
  void DoubleClick();
  void ShowCaretPosition();
  void UpdateUndo();
  void SetRepeatCommand(TMainCommand command);

  // Files (editwin_file.cpp).
  bool LoadFile(const std::string& fileName);
  bool ReadIntoText(const std::string& fileName);
  bool SaveQuery();
  bool IsWriteProtected(const std::string& fileName);
  bool WriteText(const std::string& fileName);
  void SetCaption(const std::string& fileName);
  void ShowReadOnlyMark();
  TFileDialogRequest OpenDialogRequest() const;
  TFileDialogRequest SaveDialogRequest(const std::string& fileName) const;

  // Find and replace (editwin_search.cpp).
  TSearchDialog* SearchDialog(bool replace);
  void FindEvent(TSearchDialog* dialog);
  void ReplaceEvent(TSearchDialog* dialog, bool all);
  bool SearchEditText(const std::string& find, const TSearchOptions& options);
  void ReplaceAll(const std::string& find, const QString& replacement,
                  const TSearchOptions& options);
  void ShowNotFound(const QString& findText);

  const TUiContext& context_;
  TWindowLinks& links_;
  TSettings* settings_;
  TSourceDocument& source_;
  TPrompts& prompts_;
  TEditArea* editor_;
  TCaslHighlighter* highlighter_;
  TEditorAssist* assist_ = nullptr;
  QWidget* bottom_;
  QLabel* editMode_;
  QLabel* readOnlyPanel_;
  QLabel* status_;
  QMenu* popup_;
  QAction* repeatItem_ = nullptr;
  std::optional<TMainCommand> repeatCommand_;
  bool readOnly_ = false;
  // The document's changes are not the user's edits: the program loads a text, or the text
  // being composed is shown.
  bool notEdited_ = false;
  TTextRecovery* recovery_ = nullptr;
  QPointer<TSearchDialog> findDialog_;
  QPointer<TSearchDialog> replaceDialog_;
  QPrinter printer_;
  TPrinterDialogs printerDialogs_;
};
