#pragma once

#include <functional>

#include "app/window_factory.h"

class TMemoryViewerView;
class TInterruptPanelView;

// The windows that the manager and the main window's View commands create. Each window unit
// registers how it is made; a kind that has no maker yet is a window this build does not have,
// and asking for it gives null, as TWindowFactory allows.
class TQtWindowFactory : public TWindowFactory {
 public:
  template <typename T>
  using TMaker = std::function<T*()>;

  TMaker<TOutputView> MakeOutputWindow;
  TMaker<TCodeViewerView> MakeCodeViewer;
  TMaker<TRegisterView> MakeRegisterWindow;
  TMaker<TCodeEditorView> MakeCodeEditor;
  TMaker<TMemoryViewerView> MakeMemoryViewer;
  TMaker<TInterruptPanelView> MakeInterruptPanel;

  TOutputView* CreateOutputWindow() override { return Make(MakeOutputWindow); }
  TCodeViewerView* CreateCodeViewer() override { return Make(MakeCodeViewer); }
  TRegisterView* CreateRegisterWindow() override { return Make(MakeRegisterWindow); }
  TCodeEditorView* CreateCodeEditor() override { return Make(MakeCodeEditor); }
  TMemoryViewerView* CreateMemoryViewer() { return Make(MakeMemoryViewer); }
  TInterruptPanelView* CreateInterruptPanel() { return Make(MakeInterruptPanel); }

 private:
  template <typename T>
  static T* Make(const TMaker<T>& maker) {
    return maker ? maker() : nullptr;
  }
};
