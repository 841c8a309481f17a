#pragma once

#include <QPointer>
#include <functional>

#include "app/window_factory.h"

class QWidget;
class TCodeEditorWindow;
class TForm_CodeView;
class TForm_VMOut;
class TForm_VMRegister;
class TMemoryViewerView;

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
  TMaker<TMemoryViewerView> MakeMemoryViewer;
  // The panel's window; the panel links its own view into the manager.
  TMaker<QWidget> MakeInterruptPanel;

  TOutputView* CreateOutputWindow() override;
  TCodeViewerView* CreateCodeViewer() override;
  TRegisterView* CreateRegisterWindow() override;
  TCodeEditorView* CreateCodeEditor() override;
  TMemoryViewerView* CreateMemoryViewer();
  QWidget* CreateInterruptPanel();

  // The windows made last, while they exist; null before and after.
  TForm_VMOut* OutputWindow() const;
  TForm_CodeView* CodeViewer() const;
  TForm_VMRegister* RegisterWindow() const;
  TCodeEditorWindow* CodeEditor() const;
  QWidget* InterruptPanel() const;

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
};
