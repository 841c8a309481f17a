#include "ui/kobune_run.h"

#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/app_manager.h"
#include "app/recovery_copy.h"
#include "app/settings.h"
#include "app/settings_location.h"
#include "ui/editwin.h"
#include "ui/environment.h"
#include "ui/file_handover.h"
#include "ui/formmain.h"
#include "ui/help_viewer.h"
#include "ui/interface_language.h"
#include "ui/outside_end.h"
#include "ui/qt_prompts.h"
#include "ui/qt_window_factory.h"
#include "ui/recovery_offer.h"
#include "ui/single_instance.h"
#include "ui/text_recovery.h"
#include "ui/theme.h"
#include "ui/title.h"
#include "ui/ui_context.h"

namespace {

// The help viewer alone, as the desktop menu's help entry starts it. There is no manager, so
// no settings are read or written, and no lock, so that it opens beside a running environment.
// The program ends when the viewer closes.
int RunHelpOnly() {
  THelpViewer help;
  help.setAttribute(Qt::WA_QuitOnClose, true);
  help.ShowContents();
  return QApplication::exec();
}

// Setup mode has no main window: its help viewer is its own.
int RunSetup(TEnvironment& environment, const TSetupMode& setupMode) {
  if (!setupMode) {
    std::fputs("kobune: setup mode (/SETUP) is not available in this build.\n", stderr);
    return 1;
  }
  THelpViewer help;
  environment.Context().SetHelpViewer(&help);
  const int result = setupMode(environment.Context(), environment.Prompts());
  environment.Context().SetHelpViewer(nullptr);
  return result;
}

void OpenStartFile(const QString& file, TAppManager& manager, TQtWindowFactory& windows) {
  const std::string name = file.toStdString();
  if (TCodeEditorView* editor = windows.CreateCodeEditor()) {
    editor->OpenFile(name);
  } else {
    // Without an editor window the file is still the program's source: Assemble and the run
    // commands read it from disk.
    manager.SourceFileOpened(name);
  }
}

// A second start ends at once. The file it names (resolved against its own folder) goes to the
// running instance first, which opens it: 0 once that instance has taken it, 1 when none did.
// Setup mode and a start without an existing file hand nothing over.
int HandOverStartFile(const TStartOptions& options) {
  if (options.SetupMode()) return 0;
  const QString file = options.FirstExistingFile();
  if (file.isEmpty()) return 0;
  const QString absolute = QFileInfo(file).absoluteFilePath();
  if (HandOverFile(absolute)) return 0;
  std::fprintf(stderr, "kobune: another kobune is running and did not take %s\n",
               QFile::encodeName(absolute).constData());
  return 1;
}

// The file named at start. After a restored text it is opened as File → Open opens a file, so
// that the save query keeps the restored text from being replaced unasked; the restored text's
// own file is not opened again over it.
void OpenStartFileAfterRestore(const QString& file, const std::string& restored,
                               TForm_CodeEdit& editor) {
  std::error_code error;
  if (!restored.empty() && std::filesystem::equivalent(file.toStdString(), restored, error)) return;
  editor.OpenChosenFile(file.toStdString());
}

void ApplyShowCommand(QWidget& window, TShowCommand show) {
  switch (show) {
    case TShowCommand::Minimized: window.showMinimized(); break;
    case TShowCommand::Maximized: window.showMaximized(); break;
    case TShowCommand::Normal: window.showNormal(); break;
  }
}

}  // namespace

int RunKobune(const TStartOptions& options, const TSetupMode& setupMode) {
  if (options.helpOnly) {
    // The settings file is only read, for the language.
    const TSettings settings(DefaultSettingsFile());
    InstallInterfaceLanguage(ChooseInterfaceLanguage(std::getenv("KOBUNE_LANG"), &settings));
    return RunHelpOnly();
  }

  // A second instance ends before it reads or writes anything, so that it cannot overwrite the
  // settings the running instance saves meanwhile.
  TSingleInstance instance;
  if (!instance.Acquire()) return HandOverStartFile(options);
  // Listening from now on, so that a later start does not find the lock without the socket;
  // the files it hands over wait for the main window.
  TFileHandoverServer handover;
  if (!options.SetupMode()) handover.Listen();

  // The recovery copy of the editor's unsaved text, in the user's state folder.
  const std::filesystem::path recoveryFile = DefaultRecoveryFile(DefaultSettingsFile());
  TEnvironmentParts parts;
  parts.recoveryFile = recoveryFile;
  TEnvironment environment(std::move(parts));
  TAppManager& manager = environment.Manager();
  InstallInterfaceLanguage(ChooseInterfaceLanguage(std::getenv("KOBUNE_LANG"), manager.Settings()));
  ApplyTheme(ThemeSetting(manager.Settings()));
  if (options.SetupMode()) return RunSetup(environment, setupMode);

  TPrompts& prompts = environment.Prompts();
  const auto editor = [&environment] { return environment.EnsureCodeEditor(); };

  QApplication::processEvents();
  new TForm_Title;
  QApplication::processEvents();

  int result = 0;
  TForm_Main& mainWindow = environment.MakeMainWindow();
  // SIGTERM, SIGHUP and the session's end: a modified text is kept in its recovery copy
  // rather than asked about, then the program ends as File → Exit ends it.
  const TOutsideEnd outsideEnd(
      [&environment] {
        TForm_CodeEdit* made = environment.MadeCodeEditor();
        if (made && made->Recovery()) made->Recovery()->KeepNow();
      },
      [&mainWindow] { mainWindow.EndProgram(); });
  const std::optional<std::string> restored = OfferRecoveredText(recoveryFile, prompts, editor);
  const QString file = options.FirstExistingFile();
  if (!file.isEmpty()) {
    if (restored && environment.MadeCodeEditor()) {
      OpenStartFileAfterRestore(file, *restored, *environment.MadeCodeEditor());
    } else {
      OpenStartFile(file, manager, environment.Windows());
    }
  }
  ApplyShowCommand(mainWindow, options.show);
  handover.SetBusyQuery([] { return QApplication::activeModalWidget() != nullptr; });
  handover.SetReceiver([&mainWindow](const QString& handed) { mainWindow.OpenHandedFile(handed); });
  if (!outsideEnd.Asked()) result = QApplication::exec();
  handover.SetReceiver({});
  // The other windows go before the main window and the manager they link into.
  DestroyOtherWindows(&mainWindow);
  return result;
}
