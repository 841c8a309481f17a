// The monkey: random but valid input to the whole program's windows, on the offscreen platform.
//   monkey [--seed S] [--events N] [--minutes M] [--trace]
// Ends with 0 after N events (default 20000) or M minutes; a crash or a sanitizer report ends it
// with the seed and the event it was sending, and so does a main loop that does not answer for
// 2 s. Started again with the same seed it sends the same events.
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QSet>
#include <QTemporaryDir>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "app/app_manager.h"
#include "monkey.h"
#include "monkey_programs.h"
#include "monkey_prompts.h"
#include "ui/editwin.h"
#include "ui/environment.h"
#include "ui/formmain.h"
#include "ui/interface_language.h"
#include "ui/theme.h"
#include "watchdog.h"

#ifdef MONKEY_SANITIZER
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

unsigned gSeed = 0;
char gSeedLine[64];

void ReportState() {
  // Only async-signal-safe calls: this runs from signal handlers too.
  (void)!write(STDERR_FILENO, gSeedLine, std::strlen(gSeedLine));
  (void)!write(STDERR_FILENO, gMonkeyState, std::strlen(gMonkeyState));
  (void)!write(STDERR_FILENO, "\n", 1);
}

// The offscreen platform's notes on what it cannot do (raise a window, grab the keyboard) would
// bury the report; every other message is written the first time it comes.
void WriteMessage(QtMsgType, const QMessageLogContext&, const QString& message) {
  static QSet<QString> written;
  if (message.startsWith(QLatin1String("This plugin does not support"))) return;
  if (written.contains(message)) return;
  written.insert(message);
  std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

void OnFatalSignal(int signal) {
  ReportState();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

struct TArguments {
  unsigned seed = 1;
  TMonkey::TLimits limits;
  bool trace = false;
};

bool Parse(int argc, char** argv, TArguments& arguments) {
  bool events = false;
  for (int i = 1; i < argc; ++i) {
    const std::string name = argv[i];
    if (name == "--trace") {
      arguments.trace = true;
      continue;
    }
    if (i + 1 >= argc) return false;
    char* end = nullptr;
    const unsigned long long value = std::strtoull(argv[++i], &end, 10);
    if (*end != '\0') return false;
    if (name == "--seed") {
      arguments.seed = static_cast<unsigned>(value);
    } else if (name == "--events") {
      arguments.limits.events = value;
      events = true;
    } else if (name == "--minutes") {
      arguments.limits.time = std::chrono::minutes(value);
    } else {
      return false;
    }
  }
  if (!events && arguments.limits.time.count() == 0) arguments.limits.events = 20000;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  TArguments arguments;
  if (!Parse(argc, argv, arguments)) {
    std::fputs("usage: monkey [--seed S] [--events N] [--minutes M] [--trace]\n", stderr);
    return 64;
  }
  gSeed = arguments.seed;
  std::snprintf(gSeedLine, sizeof gSeedLine, "monkey: seed %u ", gSeed);
  for (int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) std::signal(signal, OnFatalSignal);
#ifdef MONKEY_SANITIZER
  __sanitizer_set_death_callback(ReportState);
#endif

  // Nothing of the user's is read or written: a home, settings and work folder of its own.
  QTemporaryDir home;
  if (!home.isValid()) return 1;
  qputenv("HOME", home.path().toLocal8Bit());
  qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
  qputenv("XDG_DATA_HOME", (home.path() + "/data").toLocal8Bit());
  qputenv("XDG_CACHE_HOME", (home.path() + "/cache").toLocal8Bit());
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(WriteMessage);
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("kobune"));
  const QString work = home.path() + "/work";
  QDir().mkpath(work);
  QDir::setCurrent(work);
  QDir().mkpath(home.path() + "/programs");
  const QStringList programs = WriteMonkeyPrograms(MONKEY_EXAMPLES, home.path() + "/programs");

  std::fprintf(stderr, "monkey: seed %u\n", gSeed);
  TMonkey monkey(gSeed, arguments.limits, arguments.trace);
  TMonkeyPrompts prompts(gSeed * 2654435761u + 1, programs, work);
  // Its abort is reported by the signal handler.
  TWatchdog watchdog(std::chrono::seconds(2), {});
  const auto start = std::chrono::steady_clock::now();
  int sessions = 0;
  for (bool more = true; more;) {
    ++sessions;
    // As kobune starts: the settings choose the language and the colours of this session.
    TEnvironmentParts parts =
        TEnvironmentParts::With((work + "/kobune.ini").toStdString(), prompts);
    // Events are taken after every instruction of a run, and the time is the events' time: a
    // run does the same between two events on every machine.
    parts.eventSlice = std::chrono::nanoseconds(0);
    parts.clock = [&monkey] { return monkey.Now(); };
    TEnvironment environment(std::move(parts));
    TAppManager& manager = environment.Manager();
    InstallInterfaceLanguage(ChooseInterfaceLanguage(nullptr, manager.Settings()));
    ApplyTheme(ThemeSetting(manager.Settings()));
    // The printer dialogs are Qt's own, with a printer of this machine: the prompts answer them.
    environment.Windows().MakeCodeEditor = [&, make = environment.Windows().MakeCodeEditor] {
      auto* editor = static_cast<TForm_CodeEdit*>(make());
      editor->PrinterDialogs().Print = [&](QPrinter& printer, QWidget*) {
        return prompts.PrintDialog(printer);
      };
      editor->PrinterDialogs().Setup = [&](QPrinter&, QWidget*) {
        return prompts.PrinterSetupDialog();
      };
      return editor;
    };
    TForm_Main& mainWindow = environment.MakeMainWindow();
    mainWindow.show();
    more = monkey.RunSession(manager, mainWindow);
    DestroyOtherWindows(&mainWindow);
  }
  const auto seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::fprintf(stderr, "monkey: seed %u: %llu events in %d sessions, %.0f s, no fault\n", gSeed,
               static_cast<unsigned long long>(monkey.Events()), sessions, seconds);
  static const char* const states[] = {"initial", "ready",     "fast run", "run",
                                       "trace",   "to cursor", "paused",   "ended"};
  std::fputs("monkey: events per run state:", stderr);
  for (std::size_t i = 0; i < monkey.StatesSeen().size(); ++i)
    std::fprintf(stderr, " %s %llu", states[i],
                 static_cast<unsigned long long>(monkey.StatesSeen()[i]));
  std::fputs("\n", stderr);
  return 0;
}
