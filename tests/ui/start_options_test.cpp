/*
 * Checks how command line arguments become start options, and which Qt platform is preferred for a
 * given desktop session. ParseStartOptions() takes out the options it knows and leaves the other
 * arguments in order; setup mode and the file to open are then read from the result. The platform
 * test passes the session's values as arguments, so the environment of the test process plays no
 * part. Lists start with the first real argument, without the program's name.
 */
#include "ui/start_options.h"

#include <QTemporaryDir>
#include <QtTest>

#include "ui/platform_choice.h"

class StartOptionsTest : public QObject {
  Q_OBJECT
 private slots:
  void setupModeNeedsTheExactFirstArgument_data();
  void setupModeNeedsTheExactFirstArgument();
  void showCommand_data();
  void showCommand();
  void helpOnlyOption_data();
  void helpOnlyOption();
  void opensTheFirstExistingFile();
  void platform_data();
  void platform();
};

void StartOptionsTest::setupModeNeedsTheExactFirstArgument_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<bool>("setup");
  QTest::newRow("exact") << QStringList{"/SETUP"} << true;
  QTest::newRow("with more") << QStringList{"/SETUP", "a.cas"} << true;
  // The word is compared with its case, so small letters do not count.
  QTest::newRow("small letters") << QStringList{"/setup"} << false;
  QTest::newRow("second argument") << QStringList{"a.cas", "/SETUP"} << false;
  QTest::newRow("longer") << QStringList{"/SETUPX"} << false;
  // The show option is removed before the first argument is looked at, which leaves /SETUP in
  // front.
  QTest::newRow("after the show option") << QStringList{"-iconic", "/SETUP"} << true;
  QTest::newRow("none") << QStringList{} << false;
}

void StartOptionsTest::setupModeNeedsTheExactFirstArgument() {
  QFETCH(QStringList, arguments);
  QFETCH(bool, setup);
  QCOMPARE(ParseStartOptions(arguments).SetupMode(), setup);
}

void StartOptionsTest::showCommand_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<int>("show");
  QTest::addColumn<QStringList>("rest");
  QTest::newRow("none") << QStringList{"a.cas"} << int(TShowCommand::Normal)
                        << QStringList{"a.cas"};
  QTest::newRow("iconic") << QStringList{"-iconic", "a.cas"} << int(TShowCommand::Minimized)
                          << QStringList{"a.cas"};
  // The option may stand after a file name and have one dash or two. It is gone from the remaining
  // arguments, so it cannot be taken for a file.
  QTest::newRow("two dashes") << QStringList{"a.cas", "--maximized"} << int(TShowCommand::Maximized)
                              << QStringList{"a.cas"};
}

void StartOptionsTest::showCommand() {
  QFETCH(QStringList, arguments);
  QFETCH(int, show);
  QFETCH(QStringList, rest);
  const TStartOptions options = ParseStartOptions(arguments);
  QCOMPARE(int(options.show), show);
  QCOMPARE(options.arguments, rest);
}

void StartOptionsTest::helpOnlyOption_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<bool>("helpOnly");
  QTest::addColumn<QStringList>("rest");
  QTest::newRow("two dashes") << QStringList{"--help-viewer"} << true << QStringList{};
  QTest::newRow("one dash, anywhere")
      << QStringList{"a.cas", "-help-viewer"} << true << QStringList{"a.cas"};
  // A word that merely begins like the option is not recognised, and it stays among the arguments.
  QTest::newRow("another word") << QStringList{"--help"} << false << QStringList{"--help"};
  QTest::newRow("none") << QStringList{"/SETUP"} << false << QStringList{"/SETUP"};
}

void StartOptionsTest::helpOnlyOption() {
  QFETCH(QStringList, arguments);
  QFETCH(bool, helpOnly);
  QFETCH(QStringList, rest);
  const TStartOptions options = ParseStartOptions(arguments);
  QCOMPARE(options.helpOnly, helpOnly);
  QCOMPARE(options.arguments, rest);
}

void StartOptionsTest::opensTheFirstExistingFile() {
  QTemporaryDir dir;
  const QString a = dir.filePath("A.CAS"), b = dir.filePath("B.CAS");
  for (const QString& name : {a, b}) {
    QFile file(name);
    // Creating the file is enough, since the test asks for existence and not for content. It is
    // closed at the end of each pass.
    QVERIFY(file.open(QIODevice::WriteOnly));
  }
  const QString missing = dir.filePath("MISSING.CAS");
  QCOMPARE(ParseStartOptions({a, b}).FirstExistingFile(), a);
  // A missing name is skipped and the search goes on, so the order of the arguments decides among
  // the files that exist.
  QCOMPARE(ParseStartOptions({missing, b}).FirstExistingFile(), b);
  QCOMPARE(ParseStartOptions({dir.path(), b}).FirstExistingFile(), b);  // a folder is no file
  // When nothing exists the result is an empty string, not the name that was asked for.
  QCOMPARE(ParseStartOptions({missing}).FirstExistingFile(), QString());
}

void StartOptionsTest::platform_data() {
  QTest::addColumn<QByteArray>("qt");
  QTest::addColumn<QByteArray>("session");
  QTest::addColumn<QByteArray>("wayland");
  QTest::addColumn<QByteArray>("display");
  QTest::addColumn<QByteArray>("expected");  // empty: leave Qt's choice
  // Under Wayland with an X display also present, the X11 plugin xcb is preferred.
  QTest::newRow("wayland session with XWayland")
      << QByteArray() << QByteArray("wayland") << QByteArray("wayland-0") << QByteArray(":0")
      << QByteArray("xcb");
  // The session type is not set here; the Wayland display alone is enough to recognise the
  // session.
  QTest::newRow("wayland display only") << QByteArray() << QByteArray() << QByteArray("wayland-0")
                                        << QByteArray(":0") << QByteArray("xcb");
  // A platform that is already set is left alone, even though the other values match the first
  // row.
  QTest::newRow("user's choice stands")
      << QByteArray("wayland") << QByteArray("wayland") << QByteArray("wayland-0")
      << QByteArray(":0") << QByteArray();
  // Without an X display xcb could not connect, so no preference is given.
  QTest::newRow("no X server") << QByteArray() << QByteArray("wayland") << QByteArray("wayland-0")
                               << QByteArray() << QByteArray();
  // An X11 session needs no override.
  QTest::newRow("x11 session") << QByteArray() << QByteArray("x11") << QByteArray()
                               << QByteArray(":0") << QByteArray();
}

void StartOptionsTest::platform() {
  QFETCH(QByteArray, qt);
  QFETCH(QByteArray, session);
  QFETCH(QByteArray, wayland);
  QFETCH(QByteArray, display);
  QFETCH(QByteArray, expected);
  // The values go in by position, so their order must match the columns above. No preference
  // becomes an empty array, which is how the rows write it.
  QCOMPARE(PreferredPlatform({qt, session, wayland, display}).value_or(QByteArray()), expected);
}

QTEST_GUILESS_MAIN(StartOptionsTest)
#include "start_options_test.moc"
