/*
 * Copies the caller's 65,536 words and interprets them from `entry`, counting each instruction
 * before its dispatch.
 */
#include "bench/bare_limit_loop.h"

#include <cstdlib>
#include <cstring>

std::uint64_t RunBareLimitLoop(const std::uint16_t* memory, std::uint16_t entry) {
  // Static keeps 128 KiB off the stack; calls share it, so they must not overlap.
  static std::uint16_t m[65536];
  std::memcpy(m, memory, sizeof m);
  std::uint16_t gr[8] = {0};
  std::uint16_t pc = entry;
  std::uint16_t fr = 0;
  std::uint64_t steps = 0;
  for (;;) {
    const std::uint16_t w0 = m[pc];
    const std::uint16_t adr = m[static_cast<std::uint16_t>(pc + 1)];
    const unsigned op = w0 >> 8;
    const unsigned g = (w0 >> 4) & 15;
    const unsigned x = w0 & 15;
    // Field 0 means no index, not gr[0]; the sum wraps, so 0xFFFF + 2 gives 1.
    const std::uint16_t ea = x ? static_cast<std::uint16_t>(adr + gr[x & 7]) : adr;
    ++steps;
    switch (op) {
      case 0x10:
        gr[g & 7] = m[ea];
        pc = static_cast<std::uint16_t>(pc + 2);
        break;
      case 0x21: {
        const auto r = static_cast<std::uint16_t>(gr[g & 7] - m[ea]);
        gr[g & 7] = r;
        // Bit 0 marks zero, bit 1 the sign, and bit 2 is kept: from fr 0, 1 - 1 gives 1 and 0 - 1
        // gives 2.
        fr = static_cast<std::uint16_t>((fr & 4) | (r & 0x8000 ? 2 : 0) | (r == 0));
        pc = static_cast<std::uint16_t>(pc + 2);
        break;
      }
      // LD leaves fr alone, so this tests the last SUB.
      case 0x62: pc = (fr & 1) ? static_cast<std::uint16_t>(pc + 2) : ea; break;
      case 0x92: return steps;
      default: std::abort();  // the limit loop uses nothing else
    }
  }
}
