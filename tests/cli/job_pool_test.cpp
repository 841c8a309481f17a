#include "cli/job_pool.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

struct TPoolCase {
  std::size_t Tasks;
  unsigned Jobs;
  std::size_t MostThreads;
};

class JobPool : public testing::TestWithParam<TPoolCase> {};

// Every task runs once, on no more threads than the jobs, the tasks and the pool's bound allow.
TEST_P(JobPool, RunsEveryTaskOnceOnABoundedPool) {
  const TPoolCase& c = GetParam();
  std::vector<int> runs(c.Tasks, 0);
  std::set<std::thread::id> threads;
  std::mutex lock;
  RunJobs(c.Tasks, c.Jobs, [&](std::size_t k) {
    {
      const std::lock_guard guard(lock);
      ++runs[k];
      threads.insert(std::this_thread::get_id());
    }
    // Each task takes a moment, so that a pool that starts too many threads does use them.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  });
  EXPECT_EQ(runs, std::vector<int>(c.Tasks, 1));
  EXPECT_LE(threads.size(), c.MostThreads);
}

INSTANTIATE_TEST_SUITE_P(Table, JobPool,
                         testing::Values(TPoolCase{0, 4, 0}, TPoolCase{1, 8, 1}, TPoolCase{3, 8, 3},
                                         TPoolCase{100, 1, 1},
                                         TPoolCase{2000, 100000, kMaxJobThreads}));

TEST(JobPool, ThrowsTheFirstFailureAfterEveryTaskHasRun) {
  std::vector<int> runs(50, 0);
  EXPECT_THROW(RunJobs(50, 4,
                       [&](std::size_t k) {
                         runs[k] = 1;
                         if (k % 10 == 3) throw std::runtime_error("task");
                       }),
               std::runtime_error);
  EXPECT_EQ(runs, std::vector<int>(50, 1));
}

}  // namespace
