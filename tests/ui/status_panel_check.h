#pragma once

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QtTest>

// While it lives, the application font sets its characters this many pixels further apart: a
// font whose texts are longer for their height than the designed panel widths allow for.
class TSpacedApplicationFont {
 public:
  explicit TSpacedApplicationFont(int spacing) : saved_(QApplication::font()) {
    QFont spaced = saved_;
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    QApplication::setFont(spaced);
  }
  ~TSpacedApplicationFont() { QApplication::setFont(saved_); }
  TSpacedApplicationFont(const TSpacedApplicationFont&) = delete;
  TSpacedApplicationFont& operator=(const TSpacedApplicationFont&) = delete;

 private:
  QFont saved_;
};

// The panel shows its text whole: it is as wide as the label itself asks to be for the text.
inline void CheckShownWhole(const QLabel* panel) {
  QVERIFY2(panel->width() >= panel->sizeHint().width(),
           qPrintable(QStringLiteral("%1 is %2 pixels wide for \"%3\", which needs %4")
                          .arg(panel->objectName())
                          .arg(panel->width())
                          .arg(panel->text())
                          .arg(panel->sizeHint().width())));
}
