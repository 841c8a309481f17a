#pragma once

#include <QList>
#include <QPointer>
#include <functional>

#include "app/window_factory.h"
#include "app/window_links.h"

class QWidget;
class TCodeEditorWindow;
class TForm_CodeView;
class TForm_MemView;
class TForm_VMOut;
class TForm_VMRegister;

// The windows that the manager and the main window's View commands create. Each window unit
// registers how it is made; a kind that has no maker yet is a window this build does not have,
// and asking for it gives null, as TWindowFactory allows. Which windows are open is the
// manager's links' to know (each window links itself as it comes and goes); the factory shows
// the same windows as what they are, and the main window reaches them through it.
class TQtWindowFactory : public TWindowFactory {
 public:
  // The links must outlive the factory.
  explicit TQtWindowFactory(const TWindowLinks& links) : links_(links) {}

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

  // The open windows of each kind, as the links hold them; null when there is none.
  TForm_VMOut* OutputWindow() const;
  TForm_CodeView* CodeViewer() const;
  TForm_VMRegister* RegisterWindow() const;
  TCodeEditorWindow* CodeEditor() const;
  QWidget* InterruptPanel() const;
  // Every open memory viewer, also those a fast run keeps hidden, in the order of their indexes.
  QList<TForm_MemView*> MemoryViewers() const;
  // Every window of these kinds that is open.
  QList<QPointer<QWidget>> OpenWindows() const;

 private:
  template <typename T>
  static T* Make(const TMaker<T>& maker) {
    return maker ? maker() : nullptr;
  }

  const TWindowLinks& links_;
};
