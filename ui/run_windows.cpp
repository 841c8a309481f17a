#include "ui/run_windows.h"

#include "app/app_manager.h"
#include "ui/cometout.h"
#include "ui/formview.h"
#include "ui/qt_window_factory.h"
#include "ui/register.h"

// While the program shuts down no window is made: the windows that go last (the code viewer
// resets the run state as it goes) would otherwise bring back a register window that outlives
// the manager it links into.
void RegisterRunWindows(TQtWindowFactory& factory, TAppManager& manager, TPrompts& prompts) {
  factory.MakeCodeViewer = [&manager]() -> TForm_CodeView* {
    return manager.ShuttingDown() ? nullptr : new TForm_CodeView(manager);
  };
  factory.MakeOutputWindow = [&manager, &prompts]() -> TForm_VMOut* {
    return manager.ShuttingDown() ? nullptr : new TForm_VMOut(manager, prompts);
  };
  factory.MakeRegisterWindow = [&manager, &prompts]() -> TForm_VMRegister* {
    return manager.ShuttingDown() ? nullptr : new TForm_VMRegister(manager, prompts);
  };
}
