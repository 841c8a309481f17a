// Interrupt acceptance and the instructions around it (EI, DI, RETI, SVC), and the
// system area's handlers end to end.

#include <gtest/gtest.h>

#include "machine/system_area.h"
#include "tests/machine/step_case.h"

namespace {

using Log = std::vector<std::string>;

class Interrupts : public MachineTest {
 protected:
  // Image loaded, all lines masked, IE off; PC = 0x1000, SP = 0x8000, GR0 = 0x1111, FR = zero.
  void SetUp() override {
    m.LoadSystemArea();
    m.ResetMachine(0x1000);
    m.SetRegister(0, 0x1111);
    m.SetRegister(4, 0x8000);
    m.SetFR(kFlagZero);
    host.log.clear();
  }
  // Raises a request and opens a line without interrupts enabled (so nothing is taken yet).
  void Pend(int line, bool masked = false) {
    ASSERT_EQ(m.GetFR() & kFlagInterruptEnable, 0);
    m.SetRequest(line, 1);
    m.SetMask(line, masked ? 1 : 0);
    host.log.clear();
  }
  void ExpectFrame(TWord sp, TWord returnPC, TWord fr, TWord gr0) {
    EXPECT_EQ(m.GetRegister(4), sp);
    EXPECT_EQ(m.ReadWord(sp), returnPC);
    EXPECT_EQ(m.ReadWord(static_cast<TWord>(sp + 1)), fr);
    EXPECT_EQ(m.ReadWord(static_cast<TWord>(sp + 2)), gr0);
  }
};

TEST_F(Interrupts, EiTakesAPendingUnmaskedRequest) {
  Pend(2);
  Put(0x1000, {Op(ocEI), 0});
  Step();
  ExpectFrame(0x7FFD, 0x1002, kFlagZero, 0x1111);  // FR saved with IE cleared
  EXPECT_EQ(m.GetPC(), 0x0024);
  EXPECT_EQ(m.GetRequest(2), 0);
  EXPECT_EQ(m.GetFR() & kFlagInterruptEnable, 0);
}

// Acceptance in this order: IE off, GR0, FR, PC pushed, SP, PC from the vector, request off.
TEST_F(Interrupts, AcceptanceOrder) {
  Pend(2);
  Put(0x1000, {Op(ocEI), 0});
  Step();
  EXPECT_EQ(host.Take(), (Log{Reg(6, 5), Store(0x1000, Op(ocEI)), Reg(5, 0x1002),  // EI itself
                              Reg(6, 1), Store(0x7FFF, 0x1111), Store(0x7FFE, 1),
                              Store(0x7FFD, 0x1002), Store(0x8000, 0), Reg(4, 0x7FFD),
                              Store(0x1002, 0), Reg(5, 0x0024), "request 2=0"}));
}

TEST_F(Interrupts, EiLeavesAMaskedRequestPendingUntilStmUnmasksIt) {
  Pend(2, /*masked=*/true);
  Put(0x1000, {Op(ocEI), 0, Op(ocSTM, 1), 0});
  Set(1, 0xDF00);  // every line masked but 2
  Step();
  EXPECT_EQ(m.GetPC(), 0x1002);
  EXPECT_EQ(m.GetRequest(2), 1);
  EXPECT_EQ(m.GetFR(), kFlagZero | kFlagInterruptEnable);
  Step();  // STM at 0x1002
  EXPECT_EQ(m.GetMask(2), 0);
  EXPECT_EQ(m.GetPC(), 0x0024);
  EXPECT_EQ(m.GetRequest(2), 0);
  ExpectFrame(0x7FFD, 0x1004, kFlagZero, 0x1111);  // returns after the STM
}

TEST_F(Interrupts, LowestLineFirstAndOnlyOnePerCheck) {
  Pend(5);
  Pend(3);
  Put(0x1000, {Op(ocEI), 0});
  Step();
  EXPECT_EQ(m.GetPC(), kSystemAreaImage[kInterruptVectorBase + 3]);
  EXPECT_EQ(m.GetRequest(3), 0);
  EXPECT_EQ(m.GetRequest(5), 1);
  EXPECT_EQ(m.GetRegister(4), 0x7FFD);
}

TEST_F(Interrupts, RetiRestoresEverythingAndTakesNothingPending) {
  Pend(3);
  Pend(5);
  Put(0x1000, {Op(ocEI), 0});
  Put(0x0500, {Op(ocRETI), 0});
  m.WriteWord(kInterruptVectorBase + 3, 0x0500);
  Step();  // EI: line 3 taken, line 5 pending
  Set(0, 0x9999);
  Step();  // RETI
  EXPECT_EQ(m.GetPC(), 0x1002);
  EXPECT_EQ(m.GetFR(), kFlagZero);  // IE 0, as saved
  EXPECT_EQ(m.GetRegister(0), 0x1111);
  EXPECT_EQ(m.GetRegister(4), 0x8000);
  EXPECT_EQ(m.GetRequest(5), 1);
}

TEST_F(Interrupts, RetiOrder) {
  Put(0x7FFD, {0x1234, 0x0005, 0x4321});
  Set(4, 0x7FFD);
  Put(0x1000, {Op(ocRETI), 0});
  Step();
  EXPECT_EQ(host.Take(),
            (Log{Store(0x1000, Op(ocRETI)), Reg(5, 0x1234), Reg(6, 5), Store(0x1111, 0),
                 Reg(0, 0x4321), Store(0x7FFD, 0x1234), Reg(4, 0x8000)}));
}

TEST_F(Interrupts, RetiKeepsOnlyZeroSignAndIE) {
  Put(0x7FFD, {0x2000, 0xFFFF, 0x0000});
  Set(4, 0x7FFD);
  Put(0x1000, {Op(ocRETI), 0});
  Step();
  EXPECT_EQ(m.GetFR(), 7);
}

TEST_F(Interrupts, RetiThatEnablesInterruptsStillTakesNothing) {
  Pend(1);
  Put(0x7FFD, {0x2000, kFlagInterruptEnable, 0x0000});
  Set(4, 0x7FFD);
  Put(0x1000, {Op(ocRETI), 0});
  Step();
  EXPECT_EQ(m.GetPC(), 0x2000);
  EXPECT_EQ(m.GetRequest(1), 1);
}

TEST_F(Interrupts, SvcSavesIEAndClearsItAfterwards) {
  m.SetFR(kFlagInterruptEnable);
  Put(0x1000, {Op(ocSVC), 0x7777});
  Put(0x0600, {Op(ocRETI), 0});
  m.WriteWord(kSvcVector, 0x0600);
  host.log.clear();
  Step();
  ExpectFrame(0x7FFD, 0x1002, kFlagInterruptEnable, 0x1111);
  EXPECT_EQ(m.GetPC(), 0x0600);
  EXPECT_EQ(m.GetFR(), 0);
  EXPECT_EQ(host.Take(),
            (Log{Store(0x7FFF, 0x1111), Store(0x7FFE, 4), Store(0x7FFD, 0x1002), Store(0x8000, 0),
                 Reg(4, 0x7FFD), Store(0x1000, Op(ocSVC)), Reg(5, 0x0600), Reg(6, 0)}));
  Step();  // RETI
  EXPECT_EQ(m.GetFR(), kFlagInterruptEnable);
  EXPECT_EQ(m.GetPC(), 0x1002);
  EXPECT_EQ(m.GetRegister(4), 0x8000);
}

TEST_F(Interrupts, SvcWithInterruptsOffLeavesFRAlone) {
  Put(0x1000, {Op(ocSVC), 0});
  Step();
  EXPECT_EQ(m.GetPC(), kSystemAreaImage[kSvcVector]);
  EXPECT_EQ(m.GetFR(), kFlagZero);
  EXPECT_EQ(host.log.back(), Reg(5, kSystemAreaImage[kSvcVector]));
}

// SVC takes no pending interrupt, even with IE on (it clears IE).
TEST_F(Interrupts, SvcStartsNoInterrupt) {
  Pend(0);
  m.SetFR(kFlagInterruptEnable);
  Put(0x1000, {Op(ocSVC), 0});
  Step();
  EXPECT_EQ(m.GetRequest(0), 1);
  EXPECT_EQ(m.GetPC(), kSystemAreaImage[kSvcVector]);
}

TEST_F(Interrupts, DiClearsIEOnlyIfSet) {
  Put(0x1000, {Op(ocDI), 0, Op(ocDI), 0});
  m.SetFR(kFlagInterruptEnable | kFlagSign);
  host.log.clear();
  Step();
  EXPECT_EQ(host.Take(), (Log{Reg(6, 2), Store(0x1000, Op(ocDI)), Reg(5, 0x1002)}));
  Step();
  EXPECT_EQ(host.Take(), (Log{Store(0x1002, Op(ocDI)), Reg(5, 0x1004)}));
  EXPECT_EQ(m.GetFR(), kFlagSign);
}

TEST_F(Interrupts, EiKeepsTheOtherFlags) {
  m.SetFR(kFlagSign | kFlagEnd);
  Put(0x1000, {Op(ocEI), 0});
  Step();
  EXPECT_EQ(m.GetFR(), kFlagSign | kFlagEnd | kFlagInterruptEnable);
}

// The request check: a new request on an open line with IE on is taken at once; other pending
// lines are not looked at.
TEST_F(Interrupts, SetRequestTakesOnlyItsOwnLine) {
  Pend(0);  // line 0 pending and open, but IE was off
  m.SetMask(4, 0);
  m.SetFR(kFlagInterruptEnable | kFlagZero);  // SetFR runs no check
  EXPECT_EQ(m.GetPC(), 0x1000);
  m.SetRequest(4, 1);
  EXPECT_EQ(m.GetPC(), kSystemAreaImage[kInterruptVectorBase + 4]);
  EXPECT_EQ(m.GetRequest(4), 0);
  EXPECT_EQ(m.GetRequest(0), 1);
  ExpectFrame(0x7FFD, 0x1000, kFlagZero, 0x1111);  // taken between instructions: PC as it was
}

TEST_F(Interrupts, SetRequestOnAMaskedLineStaysPending) {
  m.SetFR(kFlagInterruptEnable);
  m.SetRequest(6, 1);
  EXPECT_EQ(m.GetPC(), 0x1000);
  EXPECT_EQ(m.GetRequest(6), 1);
  m.SetMask(6, 0);  // the mask check takes it
  EXPECT_EQ(m.GetPC(), kSystemAreaImage[kInterruptVectorBase + 6]);
  EXPECT_EQ(m.GetRequest(6), 0);
}

TEST_F(Interrupts, SetRequestWithInterruptsOffStaysPending) {
  m.SetMask(6, 0);
  m.SetRequest(6, 1);
  EXPECT_EQ(m.GetPC(), 0x1000);
  EXPECT_EQ(m.GetRequest(6), 1);
}

TEST_F(Interrupts, ClearingARequestTakesNothing) {
  Pend(1);
  m.SetFR(kFlagInterruptEnable);
  m.SetRequest(2, 0);
  EXPECT_EQ(m.GetPC(), 0x1000);
}

// Any SetMask scans every line, whatever line and flag it sets.
TEST_F(Interrupts, AnyMaskWriteScansAllLines) {
  Pend(7);
  m.SetFR(kFlagInterruptEnable);
  m.SetMask(12, 1);
  EXPECT_EQ(m.GetPC(), kSystemAreaImage[kInterruptVectorBase + 7]);
  EXPECT_EQ(m.GetRequest(7), 0);
}

TEST_F(Interrupts, MaskScanWithInterruptsOffTakesNothing) {
  Pend(7);
  m.SetMask(12, 1);
  EXPECT_EQ(m.GetPC(), 0x1000);
}

TEST_F(Interrupts, FrameWrapsAroundAddressZero) {
  Pend(1);
  Set(4, 0x0001);
  Put(0x1000, {Op(ocEI), 0});
  Step();
  EXPECT_EQ(m.GetRegister(4), 0xFFFE);
  EXPECT_EQ(m.ReadWord(0x0000), 0x1111);
  EXPECT_EQ(m.ReadWord(0xFFFF), kFlagZero);
  EXPECT_EQ(m.ReadWord(0xFFFE), 0x1002);
}

TEST_F(Interrupts, AVectorIsFollowedWhereverItPoints) {
  Pend(0);
  m.WriteWord(kInterruptVectorBase, 0xF000);
  Put(0x1000, {Op(ocEI), 0});
  Step();
  EXPECT_EQ(m.GetPC(), 0xF000);
  EXPECT_THROW(Step(), EBadOperationCode);  // the word there is 0000
}

// End to end with the system area: a request on line 3 while paused prints the line message,
// and RETI returns to the interrupted program with GR0 and FR restored.
TEST_F(Interrupts, LineHandlerOfTheImagePrintsItsMessage) {
  Put(0x1000, {Op(ocNOP), 0});
  m.SetMask(3, 0);
  m.SetFR(kFlagInterruptEnable | kFlagSign);
  m.SetRequest(3, 1);
  EXPECT_EQ(m.GetPC(), 0x0028);
  Step(5);  // LEA, JMP, ST, OUT, RETI
  EXPECT_EQ(host.written, std::vector<std::string>{"3\x94\xD4\x82\xCC\x8A\x84\x8D\x9E\x82\xDD"
                                                   "\x82\xC5\x82\xB7"});  // "3番の割込みです"
  EXPECT_EQ(m.GetPC(), 0x1000);
  EXPECT_EQ(m.GetRegister(0), 0x1111);
  EXPECT_EQ(m.GetRegister(4), 0x8000);
  EXPECT_EQ(m.GetFR(), kFlagSign);  // IE stays off after a line interrupt
  EXPECT_EQ(m.ReadWord(kLineMessageAddress), 0x0033);
}

TEST_F(Interrupts, SvcHandlerOfTheImagePrintsItsMessage) {
  Put(0x1000, {Op(ocSVC), 0});
  Step(3);  // SVC, OUT, RETI
  EXPECT_EQ(host.written, std::vector<std::string>{"Supervisor Call \x82\xC5\x82\xB7"});
  EXPECT_EQ(m.GetPC(), 0x1002);
  EXPECT_EQ(m.GetRegister(4), 0x8000);
}

// NOP waits: it stays on itself until an interrupt moves PC, and RETI returns to it.
TEST_F(Interrupts, NopWaitsForAnInterrupt) {
  Put(0x1000, {Op(ocNOP), 0});
  m.SetFR(kFlagInterruptEnable);
  m.SetMask(0, 0);
  host.log.clear();
  Step(3);
  EXPECT_EQ(m.GetPC(), 0x1000);
  EXPECT_TRUE(host.log.empty());
  m.SetRequest(0, 1);
  EXPECT_EQ(m.GetPC(), 0x001C);
  Step(5);
  EXPECT_EQ(m.GetPC(), 0x1000);
  EXPECT_EQ(host.written.size(), 1u);
}

}  // namespace
