// The watch of kobune-cli run: --trace reads the journal's newest entry after every instruction
// and keeps no longer history.

#include "cli/run_watch.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "app/app_manager.h"

namespace {

TEST(RunWatchTest, ALongTraceKeepsOnlyTheNewestEntries) {
  TAppManager manager(std::nullopt);  // records the journal, as run --trace does
  TCometMachine& machine = manager.Machine();
  machine.WriteWord(0, 0x6400);  // JMP 0
  machine.WriteWord(1, 0x0000);
  machine.SetPC(0);
  std::FILE* trace = std::tmpfile();
  ASSERT_NE(trace, nullptr);
  TRunWatch watch(machine, {}, std::nullopt);
  watch.SetTrace(trace);
  const std::uint64_t steps = 3 * TRunWatch::kTraceEntriesKept;
  for (std::uint64_t step = 1; step <= steps; ++step) {
    machine.ExecuteInstruction();
    watch.BetweenInstructions(step);
    ASSERT_LE(manager.Journal().Entries(), TRunWatch::kTraceEntriesKept) << "after " << step;
  }
  // Every instruction has its line all the same (a jump to itself changes no register).
  std::rewind(trace);
  std::uint64_t lines = 0;
  char text[128];
  while (std::fgets(text, sizeof text, trace)) {
    ++lines;
    ASSERT_STREQ(text, "0000: 6400 0000 JMP\n") << "line " << lines;
  }
  std::fclose(trace);
  EXPECT_EQ(lines, steps);
}

}  // namespace
