// The memory, the register set and the port latch as created, and their accessors.

#include <gtest/gtest.h>

#include "machine/comet_machine.h"
#include "tests/machine/recording_host.h"
#include "tests/machine/step_case.h"

namespace {

TEST(MachineCreation, MemoryIsZeroFilledAndHoldsAllWords) {
  TNullMachineHost host;
  TCometMachine m(host);
  EXPECT_EQ(m.Memory().WordCount(), kMemoryWords);
  // The counter is wider than an address: a TWord would wrap from FFFF to 0 and the loop would
  // never end.
  for (std::size_t a = 0; a < kMemoryWords; ++a) {
    // ASSERT stops at the first wrong word instead of reporting thousands of them.
    ASSERT_EQ(m.ReadWord(static_cast<TWord>(a)), 0) << a;
  }
}

TEST(MachineCreation, RegistersFlagsAndLatchAreZero) {
  TNullMachineHost host;
  TCometMachine m(host);
  for (int n = 0; n < kRegisterCount; ++n) EXPECT_EQ(m.GetRegister(n), 0) << n;
  for (int k = 0; k < kMaskLines; ++k) EXPECT_EQ(m.GetMask(k), 0) << k;
  for (int k = 0; k < kRequestLines; ++k) EXPECT_EQ(m.GetRequest(k), 0) << k;
  EXPECT_EQ(m.PortNumber(), 0);
  for (auto bit : m.PortBits()) EXPECT_EQ(bit, 0);
}

TEST(MachineCreation, CreationNotifiesNobody) {
  TRecordingHost host;
  TCometMachine m(host);
  EXPECT_TRUE(host.log.empty());
}

using MemoryAccess = MachineTest;

TEST_F(MemoryAccess, ReadWordReachesTheLastWord) {
  Put(0xFFFF, {0xBEEF});
  EXPECT_EQ(m.ReadWord(0xFFFF), 0xBEEF);
  EXPECT_EQ(m.Memory().ReadWord(0xFFFF), 0xBEEF);
}

// The recorder adds a mem= suffix when memory does not yet hold the value, so a plain store record
// also proves that the store came first. Writing through Memory() must reach the host in the same
// way.
TEST_F(MemoryAccess, WriteWordStoresThenNotifies) {
  m.WriteWord(0x1234, 0x5678);
  EXPECT_EQ(host.Take(), std::vector<std::string>{Store(0x1234, 0x5678)});
  m.Memory().WriteWord(0x0000, 0xFFFF);
  EXPECT_EQ(host.Take(), std::vector<std::string>{Store(0x0000, 0xFFFF)});
}

TEST_F(MemoryAccess, ReadWordHasNoSideEffect) {
  (void)m.ReadWord(0x4000);
  EXPECT_TRUE(host.log.empty());
}

using RegisterAccess = MachineTest;

TEST_F(RegisterAccess, GettersReadEveryRegisterByNumber) {
  // Each register gets its own value, 1111 for GR0 up to 6666 for PC, so a getter that reads the
  // wrong one is caught.
  for (int n = 0; n <= kRegPC; ++n) Set(n, static_cast<TWord>(0x1111 * (n + 1)));
  m.SetFR(5);
  for (int n = 0; n <= kRegPC; ++n) EXPECT_EQ(m.GetRegister(n), 0x1111 * (n + 1)) << n;
  EXPECT_EQ(m.GetRegister(kRegFR), 5);
  EXPECT_EQ(m.GetPC(), 0x6666);
  EXPECT_EQ(m.GetFR(), 5);
  EXPECT_EQ(m.Registers().GR[2], 0x3333);
  EXPECT_EQ(m.Registers().PC, 0x6666);
  EXPECT_EQ(m.Registers().FR, 5);
}

// Fields 7..15 name no register: they read 0 and take no writes (and notify nobody).
TEST_F(RegisterAccess, NumbersAboveSixReadZeroAndIgnoreWrites) {
  // With all seven real registers at 7777, a write of 1234 that spilled from a field above 6 into
  // one of them would show in the last loop.
  for (int n = 0; n < kRegisterCount; ++n) Set(n, 0x7777);
  for (int n = 7; n <= 15; ++n) {
    EXPECT_EQ(m.GetRegister(n), 0) << n;
    m.SetRegister(n, 0x1234);
    EXPECT_TRUE(host.log.empty()) << n;
  }
  for (int n = 0; n < kRegisterCount; ++n) EXPECT_EQ(m.GetRegister(n), 0x7777) << n;
  EXPECT_EQ(m.GetRegister(-1), 0);
}

// Register number 6 is FR: SetRegister(6) is SetFR.
TEST_F(RegisterAccess, SetRegisterSixIsSetFR) {
  m.SetRegister(kRegFR, 3);
  EXPECT_EQ(m.GetFR(), 3);
  EXPECT_EQ(host.Take(), std::vector<std::string>{Reg(6, 3)});
}

// The flag is reduced to 0 or 1 before it is announced, so the host sees 1 and not the 5 or 9
// passed in.
TEST_F(RegisterAccess, MaskAndRequestFlagsAreStoredAsZeroOrOne) {
  m.SetMask(3, 5);
  EXPECT_EQ(m.GetMask(3), 1);
  m.SetRequest(2, 9);
  EXPECT_EQ(m.GetRequest(2), 1);
  EXPECT_EQ(host.Take(), (std::vector<std::string>{"mask 3=1", "request 2=1"}));
}

// Mask lines run from 0 to 15 and request lines from 0 to 7, so 16 and 8 are the first numbers
// past the end. Such calls notify nobody.
TEST_F(RegisterAccess, MaskAndRequestLinesOutOfRangeAreIgnored) {
  m.SetMask(16, 1);
  m.SetMask(-1, 1);
  m.SetRequest(8, 1);
  m.SetRequest(-1, 1);
  EXPECT_TRUE(host.log.empty());
}

TEST_F(RegisterAccess, UpperMaskFlagsAreKeptButGuardNothing) {
  m.SetMask(12, 1);
  EXPECT_EQ(m.GetMask(12), 1);
  m.SetMask(12, 0);
  EXPECT_EQ(m.GetMask(12), 0);
}

}  // namespace
