// The rewrite dialog's notations: writing a word, reading a text back, the length limits and
// the key filter's messages.
#include "ui/memwrite_notation.h"

#include <QtTest>

// Checks the notation functions for bases 2, 10 and 16 without opening a dialog. QtTest runs each
// slot that has a _data partner once per row, and QFETCH takes the row's columns by name, so names
// and types must agree between the two. The slots share no state, so rows and slots can be added
// or reordered freely.
class TMemWriteNotationTest : public QObject {
  Q_OBJECT
 private slots:
  void ValueText_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("notation");
    QTest::addColumn<QString>("text");
    QTest::newRow("hex pads") << 255 << 16 << "00FF";
    QTest::newRow("hex upper case") << 0xABCD << 16 << "ABCD";
    QTest::newRow("decimal, no zeros") << 7 << 10 << "7";
    QTest::newRow("decimal top") << 65535 << 10 << "65535";
    QTest::newRow("binary sixteen places") << 5 << 2 << "0000000000000101";
    QTest::newRow("binary top bit") << 0x8000 << 2 << "1000000000000000";
  }
  void ValueText() {
    QFETCH(int, value);
    QFETCH(int, notation);
    QFETCH(QString, text);
    QCOMPARE(NotationText(static_cast<TWord>(value), notation), text);
  }

  void Parse_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("notation");
    QTest::addColumn<int>("value");  // -1: does not read
    QTest::newRow("hex lower") << "00ff" << 16 << 255;
    QTest::newRow("hex upper") << "00FF" << 16 << 255;
    // The x counts as a zero digit instead of being skipped, so the 1 stays in the sixteens place:
    // 0x10, not 0x1.
    QTest::newRow("hex stray character keeps its place") << "1x" << 16 << 0x10;
    QTest::newRow("hex empty") << "" << 16 << 0;
    // Decimal text keeps the low 16 bits: 70000 - 65536 = 4464.
    QTest::newRow("decimal wraps") << "70000" << 10 << 4464;
    QTest::newRow("decimal 65536") << "65536" << 10 << 0;
    QTest::newRow("decimal 99999") << "99999" << 10 << 34463;
    // An empty text is 0 in bases 2 and 16, but decimal has no value for it.
    QTest::newRow("decimal empty fails") << "" << 10 << -1;
    QTest::newRow("decimal letters fail") << "12a" << 10 << -1;
    // Wrapping applies only to numbers that fit in 32 bits; a longer one fails instead of being
    // cut down.
    QTest::newRow("decimal beyond 32 bits fails") << "99999999999" << 10 << -1;
    QTest::newRow("binary short") << "101" << 2 << 5;
    QTest::newRow("binary stray character") << "1x1" << 2 << 5;
    QTest::newRow("binary empty") << "" << 2 << 0;
  }
  void Parse() {
    QFETCH(QString, text);
    QFETCH(int, notation);
    QFETCH(int, value);
    const std::optional<TWord> parsed = ParseNotation(text, notation);
    if (value < 0) {
      QVERIFY(!parsed);
    } else {
      // A failed QVERIFY ends the slot, so the next line never dereferences an empty optional.
      QVERIFY(parsed);
      QCOMPARE(*parsed, value);
    }
  }

  void StoredNotation_data() {
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("notation");
    QTest::newRow("2") << 2 << 2;
    QTest::newRow("10") << 10 << 10;
    QTest::newRow("16") << 16 << 16;
    QTest::newRow("8 means 16") << 8 << 16;
    // 258 is 0x102, whose low byte is 2, so base 2 is chosen rather than the fallback 16.
    QTest::newRow("low 8 bits: 258 is 2") << 258 << 2;
  }
  void StoredNotation() {
    QFETCH(int, stored);
    QFETCH(int, notation);
    QCOMPARE(NotationOf(stored), notation);
  }

  void Limits() {
    QCOMPARE(AddressLengthLimit(16), 4);
    QCOMPARE(AddressLengthLimit(10), 5);
    QCOMPARE(AddressLengthLimit(2), 16);
    QCOMPARE(NewValueLengthLimit(16, false), 4);
    // Five digits admit up to 99999, more than a word holds, which is why Parse has rows that
    // wrap.
    QCOMPARE(NewValueLengthLimit(10, false), 5);
    QCOMPARE(NewValueLengthLimit(2, false), 16);
    // FR goes up to 7: one digit in hex or decimal, three in binary (111).
    QCOMPARE(NewValueLengthLimit(16, true), 1);
    QCOMPARE(NewValueLengthLimit(10, true), 1);
    QCOMPARE(NewValueLengthLimit(2, true), 3);
  }

  void KeyFilter_data() {
    QTest::addColumn<QChar>("key");
    QTest::addColumn<int>("notation");
    QTest::addColumn<bool>("flagRegister");
    QTest::addColumn<QString>("message");  // empty: accepted
    const QString fr = QStringLiteral("値の範囲が不正です。ＦＲの値は \"0\"～\"7\" です。");
    const QString bin = QStringLiteral("２進数表記では \"0\",\"1\" 以外の文字は使えません");
    const QString dec = QStringLiteral("１０進数表記では \"0\"～\"9\" 以外の文字は使えません");
    const QString hex = QStringLiteral(
        "１６進数表記では \"0\"～\"9\",\"A\"～\"F\",\"a\"～\"f\" 以外の文字は使えません");
    QTest::newRow("FR hex 7") << QChar('7') << 16 << true << QString();
    QTest::newRow("FR hex 8") << QChar('8') << 16 << true << fr;
    // For FR the range message replaces the decimal one, even for a letter.
    QTest::newRow("FR decimal A") << QChar('A') << 10 << true << fr;
    QTest::newRow("FR binary 1") << QChar('1') << 2 << true << QString();
    // In base 2 the binary message takes precedence over FR's range message.
    QTest::newRow("FR binary 2") << QChar('2') << 2 << true << bin;
    QTest::newRow("binary 2") << QChar('2') << 2 << false << bin;
    QTest::newRow("decimal 9") << QChar('9') << 10 << false << QString();
    QTest::newRow("decimal a") << QChar('a') << 10 << false << dec;
    QTest::newRow("hex f") << QChar('f') << 16 << false << QString();
    QTest::newRow("hex F") << QChar('F') << 16 << false << QString();
    QTest::newRow("hex G") << QChar('G') << 16 << false << hex;
    // 0xFF11 is the full-width 1, a digit to Unicode but refused here: only ASCII digits count.
    QTest::newRow("hex full-width digit") << QChar(0xFF11) << 16 << false << hex;
    QTest::newRow("backspace passes") << QChar('\b') << 10 << true << QString();
    QTest::newRow("enter passes") << QChar('\r') << 2 << false << QString();
    // 0x16 is the character of Ctrl+V; unlike backspace and enter, it does not pass.
    QTest::newRow("a control character is refused") << QChar(0x16) << 16 << false << hex;
  }
  void KeyFilter() {
    QFETCH(QChar, key);
    QFETCH(int, notation);
    QFETCH(bool, flagRegister);
    QFETCH(QString, message);
    // An accepted key gives no message, and value_or turns that into the empty string the rows
    // use.
    QCOMPARE(RejectedKeyMessage(key, notation, flagRegister).value_or(QString()), message);
  }
};

// The guiless main creates no GUI application, so this test needs no display.
QTEST_GUILESS_MAIN(TMemWriteNotationTest)
#include "memwrite_notation_test.moc"
