/*
 * Creates windows through the registered makers and finds the open ones again through the links. A
 * Create call stores nothing here: the lookups ask the links each time, so a window shows up in
 * them once it has linked itself. Each lookup casts the linked view interface to a window class,
 * and an empty link or a view of another class comes out as null.
 */
#include "ui/qt_window_factory.h"

#include "ui/code_editor_window.h"
#include "ui/cometout.h"
#include "ui/formview.h"
#include "ui/memview.h"
#include "ui/register.h"

TOutputView* TQtWindowFactory::CreateOutputWindow() {
  return Make(MakeOutputWindow);
}

TCodeViewerView* TQtWindowFactory::CreateCodeViewer() {
  return Make(MakeCodeViewer);
}

TRegisterView* TQtWindowFactory::CreateRegisterWindow() {
  return Make(MakeRegisterWindow);
}

TCodeEditorView* TQtWindowFactory::CreateCodeEditor() {
  return Make(MakeCodeEditor);
}

TForm_MemView* TQtWindowFactory::CreateMemoryViewer() {
  return Make(MakeMemoryViewer);
}

QWidget* TQtWindowFactory::CreateInterruptPanel() {
  return Make(MakeInterruptPanel);
}

QList<TForm_MemView*> TQtWindowFactory::MemoryViewers() const {
  QList<TForm_MemView*> viewers;
  for (TMemoryViewerView* view : links_.OpenMemoryViewers())
    if (auto* viewer = dynamic_cast<TForm_MemView*>(view)) viewers << viewer;
  return viewers;
}

// The entries turn null when their window is deleted, so a caller that closes windows while
// walking the list must check each one before using it.
QList<QPointer<QWidget>> TQtWindowFactory::OpenWindows() const {
  QList<QPointer<QWidget>> windows;
  for (QWidget* window : std::initializer_list<QWidget*>{
           OutputWindow(), CodeViewer(), RegisterWindow(), CodeEditor(), InterruptPanel()})
    if (window) windows << window;
  for (TForm_MemView* viewer : MemoryViewers()) windows << viewer;
  return windows;
}

TForm_VMOut* TQtWindowFactory::OutputWindow() const {
  return dynamic_cast<TForm_VMOut*>(links_.OutputWindow());
}

TForm_CodeView* TQtWindowFactory::CodeViewer() const {
  return dynamic_cast<TForm_CodeView*>(links_.CodeViewer());
}

TForm_VMRegister* TQtWindowFactory::RegisterWindow() const {
  return dynamic_cast<TForm_VMRegister*>(links_.RegisterWindow());
}

TCodeEditorWindow* TQtWindowFactory::CodeEditor() const {
  return dynamic_cast<TCodeEditorWindow*>(links_.CodeEditor());
}

QWidget* TQtWindowFactory::InterruptPanel() const {
  return dynamic_cast<QWidget*>(links_.InterruptPanel());
}
