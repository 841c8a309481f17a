/*
 * Looks operations up in both directions over kOperationTable: from mnemonic to code by a linear
 * search, and from code to row through an index computed at compile time.
 */
#include "assembler/operation_table.h"

#include <algorithm>

namespace {

// Row index + 1 for every code in the table, 0 elsewhere.
constexpr std::array<std::uint8_t, 256> MakeCodeIndex() {
  std::array<std::uint8_t, 256> index{};
  for (std::size_t k = 0; k < kOperationTable.size(); ++k) {
    // Row 0 is stored as 1, since 0 means that the code has no row; OperationRowOf subtracts the 1
    // again.
    index[kOperationTable[k].Code] = static_cast<std::uint8_t>(k + 1);
  }
  return index;
}

constexpr std::array<std::uint8_t, 256> kCodeIndex = MakeCodeIndex();

}  // namespace

std::uint8_t OperationCodeOf(std::string_view mnemonic) {
  const auto row = std::find_if(kOperationTable.begin(), kOperationTable.end(),
                                [&](const TOperationRow& r) { return r.Mnemonic == mnemonic; });
  return row == kOperationTable.end() ? kOpNone : row->Code;
}

const TOperationRow* OperationRowOf(std::uint8_t code) {
  const int k = kCodeIndex[code];
  return k == 0 ? nullptr : &kOperationTable[k - 1];
}
