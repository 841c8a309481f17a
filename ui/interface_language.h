#pragma once

#include <optional>
#include <string_view>

class TSettings;

// The language of the program's own texts. Japanese is the language the program is written in
// and the default; English is chosen only when the user asks for it.
enum class TInterfaceLanguage { Japanese, English };

// Kept as the key "Language" of the section "Appearance": "ja" or "en"; anything else, and no
// settings file, reads as Japanese.
inline constexpr const char* kLanguageSection = "Appearance";
inline constexpr const char* kLanguageKey = "Language";
TInterfaceLanguage LanguageSetting(const TSettings* settings);
void WriteLanguageSetting(TSettings* settings, TInterfaceLanguage language);

// The environment variable KOBUNE_LANG chooses for one start, before the setting: "en" (or an
// English locale name such as "en_GB.UTF-8") and "ja" (or "ja_JP..."); any other value, and no
// variable, leaves the choice to the setting.
std::optional<TInterfaceLanguage> LanguageFromEnvironment(std::string_view value);
TInterfaceLanguage ChooseInterfaceLanguage(const char* environment, const TSettings* settings);

// The language the program's texts are shown in now: the one last installed, Japanese before.
TInterfaceLanguage CurrentInterfaceLanguage();
inline bool EnglishInterface() {
  return CurrentInterfaceLanguage() == TInterfaceLanguage::English;
}
// Makes the language the current one and installs its translations for the whole program: for
// English the program's English texts (the texts of the layers below the windows too); for
// Japanese Qt's own Japanese texts (standard buttons, file and print dialogs), the program's
// texts being Japanese already. Called once at start-up, before any window is made. False when
// a translation it needs is missing (the texts then stay as written).
bool InstallInterfaceLanguage(TInterfaceLanguage language);
