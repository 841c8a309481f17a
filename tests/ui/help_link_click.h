#pragma once

#include <QTextBlock>
#include <QTextBrowser>
#include <QtTest>

// A click on the link `href` of the page the browser shows, where a user clicks it; false when
// the page has no such link.
inline bool ClickLink(QTextBrowser* browser, const QString& href) {
  for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (fragment.charFormat().anchorHref() != href) continue;
      QTextCursor cursor(browser->document());
      cursor.setPosition(fragment.position() + 1);
      browser->setTextCursor(cursor);
      browser->ensureCursorVisible();
      const QRect place = browser->cursorRect(cursor);
      QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, place.center() - QPoint(2, 0));
      return true;
    }
  }
  return false;
}
