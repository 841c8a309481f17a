#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "ui/main_command.h"

// One entry of the speed bar, in bar order from left to right. An entry without a name is a gap.
struct TSpeedBarEntry {
  std::string_view name;    // names the button ("SpeedButton_" + name, any case) and its picture
  std::string_view button;  // the button's object name
  std::optional<TMainCommand> command;
  std::string_view tooltip;
  std::string_view statusText;

  bool IsGap() const { return name.empty(); }
};

inline constexpr int kSpeedBarEntryCount = 28;
inline constexpr int kSpeedButtonCount = 23;

const std::array<TSpeedBarEntry, kSpeedBarEntryCount>& SpeedBarTable();

// The table index of the button whose name matches without regard to case; -1 for none.
int SpeedBarEntryIndex(std::string_view name);
