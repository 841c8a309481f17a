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

// Every page that has a title, in resource order.
const QList<THelpPage>& HelpPages();

// The HTML of a page resource; empty when there is none.
QString HelpPageHtml(const QString& resource);

// The resource path (":/help/...") of a qrc URL of the viewer, or empty for any other URL.
QString HelpResourceOf(const QUrl& url);

// The program of an example on a page: the text of its <pre class="program" id="ID"> as the
// page shows it, or empty when the page has no such example.
QString HelpExampleProgram(const QString& html, const QString& id);

// The links that open an example: href="example:ID".
inline constexpr const char* kHelpExampleScheme = "example";
