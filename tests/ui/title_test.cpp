/*
 * Checks the title window in two stages: as it stands right after construction, with its flags,
 * size, texts and place on the screen, and at its end, when the close timer fires and the window
 * frees itself. Each test makes its own window on the heap; the first deletes it by hand, the
 * second leaves that to the window.
 */
#include "ui/title.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QtTest>

class TitleTest : public QObject {
  Q_OBJECT
 private slots:
  void showsItselfAtOnceWithTheRelease();
  void firstTickClosesAndFreesIt();
};

void TitleTest::showsItselfAtOnceWithTheRelease() {
  auto* title = new TForm_Title;
  QVERIFY(title->isVisible());
  QVERIFY(title->windowFlags() & Qt::WindowTransparentForInput);
  QVERIFY(title->testAttribute(Qt::WA_TransparentForMouseEvents));
  QVERIFY(title->windowFlags() & Qt::FramelessWindowHint);
  QVERIFY(title->windowFlags() & Qt::WindowStaysOnTopHint);
  QCOMPARE(title->size(), QSize(297, 161));
  QCOMPARE(title->findChild<QLabel*>("Label_Product")->text(),
           QStringLiteral("Tsumiki for Windows"));
  QCOMPARE(title->findChild<QLabel*>("Label_Release")->text(),
           QStringLiteral("Release 1.5 [97/03/03]"));
  // Every text is shown whole.
  for (QLabel* label : title->findChildren<QLabel*>())
    QVERIFY(label->width() >= label->sizeHint().width());
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  QCOMPARE(title->geometry().center(), screen.center());
  delete title;
}

void TitleTest::firstTickClosesAndFreesIt() {
  // The pointer turns null once the window is destroyed, which the last check waits for.
  QPointer<TForm_Title> title = new TForm_Title;
  QTimer* timer = title->CloseTimer();
  QVERIFY(timer->isActive());
  QVERIFY(timer->isSingleShot());
  QCOMPARE(timer->interval(), 5000);
  // Let the tick come now instead of in five seconds.
  timer->start(0);
  QTRY_VERIFY(title.isNull());
}

QTEST_MAIN(TitleTest)
#include "title_test.moc"
