// The order of the notifications that every write sends.

#include <gtest/gtest.h>

#include "tests/machine/step_case.h"

namespace {

using Log = std::vector<std::string>;
using NotificationOrder = MachineTest;

// NotifyStore(old, ReadWord(old)), then the store, then NotifyRegister (the record quotes the
// register's value at the moment of the call: the new one).
TEST_F(NotificationOrder, SetRegisterAnnouncesTheOldWordThenTheRegister) {
  Put(0x1000, {0xAAAA});
  Set(1, 0x1000);
  m.SetRegister(1, 0x2000);
  EXPECT_EQ(host.Take(), (Log{Store(0x1000, 0xAAAA), Reg(1, 0x2000)}));
}

TEST_F(NotificationOrder, SetRegisterWithTheSameValueStillNotifiesTwice) {
  Put(0x0300, {0x0042});
  Set(3, 0x0300);
  m.SetRegister(3, 0x0300);
  EXPECT_EQ(host.Take(), (Log{Store(0x0300, 0x0042), Reg(3, 0x0300)}));
}

TEST_F(NotificationOrder, SetPCIsSetRegisterFive) {
  Put(0x0040, {0x1234});
  Set(kRegPC, 0x0040);
  m.SetPC(0x0050);
  EXPECT_EQ(host.Take(), (Log{Store(0x0040, 0x1234), Reg(5, 0x0050)}));
}

// NotifyStore must come before the store: a host looking at the register then still sees the
// old value.
TEST(NotificationTiming, NotifyStoreComesBeforeTheRegisterChanges) {
  struct THost : TNullMachineHost {
    const TCometMachine* machine = nullptr;
    std::vector<TWord> seen;
    void NotifyStore(TWord, TWord) override { seen.push_back(machine->GetRegister(2)); }
    void NotifyRegister(int) override { seen.push_back(machine->GetRegister(2)); }
  } host;
  TCometMachine m(host);
  host.machine = &m;
  m.SetRegister(2, 0x0005);
  m.SetRegister(2, 0x0009);
  EXPECT_EQ(host.seen, (std::vector<TWord>{0x0000, 0x0005, 0x0005, 0x0009}));
}

TEST_F(NotificationOrder, SetFRNotifiesRegisterSixOnly) {
  m.SetFR(4);
  EXPECT_EQ(host.Take(), (Log{Reg(6, 4)}));
}

TEST_F(NotificationOrder, SetMaskStoresThenNotifies) {
  m.SetMask(5, 1);
  EXPECT_EQ(host.Take(), (Log{"mask 5=1"}));
  EXPECT_EQ(m.GetMask(5), 1);
}

TEST_F(NotificationOrder, SetRequestStoresThenNotifies) {
  m.SetRequest(7, 1);
  EXPECT_EQ(host.Take(), (Log{"request 7=1"}));
  EXPECT_EQ(m.GetRequest(7), 1);
}

// A whole instruction: EA, memory read, register, FR, PC.
TEST_F(NotificationOrder, AddAnnouncesRegisterThenFlagsThenPC) {
  Put(0x1000, {Op(ocADD, 1), 0x2000});
  Put(0x2000, {0x0003});
  Put(0x0010, {0x0777});
  Set(1, 0x0010);
  Set(kRegPC, 0x1000);
  Step();
  EXPECT_EQ(host.Take(), (Log{Store(0x0010, 0x0777), Reg(1, 0x0013), Reg(6, 0x0000),
                              Store(0x1000, Op(ocADD, 1)), Reg(5, 0x1002)}));
}

TEST_F(NotificationOrder, StoreAnnouncesTheWordThenPC) {
  Put(0x1000, {Op(ocST, 2), 0x3000});
  Set(2, 0xCAFE);
  Set(kRegPC, 0x1000);
  Step();
  EXPECT_EQ(host.Take(), (Log{Store(0x3000, 0xCAFE), Store(0x1000, Op(ocST, 2)), Reg(5, 0x1002)}));
}

TEST_F(NotificationOrder, CompareChangesOnlyFlagsAndPC) {
  Put(0x1000, {Op(ocCPA, 1), 0x2000});
  Set(kRegPC, 0x1000);
  Step();
  EXPECT_EQ(host.Take(), (Log{Reg(6, 1), Store(0x1000, Op(ocCPA, 1)), Reg(5, 0x1002)}));
}

TEST_F(NotificationOrder, ExitChangesOnlyFR) {
  Put(0x1000, {Op(ocEXIT), 0});
  Set(kRegPC, 0x1000);
  Step();
  EXPECT_EQ(host.Take(), (Log{Reg(6, 8)}));
}

// A host that wants no store or register notifications gets none, and the machine does the
// same work without them; mask notifications still come.
TEST_F(NotificationOrder, MutedHostGetsNoStoreOrRegisterNotifications) {
  Put(0x1000, {0x1010, 0x2000, 0x1110, 0x2001, 0x7000, 0x0007});  // LD; ST; PUSH 7
  Put(0x2000, {0x0042});
  Set(kRegGR4, 0x3000);
  Set(kRegPC, 0x1000);
  host.Take();
  host.SetWantsNotifications(false, false);
  for (int i = 0; i < 3; ++i) m.ExecuteInstruction();
  m.SetFR(4);
  m.SetMask(2, 0);
  EXPECT_EQ(host.Take(), (Log{"mask 2=0"}));
  EXPECT_EQ(m.GetRegister(1), 0x0042);
  EXPECT_EQ(m.ReadWord(0x2001), 0x0042);
  EXPECT_EQ(m.ReadWord(0x2FFF), 0x0007);
  EXPECT_EQ(m.GetPC(), 0x1006);

  host.SetWantsNotifications(false, true);
  m.SetRegister(1, 5);
  m.WriteWord(0x0010, 1);
  EXPECT_EQ(host.Take(), (Log{Reg(1, 5)}));
}

}  // namespace
