#include "ui/run_windows.h"

#include "app/app_manager.h"
#include "ui/cometout.h"
#include "ui/form_int.h"
#include "ui/formview.h"
#include "ui/memview.h"
#include "ui/qt_window_factory.h"
#include "ui/register.h"
#include "ui/ui_context.h"

// While the program shuts down no window is made: the windows that go last (the code viewer
// resets the run state as it goes) would otherwise bring back a register window that outlives
// the manager it links into.
void RegisterRunWindows(const TUiContext& context, TAppManager& manager, TPrompts& prompts) {
  TQtWindowFactory& factory = context.Windows();
  factory.MakeCodeViewer = [&context, &manager]() -> TForm_CodeView* {
    if (manager.ShuttingDown()) return nullptr;
    return new TForm_CodeView(context, manager.Links(), manager.Settings(), manager);
  };
  factory.MakeOutputWindow = [&context, &manager, &prompts]() -> TForm_VMOut* {
    if (manager.ShuttingDown()) return nullptr;
    return new TForm_VMOut(context, manager.Links(), manager.Settings(), manager, prompts);
  };
  factory.MakeMemoryViewer = [&context, &manager, &prompts]() -> TForm_MemView* {
    if (manager.ShuttingDown()) return nullptr;
    return new TForm_MemView(context, manager.Links(), manager.Settings(), manager.Machine(),
                             manager, manager.Listing(), prompts);
  };
  factory.MakeRegisterWindow = [&context, &manager, &prompts]() -> TForm_VMRegister* {
    if (manager.ShuttingDown()) return nullptr;
    return new TForm_VMRegister(context, manager.Links(), manager.Settings(), manager.Machine(),
                                prompts);
  };
  factory.MakeInterruptPanel = [&context, &manager]() -> TForm_Int* {
    if (manager.ShuttingDown()) return nullptr;
    return new TForm_Int(context, manager.Links(), manager.Machine(), manager.ExtendedMode());
  };
}
