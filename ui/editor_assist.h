#pragma once

#include <QObject>
#include <QPoint>
#include <QString>
#include <QTextCursor>
#include <functional>

#include "machine/machine_types.h"

class QCompleter;
class QPlainTextEdit;
class QStringListModel;
class TSourceAssist;

// What the code editor offers while a program is written, from the same source services as
// kobune-cli lsp: a tool tip on a mnemonic, register or label with its help summary or its
// address and line, F12 and Ctrl+click on a label go to its definition, and Ctrl+Space lists the
// mnemonics of the machine, the registers and the labels that complete the word before the
// caret. It watches the editing area and its viewport; the editor's other keys and clicks pass
// untouched.
class TEditorAssist : public QObject {
  Q_OBJECT
 public:
  // `caretMoved` is called after the caret has been moved to a definition.
  TEditorAssist(QPlainTextEdit& editor, std::function<void()> caretMoved);
  ~TEditorAssist() override;

  // The machine the source is written for; the standard one at address 0 until these are set.
  void SetExtendedModeQuery(std::function<bool()> extended);
  void SetStartAddressQuery(std::function<TWord()> start);

  QCompleter* Completer() const { return completer_; }
  // The tool tip's text (HTML) for the text under a point of the viewport; empty for none.
  QString ToolTipAt(const QPoint& viewportPoint) const;
  // Selects the definition of the label at the cursor; false (and nothing moves) for none.
  bool GoToDefinition(const QTextCursor& at);
  // Opens the completion list for the word before the caret.
  void ShowCompletions();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TSourceAssist Analysis() const;
  void Complete(const QString& text);

  QPlainTextEdit& editor_;
  std::function<void()> caretMoved_;
  std::function<bool()> extended_;
  std::function<TWord()> start_;
  QStringListModel* completions_;
  QCompleter* completer_;
};
