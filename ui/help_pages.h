#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QUrl;

// The help pages shipped as resources under :/help, read once: what the viewer's keyword index
// and search are made of, and the example programs that a page's links open in the editor.
struct THelpPage {
  QString resource;      // ":/help/1000.html", ":/help/keyword/ADD.html"
  QString title;         // the text of <title>
  QStringList keywords;  // <meta name="keywords" content="...">, comma separated
  QString text;          // the page without markup, for the search
};

// Every page that has a title, in resource order: the Japanese pages and the English ones.
const QList<THelpPage>& HelpPages();

// The English pages live under :/help/en with the names of the Japanese pages they stand in for
// (":/help/en/1000.html" for ":/help/1000.html"), and link to each other by the same names.
inline constexpr const char* kEnglishHelpFolder = ":/help/en/";

// The page a help resource shows in the interface language. In the English interface: the
// English page of the resource's name where there is one, else the Japanese page of that name,
// so that a link of an English page to a page without an English version opens the Japanese
// one. In the Japanese interface: the resource as it is.
QString InterfaceHelpResource(const QString& resource);
// The same for a qrc URL of the viewer, keeping its anchor; any other URL as it is.
QUrl InterfaceHelpUrl(const QUrl& url);

// The pages the viewer's index and search are made of: in the English interface the English
// pages and the Japanese pages that have no English version, so that every page stays
// reachable; in the Japanese interface the Japanese pages.
const QList<THelpPage>& InterfaceHelpPages();

// The HTML of a page resource; empty when there is none.
QString HelpPageHtml(const QString& resource);

// The resource path (":/help/...") of a qrc URL of the viewer, or empty for any other URL.
QString HelpResourceOf(const QUrl& url);

// The program of an example on a page: the text of its <pre class="program" id="ID"> as the
// page shows it, or empty when the page has no such example.
QString HelpExampleProgram(const QString& html, const QString& id);

// The links that open an example: href="example:ID".
inline constexpr const char* kHelpExampleScheme = "example";

// Whether the example is marked data-mode="extended": it runs on the extended machine only.
bool HelpExampleNeedsExtendedMachine(const QString& html, const QString& id);

// The course's links: href="exercise:ID" opens the exercise in the editor with its cases,
// href="answer:ID" its model solution, href="progress:reset" forgets the exercises passed.
inline constexpr const char* kHelpExerciseScheme = "exercise";
inline constexpr const char* kHelpAnswerScheme = "answer";
inline constexpr const char* kHelpProgressScheme = "progress";
