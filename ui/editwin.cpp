// TForm_CodeEdit: the window, its pop-up menu, and what keys, typing and clicks do in it.

#include "ui/editwin.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <QVBoxLayout>

#include "app/settings.h"
#include "ui/casl_highlighter.h"
#include "ui/palette_follower.h"
#include "app/source_document.h"
#include "app/window_links.h"
#include "ui/context_help_word.h"
#include "ui/editor_assist.h"
#include "ui/editor_text.h"
#include "ui/edit_menu_state.h"
#include "ui/help_viewer.h"
#include "ui/menu_entry.h"
#include "ui/menu_tables.h"
#include "ui/placement.h"
#include "ui/run_window_placement.h"
#include "ui/search_dialog.h"
#include "ui/status_panel.h"
#include "ui/text_recovery.h"
#include "ui/ui_context.h"

namespace {

using C = TMainCommand;

constexpr int kTabColumns = 8;

QLabel* Panel(const QString& name, QWidget* parent) {
  QLabel* panel = NewStatusPanel(name, parent);
  panel->setIndent(2);
  return panel;
}

}  // namespace

// --- The editing area ---

TEditArea::TEditArea(TForm_CodeEdit& form) : QPlainTextEdit(&form), form_(form) {}

// The order of one key stroke: the window's own look at the key, the key-down rules, the
// character (for keys that type one), the editing area's handling; then the key-up. Whether the
// key modified the text is the document's business (TextEdited).
void TEditArea::keyPressEvent(QKeyEvent* event) {
  form_.KeyDown(event);
  if (form_.EditCommandKey(event)) return;
  if (!event->text().isEmpty() && !form_.KeyPress()) {
    event->accept();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
  form_.ShowCaretPosition();
}

void TEditArea::keyReleaseEvent(QKeyEvent* event) {
  QPlainTextEdit::keyReleaseEvent(event);
  form_.KeyUp();
}

// Text composed with an input method arrives without a key-down of its own: it is typing as far
// as the edit state and the pending error position go. A text swallowed while an error is
// pending only ends the composition.
void TEditArea::inputMethodEvent(QInputMethodEvent* event) {
  const bool swallowed = !event->commitString().isEmpty() && !form_.KeyPress();
  QInputMethodEvent nothing;
  // The text being composed is shown in place, which the document reports as a change of the
  // line; only a change of the text itself is an edit.
  const QString before = toPlainText();
  {
    const QScopedValueRollback composing(form_.notEdited_, true);
    QPlainTextEdit::inputMethodEvent(swallowed ? &nothing : event);
  }
  if (toPlainText() != before) form_.TextEdited();
  if (swallowed) {
    event->accept();
    return;
  }
  form_.ShowCaretPosition();
  form_.UpdateUndo();
}

void TEditArea::mouseDoubleClickEvent(QMouseEvent* event) {
  QPlainTextEdit::mouseDoubleClickEvent(event);
  form_.DoubleClick();
}

void TEditArea::contextMenuEvent(QContextMenuEvent* event) {
  form_.popup_->exec(event->globalPos());
}

// --- The window ---

TForm_CodeEdit::TForm_CodeEdit(const TUiContext& context, TWindowLinks& links, TSettings* settings,
                               TSourceDocument& source, TPrompts& prompts,
                               std::function<bool()> extendedMode)
    : TCodeEditorWindow(nullptr, Qt::Window),
      context_(context),
      links_(links),
      settings_(settings),
      source_(source),
      prompts_(prompts),
      editor_(new TEditArea(*this)),
      highlighter_(new TCaslHighlighter(editor_->document(), extendedMode, palette())),
      bottom_(new QFrame(this)),
      editMode_(Panel(QStringLiteral("Panel_EditMode"), bottom_)),
      readOnlyPanel_(Panel(QStringLiteral("Panel_ReadOnly"), bottom_)),
      status_(Panel(QStringLiteral("Panel_StatusBar"), bottom_)),
      popup_(new QMenu(this)) {
  setObjectName(QStringLiteral("TForm_CodeEdit"));
  setAttribute(Qt::WA_DeleteOnClose);
  setAttribute(Qt::WA_QuitOnClose, false);
  QFont windowFont = font();
  windowFont.setPixelSize(kSystemFontPixels);
  setFont(windowFont);
  SetHelpContext(this, kHelpContext);
  SetCaption({});

  editor_->setObjectName(QStringLiteral("Memo_Editer"));
  editor_->setFrameShape(QFrame::NoFrame);
  editor_->setLineWrapMode(QPlainTextEdit::NoWrap);
  editor_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  editor_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  editor_->setTabChangesFocus(false);
  editor_->setFont(FixedSystemFont());
  editor_->setTabStopDistance(kTabColumns * QFontMetricsF(editor_->font()).horizontalAdvance(u' '));
  // The selection stays visible while another window is active; the colours of the text follow
  // the theme.
  FollowPalette(this, [this] {
    QPalette palette = this->palette();
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
      palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    editor_->setPalette(palette);
    highlighter_->SetPalette(palette);
  });
  highlighter_->SetEnabled(SyntaxColoringSetting(settings_));
  assist_ = new TEditorAssist(*editor_, [this] { ShowCaretPosition(); });
  assist_->SetExtendedModeQuery(std::move(extendedMode));

  bottom_->setObjectName(QStringLiteral("Panel_Bottom"));
  auto* bar = new QHBoxLayout(bottom_);
  bar->setContentsMargins(0, 0, 0, 0);
  bar->setSpacing(0);
  bar->addWidget(editMode_);
  bar->addWidget(readOnlyPanel_);
  bar->addWidget(status_, 1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(editor_, 1);
  layout->addWidget(bottom_);
  BuildPopupMenu();

  printerDialogs_.Print = [](QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
  };
  printerDialogs_.Setup = [](QPrinter& printer, QWidget* parent) {
    QPageSetupDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
  };

  links_.SetCodeEditor(this);
  // At the left edge of the screen, the top on the main window's bottom edge; then the saved
  // place.
  PlaceBelowMainWindow(this, context_, settings_, 0, QSize(450, 150),
                       QString::fromLatin1(kPlacementSection));
  if (TEditMenuState* menu = context_.EditMenu()) menu->SetEditMenuEnabled(true);
  SizeBottomBar();
  SetEditModeText(std::string(EditStateText(source_.GetEditState())));
  ShowReadOnlyMark();
  connect(editor_, &QPlainTextEdit::undoAvailable, this, &TForm_CodeEdit::UpdateUndo);
  connect(editor_->document(), &QTextDocument::contentsChange, this,
          [this](int, int removed, int added) {
            if (!notEdited_ && (removed != 0 || added != 0)) TextEdited();
          });
  UpdateUndo();
  show();
}

TForm_CodeEdit::~TForm_CodeEdit() {
  // Its completer refers to the editing area, which must still be whole when it goes.
  delete assist_;
  // The copy stays as it is: the text is going with the program (the text saved or let go has
  // no copy any more), and a copy kept for the next start must not see the text go.
  delete recovery_;
  editor_->disconnect(this);
  editor_->document()->disconnect(this);
  SavePlacement(this, settings_, kPlacementSection);
  TEditMenuState* menu = context_.EditMenu();
  if (menu) menu->SetEditMenuEnabled(false);
  if (links_.ActiveWindow() == static_cast<TWindowView*>(this)) links_.SetActiveWindow(nullptr);
  if (links_.CodeEditor() == this) links_.SetCodeEditor(nullptr);
  if (menu) menu->SetUndoEnabled(false);
}

void TForm_CodeEdit::BuildPopupMenu() {
  popup_->setObjectName(QStringLiteral("PopupMenu1"));
  // The shortcuts are shown here; the editing area carries them out (EditCommandKey).
  AddMenuEntries(popup_, CodeEditorPopupTable(), TMenuKeys::Shown,
                 [this](const TMenuEntry& entry) { Execute(*entry.command); });
  repeatItem_ = PopupAction(C::EditRepeat);
}

QAction* TForm_CodeEdit::PopupAction(TMainCommand command) const {
  return MenuItem(popup_, command);
}

void TForm_CodeEdit::SizeBottomBar() {
  const QFontMetrics metrics(font());
  bottom_->setFixedHeight(metrics.height() + 4 + 4 * kStatusPanelBevel);
  QStringList editStates;
  for (const TEditState state : kEditStates) editStates << QString::fromUtf8(EditStateText(state));
  editMode_->setFixedWidth(
      StatusPanelWidth(*editMode_, 5 * metrics.height() + 4 * kStatusPanelBevel, editStates));
  const QString readOnly = tr(kReadOnlyText);
  readOnlyPanel_->setFixedWidth(StatusPanelWidth(
      *readOnlyPanel_, metrics.horizontalAdvance(readOnly) + 4 * kStatusPanelBevel + 4,
      {readOnly}));
}

void TForm_CodeEdit::Execute(TMainCommand command) {
  switch (command) {
    case C::FileNew: NewFile(); break;
    case C::FileOpen: OpenFile(); break;
    case C::FileSave: SaveFile(); break;
    case C::FileSaveAs: SaveFileAs(); break;
    case C::FilePrint: PrintFile(); break;
    case C::FilePrinterSetup: PrinterSetup(); break;
    case C::FileExit: Exit(); break;
    case C::EditUndo: Undo(); break;
    case C::EditRepeat: Repeat(); break;
    case C::EditCut: Cut(); break;
    case C::EditCopy: Copy(); break;
    case C::EditPaste: Paste(); break;
    case C::EditInsertFile: InsertFile(); break;
    case C::EditFind: Find(); break;
    case C::EditReplace: Replace(); break;
    case C::RunAssemble: Assemble(); break;
    default: break;  // the main window's own commands
  }
}

void TForm_CodeEdit::Exit() {
  context_.Execute(C::FileExit);
}

void TForm_CodeEdit::Assemble() {
  context_.Execute(C::RunAssemble);
}

void TForm_CodeEdit::closeEvent(QCloseEvent* event) {
  if (!CanClose()) {
    event->ignore();
    return;
  }
  event->accept();
}

void TForm_CodeEdit::SetSyntaxColoring(bool on) {
  highlighter_->SetEnabled(on);
}

void TForm_CodeEdit::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    links_.SetActiveWindow(this);
    // The options dialog may have changed the mode while another window was active.
    highlighter_->FollowMode();
  }
  QWidget::changeEvent(event);
}

// --- What the manager sees ---

std::string TForm_CodeEdit::StatusText() const {
  return PanelText(*status_);
}

void TForm_CodeEdit::SetStatusText(const std::string& text) {
  SetPanelText(*status_, text);
}

void TForm_CodeEdit::SetEditModeText(const std::string& text) {
  SetPanelText(*editMode_, text);
}

TSourceLines TForm_CodeEdit::Lines() const {
  return EditorLines(*editor_);
}

std::optional<TUnconvertibleCharacter> TForm_CodeEdit::FirstUnconvertible() const {
  return FirstUnconvertibleCharacter(TextLines(*editor_));
}

void TForm_CodeEdit::SetSelection(int start, int length) {
  SelectBytes(TEditorBytes(editor_->toPlainText()), start, length);
}

void TForm_CodeEdit::SelectBytes(const TEditorBytes& bytes, int start, int length) {
  QTextCursor cursor(editor_->document());
  cursor.setPosition(bytes.PositionOf(start));
  cursor.setPosition(bytes.PositionAfter(start + length), QTextCursor::KeepAnchor);
  editor_->setTextCursor(cursor);
  editor_->ensureCursorVisible();
}

void TForm_CodeEdit::SetFocus() {
  if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
  raise();
  activateWindow();
  editor_->setFocus();
}

// --- Keys, typing and the caret ---

void TForm_CodeEdit::KeyDown(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1 && (event->modifiers() & Qt::ControlModifier)) ContextHelp();
  source_.SetErrorPosition(0);
  ShowCaretPosition();
}

// False when the character is swallowed: the first character typed while an assembler error is
// still selected only collapses the selection onto the error's position.
bool TForm_CodeEdit::KeyPress() {
  const int pending = source_.ErrorPosition();
  if (pending != 0) {
    SetSelection(pending, 0);
    source_.SetErrorPosition(0);
  }
  ShowCaretPosition();
  UpdateUndo();
  return pending == 0;
}

// Every change of the text but the program's own loading is the user's edit, whatever made it:
// a key, a menu, a speed button, the replace dialog, Insert file or a drop. It modifies the text
// and, as the key-down of a typed key does, ends the hold of a pending error position.
void TForm_CodeEdit::TextEdited() {
  source_.SetErrorPosition(0);
  source_.SetEditState(TEditState::esModified);
}

void TForm_CodeEdit::KeyUp() {
  ShowCaretPosition();
  UpdateUndo();
}

// The clipboard and undo keys are the pop-up menu's commands, so that they too set the Repeat
// item.
bool TForm_CodeEdit::EditCommandKey(QKeyEvent* event) {
  std::optional<C> command;
  if (event->matches(QKeySequence::Undo))
    command = C::EditUndo;
  else if (event->matches(QKeySequence::Cut))
    command = C::EditCut;
  else if (event->matches(QKeySequence::Copy))
    command = C::EditCopy;
  else if (event->matches(QKeySequence::Paste))
    command = C::EditPaste;
  if (!command) return false;
  event->accept();
  Execute(*command);
  ShowCaretPosition();
  return true;
}

void TForm_CodeEdit::DoubleClick() {
  QTextCursor cursor = editor_->textCursor();
  const int start = cursor.selectionStart();
  const int end = cursor.selectionEnd();
  cursor.setPosition(start);
  editor_->setTextCursor(cursor);
  ContextHelp();
  cursor.setPosition(end, QTextCursor::KeepAnchor);
  editor_->setTextCursor(cursor);
}

void TForm_CodeEdit::ContextHelp() {
  const QTextCursor cursor = editor_->textCursor();
  if (cursor.hasSelection()) return;
  // A word never crosses a line break, so the caret's line (with its CR LF) is text enough.
  const QTextBlock block = cursor.block();
  std::string line = ToCp932(block.text());
  if (block.next().isValid()) line += "\r\n";
  const int caret =
      static_cast<int>(ToCp932(block.text().left(cursor.position() - block.position())).size());
  const std::string keyword = HelpKeywordOf(WordAtCaret(line, caret));
  if (!keyword.empty()) context_.ShowHelpKeyword(QString::fromStdString(keyword));
}

// "(column,line)" of the selection's start, the column counted in bytes.
void TForm_CodeEdit::ShowCaretPosition() {
  const int start = editor_->textCursor().selectionStart();
  const QTextBlock block = editor_->document()->findBlock(start);
  const auto column = ToCp932(block.text().left(start - block.position())).size() + 1;
  status_->setText(QStringLiteral("(%1,%2)").arg(column).arg(block.blockNumber() + 1));
}

void TForm_CodeEdit::UpdateUndo() {
  if (TEditMenuState* menu = context_.EditMenu())
    menu->SetUndoEnabled(editor_->document()->isUndoAvailable());
}

// --- Edit commands ---

void TForm_CodeEdit::Undo() {
  editor_->undo();
  UpdateUndo();
}

void TForm_CodeEdit::Cut() {
  editor_->cut();
  SetRepeatCommand(C::EditCut);
  UpdateUndo();
}

void TForm_CodeEdit::Copy() {
  editor_->copy();
  SetRepeatCommand(C::EditCopy);
  UpdateUndo();
}

void TForm_CodeEdit::Paste() {
  editor_->paste();
  SetRepeatCommand(C::EditPaste);
  UpdateUndo();
}

void TForm_CodeEdit::Repeat() {
  if (repeatCommand_) Execute(*repeatCommand_);
}

// The Repeat item of both menus takes the command, the caption without its access key
// followed by "を繰り返す(&R)" ("&Repeat Cut" in English), and the hint of the item just used.
void TForm_CodeEdit::SetRepeatCommand(TMainCommand command) {
  const QAction* used = PopupAction(command);
  const QString caption = tr("%1を繰り返す(&R)").arg(WithoutAccessKey(used->text()));
  repeatCommand_ = command;
  repeatItem_->setText(caption);
  repeatItem_->setStatusTip(used->statusTip());
  if (TEditMenuState* menu = context_.EditMenu())
    menu->SetRepeatCommand(command, caption, used->statusTip());
}
