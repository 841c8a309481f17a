#pragma once

#include <QObject>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// Ends the program when the main loop stops answering: a timer of the main thread beats every
// 100 ms, and a thread of its own calls the report and aborts once no beat came for the limit.
// Every event loop beats, a modal dialog's and a run's event passes included.
class TWatchdog : public QObject {
 public:
  TWatchdog(std::chrono::milliseconds limit, std::function<void()> report);
  ~TWatchdog() override;
  TWatchdog(const TWatchdog&) = delete;
  TWatchdog& operator=(const TWatchdog&) = delete;

 private:
  void Watch();

  const std::chrono::milliseconds limit_;
  const std::function<void()> report_;
  QTimer beat_;
  std::atomic<std::chrono::steady_clock::rep> lastBeat_;
  std::mutex mutex_;
  std::condition_variable stop_;
  bool stopping_ = false;
  std::thread thread_;
};
