#include "cli/binary_source.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

struct TBinaryCase {
  std::string Bytes;
  bool Binary;
};

class BinarySource : public testing::TestWithParam<TBinaryCase> {};

TEST_P(BinarySource, TellsTextFromBinary) {
  EXPECT_EQ(IsBinarySource(GetParam().Bytes), GetParam().Binary);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BinarySource,
    testing::Values(TBinaryCase{"", false}, TBinaryCase{"PROG START\r\n END\r\n", false},
                    // Text padded with NULs, or ended by the end-of-file mark.
                    TBinaryCase{"A\r\n\0\0\0"s, false},
                    TBinaryCase{"A\x1a\0\x7f"
                                "ELF"s,
                                false},
                    TBinaryCase{"A\0\x1a"
                                "B"s,
                                false},
                    // Control bytes and bytes from 0x80 up are not binary by themselves.
                    TBinaryCase{"\x89PNG\r\n\x1a\n\0\0"s, false},
                    TBinaryCase{"\x1b[0m\x81\x40\x7f"s, false},
                    // Text behind a NUL would be dropped by the reader.
                    TBinaryCase{"\x7f"
                                "ELF\x02\x01\x01\0\0\0\x02"s,
                                true},
                    TBinaryCase{"\xff\xfeP\0R\0"s, true}, TBinaryCase{"\0A"s, true},
                    TBinaryCase{"A\0\0\n"s, true}));

}  // namespace
