// The standard and the extended reset.

#include <gtest/gtest.h>

#include "tests/machine/step_case.h"

namespace {

using Log = std::vector<std::string>;
using Resets = MachineTest;

TEST_F(Resets, StandardResetSetsRegistersAndMasks) {
  for (int n = 0; n <= 4; ++n) Set(n, 0x0100);
  m.SetFR(0xB);  // everything but IE, so the requests below stay pending
  m.SetMask(10, 1);
  m.SetRequest(3, 1);
  m.SetRequest(6, 1);
  Put(0x2000, {0xAAAA});
  m.ResetMachine(0x1000);
  for (int n = 0; n <= 4; ++n) EXPECT_EQ(m.GetRegister(n), 0) << n;
  EXPECT_EQ(m.GetPC(), 0x1000);
  EXPECT_EQ(m.GetFR(), 0);
  for (int k = 0; k < 8; ++k) EXPECT_EQ(m.GetMask(k), 1) << k;
  for (int k = 8; k < kMaskLines; ++k) EXPECT_EQ(m.GetMask(k), 0) << k;
  for (int k = 0; k < kRequestLines; ++k) EXPECT_EQ(m.GetRequest(k), k == 3 || k == 6) << k;
  EXPECT_EQ(m.ReadWord(0x2000), 0xAAAA);
}

TEST_F(Resets, StandardResetOrder) {
  m.ResetMachine(0x1000);
  Log expected;
  for (int n = 0; n <= 4; ++n) {
    expected.push_back(Store(0, 0));
    expected.push_back(Reg(n, 0));
  }
  expected.push_back(Store(0, 0));
  expected.push_back(Reg(5, 0x1000));
  expected.push_back(Reg(6, 0));
  for (int k = 0; k < 8; ++k) expected.push_back("mask " + std::to_string(k) + "=1");
  for (int k = 8; k < 16; ++k) expected.push_back("mask " + std::to_string(k) + "=0");
  EXPECT_EQ(host.Take(), expected);
}

// FR is cleared before the masks change, so the reset starts no interrupt.
TEST_F(Resets, StandardResetStartsNoInterrupt) {
  m.SetRequest(2, 1);
  m.SetMask(2, 0);
  m.SetFR(kFlagInterruptEnable);  // no check runs here
  m.ResetMachine(0x1000);
  EXPECT_EQ(m.GetPC(), 0x1000);
  EXPECT_EQ(m.GetRequest(2), 1);
  EXPECT_EQ(m.GetRegister(4), 0);
}

TEST_F(Resets, StandardResetKeepsThePortLatch) {
  Set(0, 0x8001);
  Put(0x1000, {Op(ocOUTPUT), 0x0005});
  Set(kRegPC, 0x1000);
  Step();
  m.ResetMachine(0x1000);
  EXPECT_EQ(m.PortNumber(), 5);
  EXPECT_EQ(m.PortBits(), PortBitsOf(0x8001, 0));
}

TEST_F(Resets, ExtendedResetClearsPCFRRequestsAndSetsMasks) {
  for (int n = 0; n <= 4; ++n) Set(n, static_cast<TWord>(0x0100 + n));
  Set(kRegPC, 0x4000);
  m.SetFR(0xB);  // IE off, so the requests below stay pending
  m.SetMask(11, 1);
  for (int k = 0; k < kRequestLines; ++k) m.SetRequest(k, 1);
  m.ResetExtendedMachine();
  for (int n = 0; n <= 4; ++n) EXPECT_EQ(m.GetRegister(n), 0x0100 + n) << n;
  EXPECT_EQ(m.GetPC(), 0);
  EXPECT_EQ(m.GetFR(), 0);
  for (int k = 0; k < 8; ++k) EXPECT_EQ(m.GetMask(k), 1) << k;
  for (int k = 8; k < kMaskLines; ++k) EXPECT_EQ(m.GetMask(k), 0) << k;
  for (int k = 0; k < kRequestLines; ++k) EXPECT_EQ(m.GetRequest(k), 0) << k;
}

TEST_F(Resets, ExtendedResetOrder) {
  Put(0x0000, {0x1234});
  m.ResetExtendedMachine();
  Log expected{Store(0, 0x1234), Reg(5, 0), Reg(6, 0)};
  for (int k = 0; k < 8; ++k) expected.push_back("mask " + std::to_string(k) + "=1");
  for (int k = 8; k < 16; ++k) expected.push_back("mask " + std::to_string(k) + "=0");
  for (int k = 0; k < 8; ++k) expected.push_back("request " + std::to_string(k) + "=0");
  EXPECT_EQ(host.Take(), expected);
}

// After the extended reset with the image loaded, PC = 0 and the word there is 0000.
TEST_F(Resets, ExtendedResetWithTheImageRunsIntoTheUndefinedCode) {
  m.LoadSystemArea();
  Set(4, 0x7000);
  m.ResetExtendedMachine();
  EXPECT_EQ(m.GetRegister(4), 0x7000);
  EXPECT_EQ(BadOperationCodeMessage(),
            "#0000番地にてエラーが発生しました。\r命令 \"00\"は無効なオペレーションコードです");
}

// Assembling a second program: the loader writes the image and the program's words; every
// other word keeps what the first program left.
TEST_F(Resets, ResetsAndLoadingLeaveOtherWordsAlone) {
  Put(0x3000, {0x1111, 0x2222});
  m.LoadSystemArea();
  m.ResetMachine(0x1000);
  m.ResetExtendedMachine();
  EXPECT_EQ(m.ReadWord(0x3000), 0x1111);
  EXPECT_EQ(m.ReadWord(0x3001), 0x2222);
}

}  // namespace
