#include "ui/interface_language.h"

#include <QCoreApplication>
#include <QString>
#include <QTranslator>
#include <string>

#include "app/settings.h"
#include "machine/interface_text.h"
#include "ui/qt_translations.h"

namespace {

TInterfaceLanguage gCurrent = TInterfaceLanguage::Japanese;

// The texts of the layers below the windows, looked up in the same translation as the windows'.
std::string TranslateWithQt(std::string_view context, std::string_view text) {
  const std::string c(context);
  const std::string t(text);
  return QCoreApplication::translate(c.c_str(), t.c_str()).toStdString();
}

// The language code alone or as a locale name's first part: "en", "en_GB.UTF-8", "en-US".
bool NamesLanguage(std::string_view value, std::string_view code) {
  return value.starts_with(code) &&
         (value.size() == code.size() || std::string_view("_-.").find(value[code.size()]) !=
                                             std::string_view::npos);
}

}  // namespace

TInterfaceLanguage LanguageSetting(const TSettings* settings) {
  if (settings == nullptr) return TInterfaceLanguage::Japanese;
  return settings->ReadString(kLanguageSection, kLanguageKey, "ja") == "en"
             ? TInterfaceLanguage::English
             : TInterfaceLanguage::Japanese;
}

void WriteLanguageSetting(TSettings* settings, TInterfaceLanguage language) {
  if (settings)
    settings->WriteString(kLanguageSection, kLanguageKey,
                          language == TInterfaceLanguage::English ? "en" : "ja");
}

std::optional<TInterfaceLanguage> LanguageFromEnvironment(std::string_view value) {
  if (NamesLanguage(value, "en")) return TInterfaceLanguage::English;
  if (NamesLanguage(value, "ja")) return TInterfaceLanguage::Japanese;
  return std::nullopt;
}

TInterfaceLanguage ChooseInterfaceLanguage(const char* environment, const TSettings* settings) {
  if (environment != nullptr) {
    if (auto language = LanguageFromEnvironment(environment)) return *language;
  }
  return LanguageSetting(settings);
}

TInterfaceLanguage CurrentInterfaceLanguage() { return gCurrent; }

bool InstallInterfaceLanguage(TInterfaceLanguage language) {
  // The translators live as long as the program; a second call replaces the first's.
  static QTranslator* installed = nullptr;
  if (installed != nullptr) {
    QCoreApplication::removeTranslator(installed);
    delete installed;
    installed = nullptr;
  }
  gCurrent = language;
  auto* translator = new QTranslator;
  bool loaded = false;
  if (language == TInterfaceLanguage::English) {
    loaded = translator->load(QStringLiteral(":/i18n/kobune_en.qm"));
    SetTextTranslator(loaded ? TranslateWithQt : nullptr);
  } else {
    // Qt's own texts speak Japanese beside the program's; without Qt's translation they stay
    // English and the program goes on.
    loaded = LoadQtTranslations(*translator);
    SetTextTranslator(nullptr);
  }
  if (loaded) {
    QCoreApplication::installTranslator(translator);
    installed = translator;
  } else {
    delete translator;
  }
  return loaded;
}
