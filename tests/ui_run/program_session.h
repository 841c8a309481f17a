#pragma once

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "ui/formmain.h"
#include "ui/kobune_run.h"

// The whole program as main() runs it, in this process, with a settings file and a runtime
// folder (for the single-instance lock) of its own. The test's steps run inside the program's
// event loop and answer its real dialogs as a user does.
namespace program_session {

// Runs the action once the condition holds, looking again on every pass of whichever event loop
// runs (the program's, a modal dialog's or a run's event pump).
inline void When(QObject* context, std::function<bool()> condition, std::function<void()> action) {
  QTimer::singleShot(0, context, [=] {
    if (condition()) {
      action();
    } else {
      When(context, condition, action);
    }
  });
}

template <class T>
T* Modal() {
  return qobject_cast<T*>(QApplication::activeModalWidget());
}

inline TForm_Main* MainWindow() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* main = qobject_cast<TForm_Main*>(window); main && main->isVisible()) return main;
  return nullptr;
}

// The steps get a context for their own When() calls and the main window, once it is shown
// and the event loop runs.
using TSteps = std::function<void(QObject* context, TForm_Main& main)>;

struct TProgramRun {
  int result = -1;
  bool hung = false;  // the program went on after the hang guard's time
};

// A program that does not end would keep the test waiting for ever; the guard ends its event
// loop and marks the run. It goes with the main window, so it never fires in a program that ends.
constexpr int kHangGuardMilliseconds = 20000;

class TProgramSession {
 public:
  TProgramSession() {
    // The runtime folder must be private to its user, as QTemporaryDir makes it.
    qputenv("XDG_RUNTIME_DIR", runtime_.path().toLocal8Bit());
    qputenv("KOBUNE_INI", IniPath().toLocal8Bit());
  }
  ~TProgramSession() {
    qunsetenv("KOBUNE_INI");
    qunsetenv("XDG_RUNTIME_DIR");
  }

  bool IsValid() const { return dir_.isValid() && runtime_.isValid(); }
  QString IniPath() const { return dir_.filePath("kobune.ini"); }
  QByteArray Ini() const {
    QFile file(IniPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  QString Write(const QString& name, const QByteArray& text) const {
    const QString path = dir_.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(text);
    return path;
  }

  TProgramRun Run(const QStringList& arguments, const TSteps& steps) {
    TProgramRun run;
    QObject context;  // ends the steps' pending looks when the program has returned
    When(
        &context, [] { return MainWindow() != nullptr; },
        [&] {
          TForm_Main& main = *MainWindow();
          QTimer::singleShot(kHangGuardMilliseconds, &main, [&run] {
            run.hung = true;
            QCoreApplication::exit(1);
          });
          steps(&context, main);
        });
    run.result = RunKobune(ParseStartOptions(arguments));
    return run;
  }

 private:
  QTemporaryDir dir_;
  QTemporaryDir runtime_;
};

}  // namespace program_session
