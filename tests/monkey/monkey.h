#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <random>

class TAppManager;

// Sends random but valid input to the program's windows, one event per pass of the event loop
// that is running (a modal dialog's and a run's too): keys, menu commands, clicks on any widget,
// text typed into the widget with the focus, and closing windows. An open pop-up menu or modal
// dialog gets the events, as it would get a user's. Every event takes the same five numbers
// from the generator whatever happens, so that a seed sends the same events again.
class TMonkey {
 public:
  struct TLimits {
    std::uint64_t events = 0;                    // 0: no limit
    std::chrono::steady_clock::duration time{};  // zero: no limit
  };
  TMonkey(unsigned seed, TLimits limits, bool trace);

  // One run of the environment, until its main window closes or the limits are reached; the
  // manager's windows are up. Returns false once the limits are reached.
  bool RunSession(TAppManager& manager, QWidget& mainWindow);

  std::uint64_t Events() const { return events_; }
  // The program's clock: a millisecond passes with each event, so that a paced run takes the
  // same instructions between the same events whatever the machine's speed.
  std::chrono::steady_clock::time_point Now() const {
    return start_ + std::chrono::milliseconds(events_.load());
  }
  // How many events found the program in each run state (rsInitial to rsEnded), to show how far
  // the events got.
  const std::array<std::uint64_t, 8>& StatesSeen() const { return statesSeen_; }

 private:
  void Step();
  void Send(std::uint32_t kind, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
  QWidget* Target(std::uint32_t a) const;
  void PressKey(QWidget* window, std::uint32_t a);
  void Click(QWidget* window, std::uint32_t a, std::uint32_t b, std::uint32_t c);
  void TriggerMenuCommand(QWidget* window, std::uint32_t a, bool runMenuOnly);
  bool TriggerMainCommand(const QString& name);
  void OpenProgram(std::uint32_t a);
  void TypeText(QWidget* window, std::uint32_t a, std::uint32_t b);
  void CloseWindow(QWidget* window, std::uint32_t a);
  bool LimitReached() const;
  void Note(const QString& event);

  std::mt19937 random_;
  TLimits limits_;
  bool trace_;
  std::chrono::steady_clock::time_point start_;
  std::atomic<std::uint64_t> events_ = 0;
  QPointer<QWidget> mainWindow_;
  TAppManager* manager_ = nullptr;
  QObject* session_ = nullptr;  // the owner of the pending step, gone with the session
  QPointer<QWidget> modal_;     // the modal dialog on top, and for how many events
  int modalEvents_ = 0;
  bool finishing_ = false;
  QStringList followUps_;  // main window commands the next events give
  std::array<std::uint64_t, 8> statesSeen_{};
};

// Written before each event, for the crash and sanitizer reports: "seed S event N: ...".
extern char gMonkeyState[512];
