#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// Basic types shared by the machine and everything that reads or changes it.

// A machine word; also every address (addresses wrap modulo 65,536).
using TWord = std::uint16_t;

// Number of words in the COMET memory.
inline constexpr std::size_t kMemoryWords = 0x10000;

// Register numbers used by every notification and every window.
inline constexpr int kRegGR0 = 0;
inline constexpr int kRegGR4 = 4;  // also the stack pointer
inline constexpr int kRegPC = 5;
inline constexpr int kRegFR = 6;
inline constexpr int kRegisterCount = 7;
// The registers by number, as the windows and results name them.
inline constexpr std::array<const char*, kRegisterCount> kMachineRegisterNames = {
    "GR0", "GR1", "GR2", "GR3", "GR4", "PC", "FR"};

// Flag register bits.
inline constexpr TWord kFlagZero = 1;
inline constexpr TWord kFlagSign = 2;
inline constexpr TWord kFlagInterruptEnable = 4;
inline constexpr TWord kFlagEnd = 8;

inline constexpr int kMaskLines = 16;     // Mask[0..15]; only 0..7 guard interrupt lines
inline constexpr int kRequestLines = 8;   // Request[0..7]
inline constexpr int kPortBitCount = 17;  // 16 data bits (0 = most significant) + parity
inline constexpr int kParityBit = 16;

// The I/O port's 17 flags, each 0 or 1. Position 0 is the most significant data bit.
using TPortBits = std::array<std::uint8_t, kPortBitCount>;
