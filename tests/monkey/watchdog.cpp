/*
 * Notices a stalled main loop by comparing two clocks. The timer stamps lastBeat_ from the main
 * thread's event loop, and Watch, on its own thread, measures how old the stamp is. The destructor
 * joins that thread before the members it reads are destroyed.
 */
#include "watchdog.h"

#include <cstdio>
#include <cstdlib>

namespace {
std::chrono::steady_clock::rep Now() {
  return std::chrono::steady_clock::now().time_since_epoch().count();
}
}  // namespace

TWatchdog::TWatchdog(std::chrono::milliseconds limit, std::function<void()> report)
    : limit_(limit), report_(std::move(report)), lastBeat_(Now()) {
  beat_.setInterval(100);
  connect(&beat_, &QTimer::timeout, this, [this] { lastBeat_ = Now(); });
  beat_.start();
  thread_ = std::thread([this] { Watch(); });
}

TWatchdog::~TWatchdog() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  stop_.notify_one();
  thread_.join();
}

void TWatchdog::Watch() {
  std::unique_lock lock(mutex_);
  // Looks every 200 ms, so a limit of 2000 ms ends the program about 2000 to 2200 ms after the
  // last beat.
  while (!stop_.wait_for(lock, std::chrono::milliseconds(200), [this] { return stopping_; })) {
    const std::chrono::steady_clock::duration silent =
        std::chrono::steady_clock::duration(Now() - lastBeat_.load());
    if (silent > limit_) {
      std::fprintf(stderr, "monkey: the main loop has not answered for %lld ms\n",
                   static_cast<long long>(
                       std::chrono::duration_cast<std::chrono::milliseconds>(silent).count()));
      if (report_) report_();
      std::fflush(stderr);
      std::abort();
    }
  }
}
