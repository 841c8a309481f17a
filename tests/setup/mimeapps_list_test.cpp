/*
 * Checks WithDefaultApplication on byte arrays alone, without touching a file. The data function
 * fills one row per case with a text before and the whole text expected after, and Qt Test runs
 * the test function once for each row. The expected text then goes in as input, so it must also be
 * one that the function leaves alone.
 */
#include "setup/mimeapps_list.h"

#include <QtTest>

// The default application of text/x-casl set in a mimeapps.list that the user and other
// programs keep too: their lines stay byte for byte.
class MimeappsListTest : public QObject {
  Q_OBJECT
 private slots:
  void setsTheDefaultAndKeepsEveryOtherLine_data();
  void setsTheDefaultAndKeepsEveryOtherLine();
};

void MimeappsListTest::setsTheDefaultAndKeepsEveryOtherLine_data() {
  QTest::addColumn<QByteArray>("before");
  QTest::addColumn<QByteArray>("after");
  const QByteArray ours = "text/x-casl=tsumiki-casl-source.desktop";
  QTest::newRow("no file") << QByteArray() << "[Default Applications]\n" + ours + "\n";
  QTest::newRow("other group, no last line end")
      << QByteArray("[Added Associations]\ntext/plain=a.desktop;")
      << "[Added Associations]\ntext/plain=a.desktop;\n\n[Default Applications]\n" + ours + "\n";
  // The new line goes below text/html and above the blank line. The same type in the other group
  // is not a default, so that line stays.
  QTest::newRow("added at the end of the group, before its blank lines")
      << QByteArray(
             "# mine\n[Default Applications]\ntext/html=b.desktop\n\n[Added Associations]\n"
             "text/x-casl=c.desktop;\n")
      << "# mine\n[Default Applications]\ntext/html=b.desktop\n" + ours +
             "\n\n[Added Associations]\ntext/x-casl=c.desktop;\n";
  QTest::newRow("empty group at the end")
      << QByteArray("[Default Applications]") << "[Default Applications]\n" + ours + "\n";
  // The old line has blanks around the equals sign and a semicolon at its end and still counts as
  // the type's line; only its CR LF is carried over.
  QTest::newRow("replaced where it stands, line end kept")
      << QByteArray(
             "[Default Applications]\r\ntext/x-casl = old.desktop;\r\nimage/png=d.desktop\r\n")
      << "[Default Applications]\r\n" + ours + "\r\nimage/png=d.desktop\r\n";
  // The first line of the type is replaced and the second removed, while the repeated group header
  // stays.
  QTest::newRow("later lines of the type go")
      << QByteArray(
             "[Default Applications]\ntext/x-casl=a.desktop\n[Default Applications]\n"
             "text/x-casl=b.desktop\nx/y=e.desktop\n")
      << "[Default Applications]\n" + ours + "\n[Default Applications]\nx/y=e.desktop\n";
  // The whole key has to match: comparing only the beginning would overwrite this line.
  QTest::newRow("a longer type is another type")
      << QByteArray("[Default Applications]\ntext/x-casl2=f.desktop\n")
      << "[Default Applications]\ntext/x-casl2=f.desktop\n" + ours + "\n";
  QTest::newRow("bytes that are not UTF-8 stay")
      << QByteArray("[Default Applications]\n# \xff\xfe\ntext/x-casl=g.desktop\n")
      << "[Default Applications]\n# \xff\xfe\n" + ours + "\n";
}

void MimeappsListTest::setsTheDefaultAndKeepsEveryOtherLine() {
  QFETCH(QByteArray, before);
  QFETCH(QByteArray, after);
  const QByteArray type = "text/x-casl", entry = "tsumiki-casl-source.desktop";
  QCOMPARE(WithDefaultApplication(before, type, entry), after);
  QCOMPARE(WithDefaultApplication(after, type, entry), after);  // a second setup changes nothing
}

QTEST_GUILESS_MAIN(MimeappsListTest)
#include "mimeapps_list_test.moc"
