#include "ui/formmain.h"

#include <QActionGroup>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QScreen>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolButton>

#include "app/ini_integer.h"
#include "app/options.h"
#include "app/program_commands.h"
#include "app/run_engine.h"
#include "app/run_state.h"
#include "app/settings.h"
#include "app/source_document.h"
#include "app/window_links.h"
#include "ui/app_title.h"
#include "ui/casl_highlighter.h"
#include "ui/interface_language.h"
#include "ui/theme.h"
#include "ui/code_editor_window.h"
#include "ui/cometout.h"
#include "ui/course_actions.h"
#include "ui/form_opt.h"
#include "ui/formview.h"
#include "ui/help_viewer.h"
#include "ui/main_menu.h"
#include "ui/memory_file_commands.h"
#include "ui/placement.h"
#include "ui/qt_window_factory.h"
#include "ui/register.h"
#include "ui/run_command_state.h"
#include "ui/run_speed.h"
#include "ui/speedbar.h"
#include "ui/speedbar_layout.h"
#include "ui/test_results.h"
#include "ui/title.h"
#include "ui/ui_context.h"

namespace {

using C = TMainCommand;

// The commands that run control enables once something has been assembled.
// The 配色 menu's items in the order of TTheme.
constexpr C kThemeItems[] = {C::ViewThemeStandard, C::ViewThemeDark, C::ViewThemeDesktop};
// The 言語 menu's items in the order of TInterfaceLanguage.
constexpr C kLanguageItems[] = {C::ViewLanguageJapanese, C::ViewLanguageEnglish};
constexpr C kRunMenuItems[] = {C::RunFast,  C::RunRun,  C::RunTrace, C::RunToCursor,
                               C::RunPause, C::RunStop, C::RunReset};
constexpr C kRunButtons[] = {C::RunStop, C::RunPause, C::RunTrace, C::RunRun, C::RunFast};

// A window that exists is shown (in its normal size when restore is set) and brought to the
// front; otherwise it is created, and a new window shows itself.
template <typename TCreate>
void ShowOrCreate(QWidget* window, bool restore, TCreate create) {
  if (!window) {
    create();
    return;
  }
  if (restore)
    window->showNormal();
  else
    window->show();
  window->raise();
  window->activateWindow();
}

// A minimized window comes back in the state it had before.
void BringToFront(QWidget& window) {
  if (window.isMinimized()) window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
  window.show();
  window.raise();
  window.activateWindow();
}

}  // namespace

TForm_Main::TForm_Main(TUiContext& context, TMainWindowFaces faces, TPrompts& prompts,
                       TMainWindowScreen screen)
    : context_(context),
      faces_(faces),
      prompts_(prompts),
      screen_(std::move(screen)),
      menu_(new TMainMenu(menuBar(), [this](C c) { Execute(c); })),
      speedBar_(new TSpeedBar(this, [this](C c) { Execute(c); })),
      timer_(new QTimer(this)),
      help_(new THelpViewer(this)) {
  setObjectName(QStringLiteral("TForm_Main"));
  setWindowTitle(ApplicationTitle());
  setWindowIcon(QIcon(QStringLiteral(":/kobune.svg")));
  setCentralWidget(speedBar_);
  SetHelpContext(this, kHelpContext);
  help_->SetExampleOpener([this](const QString& program) { OpenExample(program); });
  help_->SetCourseLinks(new TCourseActions(
      faces_.Options, faces_.Settings, prompts_, faces_.Links,
      [this](const QString& file) { OpenHandedFile(file); },
      [this](const QString& program) { OpenExample(program); }, this));
  timer_->setObjectName(QStringLiteral("Timer1"));
  connect(timer_, &QTimer::timeout, this, [this] { faces_.Program.ShowElapsedTime(); });

  for (C c : kRunMenuItems) menu_->Action(c)->setEnabled(false);
  for (C c : kRunButtons) speedBar_->Button(c)->setEnabled(false);
  SetEditMenuEnabled(false);
  connect(menu_->Menu(QStringLiteral("mi_Run")), &QMenu::aboutToShow, this, [this] {
    menu_->Action(C::RunReset)->setEnabled(faces_.Options.ExtendedMode());
    // The step-back items are grey while there is no step to take ...
    const bool back = faces_.Engine.StepBackRefusal().empty();
    for (C c : {C::RunStepBack, C::RunBackToBreakpoint}) menu_->Action(c)->setEnabled(back);
  });
  // ... and their keys always reach the command, which says why it does nothing.
  connect(menu_->Menu(QStringLiteral("mi_Run")), &QMenu::aboutToHide, this, [this] {
    for (C c : {C::RunStepBack, C::RunBackToBreakpoint}) menu_->Action(c)->setEnabled(true);
  });
  connect(menu_->Menu(QStringLiteral("mi_View")), &QMenu::aboutToShow, this,
          [this] { menu_->Action(C::ViewInterrupt)->setEnabled(faces_.Options.ExtendedMode()); });
  for (C c : {C::ViewSpeedBarLarge, C::ViewSpeedBarMedium, C::ViewSpeedBarSmall})
    menu_->Action(c)->setCheckable(true);
  menu_->Action(C::ViewSyntaxColoring)->setCheckable(true);
  menu_->Action(C::RunJournal)->setCheckable(true);
  SetJournal(faces_.Settings == nullptr ||
             faces_.Settings->ReadInteger(kJournalSection, kJournalKey, 1) != 0);
  auto* themes = new QActionGroup(this);
  for (C c : kThemeItems) themes->addAction(menu_->Action(c))->setCheckable(true);
  menu_->Action(kThemeItems[static_cast<int>(ThemeSetting(faces_.Settings))])->setChecked(true);
  menu_->Action(C::ViewSyntaxColoring)->setChecked(SyntaxColoringSetting(faces_.Settings));
  auto* languages = new QActionGroup(this);
  for (C c : kLanguageItems) languages->addAction(menu_->Action(c))->setCheckable(true);
  menu_->Action(kLanguageItems[static_cast<int>(LanguageSetting(faces_.Settings))])
      ->setChecked(true);

  // The hints of every window's buttons and menu items become the status text, and F1 opens
  // help in every window (see eventFilter).
  qApp->installEventFilter(this);

  // A bar across the top of the screen, unless the settings file says otherwise. The frame goes
  // to the corner (move() places the frame), so that the caption stays on the screen.
  if (QScreen* primary = QGuiApplication::primaryScreen()) {
    resize(Screen().screenWidth - 2 * kSizingFrameWidth, height());
    move(primary->availableGeometry().topLeft());
  }
  RestorePlacement(this, faces_.Settings, kPlacementSection);
  LayoutSpeedBar(GetSpeedBarSize());
  SetInterruptButtonEnabled(faces_.Options.ExtendedMode());

  faces_.Links.SetMainWindow(this);
  context_.SetMainWindow(this);
  context_.SetHelpViewer(help_);
}

TForm_Main::~TForm_Main() {
  qApp->removeEventFilter(this);
  SavePlacement(this, faces_.Settings, kPlacementSection);
  faces_.Links.SetMainWindow(nullptr);
  context_.SetHelpViewer(nullptr);
  context_.SetMainWindow(nullptr);
}

TSpeedBarScreen TForm_Main::Screen() const {
  int width = 0;
  if (screen_.screenWidth)
    width = screen_.screenWidth();
  else if (QScreen* primary = QGuiApplication::primaryScreen())
    width = primary->geometry().width();
  // The menu bar's text height stands for the system's menu bar: a large menu font still refuses
  // bars smaller than its text, but the padding and the taller fallback glyphs that Qt adds to
  // a bar with Japanese captions (23 pixels in the usual 9-point font) do not refuse 16.
  return {width, kSizingFrameWidth, QFontMetrics(menuBar()->font()).height()};
}

int TForm_Main::GetSpeedBarSize() {
  std::optional<int> stored;
  TSettings* settings = faces_.Settings;
  if (settings) {
    if (auto text = settings->Load().Value("SpeedButton", "Size")) stored = ParseIniInteger(*text);
  }
  const int size = ValidSpeedBarSize(stored, Screen());
  if (settings) settings->WriteInteger("SpeedButton", "Size", size);
  return size;
}

void TForm_Main::SetTheme(TTheme theme) {
  WriteThemeSetting(faces_.Settings, theme);
  menu_->Action(kThemeItems[static_cast<int>(theme)])->setChecked(true);
  ApplyTheme(theme);
}

void TForm_Main::SetLanguage(TInterfaceLanguage language) {
  const bool changed = LanguageSetting(faces_.Settings) != language;
  WriteLanguageSetting(faces_.Settings, language);
  menu_->Action(kLanguageItems[static_cast<int>(language)])->setChecked(true);
  // Every window's texts are made when it is, so the language changes with the next start.
  if (changed)
    prompts_.Information(tr("表示の言語は次に起動したときから切り替わります。").toStdString());
}

void TForm_Main::SetJournal(bool on) {
  faces_.Engine.SetJournalEnabled(on);
  menu_->Action(C::RunJournal)->setChecked(on);
}

void TForm_Main::SetSyntaxColoring(bool on) {
  WriteSyntaxColoringSetting(faces_.Settings, on);
  menu_->Action(C::ViewSyntaxColoring)->setChecked(on);
  if (TCodeEditorCommands* editor = Editor()) editor->SetSyntaxColoring(on);
}

void TForm_Main::SetSpeedBarSize(int requested) {
  const int size = ValidSpeedBarSize(requested, Screen());
  if (TSettings* settings = faces_.Settings) settings->WriteInteger("SpeedButton", "Size", size);
  LayoutSpeedBar(size);
}

void TForm_Main::LayoutSpeedBar(int s) {
  const TSpeedBarScreen screen = Screen();
  speedBar_->Layout(s);
  // The height is fixed by the bar; the width may range from what the buttons need to the
  // screen's width.
  const int barHeight = SpeedBarClientHeight(s);
  speedBar_->setFixedHeight(barHeight);
  const int height = menuBar()->sizeHint().height() + barHeight;
  setMinimumSize((s + 3) * 23 + 60, height);
  setMaximumSize(std::max(screen.screenWidth - 2 * kSizingFrameWidth, minimumWidth()), height);
  const int least = SpeedBarMinimumClientWidth(s, kSizingFrameWidth);
  resize(std::max(width(), least), height);
  menu_->Action(C::ViewSpeedBarLarge)->setChecked(s == 32);
  menu_->Action(C::ViewSpeedBarMedium)->setChecked(s == 24);
  menu_->Action(C::ViewSpeedBarSmall)->setChecked(s == 16);
}

void TForm_Main::Execute(TMainCommand command) {
  TQtWindowFactory& windows = context_.Windows();
  switch (command) {
    case C::FileNew: NewOrOpen(&TCodeEditorCommands::NewFile); break;
    case C::FileOpen: NewOrOpen(&TCodeEditorCommands::OpenFile); break;
    case C::FileClose: EditorCommand(&TCodeEditorCommands::CloseFile); break;
    case C::FileSave: EditorCommand(&TCodeEditorCommands::SaveFile); break;
    case C::FileSaveAs: EditorCommand(&TCodeEditorCommands::SaveFileAs); break;
    case C::FilePrint: EditorCommand(&TCodeEditorCommands::PrintFile); break;
    case C::FilePrinterSetup: EditorCommand(&TCodeEditorCommands::PrinterSetup); break;
    case C::FileExit: close(); break;
    case C::EditUndo: EditorCommand(&TCodeEditorCommands::Undo); break;
    case C::EditRepeat:
      if (repeatCommand_) Execute(*repeatCommand_);
      break;
    case C::EditCut: EditorCommand(&TCodeEditorCommands::Cut); break;
    case C::EditCopy: EditorCommand(&TCodeEditorCommands::Copy); break;
    case C::EditPaste: EditorCommand(&TCodeEditorCommands::Paste); break;
    case C::EditInsertFile: EditorCommand(&TCodeEditorCommands::InsertFile); break;
    case C::EditFind: EditorCommand(&TCodeEditorCommands::Find); break;
    case C::EditReplace: EditorCommand(&TCodeEditorCommands::Replace); break;
    case C::ViewCodeEdit:
      ShowOrCreate(windows.CodeEditor(), true, [this, &windows] {
        windows.CreateCodeEditor();
        if (TCodeEditorCommands* editor = Editor(); editor && !faces_.Source.FileName().empty())
          editor->ShowSourceFile(faces_.Source.FileName());
      });
      break;
    case C::ViewCodeView:
      ShowOrCreate(windows.CodeViewer(), true, [&windows] { windows.CreateCodeViewer(); });
      break;
    case C::ViewOutput:
      ShowOrCreate(windows.OutputWindow(), true, [&windows] { windows.CreateOutputWindow(); });
      break;
    case C::ViewRegister:
      ShowOrCreate(windows.RegisterWindow(), false, [&windows] { windows.CreateRegisterWindow(); });
      break;
    case C::ViewMemView: NewMemoryViewer(); break;
    case C::ViewOption: ShowOptions(); break;
    case C::ViewSpeedBarLarge: SetSpeedBarSize(32); break;
    case C::ViewSpeedBarMedium: SetSpeedBarSize(24); break;
    case C::ViewSpeedBarSmall: SetSpeedBarSize(16); break;
    case C::ViewThemeStandard: SetTheme(TTheme::Standard); break;
    case C::ViewThemeDark: SetTheme(TTheme::Dark); break;
    case C::ViewThemeDesktop: SetTheme(TTheme::Desktop); break;
    case C::ViewLanguageJapanese: SetLanguage(TInterfaceLanguage::Japanese); break;
    case C::ViewLanguageEnglish: SetLanguage(TInterfaceLanguage::English); break;
    case C::ViewSyntaxColoring: SetSyntaxColoring(!SyntaxColoringSetting(faces_.Settings)); break;
    case C::ViewInterrupt:
      ShowOrCreate(windows.InterruptPanel(), false, [&windows] { windows.CreateInterruptPanel(); });
      break;
    case C::RunAssemble:
    case C::RunFast:
    case C::RunRun:
    case C::RunTrace:
    case C::RunToCursor:
    case C::RunPause:
    case C::RunStop: faces_.Engine.RunCommand(*RunStateOf(command)); break;
    case C::RunReset: faces_.Engine.ResetCommand(); break;
    case C::RunTests: {
      // The item waits while the cases run.
      QAction* item = menu_->Action(C::RunTests);
      RunTestCasesCommand(faces_.TestCases(), prompts_, this, [item] { item->setEnabled(true); });
      if (TestCasesRunning(this)) item->setEnabled(false);
      break;
    }
    case C::RunSpeed: ShowRunSpeedWindow(faces_.Engine, this); break;
    case C::RunJournal:
      if (IsRunInProgress(faces_.Engine.GetRunState())) {
        // The journal changes between runs only; the item keeps its state.
        prompts_.Beep();
        menu_->Action(command)->setChecked(faces_.Engine.JournalEnabled());
      } else {
        SetJournal(!faces_.Engine.JournalEnabled());
        if (TSettings* settings = faces_.Settings)
          settings->WriteInteger(kJournalSection, kJournalKey,
                                 faces_.Engine.JournalEnabled() ? 1 : 0);
      }
      break;
    case C::RunStepBack: faces_.Engine.StepBackCommand(); break;
    case C::RunWatchpoints: faces_.Engine.WatchpointCommand(); break;
    case C::RunSaveMemory: SaveMemoryCommand(faces_.Machine, prompts_); break;
    case C::RunLoadMemory:
      // Memory changes between runs only, as the journal does.
      if (IsRunInProgress(faces_.Engine.GetRunState())) {
        prompts_.Beep();
      } else {
        LoadMemoryCommand(faces_.Machine, prompts_);
      }
      break;
    case C::RunBackToBreakpoint: {
      // The way back may be long: the wait cursor shows while it lasts (F5 ends it).
      QApplication::setOverrideCursor(Qt::WaitCursor);
      const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
      faces_.Engine.BackToBreakpointCommand();
      break;
    }
    case C::HelpContents: help_->ShowContents(); break;
    case C::HelpSearch: help_->ShowSearch(); break;
    case C::HelpOnHelp: help_->ShowHelpOnHelp(); break;
    case C::HelpAbout: new TForm_Title; break;
    case C::AssembleButton:
      faces_.Program.Assemble();
      faces_.Program.RefreshRegisters();
      break;
  }
}

TCodeEditorCommands* TForm_Main::Editor() const {
  return context_.Windows().CodeEditor();
}

void TForm_Main::EditorCommand(void (TCodeEditorCommands::*command)()) {
  if (TCodeEditorCommands* editor = Editor()) (editor->*command)();
}

void TForm_Main::NewOrOpen(void (TCodeEditorCommands::*command)()) {
  if (!Editor()) context_.Windows().CreateCodeEditor();
  EditorCommand(command);
}

void TForm_Main::OpenHandedFile(const QString& fileName) {
  if (!Editor()) context_.Windows().CreateCodeEditor();
  if (TCodeEditorCommands* editor = Editor()) editor->OpenChosenFile(fileName.toStdString());
  BringToFront(*this);
  if (TCodeEditorWindow* editor = context_.Windows().CodeEditor()) BringToFront(*editor);
}

// A help page's example becomes a new, unnamed text in the code editor, which comes to the front.
void TForm_Main::OpenExample(const QString& program) {
  if (!Editor()) context_.Windows().CreateCodeEditor();
  TCodeEditorWindow* editor = context_.Windows().CodeEditor();
  if (!editor) return;
  editor->NewText(program);
  editor->showNormal();
  editor->raise();
  editor->activateWindow();
}

void TForm_Main::NewMemoryViewer() {
  if (faces_.Engine.GetRunState() == TRunState::rsFastRun) {
    prompts_.Beep();
    faces_.Links.SetStatusText(tr("高速実行中はメモリビュアーは起動できません").toStdString());
    return;
  }
  context_.Windows().CreateMemoryViewer();
}

void TForm_Main::ShowOptions() {
  TForm_Option dialog(context_, faces_.Options, this);
  dialog.exec();
}

void TForm_Main::ShowHelpFor(const QWidget* from) {
  const int context = HelpContextOf(from);
  if (context)
    help_->ShowTopic(context);
  else
    help_->ShowContents();
}

void TForm_Main::SetCommandEnabled(TMainCommand command, bool enabled) {
  if (QAction* action = menu_->Action(command)) action->setEnabled(enabled);
  if (QToolButton* button = speedBar_->Button(command)) button->setEnabled(enabled);
}

void TForm_Main::SetEditMenuEnabled(bool enabled) {
  menu_->Menu(QStringLiteral("mi_Edit"))->menuAction()->setEnabled(enabled);
  // The Edit menu's shortcuts belong to the code editor, like the menu itself, and so do the
  // Edit speed buttons.
  for (QAction* action : menu_->Menu(QStringLiteral("mi_Edit"))->actions())
    if (!action->isSeparator()) action->setEnabled(enabled);
  for (C c : {C::EditUndo, C::EditCut, C::EditCopy, C::EditPaste})
    speedBar_->Button(c)->setEnabled(enabled);
}

void TForm_Main::SetUndoEnabled(bool enabled) {
  SetCommandEnabled(C::EditUndo, enabled);
}

void TForm_Main::SetRepeatCommand(TMainCommand command, const QString& caption,
                                  const QString& hint) {
  repeatCommand_ = command;
  QAction* repeat = menu_->Action(C::EditRepeat);
  repeat->setText(caption);
  repeat->setStatusTip(hint);
}

std::string TForm_Main::Caption() const {
  return windowTitle().toStdString();
}

void TForm_Main::SetCaption(const std::string& caption) {
  setWindowTitle(QString::fromStdString(caption));
}

bool TForm_Main::StopCommandEnabled() const {
  return speedBar_->Button(C::RunStop)->isEnabled();
}

void TForm_Main::EnableRunCommands() {
  for (C c : kRunMenuItems) menu_->Action(c)->setEnabled(true);
  for (C c : kRunButtons) speedBar_->Button(c)->setEnabled(true);
}

void TForm_Main::SetViewerCommandsEnabled(bool enabled) {
  SetCommandEnabled(C::ViewMemView, enabled);
  SetCommandEnabled(C::ViewRegister, enabled);
}

void TForm_Main::SetInterruptButtonEnabled(bool enabled) {
  speedBar_->Button(C::ViewInterrupt)->setEnabled(enabled);
}

void TForm_Main::StartElapsedTimer(int periodMilliseconds) {
  timer_->start(periodMilliseconds);
}

void TForm_Main::StopElapsedTimer() {
  timer_->stop();
}

void TForm_Main::closeEvent(QCloseEvent* event) {
  if (TCodeEditorCommands* editor = Editor(); editor && !editor->CanClose()) {
    event->ignore();
    return;
  }
  event->accept();
  EndProgram();
}

void TForm_Main::EndProgram() {
  // A run in progress ends after its instruction, and running test cases after a time slice.
  // exit() ends every event loop, a modal dialog's too, and cannot be refused: quit() would
  // first ask each window to close, and the code viewer only minimizes.
  faces_.Engine.SetShuttingDown(true);
  CancelTestCases(this);
  QCoreApplication::exit(0);
}

bool TForm_Main::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::StatusTip) {
    faces_.Links.SetStatusText(static_cast<QStatusTipEvent*>(event)->tip().toStdString());
    return true;
  }
  // F1 opens the help topic of the widget that has the key (its own or its window's). This is
  // not a shortcut of the main window: a modal dialog (the file dialogs, a message box) blocks
  // the main window and its shortcuts, and F1 must reach the dialog's topic too.
  if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
      ShowHelpFor(static_cast<QWidget*>(watched));
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}
