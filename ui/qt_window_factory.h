#pragma once

#include <QList>
#include <QPointer>
#include <functional>

#include "app/window_factory.h"

class QWidget;
class TCodeEditorWindow;
class TForm_CodeView;
class TForm_MemView;
class TForm_VMOut;
class TForm_VMRegister;

// The windows that the manager and the main window's View commands create. Each window unit
// registers how it is made; a kind that has no maker yet is a window this build does not have,
// and asking for it gives null, as TWindowFactory allows. The factory keeps the window of each
// kind that it made last, as what it is, for as long as that window exists: the main window
// reaches the windows through it.
class TQtWindowFactory : public TWindowFactory {
 public:
  template <typename T>
  using TMaker = std::function<T*()>;

  TMaker<TForm_VMOut> MakeOutputWindow;
  TMaker<TForm_CodeView> MakeCodeViewer;
  TMaker<TForm_VMRegister> MakeRegisterWindow;
  TMaker<TCodeEditorWindow> MakeCodeEditor;
  TMaker<TForm_MemView> MakeMemoryViewer;
  // The panel's window; the panel links its own view into the manager.
  TMaker<QWidget> MakeInterruptPanel;

  TOutputView* CreateOutputWindow() override;
  TCodeViewerView* CreateCodeViewer() override;
  TRegisterView* CreateRegisterWindow() override;
  TCodeEditorView* CreateCodeEditor() override;
  TForm_MemView* CreateMemoryViewer();
  QWidget* CreateInterruptPanel();

  // The windows made last, while they exist; null before and after.
  TForm_VMOut* OutputWindow() const;
  TForm_CodeView* CodeViewer() const;
  TForm_VMRegister* RegisterWindow() const;
  TCodeEditorWindow* CodeEditor() const;
  QWidget* InterruptPanel() const;
  // Every memory viewer made that still exists, in the order they were made (their indexes').
  QList<TForm_MemView*> MemoryViewers() const;

 private:
  template <typename T>
  static T* Make(const TMaker<T>& maker) {
    return maker ? maker() : nullptr;
  }

  QPointer<TForm_VMOut> outputWindow_;
  QPointer<TForm_CodeView> codeViewer_;
  QPointer<TForm_VMRegister> registerWindow_;
  QPointer<TCodeEditorWindow> codeEditor_;
  QPointer<QWidget> interruptPanel_;
  QList<QPointer<TForm_MemView>> memoryViewers_;
};
