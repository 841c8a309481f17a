// The session's end: the request to commit the data keeps what must survive, and the quit that
// follows ends the program as File → Exit does, not through the windows' close (which the code
// viewer refuses).
#include "ui/outside_end.h"

#include <QApplication>
#include <QtTest>

class OutsideEndTest : public QObject {
  Q_OBJECT
 private slots:
  void theSessionsQuitEndsAfterItsData() {
    std::vector<std::string> calls;
    TOutsideEnd end([&calls] { calls.push_back("keep"); }, [&calls] { calls.push_back("end"); });
    end.SessionEnding();
    QCOMPARE(calls, std::vector<std::string>{"keep"});
    QVERIFY(!end.Asked());
    QEvent quit(QEvent::Quit);
    QVERIFY(QCoreApplication::sendEvent(qApp, &quit));
    QCOMPARE(calls, (std::vector<std::string>{"keep", "end"}));
    QVERIFY(end.Asked());
  }
};

QTEST_MAIN(OutsideEndTest)
#include "outside_end_test.moc"
