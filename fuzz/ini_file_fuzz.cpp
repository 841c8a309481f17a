// The settings file reader on any text. The written text reads back as the same document and
// the same settings; settings written into it read back as written.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/ini_file.h"
#include "app/manager_settings.h"
#include "fuzz/fuzz_check.h"

namespace {

// Equality covers these four members alone, so a setting left out here could change in a round
// trip without the checks below noticing.
bool operator==(const TManagerSettings& a, const TManagerSettings& b) {
  return a.ExtendedMode == b.ExtendedMode && a.StartAddress == b.StartAddress &&
         a.TextColor == b.TextColor && a.BackColor == b.BackColor;
}

// Settings of every kind, taken from the input's bytes.
TManagerSettings SettingsFrom(std::string_view bytes) {
  // Seeds the generator from the whole input, so a saved input reproduces the same settings. The
  // unsigned char cast keeps bytes from 0x80 up from sign-extending where char is signed.
  std::uint64_t state = 1469598103934665603ull;
  for (const char c : bytes) state = (state ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  const auto next = [&] {  // splitmix64
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  };
  TManagerSettings settings;
  settings.ExtendedMode = next() % 2 == 1;
  // The cast keeps the low 16 bits, so a draw ending in 0x12345 gives 0x2345 and every address can
  // occur.
  settings.StartAddress = static_cast<TWord>(next());
  for (TColor& color : settings.TextColor) color = static_cast<TColor>(next());
  for (TColor& color : settings.BackColor) color = static_cast<TColor>(next());
  return settings;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  TIniFile ini = TIniFile::Parse(text);
  const TManagerSettings read = ReadManagerSettings(ini);

  const std::string written = ini.Text();
  const TIniFile again = TIniFile::Parse(written);
  // Compares two written texts, not the input, whose own form need not survive parsing.
  Require(again.Text() == written, "the written text reads back as the same document");
  Require(ReadManagerSettings(again) == read, "the written text gives the same settings");

  const TManagerSettings settings = SettingsFrom(text);
  // Writes into the parsed input, not an empty document, so the new values must win over entries
  // already there.
  WriteManagerSettings(ini, settings);
  const TIniFile stored = TIniFile::Parse(ini.Text());
  Require(ReadManagerSettings(stored) == settings, "written settings read back as written");
  Require(TIniFile::Parse(stored.Text()).Text() == stored.Text(), "and the text is stable");
  return 0;
}
