#pragma once

#include <QLibraryInfo>
#include <QString>

class QTranslator;

// Qt's own texts (the standard buttons of message boxes and dialogs, the file, print and page
// setup dialogs, the context menus of text fields) in Japanese, beside the program's Japanese
// texts, whatever the system's language. Loads Qt's Japanese translation from the folder;
// false when it is not there, and Qt's texts then stay English.
bool LoadQtTranslations(QTranslator& translator,
                        const QString& folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath));
