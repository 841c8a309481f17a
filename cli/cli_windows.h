#pragma once

#include "app/console_output.h"
#include "app/window_factory.h"
#include "cli/listing_viewer.h"

// The windows the manager may open by itself: the console output and, for asm, the code viewer
// that collects the listing (null for run, which then pays nothing for breakpoint checks).
// There is no register window and no further editor.
class TCliWindows : public TWindowFactory {
 public:
  TCliWindows(TConsoleOutput* output, TListingViewer* listing)
      : output_(output), listing_(listing) {}

  TOutputView* CreateOutputWindow() override { return output_; }
  TCodeViewerView* CreateCodeViewer() override { return listing_; }
  TRegisterView* CreateRegisterWindow() override { return nullptr; }
  TCodeEditorView* CreateCodeEditor() override { return nullptr; }

 private:
  TConsoleOutput* output_;
  TListingViewer* listing_;
};
