#include "ui/qt_translations.h"

#include <QLocale>
#include <QTranslator>

bool LoadQtTranslations(QTranslator& translator, const QString& folder) {
  // Japanese whatever the system's locale: the program's own texts are Japanese.
  return translator.load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                         QStringLiteral("_"), folder);
}
