#pragma once

#include <cstdint>

// A colour: 0x00BBGGRR (red in the low byte), or a negative number naming a system colour.
using TColor = std::int32_t;
inline constexpr TColor kSelectionBackgroundColor = -14;
inline constexpr TColor kSelectionTextColor = -15;
inline constexpr TColor kWhite = 0xFFFFFF;
inline constexpr TColor kBlue = 0xFF0000;
inline constexpr TColor kRed = 0x0000FF;
inline constexpr TColor kBlack = 0;
