#include "ui/run_windows.h"

#include "ui/cometout.h"
#include "ui/formview.h"
#include "ui/qt_window_factory.h"
#include "ui/register.h"

void RegisterRunWindows(TQtWindowFactory& factory, TAppManager& manager, TPrompts& prompts,
                        TSaveFileDialog& saveDialog) {
  factory.MakeCodeViewer = [&manager] { return new TForm_CodeView(manager); };
  factory.MakeOutputWindow = [&manager, &prompts, &saveDialog] {
    return new TForm_VMOut(manager, prompts, saveDialog);
  };
  factory.MakeRegisterWindow = [&manager, &prompts] {
    return new TForm_VMRegister(manager, prompts);
  };
}
