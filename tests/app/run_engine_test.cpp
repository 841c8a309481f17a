// The run engine on a machine, a listing and windows of its own, with a host that assembles by
// itself: what the engine needs is what it is given, no application manager around it.

#include "app/run_engine.h"

#include <gtest/gtest.h>

#include <string>

#include "assembler/casl_assembler.h"
#include "assembler/listing_build.h"
#include "assembler/source_text.h"
#include "tests/app/manager_fixture.h"

namespace {

using enum TRunState;

// Loaded at #0100; rows and addresses as in kCountProgram, 256 words further on.
constexpr TWord kStart = 0x100;

class TEngineHost final : public TRunEngineHost, public TNullMachineHost, public TListingHost {
 public:
  TEngineHost() { links.SetCodeViewer(&viewer); }

  // --- The engine's host ---
  TPrompts* Prompts() const override { return &prompts; }
  TWindowFactory* WindowFactory() const override { return nullptr; }
  TEventPump* EventPump() const override { return nullptr; }
  TRunObserver* RunObserver() const override { return nullptr; }
  const TClock& Clock() const override { return clock; }
  void ShowChanges() override {}
  bool Assemble() override {
    ++Assemblies;
    TSourceLines source = Source;
    ApplyEndOfSource(source);
    TWord entry = kStart;
    TCaslAssembler assembler;
    if (assembler.AssembleSource(source, false, entry).Code != 0) return false;
    // The listing is replaced in place, as the Assemble command does: the engine reads it there.
    listing.Records = assembler.Records();
    listing.SourceLines = source;
    BuildListing(listing, machine, assembler.ObjectCode(), kStart, false, "", *this);
    entry_ = entry;
    engine.ListingReplaced();
    engine.SetRunState(rsReady);
    engine.ResetProgram();
    return true;
  }
  TEditState GetEditState() const override { return TEditState::esEditing; }
  bool ExtendedMode() const override { return false; }
  TWord EntryAddress() const override { return entry_; }
  void StartElapsedTime() override {}
  void StopElapsedTime() override {}
  TCaseSession* PreparedCase() override { return nullptr; }
  void EndCase() override {}
  void ProgramMadeReady() override { ++MadeReady; }

  // --- The machine's and the listing build's host ---
  void EndRun() override { engine.RunCommand(rsEnded); }
  void ResetProgram() override { engine.ResetProgram(); }
  TListingSink* ListingSink() override { return &viewer; }
  void ClearConsoleOutput() override {}

  TSourceLines Source = kCountProgram;
  int Assemblies = 0;
  int MadeReady = 0;
  mutable TScriptedPrompts prompts;
  TClock clock = [] { return std::chrono::steady_clock::time_point{}; };
  TRecordingCodeViewer viewer;
  TCometMachine machine{*this};
  TListingModel listing;
  TWindowLinks links{[] {}};
  TRunEngine engine{machine, listing, links, *this};

 private:
  TWord entry_ = 0;
};

TEST(RunEngineTest, RunsTheProgramItsHostAssemblesAndGoesBackFromItsEnd) {
  TEngineHost host;
  TRunEngine& engine = host.engine;
  engine.RunCommand(rsRun);
  EXPECT_EQ(host.Assemblies, 1);
  EXPECT_EQ(engine.LastRunResult().Reason, TStopReason::Exit);
  EXPECT_EQ(engine.LastRunResult().Steps, 5u);
  // The end resets to the host's entry, and the history of the run stays for step back.
  EXPECT_EQ(engine.GetRunState(), rsReady);
  EXPECT_EQ(host.machine.GetPC(), kStart);
  EXPECT_EQ(engine.NextInstructionLine(), 2);
  EXPECT_EQ(host.machine.GetRegister(1), 0);
  ASSERT_TRUE(engine.StepBackCommand());  // the reset of the end
  EXPECT_EQ(host.machine.GetRegister(1), 4);
  ASSERT_TRUE(engine.StepBackCommand());  // EXIT
  EXPECT_EQ(engine.GetRunState(), rsPaused);
  EXPECT_EQ(host.machine.GetPC(), kStart + 8);
  EXPECT_EQ(host.viewer.Cursor, 6);
  // A run command on the paused program needs no assembly.
  engine.RunCommand(rsRun);
  EXPECT_EQ(host.Assemblies, 1);
  EXPECT_EQ(engine.LastRunResult().Steps, 1u);
}

TEST(RunEngineTest, BreakpointsConditionsAndWatchpointsReadTheListingAsTheHostLeftIt) {
  TEngineHost host;
  TRunEngine& engine = host.engine;
  engine.RunCommand(rsReady);
  ASSERT_EQ(host.Assemblies, 1);
  // Row 4 holds the second ADD at #0104; ONE is the word at #010A.
  EXPECT_EQ(engine.LineOfAddress(kStart + 4), 4);
  EXPECT_EQ(engine.WatchRange("ONE"), (TWatchRange{kStart + 10, kStart + 10}));
  EXPECT_EQ(engine.SetBreakpointCondition(4, "GR1 = 2"), "");
  engine.RunCommand(rsRun);
  EXPECT_EQ(engine.LastRunResult().Reason, TStopReason::Breakpoint);
  EXPECT_EQ(host.machine.GetPC(), kStart + 4);

  // A read of ONE stops the next instruction; a new listing takes the breakpoint away.
  EXPECT_EQ(engine.SetWatchpoints("R ONE"), "");
  engine.RunCommand(rsRun);
  EXPECT_EQ(engine.LastRunResult().Reason, TStopReason::Watch);
  EXPECT_EQ(engine.LastRunResult().Watch.Address, kStart + 10);
  EXPECT_EQ(engine.SetWatchpoints(""), "");
  host.Source.insert(host.Source.begin() + 1, "       LD    GR2,ONE");
  engine.RunCommand(rsReady);
  EXPECT_FALSE(engine.IsBreakpoint(4));
  engine.RunCommand(rsRun);
  EXPECT_EQ(engine.LastRunResult().Reason, TStopReason::Exit);
  EXPECT_EQ(engine.LastRunResult().Steps, 6u);
}

}  // namespace
