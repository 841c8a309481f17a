#pragma once

#include <QMainWindow>
#include <functional>
#include <optional>

#include "app/views.h"
#include "ui/edit_menu_state.h"
#include "ui/main_command.h"
#include "ui/main_window_faces.h"

class QTimer;
class TCodeEditorCommands;
class THelpViewer;
class TMainMenu;
class TPrompts;
class TSpeedBar;
class TUiContext;
enum class TTheme;
enum class TInterfaceLanguage;
struct TSpeedBarScreen;

// What the main window measures on the screen; tests put in the screen they need.
struct TMainWindowScreen {
  std::function<int()> screenWidth;  // null: the primary screen's width
};

// The main window: a bar across the top of the screen with the menu and the speed bar. Its
// commands go to the manager's faces, to the code editor, or open the other windows (through the
// context's window factory). While it exists it is the context's main window and its help
// viewer is the context's. Closing it ends the program.
class TForm_Main : public QMainWindow, public TMainWindowView, public TEditMenuState {
  Q_OBJECT
 public:
  TForm_Main(TUiContext& context, TMainWindowFaces faces, TPrompts& prompts,
             TMainWindowScreen screen = {});
  ~TForm_Main() override;

  static constexpr int kHelpContext = 1000;
  static constexpr int kSizingFrameWidth = 4;
  static constexpr const char* kPlacementSection = "TForm_Main";

  void Execute(TMainCommand command);
  // Ends the program as an accepted close does, asking nothing: the event loops end, and so do
  // a run and the test cases.
  void EndProgram();
  // A file that a later start of the program hands over: opened as File → Open opens the file
  // chosen in its dialog, and the program comes to the front with the editor active.
  void OpenHandedFile(const QString& fileName);

  // The speed bar size: the stored one if the screen can take it, else the automatic one; the
  // result is stored either way.
  int GetSpeedBarSize();
  void SetSpeedBarSize(int requested);
  // The editor's colours on or off, kept in the settings file.
  void SetSyntaxColoring(bool on);
  // The journal of executed instructions that back step needs: kept as "Journal" of the section
  // "Debugger" (1, on, unless the file says 0).
  static constexpr const char* kJournalSection = "Debugger";
  static constexpr const char* kJournalKey = "Journal";
  void SetJournal(bool on);
  // The program's colour scheme, kept in the settings file and applied to every window.
  void SetTheme(TTheme theme);
  void SetLanguage(TInterfaceLanguage language);
  void LayoutSpeedBar(int s);

  // TEditMenuState: what the code editor announces for the Edit menu, its Undo command, and the
  // Repeat item that repeats the clipboard command used last.
  void SetEditMenuEnabled(bool enabled) override;
  void SetUndoEnabled(bool enabled) override;
  void SetRepeatCommand(TMainCommand command, const QString& caption,
                        const QString& hint) override;

  TMainMenu* Menu() const { return menu_; }
  TSpeedBar* SpeedBar() const { return speedBar_; }
  THelpViewer* Help() const { return help_; }
  QTimer* ElapsedTimer() const { return timer_; }

  // TMainWindowView
  bool IsMinimized() const override { return isMinimized(); }
  std::string Caption() const override;
  void SetCaption(const std::string& caption) override;
  bool StopCommandEnabled() const override;
  void EnableRunCommands() override;
  void SetViewerCommandsEnabled(bool enabled) override;
  void SetInterruptButtonEnabled(bool enabled) override;
  void StartElapsedTimer(int periodMilliseconds) override;
  void StopElapsedTimer() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TSpeedBarScreen Screen() const;
  void SetCommandEnabled(TMainCommand command, bool enabled);
  TCodeEditorCommands* Editor() const;
  void EditorCommand(void (TCodeEditorCommands::*command)());
  void NewOrOpen(void (TCodeEditorCommands::*command)());
  void ShowHelpFor(const QWidget* from);
  void OpenExample(const QString& program);
  void ShowOptions();
  void NewMemoryViewer();

  TUiContext& context_;
  TMainWindowFaces faces_;
  TPrompts& prompts_;
  TMainWindowScreen screen_;
  TMainMenu* menu_;
  TSpeedBar* speedBar_;
  QTimer* timer_;
  THelpViewer* help_;
  std::optional<TMainCommand> repeatCommand_;
};
