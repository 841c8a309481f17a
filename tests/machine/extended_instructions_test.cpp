// LDM, STM, NOP, INPUT (with the parity trap) and OUTPUT.

#include <gtest/gtest.h>

#include <algorithm>

#include "machine/system_area.h"
#include "tests/machine/step_case.h"

namespace {

using Log = std::vector<std::string>;

class Extended : public MachineTest {
 protected:
  void SetUp() override {
    m.LoadSystemArea();
    m.ResetMachine(0x1000);
    m.SetRegister(4, 0x8000);
    host.log.clear();
  }
};

TEST_F(Extended, LdmAfterTheStandardResetReadsFF00) {
  Put(0x1000, {Op(ocLDM, 2), 0});
  Set(2, 0x1234);
  m.SetFR(3);
  Step();
  EXPECT_EQ(m.GetRegister(2), 0xFF00);
  EXPECT_EQ(m.GetFR(), 3);
  EXPECT_EQ(m.GetPC(), 0x1002);
}

// reg := 0, then one SetRegister per set mask flag, from line 7 down to line 0.
TEST_F(Extended, LdmBuildsTheValueOneFlagAtATime) {
  for (int k = 0; k < 8; ++k) m.SetMask(k, k == 1 || k == 6);
  Put(0x1000, {Op(ocLDM, 1), 0});
  Step();
  EXPECT_EQ(host.Take(),
            (Log{Store(0x0000, 0), Reg(1, 0x0000), Store(0x0000, 0), Reg(1, 0x0200),
                 Store(0x0200, 0), Reg(1, 0x4200), Store(0x1000, Op(ocLDM, 1)), Reg(5, 0x1002)}));
}

TEST_F(Extended, LdmIgnoresTheUpperMaskFlags) {
  for (int k = 0; k < 8; ++k) m.SetMask(k, 0);
  m.SetMask(9, 1);
  Put(0x1000, {Op(ocLDM, 1), 0});
  Step();
  EXPECT_EQ(m.GetRegister(1), 0x0000);
}

TEST_F(Extended, StmSetsLinesZeroToSevenFromTheHighByte) {
  m.SetMask(9, 1);
  Put(0x1000, {Op(ocSTM, 3), 0});
  Set(3, 0x0FFF);  // the low byte is ignored
  Step();
  for (int k = 0; k < 4; ++k) EXPECT_EQ(m.GetMask(k), 0) << k;
  for (int k = 4; k < 8; ++k) EXPECT_EQ(m.GetMask(k), 1) << k;
  EXPECT_EQ(m.GetMask(9), 1);  // Mask[8..15] untouched
  for (int k = 10; k < kMaskLines; ++k) EXPECT_EQ(m.GetMask(k), 0) << k;
  EXPECT_EQ(m.GetRegister(3), 0x0FFF);
  EXPECT_EQ(m.GetPC(), 0x1002);
}

// With IE on: IE off, masks from line 7 down to 0, FR back, PC, then the scan.
TEST_F(Extended, StmOrderWithInterruptsEnabled) {
  m.SetFR(kFlagInterruptEnable | kFlagSign);
  Put(0x1000, {Op(ocSTM, 1), 0});
  Set(1, 0x0F00);
  Step();
  EXPECT_EQ(host.Take(),
            (Log{Reg(6, 2), "mask 7=1", "mask 6=1", "mask 5=1", "mask 4=1", "mask 3=0", "mask 2=0",
                 "mask 1=0", "mask 0=0", Reg(6, 6), Store(0x1000, Op(ocSTM, 1)), Reg(5, 0x1002)}));
}

// No interrupt starts while the masks change: the scan after STM takes the lowest open line.
TEST_F(Extended, StmTakesThePendingLineOnlyAtTheEnd) {
  m.SetRequest(6, 1);
  m.SetRequest(1, 1);
  m.SetFR(kFlagInterruptEnable);
  Put(0x1000, {Op(ocSTM, 1), 0});
  Set(1, 0x0000);  // opens every line; line 7 first
  Step();
  EXPECT_EQ(m.GetPC(), kSystemAreaImage[kInterruptVectorBase + 1]);
  EXPECT_EQ(m.GetRequest(1), 0);
  EXPECT_EQ(m.GetRequest(6), 1);
  EXPECT_EQ(m.ReadWord(0x7FFD), 0x1002);  // returns after the STM
  EXPECT_EQ(m.ReadWord(0x7FFE), 0);       // FR as restored by STM, IE cleared
}

TEST_F(Extended, StmWithInterruptsOffTakesNothing) {
  m.SetRequest(1, 1);
  Put(0x1000, {Op(ocSTM, 1), 0});
  Set(1, 0x0000);
  Step();
  EXPECT_EQ(m.GetPC(), 0x1002);
  EXPECT_EQ(m.GetRequest(1), 1);
}

TEST_F(Extended, NopChangesNothingAndNotifiesNobody) {
  Put(0x1000, {Op(ocNOP), 0x1234});
  m.SetFR(5);
  host.log.clear();
  Step(4);
  EXPECT_TRUE(host.log.empty());
  EXPECT_EQ(m.GetPC(), 0x1000);
  EXPECT_EQ(m.GetFR(), 5);
}

TEST_F(Extended, OutputLatchesGR0WithEvenParity) {
  Set(0, 0x8001);
  m.SetFR(3);
  Put(0x1000, {Op(ocOUTPUT), 0x1234});
  Step();
  EXPECT_EQ(host.Take(), (Log{"output-port 52 1000000000000001/0", Store(0x1000, Op(ocOUTPUT)),
                              Reg(5, 0x1002)}));
  EXPECT_EQ(m.PortNumber(), 0x34);
  EXPECT_EQ(m.PortBits(), PortBitsOf(0x8001, 0));
  EXPECT_EQ(m.GetRegister(0), 0x8001);
  EXPECT_EQ(m.GetFR(), 3);
}

TEST_F(Extended, OutputParityIsTheXorOfTheDataBits) {
  Set(0, 0x0001);
  Put(0x1000, {Op(ocOUTPUT), 0x00FF});
  Step();
  EXPECT_EQ(m.PortBits(), PortBitsOf(0x0001, 1));
  EXPECT_EQ(m.PortNumber(), 0xFF);
}

// OUTPUT uses adr as it stands: no index.
TEST_F(Extended, OutputIgnoresTheIndexField) {
  Set(1, 0x0005);
  Put(0x1000, {Op(ocOUTPUT, 0, 1), 0x0010});
  Step();
  EXPECT_EQ(m.PortNumber(), 0x10);
}

TEST_F(Extended, InputReadsThePortIntoGR0) {
  host.inputPorts = {PortBitsOf(0x8421, 0)};  // four bits: even
  Put(0x1000, {Op(ocINPUT), 0x0107});
  Set(0, 0xFFFF);
  Step();
  EXPECT_EQ(m.GetRegister(0), 0x8421);
  EXPECT_EQ(m.GetPC(), 0x1002);
  EXPECT_EQ(m.PortNumber(), 0x07);
  EXPECT_EQ(m.PortBits(), PortBitsOf(0x8421, 0));
  EXPECT_EQ(m.GetRegister(4), 0x8000);  // no trap
}

// GR0 := 0, then one SetRegister per set bit, from bit 0 (position 15) upwards.
TEST_F(Extended, InputOrder) {
  host.inputPorts = {PortBitsOf(0x8001, 0)};
  Put(0x1000, {Op(ocINPUT), 0x0003});
  Step();
  EXPECT_EQ(host.Take(), (Log{"input-port 3 0000000000000000/0", Store(0x0000, 0), Reg(0, 0x0000),
                              Store(0x0000, 0), Reg(0, 0x0001), Store(0x0001, 0), Reg(0, 0x8001),
                              Store(0x1000, Op(ocINPUT)), Reg(5, 0x1002)}));
}

// The host is shown the latch as the last INPUT or OUTPUT left it.
TEST_F(Extended, InputStartsFromTheLatch) {
  Set(0, 0x00F0);
  Put(0x1000, {Op(ocOUTPUT), 0x0001, Op(ocINPUT), 0x0002});
  Step(2);
  EXPECT_NE(std::find(host.log.begin(), host.log.end(), "input-port 2 0000000011110000/0"),
            host.log.end());
  EXPECT_EQ(m.GetRegister(0), 0x00F0);  // the host kept the bits
}

TEST_F(Extended, InputParityErrorTraps) {
  host.inputPorts = {PortBitsOf(0x0003, 1)};  // two bits set, P.B. 1: odd over all 17
  Set(0, 0x5555);
  m.SetFR(kFlagSign);
  Put(0x1000, {Op(ocINPUT), 0x0001});
  Step();
  EXPECT_EQ(m.GetRegister(0), 0x0003);
  EXPECT_EQ(m.GetRegister(4), 0x7FFD);
  EXPECT_EQ(m.ReadWord(0x7FFF), 0x0003);  // GR0 as read from the port
  EXPECT_EQ(m.ReadWord(0x7FFE), kFlagSign);
  EXPECT_EQ(m.ReadWord(0x7FFD), 0x1002);  // INPUT address + 2
  EXPECT_EQ(m.GetPC(), kSystemAreaImage[kParityVector]);
  EXPECT_EQ(m.GetFR(), kFlagSign);  // IE was off: FR untouched
}

// The trap ignores IE and the masks; with IE on it saves IE and clears it afterwards.
TEST_F(Extended, InputParityTrapWithInterruptsEnabled) {
  host.inputPorts = {PortBitsOf(0x0000, 1)};
  m.SetFR(kFlagInterruptEnable);
  Put(0x1000, {Op(ocINPUT), 0x0001});
  host.log.clear();
  Step();
  EXPECT_EQ(m.ReadWord(0x7FFE), kFlagInterruptEnable);
  EXPECT_EQ(m.GetFR(), 0);
  const Log tail(host.log.end() - 8, host.log.end());
  EXPECT_EQ(tail, (Log{Store(0x7FFF, 0), Store(0x7FFE, 4), Store(0x7FFD, 0x1002), Store(0x8000, 0),
                       Reg(4, 0x7FFD), Store(0x1002, 0), Reg(5, kSystemAreaImage[kParityVector]),
                       Reg(6, 0)}));
}

TEST_F(Extended, InputWithOddDataAndParityBitSetIsFine) {
  host.inputPorts = {PortBitsOf(0x0100, 1)};
  Put(0x1000, {Op(ocINPUT), 0x0001});
  Step();
  EXPECT_EQ(m.GetPC(), 0x1002);
  EXPECT_EQ(m.GetRegister(0), 0x0100);
}

// End to end: the image's parity handler prints its message and returns after the INPUT.
TEST_F(Extended, ParityHandlerOfTheImagePrintsItsMessage) {
  host.inputPorts = {PortBitsOf(0x0001, 0)};
  Put(0x1000, {Op(ocINPUT), 0x0001});
  Step(3);  // INPUT, OUT, RETI
  EXPECT_EQ(host.written, std::vector<std::string>{
                              "\x93\xE0\x95\x94\x83G\x83\x89\x81[\x82\xAA\x94\xAD\x90\xB6"
                              "\x82\xB5\x82\xDC\x82\xB5\x82\xBD"});  // 内部エラーが発生しました
  EXPECT_EQ(m.GetPC(), 0x1002);
  EXPECT_EQ(m.GetRegister(0), 0x0001);
  EXPECT_EQ(m.GetRegister(4), 0x8000);
}

// The host's answer is kept as flags 0 or 1.
TEST_F(Extended, InputNormalisesTheHostsBits) {
  TPortBits odd{};
  odd[15] = 7;
  odd[kParityBit] = 9;
  host.inputPorts = {odd};
  Put(0x1000, {Op(ocINPUT), 0x0001});
  Step();
  EXPECT_EQ(m.PortBits(), PortBitsOf(0x0001, 1));
  EXPECT_EQ(m.GetPC(), 0x1002);  // parity fine
}

}  // namespace
