#include "cli/job_pool.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

void RunJobs(std::size_t count, unsigned jobs, const std::function<void(std::size_t)>& task) {
  std::atomic<std::size_t> next = 0;
  std::exception_ptr failure;
  std::mutex failureLock;
  const auto worker = [&] {
    for (std::size_t k = next++; k < count; k = next++) {
      try {
        task(k);
      } catch (...) {
        const std::lock_guard lock(failureLock);
        if (!failure) failure = std::current_exception();
      }
    }
  };
  {
    const std::size_t threads = std::min({static_cast<std::size_t>(std::max(jobs, 1u)), count,
                                          static_cast<std::size_t>(kMaxJobThreads)});
    std::vector<std::jthread> pool;
    pool.reserve(threads);
    for (std::size_t t = 1; t < threads; ++t) {
      try {
        pool.emplace_back(worker);
      } catch (const std::system_error&) {
        break;  // no more threads (a limit of memory or of processes): go on with these
      }
    }
    worker();
  }
  if (failure) std::rethrow_exception(failure);
}
