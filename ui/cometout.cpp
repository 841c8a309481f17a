#include "ui/cometout.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QVBoxLayout>

#include "app/app_texts.h"
#include "app/cp932_codec.h"
#include "app/output_file.h"
#include "app/prompts.h"
#include "app/source_document.h"
#include "app/window_links.h"
#include "ui/help_viewer.h"
#include "ui/palette_follower.h"
#include "ui/placement.h"
#include "ui/run_window_placement.h"
#include "ui/theme.h"

namespace {

// The file dialog shows the descriptions in the interface language.
constexpr const char* kSaveFilter =
    QT_TRANSLATE_NOOP("FileDialog", "出力ﾃｷｽﾄ(*.OUT)") "|*.OUT|" QT_TRANSLATE_NOOP(
        "FileDialog", "ﾃｷｽﾄﾌｧｲﾙ(*.TXT)") "|*.TXT|" QT_TRANSLATE_NOOP("FileDialog",
                                                                     "すべてのﾌｧｲﾙ(*.*)") "|*.*";

// A serif face for Japanese text, as the console's "ＭＳ 明朝" was.
QFont ConsoleFont() {
  QFont font;
  font.setFamilies(
      {QStringLiteral("Noto Serif CJK JP"), QStringLiteral("IPAMincho"), QStringLiteral("serif")});
  font.setStyleHint(QFont::Serif);
  font.setPixelSize(13);
  return font;
}

// The source file's name with the extension ".OUT". An unnamed source gives "NONAME.OUT" in
// the current folder rather than the bare extension, which would name a hidden file.
std::string OutputFileName(const std::string& sourceFile) {
  const std::string source = sourceFile.empty() ? std::string(kUnnamedSourceName) : sourceFile;
  const QFileInfo info(QString::fromStdString(source));
  const QString name = info.dir().filePath(info.completeBaseName() + QStringLiteral(".OUT"));
  return QDir::cleanPath(name).toStdString();
}

}  // namespace

TForm_VMOut::TForm_VMOut(const TUiContext& context, TWindowLinks& links, TSettings* settings,
                         const TSourceDocument& source, TPrompts& prompts)
    : links_(links),
      settings_(settings),
      source_(source),
      prompts_(prompts),
      memo_Output_(new QPlainTextEdit(this)),
      menu_(new QMenu(this)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("TForm_VMOut"));
  setWindowTitle(tr("Comet計算機の出力"));
  SetHelpContext(this, kHelpContext);
  links_.SetOutputWindow(this);

  memo_Output_->setObjectName(QStringLiteral("Memo_Output"));
  memo_Output_->setReadOnly(true);
  memo_Output_->setFont(ConsoleFont());
  // Black text, as the console has always had; on a dark theme the theme's light text.
  FollowPalette(this, [this] {
    QPalette palette = this->palette();
    if (!IsDarkPalette(palette)) palette.setColor(QPalette::Text, Qt::black);
    memo_Output_->setPalette(palette);
  });
  memo_Output_->setLineWrapMode(QPlainTextEdit::NoWrap);
  memo_Output_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo_Output_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo_Output_->setContextMenuPolicy(Qt::CustomContextMenu);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(memo_Output_);

  saveAction_ = menu_->addAction(tr("ファイルに保存"), this, &TForm_VMOut::SaveToFile);
  copyAction_ = menu_->addAction(tr("クリップボードにコピー"), memo_Output_, &QPlainTextEdit::copy);
  connect(memo_Output_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    ContextMenu()->popup(memo_Output_->viewport()->mapToGlobal(at));
  });

  // Another window that the user activates comes in front of this one.
  focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this] {
    if (QApplication::activeWindow() != activeWhenInFront_) inFrontOfActive_ = false;
  });

  // Below the main window, two frames in from the left; then the saved place.
  PlaceBelowMainWindow(this, context, settings_, 2, QSize(480, 240),
                       QString::fromLatin1(kPlacementSection));
  show();
}

TForm_VMOut::~TForm_VMOut() {
  disconnect(focusWatch_);
  SavePlacement(this, settings_, QString::fromLatin1(kPlacementSection));
  if (links_.OutputWindow() == this) links_.SetOutputWindow(nullptr);
}

bool TForm_VMOut::AppendLine(const std::string& text) {
  const std::size_t bytes = text.size() + 2;  // a line and its line break
  if (LineCount() >= kMaxLines || byteCount_ + bytes > kMaxBytes) return false;
  QScrollBar* bar = memo_Output_->verticalScrollBar();
  const bool atBottom = bar->value() >= bar->maximum();
  QTextCursor cursor(memo_Output_->document());
  cursor.movePosition(QTextCursor::End);
  // The first line goes into the empty document's one block; every later one into a new block,
  // so that empty lines count as lines.
  if (!lines_.empty()) cursor.insertBlock();
  cursor.insertText(QString::fromStdString(Cp932ToUtf8(text)));
  lines_.push_back(text);
  byteCount_ += bytes;
  // The newest line comes into view once per pass of the event loop, not once per line, so
  // that a program writing many lines is not slowed down by scrolling. As in a terminal, the
  // view follows only while it is at the bottom: scrolled back by the user, it stays there.
  if (!scrollPending_ && atBottom) {
    scrollPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this, bar, from = bar->value()] {
          scrollPending_ = false;
          // The user may have taken the view away before this pass came.
          if (bar->value() == from && !bar->isSliderDown()) bar->setValue(bar->maximum());
        },
        Qt::QueuedConnection);
  }
  return true;
}

void TForm_VMOut::RemoveLastLine() {
  if (lines_.empty()) return;
  byteCount_ -= lines_.back().size() + 2;
  lines_.pop_back();
  if (lines_.empty()) {
    memo_Output_->clear();
    return;
  }
  // The last block with the line break before it.
  QTextCursor cursor(memo_Output_->document());
  cursor.movePosition(QTextCursor::End);
  cursor.select(QTextCursor::BlockUnderCursor);
  cursor.removeSelectedText();
}

void TForm_VMOut::BringToFront() {
  if (isMinimized()) return;
  raise();
  activeWhenInFront_ = QApplication::activeWindow();
  inFrontOfActive_ = activeWhenInFront_ && !isActiveWindow();
}

void TForm_VMOut::Clear() {
  memo_Output_->clear();
  lines_.clear();
  byteCount_ = 0;
}

QStringList TForm_VMOut::Lines() const {
  QStringList lines;
  for (const std::string& line : lines_) lines.append(QString::fromStdString(Cp932ToUtf8(line)));
  return lines;
}

QMenu* TForm_VMOut::ContextMenu() {
  saveAction_->setEnabled(!lines_.empty());
  copyAction_->setEnabled(!lines_.empty());
  return menu_;
}

void TForm_VMOut::SaveToFile() {
  TFileDialogRequest request;
  request.FileName = OutputFileName(source_.FileName());
  request.DefaultExtension = "OUT";
  request.Filter = kSaveFilter;
  const std::optional<TFileChoice> choice = prompts_.SaveFileDialog(request);
  if (!choice) return;
  std::string bytes;
  for (const std::string& line : lines_) bytes += line + "\r\n";
  const std::string problem =
      WriteOutputFile(choice->FileName, bytes, TNonRegularFile::WriteInPlaceNoWait, false);
  if (problem.empty()) return;
  prompts_.MessageBox(std::string(kAppTitle), CannotCreateFileText(choice->FileName, problem),
                      TMessageIcon::Error);
}
