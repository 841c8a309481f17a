// The speed window of Run: the box, the logarithmic slider and the number give the manager its
// pace at once.
#include "ui/run_speed.h"

#include <QCheckBox>
#include <QSlider>
#include <QSpinBox>
#include <QtTest>

#include "run_fixture.h"

class TRunSpeedTest : public QObject {
  Q_OBJECT
 private slots:
  void controlsSetThePaceAtOnce() {
    TRunFixture f;
    QWidget main;
    ShowRunSpeedWindow(f.manager->Engine(), &main);
    auto* window = main.findChild<TForm_RunSpeed*>(TForm_RunSpeed::kObjectName);
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("実行速度"));
    // Unlimited at first: the designed Run.
    QVERIFY(!window->Limit()->isChecked());
    QVERIFY(!window->Slider()->isEnabled());
    QCOMPARE(f.manager->RunPace(), 0u);

    QTest::mouseClick(window->Limit(), Qt::LeftButton);
    QCOMPARE(f.manager->RunPace(), unsigned{TForm_RunSpeed::kInitialPace});
    QVERIFY(window->Speed()->isEnabled());

    window->Speed()->setValue(250);
    QCOMPARE(f.manager->RunPace(), 250u);
    QCOMPARE(window->Slider()->value(), 240);  // log10(250) = 2.40

    window->Slider()->setValue(window->Slider()->maximum());
    QCOMPARE(window->Speed()->value(), 1000);
    QCOMPARE(f.manager->RunPace(), 1000u);
    QTest::keyClick(window->Slider(), Qt::Key_Home);
    QCOMPARE(f.manager->RunPace(), 1u);

    QTest::mouseClick(window->Limit(), Qt::LeftButton);
    QCOMPARE(f.manager->RunPace(), 0u);

    // A second command shows the same window, which shows the manager's pace.
    ShowRunSpeedWindow(f.manager->Engine(), &main);
    QCOMPARE(main.findChildren<TForm_RunSpeed*>().size(), 1);
  }

  void aNewWindowShowsThePaceInForce() {
    TRunFixture f;
    f.manager->SetRunPace(42);
    QWidget main;
    ShowRunSpeedWindow(f.manager->Engine(), &main);
    auto* window = main.findChild<TForm_RunSpeed*>(TForm_RunSpeed::kObjectName);
    QVERIFY(window->Limit()->isChecked());
    QCOMPARE(window->Speed()->value(), 42);
    QCOMPARE(f.manager->RunPace(), 42u);
  }
};

QTEST_MAIN(TRunSpeedTest)
#include "run_speed_test.moc"
