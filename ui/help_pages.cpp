/*
 * Finds the HTML help pages among the program's resources, parses each once into a title, keywords
 * and plain text, and picks the Japanese or English version to show. Resource paths beginning with
 * ":/help/" are the common key: URLs are turned into them, the language choice swaps their folder,
 * and pages are read by them. The page lists are built on first use and kept, while example
 * programs are cut out of HTML that the caller passes in.
 */
#include "ui/help_pages.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QUrl>

#include "ui/interface_language.h"

namespace {

const QString kHelpFolder = QStringLiteral(":/help/");

// No match gives an empty string, so callers treat a missing element and an empty one alike.
QString Captured(const QString& html, const QRegularExpression& pattern) {
  const QRegularExpressionMatch match = pattern.match(html);
  return match.hasMatch() ? match.captured(1) : QString();
}

THelpPage ReadPage(const QString& resource) {
  static const QRegularExpression title(QStringLiteral("<title>(.*?)</title>"),
                                        QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression keywords(
      QStringLiteral("<meta name=\"keywords\" content=\"([^\"]*)\""));
  const QString html = HelpPageHtml(resource);
  THelpPage page;
  page.resource = resource;
  page.title = QTextDocumentFragment::fromHtml(Captured(html, title)).toPlainText().trimmed();
  for (const QString& keyword : Captured(html, keywords).split(QLatin1Char(','))) {
    // Splitting an empty string still yields one empty piece, so this test also keeps a page
    // without keywords from getting a blank one.
    if (const QString word = keyword.trimmed(); !word.isEmpty()) page.keywords.push_back(word);
  }
  page.text = QTextDocumentFragment::fromHtml(html).toPlainText();
  return page;
}

}  // namespace

const QList<THelpPage>& HelpPages() {
  static const QList<THelpPage> pages = [] {
    QStringList resources;
    QDirIterator files(QStringLiteral(":/help"), {QStringLiteral("*.html")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) resources.push_back(files.next());
    // The iterator promises no order; sorting gives the lists built from this one a fixed order.
    resources.sort();
    QList<THelpPage> list;
    for (const QString& resource : resources) {
      // An unreadable file comes back as empty HTML, has no title and is left out here too.
      if (THelpPage page = ReadPage(resource); !page.title.isEmpty()) list.push_back(page);
    }
    return list;
  }();
  return pages;
}

QString InterfaceHelpResource(const QString& resource) {
  if (!EnglishInterface() || !resource.startsWith(kHelpFolder)) return resource;
  const QString english = QLatin1String(kEnglishHelpFolder);
  // The English folder must be tested first, since its paths also start with ":/help/". Both
  // ":/help/en/1000.html" and ":/help/1000.html" give "1000.html".
  const QString name =
      resource.mid(resource.startsWith(english) ? english.size() : kHelpFolder.size());
  if (QFile::exists(english + name)) return english + name;
  if (QFile::exists(kHelpFolder + name)) return kHelpFolder + name;
  return resource;
}

QUrl InterfaceHelpUrl(const QUrl& url) {
  const QString resource = HelpResourceOf(url);
  if (resource.isEmpty()) return url;
  // A resource path starts with ":", so ":/help/1000.html" becomes "qrc:/help/1000.html". The path
  // carries no anchor, hence the next line.
  QUrl shown(QStringLiteral("qrc") + InterfaceHelpResource(resource));
  shown.setFragment(url.fragment());
  return shown;
}

const QList<THelpPage>& InterfaceHelpPages() {
  const QString english = QLatin1String(kEnglishHelpFolder);
  const auto shown = [&english](bool inEnglish) {
    QList<THelpPage> list;
    for (const THelpPage& page : HelpPages()) {
      const bool isEnglish = page.resource.startsWith(english);
      const bool translated =
          !isEnglish && QFile::exists(english + page.resource.mid(kHelpFolder.size()));
      if (inEnglish ? isEnglish || !translated : !isEnglish) list.push_back(page);
    }
    return list;
  };
  // Each language keeps its own list, so a change of language selects another list and references
  // handed out earlier stay valid.
  static const QList<THelpPage> japanese = shown(false);
  if (!EnglishInterface()) return japanese;
  static const QList<THelpPage> englishAndUntranslated = shown(true);
  return englishAndUntranslated;
}

QString HelpPageHtml(const QString& resource) {
  QFile file(resource);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

QString HelpResourceOf(const QUrl& url) {
  if (url.scheme() != QLatin1String("qrc")) return {};
  return QLatin1Char(':') + url.path();
}

QString HelpExampleProgram(const QString& html, const QString& id) {
  const QRegularExpression program(
      QStringLiteral("<pre class=\"program\" id=\"%1\"[^>]*>(.*?)</pre>")
          .arg(QRegularExpression::escape(id)),
      QRegularExpression::DotMatchesEverythingOption);
  const QString inner = Captured(html, program);
  // Without this return, the newline added below would make a missing example look like a one-line
  // program.
  if (inner.isEmpty()) return {};
  // The text of the block as the page shows it: entities resolved, blanks kept.
  QString text = QTextDocumentFragment::fromHtml(QStringLiteral("<pre>") + inner +
                                                 QStringLiteral("</pre>"))
                     .toPlainText();
  text.replace(QChar::Nbsp, QLatin1Char(' '));
  if (text.startsWith(QLatin1Char('\n'))) text.remove(0, 1);
  if (!text.endsWith(QLatin1Char('\n'))) text += QLatin1Char('\n');
  return text;
}

bool HelpExampleNeedsExtendedMachine(const QString& html, const QString& id) {
  const QRegularExpression program(
      QStringLiteral("<pre class=\"program\" id=\"%1\"([^>]*)>").arg(QRegularExpression::escape(id)));
  // The captured part starts after the id, so the mark counts only when it follows the id in the
  // tag.
  return Captured(html, program).contains(QStringLiteral("data-mode=\"extended\""));
}
