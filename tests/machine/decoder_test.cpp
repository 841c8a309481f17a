// The decoder accepts exactly the codes of the table; an undefined code raises
// EBadOperationCode with the exact message and leaves the machine unchanged.

#include <gtest/gtest.h>

#include <set>

#include "tests/machine/step_case.h"

namespace {

const std::set<int> kDefinedCodes = {
    ocLD,  ocST,   ocLEA,   ocADD,    ocSUB, ocAND, ocOR,   ocEOR,  ocCPA, ocCPL,  ocSLA, ocSRA,
    ocSLL, ocSRL,  ocJPZ,   ocJMI,    ocJNZ, ocJZE, ocJMP,  ocPUSH, ocPOP, ocCALL, ocRET, ocIN,
    ocOUT, ocEXIT, ocINPUT, ocOUTPUT, ocEI,  ocDI,  ocRETI, ocLDM,  ocSTM, ocSVC,  ocNOP};

using BadOperationCode = MachineTest;

TEST_F(BadOperationCode, MessageNamesAddressAndCode) {
  Set(kRegPC, 0x1004);
  EXPECT_EQ(BadOperationCodeMessage(),
            "#1004番地にてエラーが発生しました。\r命令 \"00\"は無効なオペレーションコードです");
}

TEST_F(BadOperationCode, HexDigitsAreUppercase) {
  Put(0xABCD, {Op(0xF0, 1, 2), 0x1234});
  Set(kRegPC, 0xABCD);
  EXPECT_EQ(BadOperationCodeMessage(),
            "#ABCD番地にてエラーが発生しました。\r命令 \"F0\"は無効なオペレーションコードです");
}

TEST_F(BadOperationCode, IsARuntimeError) {
  Put(0x0000, {0xFF00});
  EXPECT_THROW(Step(), std::runtime_error);
}

TEST_F(BadOperationCode, LeavesRegistersFlagsMemoryAndLatchUnchanged) {
  Put(0x2000, {0x0000, 0x1234});
  for (int n = 0; n <= 4; ++n) Set(n, static_cast<TWord>(0x0100 * (n + 1)));
  Set(kRegPC, 0x2000);
  m.SetFR(3);  // IE off, so the pending request below stays pending
  m.SetMask(2, 1);
  m.SetRequest(1, 1);
  host.log.clear();
  const TRegSet before = m.Registers();
  EXPECT_THROW(Step(), EBadOperationCode);
  EXPECT_TRUE(host.log.empty());  // nothing was written, nobody was told anything
  for (int n = 0; n < kRegisterCount; ++n) {
    EXPECT_EQ(m.GetRegister(n), n == kRegPC ? 0x2000 : n == kRegFR ? 3 : 0x0100 * (n + 1)) << n;
  }
  for (int k = 0; k < kMaskLines; ++k) EXPECT_EQ(m.GetMask(k), before.Mask[k]);
  for (int k = 0; k < kRequestLines; ++k) EXPECT_EQ(m.GetRequest(k), before.Request[k]);
  EXPECT_EQ(m.ReadWord(0x2001), 0x1234);
}

// Every code outside the table raises; every code in it executes. (A fresh machine each time:
// IN reads an empty line, INPUT keeps the latch, so no code has a side effect that could
// disturb the next.)
TEST(Decoder, AcceptsExactlyTheCodesOfTheTable) {
  for (int op = 0; op < 256; ++op) {
    TRecordingHost host;
    TCometMachine m(host);
    m.WriteWord(0x1000, Op(static_cast<std::uint8_t>(op)));
    m.WriteWord(0x1001, 0x0000);
    m.SetPC(0x1000);
    m.SetRegister(kRegGR4, 0x8000);
    host.log.clear();
    if (kDefinedCodes.count(op)) {
      EXPECT_NO_THROW(m.ExecuteInstruction()) << std::hex << op;
    } else {
      EXPECT_THROW(m.ExecuteInstruction(), EBadOperationCode) << std::hex << op;
      EXPECT_TRUE(host.log.empty()) << std::hex << op;
      EXPECT_EQ(m.GetPC(), 0x1000) << std::hex << op;
    }
  }
}

TEST(Decoder, AssemblerPseudoCodesAreUndefined) {
  for (int op = 0xF0; op <= 0xF7; ++op) {
    TNullMachineHost host;
    TCometMachine m(host);
    m.WriteWord(0x0000, Op(static_cast<std::uint8_t>(op)));
    EXPECT_THROW(m.ExecuteInstruction(), EBadOperationCode) << std::hex << op;
  }
}

// The GR and XR fields of a word beside the code do not make a code defined or undefined.
TEST(Decoder, FieldsDoNotAffectDecoding) {
  TNullMachineHost host;
  TCometMachine m(host);
  m.WriteWord(0x0000, 0x00FF);
  EXPECT_THROW(m.ExecuteInstruction(), EBadOperationCode);
  m.WriteWord(0x0000, 0xE0FF);  // NOP with every field bit set
  EXPECT_NO_THROW(m.ExecuteInstruction());
}

// Executing data: a jump into words that are no code decodes them; 0000 then raises.
TEST_F(BadOperationCode, RunningIntoZeroWordsRaisesAtTheirAddress) {
  Put(0x1000, {Op(ocJMP), 0x5000});
  Set(kRegPC, 0x1000);
  Step();
  EXPECT_EQ(BadOperationCodeMessage().substr(0, 5), "#5000");
  EXPECT_EQ(m.GetPC(), 0x5000);
}

}  // namespace
