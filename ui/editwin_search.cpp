// TForm_CodeEdit: what the find and replace dialogs' buttons do.

#include <QPlainTextEdit>
#include <algorithm>

#include "app/app_texts.h"
#include "app/prompts.h"
#include "ui/dialog_clearance.h"
#include "ui/editor_text.h"
#include "ui/editwin.h"
#include "ui/formmain.h"
#include "ui/placement.h"
#include "ui/search_dialog.h"
#include "ui/ui_context.h"

namespace {

// The selection as byte offsets.
struct TByteSelection {
  int Start;
  int End;
};

TByteSelection SelectionBytes(const QPlainTextEdit& editor, const TEditorBytes& bytes) {
  const QTextCursor cursor = editor.textCursor();
  return {bytes.ByteOffset(cursor.selectionStart()), bytes.ByteOffset(cursor.selectionEnd())};
}

// A new dialog opens beside or below the editor (the nearest place on the screen that covers
// neither the editor nor the windows every dialog keeps clear of), so that the text it searches
// stays in sight; centred on the editor where the screen has no such place.
void PlaceBesideEditor(TSearchDialog* dialog, const QWidget* editor, const QWidget* mainWindow) {
  dialog->adjustSize();
  QRect frame = dialog->rect().marginsAdded(FrameMargins(dialog));
  frame.moveCenter(editor->frameGeometry().center());
  QList<QRect> obstacles = DialogObstacles(dialog, mainWindow);
  obstacles << editor->frameGeometry();
  MoveDialogClear(dialog, frame, obstacles);
}

// A shown dialog that covers the occurrence just selected moves off it, to the nearest place
// above, below or beside it.
void MoveOffSelection(TSearchDialog* dialog, const QPlainTextEdit& editor,
                      const QWidget* mainWindow) {
  if (!dialog->isVisible()) return;
  QTextCursor start = editor.textCursor();
  QTextCursor end = start;
  start.setPosition(start.selectionStart());
  end.setPosition(end.selectionEnd());
  const QRect local = editor.cursorRect(start).united(editor.cursorRect(end));
  const QRect selection(editor.viewport()->mapToGlobal(local.topLeft()), local.size());
  const QRect frame = DialogFrame(dialog);
  if (!frame.intersects(selection)) return;
  QList<QRect> obstacles = DialogObstacles(dialog, mainWindow);
  obstacles << selection;
  MoveDialogClear(dialog, frame, obstacles);
}

}  // namespace

TSearchDialog* TForm_CodeEdit::SearchDialog(bool replace) {
  QPointer<TSearchDialog>& dialog = replace ? replaceDialog_ : findDialog_;
  if (!dialog) {
    auto* created = new TSearchDialog(
        replace ? TSearchDialog::TKind::Replace : TSearchDialog::TKind::Find, this);
    connect(created, &TSearchDialog::FindNext, this, [this, created] { FindEvent(created); });
    connect(created, &TSearchDialog::ReplaceClicked, this,
            [this, created](bool all) { ReplaceEvent(created, all); });
    PlaceBesideEditor(created, this, context_.MainWindow());
    dialog = created;
  }
  return dialog;
}

void TForm_CodeEdit::Find() {
  SearchDialog(false)->Present();
  UpdateUndo();
}

void TForm_CodeEdit::Replace() {
  SearchDialog(true)->Present();
  UpdateUndo();
}

void TForm_CodeEdit::FindEvent(TSearchDialog* dialog) {
  const TSearchRequest request = dialog->Request();
  dialog->close();
  if (!SearchEditText(SearchTextBytes(request.FindText), request.Options))
    ShowNotFound(request.FindText);
  UpdateUndo();
}

// Replace: a selection that holds the find text (in any case) is replaced first; then the next
// occurrence is selected, or, for Replace All, every following one is replaced. A search after a
// replacement never looks inside the text just inserted: backwards it starts where that text
// begins.
void TForm_CodeEdit::ReplaceEvent(TSearchDialog* dialog, bool all) {
  const TSearchRequest request = dialog->Request();
  const std::string find = SearchTextBytes(request.FindText);
  const QString replacement = FromCp932(SearchTextBytes(request.ReplaceText));
  if (!find.empty()) {
    const TEditorBytes bytes(editor_->toPlainText());
    const TByteSelection selection = SelectionBytes(*editor_, bytes);
    const std::string selected = bytes.Bytes().substr(
        selection.Start, std::min(selection.End - selection.Start, TSearchDialog::kMaxTextBytes));
    if (SelectionIsFindText(selected, find)) {
      QTextCursor cursor = editor_->textCursor();
      cursor.insertText(replacement);
      if (!request.Options.Down) cursor.setPosition(cursor.position() - replacement.size());
      editor_->setTextCursor(cursor);
    }
  }
  if (all) {
    ReplaceAll(find, replacement, request.Options);
  } else if (!SearchEditText(find, request.Options)) {
    ShowNotFound(request.FindText);
  } else {
    MoveOffSelection(dialog, *editor_, context_.MainWindow());
  }
  UpdateUndo();
}

bool TForm_CodeEdit::SearchEditText(const std::string& find, const TSearchOptions& options) {
  if (find.empty() || editor_->document()->isEmpty()) return false;
  const TEditorBytes bytes(editor_->toPlainText());
  const TByteSelection selection = SelectionBytes(*editor_, bytes);
  const std::optional<int> found =
      SearchBytes(bytes.Bytes(), selection.Start, selection.End - selection.Start, find, options);
  if (!found) return false;
  SelectBytes(bytes, *found, static_cast<int>(find.size()));
  return true;
}

// The occurrences are found on the bytes first, then replaced in the editing area from the last
// one back, so that each one's place is still that of the original text; the whole Replace All
// is one step for Undo. The caret ends after the last replacement (before it, backwards).
void TForm_CodeEdit::ReplaceAll(const std::string& find, const QString& replacement,
                                const TSearchOptions& options) {
  if (find.empty() || editor_->document()->isEmpty()) return;
  const TEditorBytes bytes(editor_->toPlainText());
  const TByteSelection selection = SelectionBytes(*editor_, bytes);
  std::vector<int> offsets =
      ReplaceAllBytes(bytes.Bytes(), selection.Start, selection.End - selection.Start, find,
                      ToCp932(replacement), options)
          .Offsets;
  if (offsets.empty()) return;
  std::sort(offsets.begin(), offsets.end(), std::greater<>());
  const int length = static_cast<int>(find.size());
  QTextCursor edit(editor_->document());
  edit.beginEditBlock();
  int growth = 0;
  for (const int offset : offsets) {
    const int start = bytes.PositionOf(offset);
    const int end = bytes.PositionAfter(offset + length);
    growth += static_cast<int>(replacement.size()) - (end - start);
    edit.setPosition(start);
    edit.setPosition(end, QTextCursor::KeepAnchor);
    edit.insertText(replacement);
  }
  edit.endEditBlock();
  QTextCursor caret = editor_->textCursor();
  if (options.Down)
    caret.setPosition(bytes.PositionAfter(offsets.front() + length) + growth);
  else
    caret.setPosition(bytes.PositionOf(offsets.back()));
  editor_->setTextCursor(caret);
  editor_->ensureCursorVisible();
}

void TForm_CodeEdit::ShowNotFound(const QString& findText) {
  prompts_.MessageBox(std::string(kAppTitle), "Cannot find \"" + findText.toStdString() + "\".",
                      TMessageIcon::None);
}
