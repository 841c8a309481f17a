#pragma once

#include <QPointer>
#include <QWidget>
#include <cstddef>
#include <string>
#include <vector>

#include "app/views.h"

class QAction;
class QMenu;
class QPlainTextEdit;
class TPrompts;
class TSettings;
class TSourceDocument;
class TUiContext;
class TWindowLinks;

// TForm_VMOut: the COMET console's output window. OUT lines and the echo of IN lines are
// appended as lines of a read-only text; its context menu saves them to a file or copies the
// selection. Closing the window destroys it with its text.
class TForm_VMOut : public QWidget, public TOutputView {
  Q_OBJECT
 public:
  TForm_VMOut(const TUiContext& context, TWindowLinks& links, TSettings* settings,
              const TSourceDocument& source, TPrompts& prompts);
  ~TForm_VMOut() override;

  static constexpr int kHelpContext = 1000;
  static constexpr const char* kPlacementSection = "TForm_VMOut";
  // The window refuses more text at either limit, so that a program that writes without end
  // cannot use up the memory: run control then ends the run with a message.
  static constexpr int kMaxLines = 100'000;
  static constexpr std::size_t kMaxBytes = 4 * 1024 * 1024;

  QPlainTextEdit* Memo() const { return memo_Output_; }
  int LineCount() const { return static_cast<int>(lines_.size()); }
  // The lines as UTF-8 text, one per entry.
  QStringList Lines() const;
  // The context menu as it is when it opens: both items enabled once there is a line.
  QMenu* ContextMenu();
  QAction* SaveAction() const { return saveAction_; }
  QAction* CopyAction() const { return copyAction_; }
  // "ファイルに保存": asks for a file (the source file's name with ".OUT") and writes the lines.
  void SaveToFile();

  // TOutputView
  bool IsMinimized() const override { return isMinimized(); }
  bool AppendLine(const std::string& text) override;
  void Clear() override;
  void RemoveLastLine() override;
  // Raised, not activated, and left minimized when the user minimized it.
  void BringToFront() override;
  // Whether the window was brought to the front over the active window, which is still the
  // active one: a message then belongs to this window, since the window manager brings a
  // message's window to the front with it.
  bool InFrontOfActiveWindow() const { return inFrontOfActive_; }

 private:
  TWindowLinks& links_;
  TSettings* settings_;
  const TSourceDocument& source_;
  TPrompts& prompts_;
  QPlainTextEdit* memo_Output_;
  QMenu* menu_;
  QAction* saveAction_;
  QAction* copyAction_;
  // The lines as written (cp932), so that a saved file holds exactly the bytes of the output.
  std::vector<std::string> lines_;
  std::size_t byteCount_ = 0;
  bool scrollPending_ = false;
  bool inFrontOfActive_ = false;
  QPointer<QWidget> activeWhenInFront_;
  // The application's focus changes, watched for the window's own life only: they come while
  // the window's base classes close it, when none of its members is left to read.
  QMetaObject::Connection focusWatch_;
};
