#pragma once

#include <cstdint>

// The reference loop of the speed limit: a bare switch over LD, SUB, JNZ and EXIT alone, the
// registers in an array indexed by the masked field, no stop check but EXIT. `memory` holds the
// 65,536 words of the program; returns the instructions executed, EXIT included. Kept in a
// file of its own so that it is compiled as a program of its own would be, not inlined into
// the benchmark's loop, and with the options that give it the code of the program alone
// (bench/CMakeLists.txt).
std::uint64_t RunBareLimitLoop(const std::uint16_t* memory, std::uint16_t entry);
