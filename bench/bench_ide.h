#pragma once

// The program's windows offscreen around one manager, as the run benchmarks use them.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <string>

#include "app/app_manager.h"
#include "cli/cli_prompts.h"
#include "ui/changes_timer.h"
#include "ui/formmain.h"
#include "ui/qt_event_pump.h"
#include "ui/qt_window_factory.h"
#include "ui/run_windows.h"
#include "ui/ui_context.h"

// The program's windows around one manager, with prompts that answer at once (the end-of-run
// message would otherwise wait for a click).
class TIde {
 public:
  explicit TIde(const TSourceLines& program) : manager_(std::nullopt) {
    manager_.SetPrompts(&prompts_);
    manager_.SetWindowFactory(&windows_);
    manager_.SetEventPump(&pump_);
    RegisterRunWindows(context_, manager_, prompts_);
    main_ = new TForm_Main(context_, manager_, prompts_, TMainWindowScreen{[] { return 1280; }});
    main_->show();
    QString text;
    for (const std::string& line : program) text += QString::fromStdString(line) + "\r\n";
    const QString path = dir_.filePath(QStringLiteral("bench.cas"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text.toLatin1());
    file.close();
    manager_.SourceFileOpened(path.toStdString());
    manager_.RunCommand(TRunState::rsReady);
    main_->Execute(TMainCommand::ViewRegister);
    main_->Execute(TMainCommand::ViewOutput);
    QCoreApplication::processEvents();
  }
  ~TIde() {
    manager_.SetShuttingDown(true);
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets())
      if (!window->parentWidget()) windows << window;
    for (const QPointer<QWidget>& window : windows) delete window.data();
  }

  TAppManager& Manager() { return manager_; }
  TForm_Main& Main() { return *main_; }
  TQtWindowFactory& Windows() { return windows_; }
  bool Ready() const { return manager_.GetRunState() == TRunState::rsReady; }

 private:
  QTemporaryDir dir_;
  TCliPrompts prompts_{nullptr, false, nullptr, {}};
  TQtWindowFactory windows_;
  TQtEventPump pump_;
  TAppManager manager_;
  TChangesTimer changesTimer_{manager_};
  TUiContext context_{windows_, manager_};
  TForm_Main* main_ = nullptr;
};

// Runs the program to its EXIT in the run mode once per iteration and counts its instructions;
// a run that ends otherwise fails the benchmark.
inline void TimeRunsToExit(benchmark::State& state, TIde& ide, TRunState mode) {
  std::uint64_t steps = 0;
  for (auto _ : state) {
    ide.Manager().RunCommand(mode);
    if (ide.Manager().LastRunResult().Reason != TStopReason::Exit) {
      state.SkipWithError("the run did not end with EXIT");
      break;
    }
    steps = ide.Manager().LastRunResult().Steps;
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * steps));
}
