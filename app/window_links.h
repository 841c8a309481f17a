#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/view_changes.h"
#include "app/views.h"

// The manager's links to the open windows, the window that is active for the status text, the
// routing of that text, and the changes of the machine that the windows have yet to show. Each window sets its link when it is created and empties it when it
// is destroyed; emptying a link also forgets the window as the active one. Every link may be
// empty.
class TWindowLinks {
 public:
  // Called whenever a memory viewer or the register window comes or goes, so that the machine
  // can be told whether any window still follows stores and register writes.
  explicit TWindowLinks(std::function<void()> followersChanged)
      : followersChanged_(std::move(followersChanged)) {}
  TWindowLinks(const TWindowLinks&) = delete;
  TWindowLinks& operator=(const TWindowLinks&) = delete;

  // --- Links (window_links.cpp) ---
  TMainWindowView* MainWindow() const { return mainWindow_; }
  void SetMainWindow(TMainWindowView* window) { Relink(mainWindow_, window); }
  TCodeEditorView* CodeEditor() const { return codeEditor_; }
  void SetCodeEditor(TCodeEditorView* window) { Relink(codeEditor_, window); }
  TCodeViewerView* CodeViewer() const { return codeViewer_; }
  void SetCodeViewer(TCodeViewerView* window) { Relink(codeViewer_, window); }
  TRegisterView* RegisterWindow() const { return registerWindow_; }
  void SetRegisterWindow(TRegisterView* window);
  TWindowView* InputDialog() const { return inputDialog_; }
  void SetInputDialog(TWindowView* window) { Relink(inputDialog_, window); }
  TOutputView* OutputWindow() const { return outputWindow_; }
  void SetOutputWindow(TOutputView* window) { Relink(outputWindow_, window); }
  TInterruptPanelView* InterruptPanel() const { return interruptPanel_; }
  void SetInterruptPanel(TInterruptPanelView* window) { Relink(interruptPanel_, window); }
  TWindowView* PortPanel() const { return portPanel_; }
  void SetPortPanel(TWindowView* window) { Relink(portPanel_, window); }

  // A new memory viewer takes the next index; indexes are never reused.
  int AddMemoryViewer(TMemoryViewerView* viewer);
  // A destroyed viewer empties its entry (also while a fast run keeps it hidden).
  void RemoveMemoryViewer(int index);
  const std::vector<TMemoryViewerView*>& MemoryViewers() const { return memoryViewers_; }
  // Every viewer that exists, also those a fast run keeps hidden, in the order of their indexes.
  std::vector<TMemoryViewerView*> OpenMemoryViewers() const;
  bool AnyMemoryViewer() const;
  // Fast run hides every memory viewer and takes it out of the list, keeping its index; the
  // end of the fast run puts each back and shows it rebuilt. Hiding twice keeps them all.
  void HideMemoryViewers();
  void ShowMemoryViewers();

  // What the machine changed since the register window and the memory viewers last showed it.
  TViewChanges& Changes() { return changes_; }
  const TViewChanges& Changes() const { return changes_; }

  // --- Status text (status_text.cpp) ---
  // The status panel of the active code editor, code viewer or memory viewer, otherwise the
  // main window's caption.
  std::string GetStatusText() const;
  void SetStatusText(const std::string& text);
  TWindowView* ActiveWindow() const { return activeWindow_; }
  // Moves the status text from the old active window to the new one.
  void SetActiveWindow(TWindowView* window);

 private:
  template <typename TView>
  void Relink(TView*& link, TView* window) {
    if (!window && link && activeWindow_ == link) activeWindow_ = nullptr;
    link = window;
  }

  std::function<void()> followersChanged_;
  TViewChanges changes_;
  TWindowView* activeWindow_ = nullptr;
  std::vector<TMemoryViewerView*> savedMemoryViewers_;  // the viewers a fast run keeps hidden
  TMainWindowView* mainWindow_ = nullptr;
  TCodeEditorView* codeEditor_ = nullptr;
  TCodeViewerView* codeViewer_ = nullptr;
  std::vector<TMemoryViewerView*> memoryViewers_;
  TRegisterView* registerWindow_ = nullptr;
  TWindowView* inputDialog_ = nullptr;
  TOutputView* outputWindow_ = nullptr;
  TInterruptPanelView* interruptPanel_ = nullptr;
  TWindowView* portPanel_ = nullptr;
};
