#include "app/event_slice.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace std::chrono_literals;
using TTime = std::chrono::steady_clock::time_point;

// Instructions that each take `cost` of simulated time; returns the instruction counts at which
// the pump ran, and counts the clock readings.
struct TSimulatedRun {
  std::chrono::nanoseconds Now{0};
  int ClockReadings = 0;

  std::vector<long> Run(std::chrono::nanoseconds slice, std::chrono::nanoseconds cost,
                        long instructions) {
    TEventSlice events(slice, [this] {
      ++ClockReadings;
      return TTime(Now);
    });
    std::vector<long> pumps;
    for (long i = 1; i <= instructions; ++i) {
      Now += cost;
      if (events.Due()) {
        pumps.push_back(i);
        events.Pumped();
      }
    }
    return pumps;
  }
};

TEST(EventSliceTest, AZeroSliceMakesEveryInstructionDueWithoutReadingTheClock) {
  TSimulatedRun run;
  EXPECT_EQ(run.Run(0ns, 10ns, 5), (std::vector<long>{1, 2, 3, 4, 5}));
  EXPECT_EQ(run.ClockReadings, 0);
}

struct TSliceCase {
  std::chrono::nanoseconds Cost;  // of one instruction
  long Instructions;
};

class EventSliceTimingTest : public testing::TestWithParam<TSliceCase> {};

// Whatever an instruction costs, the pump runs once a slice has passed, never sooner, and not
// much later; the clock is read far less often than once an instruction.
TEST_P(EventSliceTimingTest, PumpsOnceASliceHasPassed) {
  constexpr auto kSlice = 5ms;
  const auto cost = GetParam().Cost;
  TSimulatedRun run;
  const std::vector<long> pumps = run.Run(kSlice, cost, GetParam().Instructions);
  ASSERT_GE(pumps.size(), 10u);
  long previous = 0;
  for (long pump : pumps) {
    const auto sincePrevious = (pump - previous) * cost;
    EXPECT_GE(sincePrevious, kSlice) << "at instruction " << pump;
    EXPECT_LE(sincePrevious, kSlice + kSlice / 4 + cost) << "at instruction " << pump;
    previous = pump;
  }
  const long perReading = GetParam().Instructions / run.ClockReadings;
  EXPECT_GE(perReading, std::min<long>(TEventSlice::kMaxInterval / 2, kSlice / cost / 64));
}

INSTANTIATE_TEST_SUITE_P(Costs, EventSliceTimingTest,
                         testing::Values(TSliceCase{5ns, 20'000'000}, TSliceCase{1us, 100'000},
                                         TSliceCase{2ms, 100}));

}  // namespace
