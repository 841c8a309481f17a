// The system area image and LoadSystemArea.

#include "machine/system_area.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/machine/step_case.h"
#include "tests/support/cp932_text.h"

namespace {

// Keeps the low byte of each word and drops the high one, so a stray high byte goes unseen here;
// TextWordsHoldOneByteEach checks for that. The range must lie inside the image, as the index is
// unchecked.
std::string TextAt(TWord address, std::size_t length) {
  std::string text;
  for (std::size_t i = 0; i < length; ++i) {
    text += static_cast<char>(kSystemAreaImage[address + i] & 0xFF);
  }
  return text;
}

TEST(SystemAreaImage, HoldsOneHundredThirtyWords) {
  EXPECT_EQ(kSystemAreaWords, 130u);
  EXPECT_EQ(kSystemAreaImage.size(), kSystemAreaWords);
}

TEST(SystemAreaImage, VectorsPointAtTheHandlers) {
  // A PC of 0 therefore meets operation code 00, which the extended reset test expects to fail.
  for (int a = 0; a < 6; ++a) EXPECT_EQ(kSystemAreaImage[a], 0) << a;
  EXPECT_EQ(kSystemAreaImage[kSvcVector], 0x0010);
  EXPECT_EQ(kSystemAreaImage[kParityVector], 0x0016);
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(kSystemAreaImage[kInterruptVectorBase + k], 0x001C + 4 * k) << k;
  }
}

TEST(SystemAreaImage, HandlersAreAsTabled) {
  const std::vector<std::pair<int, std::vector<TWord>>> code = {
      {0x10, {0x9100, 0x0044, 0x9100, 0x0058, 0xB200, 0x0000}},
      {0x16, {0x9100, 0x0059, 0x9100, 0x0071, 0xB200, 0x0000}},
      {0x3C, {0x1100, 0x0072, 0x9100, 0x0072, 0x9100, 0x0081, 0xB200, 0x0000}},
  };
  for (const auto& [address, words] : code) {
    for (std::size_t i = 0; i < words.size(); ++i) {
      EXPECT_EQ(kSystemAreaImage[address + i], words[i]) << address + i;
    }
  }
  for (int k = 0; k < 8; ++k) {
    const int a = 0x1C + 4 * k;
    EXPECT_EQ(kSystemAreaImage[a], 0x1200) << k;  // LEA GR0, 0x30 + k
    EXPECT_EQ(kSystemAreaImage[a + 1], 0x0030 + k) << k;
    EXPECT_EQ(kSystemAreaImage[a + 2], 0x6400) << k;  // JMP 0x3C
    EXPECT_EQ(kSystemAreaImage[a + 3], 0x003C) << k;
  }
}

TEST(SystemAreaImage, MessagesHaveTheirLengths) {
  EXPECT_EQ(kSystemAreaImage[kSvcMessageLengthAddress], 20);
  EXPECT_EQ(kSystemAreaImage[kParityMessageLengthAddress], 24);
  EXPECT_EQ(kSystemAreaImage[kLineMessageLengthAddress], 15);
  EXPECT_EQ(kSystemAreaImage[kLineMessageAddress], 0x0030);
  // Each text fills exactly the words between its start and its length word.
  EXPECT_EQ(kSvcMessageLengthAddress - kSvcMessageAddress, 20);
  EXPECT_EQ(kParityMessageLengthAddress - kParityMessageAddress, 24);
  EXPECT_EQ(kLineMessageLengthAddress - kLineMessageAddress, 15);
  // The last word, 129 or 0x81, is therefore a length word.
  EXPECT_EQ(kLineMessageLengthAddress, kSystemAreaWords - 1);
}

TEST(SystemAreaImage, TextWordsHoldOneByteEach) {
  for (TWord a = kSvcMessageAddress; a < kSystemAreaWords; ++a) {
    // The range takes in the length words too; 20, 24 and 15 also fit in a byte.
    EXPECT_LE(kSystemAreaImage[a], 0x00FF) << a;
  }
}

TEST(SystemAreaImage, TextsAreTheCp932BytesOfTheTabledMessages) {
  // Spelled out in bytes, 16 ASCII and 2 characters of two bytes, so this check runs even when the
  // converter is absent and the rest is skipped.
  EXPECT_EQ(TextAt(kSvcMessageAddress, 20), "Supervisor Call \x82\xC5\x82\xB7");
  const std::string svc = ToCp932("Supervisor Call です");
  const std::string parity = ToCp932("内部エラーが発生しました");
  const std::string line = ToCp932("0番の割込みです");
  if (svc.empty() || parity.empty() || line.empty()) {
    GTEST_SKIP() << "the C library has no CP932 converter";
  }
  EXPECT_EQ(TextAt(kSvcMessageAddress, 20), svc);
  EXPECT_EQ(TextAt(kParityMessageAddress, 24), parity);
  EXPECT_EQ(TextAt(kLineMessageAddress, 15), line);
}

using LoadSystemArea = MachineTest;

TEST_F(LoadSystemArea, WritesTheImageInAscendingOrder) {
  m.LoadSystemArea();
  // Must stop the test on a mismatch, since the loop indexes the log up to this size.
  ASSERT_EQ(host.log.size(), kSystemAreaWords);
  for (std::size_t a = 0; a < kSystemAreaWords; ++a) {
    EXPECT_EQ(host.log[a], Store(static_cast<TWord>(a), kSystemAreaImage[a]));
    EXPECT_EQ(m.ReadWord(static_cast<TWord>(a)), kSystemAreaImage[a]);
  }
}

TEST_F(LoadSystemArea, OverwritesAProgramInLowMemoryAndNothingBeyond) {
  Put(0x0000, {0xFFFF, 0xFFFF});
  // 0x82 is 130, the first address after the image.
  Put(0x0082, {0x5555});
  m.LoadSystemArea();
  EXPECT_EQ(m.ReadWord(0x0000), 0);
  EXPECT_EQ(m.ReadWord(0x0081), 0x000F);
  EXPECT_EQ(m.ReadWord(0x0082), 0x5555);
}

TEST_F(LoadSystemArea, TouchesNoRegister) {
  // Nonzero values, so that a load that cleared the registers would show.
  Set(1, 0x1234);
  m.SetFR(5);
  m.LoadSystemArea();
  EXPECT_EQ(m.GetRegister(1), 0x1234);
  EXPECT_EQ(m.GetFR(), 5);
}

}  // namespace
