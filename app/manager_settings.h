#pragma once

#include <array>
#include <cstdint>

#include "app/color.h"
#include "app/ini_file.h"
#include "machine/machine_types.h"

// Memory viewer colour pairs: 0 to 4 for the words GR0 to GR4 point at, 5 for PC, 6 for a label.
inline constexpr int kColorPairCount = 7;
using TColorTable = std::array<TColor, kColorPairCount>;

// The application manager's own keys of the settings file.
struct TManagerSettings {
  bool ExtendedMode = false;
  TWord StartAddress = 0;
  TColorTable TextColor = {kSelectionTextColor,
                           kSelectionTextColor,
                           kSelectionTextColor,
                           kSelectionTextColor,
                           kWhite,
                           kWhite,
                           kWhite};
  TColorTable BackColor = {kSelectionBackgroundColor,
                           kSelectionBackgroundColor,
                           kSelectionBackgroundColor,
                           kSelectionBackgroundColor,
                           kBlue,
                           kRed,
                           kBlack};
  // The memory the step-back history may take, in MiB ("StepBackMemory" of the "Option"
  // section, 32 to 65536). Only read: the file keeps what the user wrote, and a file without
  // it stays without it.
  std::uint32_t StepBackMemory = kDefaultStepBackMemory;
  static constexpr std::uint32_t kDefaultStepBackMemory = 256;
  static constexpr std::uint32_t kMinStepBackMemory = 32;
  static constexpr std::uint32_t kMaxStepBackMemory = 65536;
};

// Missing keys and values that are no integers give the defaults above; the start address
// defaults to 0x1000 in extended mode and keeps only the low 16 bits of what is stored.
TManagerSettings ReadManagerSettings(const TIniFile& ini);

// Writes all sixteen keys: the mode, the start address (0 to 65535), then the text and the
// background colour of each pair in turn.
void WriteManagerSettings(TIniFile& ini, const TManagerSettings& settings);
