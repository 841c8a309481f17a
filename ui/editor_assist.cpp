#include "ui/editor_assist.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStringListModel>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolTip>

#include "app/source_assist.h"
#include "ui/editor_text.h"

namespace {

// The load address without a chosen one: 0, and #1000 in extended mode.
constexpr TWord kExtendedStartAddress = 0x1000;

// The cursor's line and the byte column of its position in that line's cp932 bytes.
std::pair<int, int> BytePosition(const QTextCursor& cursor) {
  const QTextBlock block = cursor.block();
  const QString before = block.text().left(cursor.position() - block.position());
  return {block.blockNumber(), static_cast<int>(ToCp932(before).size())};
}

// The position in the document of a byte column of a line.
int DocumentPosition(const QTextDocument& document, int line, int byteColumn) {
  const QTextBlock block = document.findBlockByNumber(line);
  const QString text = block.text();
  int bytes = 0;
  int k = 0;
  while (k < text.size() && bytes < byteColumn) {
    const int length = text[k].isHighSurrogate() && k + 1 < text.size() ? 2 : 1;
    bytes += static_cast<int>(ToCp932(text.mid(k, length)).size());
    k += length;
  }
  return block.position() + k;
}

// The ASCII letters and digits just before the cursor: what a completion replaces.
QString WordBeforeCaret(const QTextCursor& cursor) {
  const QString before = cursor.block().text().left(cursor.positionInBlock());
  qsizetype start = before.size();
  while (start > 0 && before[start - 1].unicode() < 0x80 && before[start - 1].isLetterOrNumber()) {
    --start;
  }
  return before.mid(start);
}

bool IsCompletionKey(const QKeyEvent& key) {
  return key.key() == Qt::Key_Space && (key.modifiers() & Qt::ControlModifier);
}

}  // namespace

TEditorAssist::TEditorAssist(QPlainTextEdit& editor, std::function<void()> caretMoved)
    : QObject(&editor),
      editor_(editor),
      caretMoved_(std::move(caretMoved)),
      extended_([] { return false; }),
      start_([this] { return extended_() ? kExtendedStartAddress : TWord{0}; }),
      completions_(new QStringListModel(this)),
      completer_(new QCompleter(completions_, this)) {
  completer_->setObjectName(QStringLiteral("EditorCompleter"));
  completer_->setWidget(&editor_);
  completer_->setCompletionMode(QCompleter::PopupCompletion);
  completer_->setCaseSensitivity(Qt::CaseInsensitive);
  completer_->popup()->setObjectName(QStringLiteral("EditorCompletionList"));
  // The list belongs to the editing area: a window of its own, without a parent, would be
  // taken for one of the program's windows and closed with them, under the completer's hands.
  // The completer still deletes it (the code editor deletes this object first).
  completer_->popup()->setParent(&editor_, Qt::Popup);
  connect(completer_, qOverload<const QString&>(&QCompleter::activated), this,
          &TEditorAssist::Complete);
  // While the list is open, typing narrows it to the word before the caret.
  connect(&editor_, &QPlainTextEdit::cursorPositionChanged, this, [this] {
    if (!completer_->popup()->isVisible()) return;
    const QString word = WordBeforeCaret(editor_.textCursor());
    completer_->setCompletionPrefix(word);
    if (word.isEmpty() || completer_->completionCount() == 0) {
      completer_->popup()->hide();
    } else {
      completer_->popup()->setCurrentIndex(completer_->completionModel()->index(0, 0));
    }
  });
  editor_.installEventFilter(this);
  editor_.viewport()->installEventFilter(this);
  // After the completer's own filter, so that this one sees the list's keys first: the
  // completer would pass Return and Tab on to the editor as well, which would type them.
  completer_->popup()->installEventFilter(this);
}

TEditorAssist::~TEditorAssist() = default;

void TEditorAssist::SetExtendedModeQuery(std::function<bool()> extended) {
  extended_ = std::move(extended);
}

void TEditorAssist::SetStartAddressQuery(std::function<TWord()> start) {
  start_ = std::move(start);
}

TSourceAssist TEditorAssist::Analysis() const {
  return TSourceAssist(EditorLines(editor_), extended_(), start_());
}

QString TEditorAssist::ToolTipAt(const QPoint& viewportPoint) const {
  const QTextCursor cursor = editor_.cursorForPosition(viewportPoint);
  // Past the end of a line the point is over no word.
  if (!editor_.cursorRect(cursor).adjusted(-4, 0, 4, 0).contains(viewportPoint) &&
      cursor.atBlockEnd()) {
    return {};
  }
  const auto [line, column] = BytePosition(cursor);
  const std::string markdown = Analysis().Hover(line, column);
  if (markdown.empty()) return {};
  QTextDocument document;
  document.setMarkdown(QString::fromStdString(markdown));
  return document.toHtml();
}

bool TEditorAssist::GoToDefinition(const QTextCursor& at) {
  const auto [line, column] = BytePosition(at);
  const std::optional<TSourceRange> found = Analysis().Definition(line, column);
  if (!found) return false;
  QTextDocument& document = *editor_.document();
  QTextCursor cursor(&document);
  cursor.setPosition(DocumentPosition(document, found->Line, found->Start));
  cursor.setPosition(DocumentPosition(document, found->Line, found->Start + found->Length),
                     QTextCursor::KeepAnchor);
  editor_.setTextCursor(cursor);
  editor_.ensureCursorVisible();
  if (caretMoved_) caretMoved_();
  return true;
}

void TEditorAssist::ShowCompletions() {
  if (editor_.isReadOnly()) return;  // a completion would write into a text that takes none
  QStringList items;
  for (const TCompletion& item : Analysis().Completions()) {
    items << QString::fromStdString(item.Text);
  }
  completions_->setStringList(items);
  completer_->setCompletionPrefix(WordBeforeCaret(editor_.textCursor()));
  completer_->popup()->setCurrentIndex(completer_->completionModel()->index(0, 0));
  QRect rect = editor_.cursorRect();
  rect.setWidth(completer_->popup()->sizeHintForColumn(0) +
                completer_->popup()->verticalScrollBar()->sizeHint().width());
  completer_->complete(rect);
}

void TEditorAssist::Complete(const QString& text) {
  QTextCursor cursor = editor_.textCursor();
  cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor,
                      static_cast<int>(completer_->completionPrefix().size()));
  cursor.insertText(text);
  editor_.setTextCursor(cursor);
}

bool TEditorAssist::eventFilter(QObject* watched, QEvent* event) {
  if (watched == completer_->popup() && event->type() == QEvent::KeyPress) {
    // Return, Enter and Tab take the chosen item, Escape closes the list; neither reaches the
    // text.
    QAbstractItemView* list = completer_->popup();
    switch (static_cast<QKeyEvent*>(event)->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
      case Qt::Key_Tab: {
        const QModelIndex chosen = list->currentIndex();
        list->hide();
        if (chosen.isValid()) Complete(chosen.data().toString());
        return true;
      }
      case Qt::Key_Escape: list->hide(); return true;
      default: break;
    }
  }
  if (watched == &editor_ && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_F12 && key->modifiers() == Qt::NoModifier) {
      if (!GoToDefinition(editor_.textCursor())) QApplication::beep();
      return true;
    }
    if (IsCompletionKey(*key)) {
      ShowCompletions();
      return true;
    }
  }
  if (watched == editor_.viewport()) {
    if (event->type() == QEvent::ToolTip) {
      auto* help = static_cast<QHelpEvent*>(event);
      const QString tip = ToolTipAt(help->pos());
      if (tip.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
      } else {
        QToolTip::showText(help->globalPos(), tip, editor_.viewport());
      }
      return true;
    }
    if (event->type() == QEvent::MouseButtonPress) {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Qt::LeftButton && mouse->modifiers() == Qt::ControlModifier) {
        // A label goes to its definition; a click on anything else is the editor's as usual.
        return GoToDefinition(editor_.cursorForPosition(mouse->position().toPoint()));
      }
    }
  }
  return QObject::eventFilter(watched, event);
}
