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
#include "ui/environment.h"
#include "ui/formmain.h"
#include "ui/qt_window_factory.h"

// The program's windows around one manager, as kobune composes them, with prompts that answer
// at once (the end-of-run message would otherwise wait for a click).
class TIde {
 public:
  explicit TIde(const TSourceLines& program)
      : environment_(TEnvironmentParts::With(std::nullopt, prompts_)),
        main_(&environment_.MakeMainWindow(TMainWindowScreen{[] { return 1280; }})) {
    main_->show();
    QString text;
    for (const std::string& line : program) text += QString::fromStdString(line) + "\r\n";
    const QString path = dir_.filePath(QStringLiteral("bench.cas"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text.toLatin1());
    file.close();
    Manager().SourceFileOpened(path.toStdString());
    Manager().RunCommand(TRunState::rsReady);
    main_->Execute(TMainCommand::ViewRegister);
    main_->Execute(TMainCommand::ViewOutput);
    QCoreApplication::processEvents();
  }

  TAppManager& Manager() { return environment_.Manager(); }
  TForm_Main& Main() { return *main_; }
  TQtWindowFactory& Windows() { return environment_.Windows(); }
  bool Ready() { return Manager().GetRunState() == TRunState::rsReady; }

 private:
  QTemporaryDir dir_;
  TCliPrompts prompts_{nullptr, false, nullptr, {}};
  TEnvironment environment_;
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
