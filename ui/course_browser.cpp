/*
 * Rewrites resources on their way into the page view, swapping pictures to suit the palette and
 * filling exercise marks from the course links. loadResource notes in marked_ whether the last
 * HTML it loaded had marks. Refresh skips pages without them; otherwise its reload passes through
 * loadResource again.
 */
#include "ui/course_browser.h"

#include <QRegularExpression>
#include <QScrollBar>

#include "ui/course_links.h"
#include "ui/theme.h"

namespace {

const QRegularExpression& MarkPattern() {
  static const QRegularExpression mark(
      QStringLiteral("<span class=\"progress\" data-exercise=\"([^\"]+)\"></span>"));
  return mark;
}

}  // namespace

QVariant TCourseBrowser::loadResource(int type, const QUrl& name) {
  if (type == QTextDocument::ImageResource && IsDarkPalette(palette()) &&
      name.path().endsWith(QStringLiteral(".svg"))) {
    QUrl dark = name;
    // Dropping the four characters of ".svg" turns pics/a.svg into pics/a-dark.svg; if that gives
    // nothing, the original name is loaded below.
    dark.setPath(name.path().chopped(4) + QStringLiteral("-dark.svg"));
    if (QVariant picture = QTextBrowser::loadResource(type, dark); !picture.isNull()) return picture;
  }
  QVariant resource = QTextBrowser::loadResource(type, name);
  if (type != QTextDocument::HtmlResource) return resource;
  QString html = resource.toString();
  marked_ = html.contains(MarkPattern());
  if (!marked_ || !links_) return resource;
  const QString passed = tr("✓ 合格");
  QString filled;
  // End of the previous mark, so the text between marks is copied unchanged.
  qsizetype from = 0;
  for (const QRegularExpressionMatch& m : MarkPattern().globalMatch(html)) {
    filled += html.mid(from, m.capturedStart() - from);
    filled += QStringLiteral("<span class=\"progress\" data-exercise=\"%1\">%2</span>")
                  .arg(m.captured(1), links_->Passed(m.captured(1)) ? passed : QString());
    from = m.capturedEnd();
  }
  filled += html.mid(from);
  return filled;
}

void TCourseBrowser::Refresh() {
  if (!marked_ || source().isEmpty()) return;
  const int scrolled = verticalScrollBar()->value();
  reload();
  verticalScrollBar()->setValue(scrolled);
}
