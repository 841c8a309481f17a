// What a case's own run keeps in memory, counted by the program's own allocator: a batch of
// cases on many threads at once holds the memory of each of them, so a case must hold little
// however long its program runs. A program of its own, so that its replaced operator new counts
// nothing but this.

#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

#include "app/exercise_run.h"
#include "tests/app/case_programs.h"

namespace {

std::atomic<std::size_t> liveBytes{0};
std::atomic<std::size_t> peakBytes{0};

void* Allocate(std::size_t size, std::size_t alignment = 0) {
  void* p = alignment > alignof(std::max_align_t)
                ? std::aligned_alloc(alignment, (std::max<std::size_t>(size, 1) + alignment - 1) /
                                                    alignment * alignment)
                : std::malloc(std::max<std::size_t>(size, 1));
  if (!p) throw std::bad_alloc();
  const std::size_t live = liveBytes += malloc_usable_size(p);
  std::size_t peak = peakBytes.load();
  while (live > peak && !peakBytes.compare_exchange_weak(peak, live)) {
  }
  return p;
}

void Release(void* p) {
  if (!p) return;
  liveBytes -= malloc_usable_size(p);
  std::free(p);
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t a) {
  return Allocate(size, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t size, std::align_val_t a) {
  return Allocate(size, static_cast<std::size_t>(a));
}
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }
void operator delete(void* p, std::align_val_t) noexcept { Release(p); }
void operator delete[](void* p, std::align_val_t) noexcept { Release(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { Release(p); }

namespace {

// Four million instructions of a program that never ends: a history of them would take tens of
// megabytes; the machine, the listing and the output take well under one.
TEST(CaseMemoryTest, ALongRunKeepsNoHistory) {
  const TExerciseFile file =
      ParseExerciseFile("case a\nmax-steps 4000000\nstop step-limit\n");
  const TSourceLines source = Source("P START\nL ADD GR1,ONE\n ST GR1,N\n JMP L\nONE DC 1\n"
                                     "N DS 1\n END\n");
  const std::size_t before = liveBytes.load();
  peakBytes = before;
  const TCaseResult result = RunExerciseCase(source, file, file.Cases[0]);
  const std::size_t peak = peakBytes.load();
  EXPECT_EQ(result.Verdict, TCaseVerdict::kPassed);
  EXPECT_EQ(result.Steps, 4'000'000u);
  EXPECT_LT(peak - before, std::size_t{4} << 20) << "bytes held at most during the run";
}

}  // namespace
