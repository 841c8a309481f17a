#include "cli/job_pool.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include <pthread.h>
#include <sys/resource.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// The limit of address space (ulimit -v, a grader's sandbox), or none.
std::optional<rlim_t> AddressSpaceLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return std::nullopt;
  return limit.rlim_cur;
}

// The address space a new thread's stack takes.
rlim_t ThreadStackSize() {
  std::size_t size = std::size_t{8} << 20;
#if defined(__GLIBC__)
  pthread_attr_t attr;
  if (pthread_getattr_default_np(&attr) == 0) {
    pthread_attr_getstacksize(&attr, &size);
    pthread_attr_destroy(&attr);
  }
#endif
  return std::max<rlim_t>(size, 1);
}

// Under a limit of address space a pool of many threads would take it all: each thread's stack
// takes its share, and glibc gives each new thread an allocator arena of its own (up to eight a
// core, 64 MiB of address space each). The cases' own allocations then fail as "not enough
// memory" by chance of timing. There the stacks are held to half of the limit and the arenas
// to a quarter, leaving the rest to the cases; without a limit nothing changes, since fewer
// arenas make the threads wait for each other. Returns the most threads the limit allows.
std::size_t BoundThreadsToTheAddressSpace(std::size_t threads) {
  const std::optional<rlim_t> limit = AddressSpaceLimit();
  if (!limit || threads <= 1) return threads;
#if defined(__GLIBC__)
  constexpr rlim_t kArenaSpace = rlim_t{64} << 20;
  mallopt(M_ARENA_MAX,
          static_cast<int>(std::clamp<rlim_t>(*limit / 4 / kArenaSpace, 1, kMaxJobThreads)));
#endif
  const rlim_t stacks = *limit / 2 / ThreadStackSize();
  return static_cast<std::size_t>(std::clamp<rlim_t>(stacks, 1, threads));
}

}  // namespace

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
    const std::size_t threads = BoundThreadsToTheAddressSpace(
        std::min({static_cast<std::size_t>(std::max(jobs, 1u)), count,
                  static_cast<std::size_t>(kMaxJobThreads)}));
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
