#pragma once

class TOutputView;
class TCodeViewerView;
class TRegisterView;
class TCodeEditorView;

// The windows that manager operations open by themselves. Each call creates and shows a new
// window and returns it, or returns null when the front end has no such window.
class TWindowFactory {
 public:
  virtual ~TWindowFactory() = default;
  // On the first console output.
  virtual TOutputView* CreateOutputWindow() = 0;
  // On the first listing.
  virtual TCodeViewerView* CreateCodeViewer() = 0;
  // When a fast run that closed the register window is over.
  virtual TRegisterView* CreateRegisterWindow() = 0;
  // In the Assemble command, when there is no editor to take the source from or to show an
  // error in.
  virtual TCodeEditorView* CreateCodeEditor() = 0;
};
