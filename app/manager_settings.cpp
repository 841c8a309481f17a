/*
 * Carries the manager's settings between an INI document in memory and TManagerSettings. Reading
 * fills every field, and writing leaves StepBackMemory out, so a changed value of that field is
 * not stored.
 */
#include "app/manager_settings.h"

#include <algorithm>
#include <string>

namespace {

constexpr std::string_view kOption = "Option";
constexpr std::string_view kMemoryViewer = "MemoryViewer";
constexpr TWord kExtendedStartAddress = 0x1000;

std::string TextColorKey(int n) {
  return "TextColor" + std::to_string(n);
}
std::string BackColorKey(int n) {
  return "BackColor" + std::to_string(n);
}

}  // namespace

TManagerSettings ReadManagerSettings(const TIniFile& ini) {
  TManagerSettings settings;
  settings.ExtendedMode = ini.ReadInteger(kOption, "ExtendedMode", 0) != 0;
  // The mode has to be read first, since it picks the default here. The cast below wraps a stored
  // 65568 to 32.
  const TWord startDefault = settings.ExtendedMode ? kExtendedStartAddress : 0;
  settings.StartAddress =
      static_cast<TWord>(ini.ReadInteger(kOption, "StartAddress", startDefault));
  const std::int32_t memory =
      ini.ReadInteger(kOption, "StepBackMemory", TManagerSettings::kDefaultStepBackMemory);
  // Clamped while still signed, so that -1 becomes 32 and not a huge unsigned number; 100000
  // becomes 65536.
  settings.StepBackMemory = static_cast<std::uint32_t>(std::clamp<std::int32_t>(
      memory, TManagerSettings::kMinStepBackMemory, TManagerSettings::kMaxStepBackMemory));
  for (int n = 0; n < kColorPairCount; ++n) {
    // Each colour still holds its default here and is passed as its own fallback.
    settings.TextColor[n] = ini.ReadInteger(kMemoryViewer, TextColorKey(n), settings.TextColor[n]);
    settings.BackColor[n] = ini.ReadInteger(kMemoryViewer, BackColorKey(n), settings.BackColor[n]);
  }
  return settings;
}

void WriteManagerSettings(TIniFile& ini, const TManagerSettings& settings) {
  ini.WriteInteger(kOption, "ExtendedMode", settings.ExtendedMode ? 1 : 0);
  ini.WriteInteger(kOption, "StartAddress", settings.StartAddress);
  for (int n = 0; n < kColorPairCount; ++n) {
    ini.WriteInteger(kMemoryViewer, TextColorKey(n), settings.TextColor[n]);
    ini.WriteInteger(kMemoryViewer, BackColorKey(n), settings.BackColor[n]);
  }
}
