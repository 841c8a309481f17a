/*
 * Creates windows through the registered makers and remembers them in guarded pointers, which the
 * getters hand out as concrete types. A QPointer turns null by itself when its window is
 * destroyed, so closing a window needs no call here. Creating a kind again replaces the remembered
 * pointer and leaves the older window alone.
 */
#include "ui/qt_window_factory.h"

#include "ui/code_editor_window.h"
#include "ui/cometout.h"
#include "ui/formview.h"
#include "ui/memview.h"
#include "ui/register.h"

TOutputView* TQtWindowFactory::CreateOutputWindow() {
  // A null result is stored as well, so OutputWindow() then reports no window.
  outputWindow_ = Make(MakeOutputWindow);
  return outputWindow_;
}

TCodeViewerView* TQtWindowFactory::CreateCodeViewer() {
  codeViewer_ = Make(MakeCodeViewer);
  return codeViewer_;
}

TRegisterView* TQtWindowFactory::CreateRegisterWindow() {
  registerWindow_ = Make(MakeRegisterWindow);
  return registerWindow_;
}

TCodeEditorView* TQtWindowFactory::CreateCodeEditor() {
  codeEditor_ = Make(MakeCodeEditor);
  return codeEditor_;
}

TForm_MemView* TQtWindowFactory::CreateMemoryViewer() {
  TForm_MemView* viewer = Make(MakeMemoryViewer);
  // Closed viewers stay in the list as null entries, which MemoryViewers() skips.
  if (viewer) memoryViewers_ << viewer;
  return viewer;
}

QList<TForm_MemView*> TQtWindowFactory::MemoryViewers() const {
  QList<TForm_MemView*> viewers;
  for (const QPointer<TForm_MemView>& viewer : memoryViewers_)
    if (viewer) viewers << viewer.data();
  return viewers;
}

QWidget* TQtWindowFactory::CreateInterruptPanel() {
  interruptPanel_ = Make(MakeInterruptPanel);
  return interruptPanel_;
}

TForm_VMOut* TQtWindowFactory::OutputWindow() const {
  return outputWindow_;
}

TForm_CodeView* TQtWindowFactory::CodeViewer() const {
  return codeViewer_;
}

TForm_VMRegister* TQtWindowFactory::RegisterWindow() const {
  return registerWindow_;
}

TCodeEditorWindow* TQtWindowFactory::CodeEditor() const {
  return codeEditor_;
}

QWidget* TQtWindowFactory::InterruptPanel() const {
  return interruptPanel_;
}
