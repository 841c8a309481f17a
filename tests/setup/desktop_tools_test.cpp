#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include "scripted_prompts.h"
#include "setup/cas_registration.h"
#include "setup/program_group.h"
#include "setup_homes.h"

// The desktop's own tools read what setup wrote, each case only where its tool is installed:
// the entries are valid, *.cas files have the type, kobune is its default application, and
// opening a file starts the program, whose path here has blanks, quotes, a dollar sign and a
// backslash in it, with the file.
class DesktopToolsTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void entriesAreValid();
  void casFilesHaveTheType();
  void kobuneIsTheDefaultApplication();
  void openingAFileStartsTheProgramWithIt();
  void menuItemsStartTheProgramAndItsHelp();

 private:
  static QString Tool(const char* name) {
    const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
    return path;
  }
  // Runs the tool with the user's folders of the test; its standard output and error.
  QByteArray Run(const QString& tool, const QStringList& arguments, int* exitCode = nullptr) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_DATA_HOME", homes_->places.dataHome);
    env.insert("XDG_CONFIG_HOME", homes_->places.configHome);
    env.insert("TSUMIKI_MARKER", homes_->Path("started"));
    // No desktop of its own: the desktop-neutral lists and caches are read.
    env.remove("XDG_CURRENT_DESKTOP");
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(tool, arguments);
    if (!process.waitForFinished(60000)) return "did not end";
    if (exitCode) *exitCode = process.exitCode();
    return process.readAll();
  }
  // The arguments the program was started with, one "[argument]" a line, once it has run.
  QByteArray StartedWith() {
    const QString marker = homes_->Path("started");
    if (!QTest::qWaitFor([&] { return QFile::exists(marker); }, 30000)) return "not started";
    const QByteArray arguments = homes_->Read("started");
    QFile::remove(marker);
    return arguments;
  }
  QString Entry(const char* name) const { return homes_->places.Applications() + '/' + name; }

  std::unique_ptr<TSetupHomes> homes_;
};

void DesktopToolsTest::init() {
  // A stand-in for kobune that writes down its arguments.
  homes_ = std::make_unique<TSetupHomes>();
  const QString name = "Taro's \"tools\" $HOME \\ x/kobune";
  const QString program = homes_->Path(name);
  homes_->Write(name,
                "#!/bin/sh\n"
                "for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done > \"$TSUMIKI_MARKER.new\"\n"
                "mv \"$TSUMIKI_MARKER.new\" \"$TSUMIKI_MARKER\"\n");
  QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  homes_->places.program = program;
  TScriptedPrompts prompts;
  QVERIFY(InstallProgramGroup(homes_->places));
  RegisterCasFiles(homes_->places, prompts);
  QCOMPARE(prompts.asked, std::vector<std::string>());
  for (const char* file : {"t1.cas", "T2.CAS", "t3.Cas"}) homes_->Write(file, " EXIT\n");
}

void DesktopToolsTest::entriesAreValid() {
  const QString validate = Tool("desktop-file-validate");
  if (validate.isEmpty()) QSKIP("desktop-file-validate is not installed");
  for (const QString& file : {Entry(kProgramEntry), Entry(kHelpEntry), Entry(kCasSourceEntry),
                              homes_->places.DesktopDirectories() + '/' + kMenuDirectory}) {
    int exitCode = -1;
    const QByteArray output = Run(validate, {file}, &exitCode);
    QVERIFY2(exitCode == 0 && !output.contains("error:") && !output.contains("warning:"), output);
  }
}

void DesktopToolsTest::casFilesHaveTheType() {
  if (Tool("update-mime-database").isEmpty()) QSKIP("update-mime-database is not installed");
  QVERIFY(homes_->Read("data/mime/globs2").contains("text/x-casl:*.cas"));
  const QString gio = Tool("gio");
  if (gio.isEmpty()) QSKIP("gio is not installed");
  for (const char* name : {"t1.cas", "T2.CAS", "t3.Cas"}) {
    const QByteArray info = Run(gio, {"info", "-a", "standard::content-type", homes_->Path(name)});
    QVERIFY2(info.contains("standard::content-type: text/x-casl"), info);
  }
}

void DesktopToolsTest::kobuneIsTheDefaultApplication() {
  if (Tool("update-desktop-database").isEmpty()) QSKIP("update-desktop-database is not installed");
  QVERIFY(homes_->Read("data/applications/mimeinfo.cache")
              .contains("text/x-casl=tsumiki-casl-source.desktop;"));
  const QString xdgMime = Tool("xdg-mime");
  if (xdgMime.isEmpty()) QSKIP("xdg-mime is not installed");
  QCOMPARE(Run(xdgMime, {"query", "default", "text/x-casl"}).trimmed(),
           QByteArray("tsumiki-casl-source.desktop"));
}

void DesktopToolsTest::openingAFileStartsTheProgramWithIt() {
  const QString gio = Tool("gio");
  if (gio.isEmpty() || Tool("update-mime-database").isEmpty())
    QSKIP("gio or update-mime-database is not installed");
  for (const char* name : {"t1.cas", "T2.CAS"}) {
    int exitCode = -1;
    const QByteArray output = Run(gio, {"open", homes_->Path(name)}, &exitCode);
    QVERIFY2(exitCode == 0, output);
    QCOMPARE(StartedWith(), "[" + homes_->Path(name).toUtf8() + "]\n");
  }
}

void DesktopToolsTest::menuItemsStartTheProgramAndItsHelp() {
  const QString gio = Tool("gio");
  if (gio.isEmpty()) QSKIP("gio is not installed");
  Run(gio, {"launch", Entry(kHelpEntry)});
  QCOMPARE(StartedWith(), QByteArray("[--help-viewer]\n"));
  Run(gio, {"launch", Entry(kProgramEntry), homes_->Path("t1.cas")});
  QCOMPARE(StartedWith(), "[" + homes_->Path("t1.cas").toUtf8() + "]\n");
  Run(gio, {"launch", Entry(kProgramEntry)});
  QCOMPARE(StartedWith(), QByteArray());
}

QTEST_GUILESS_MAIN(DesktopToolsTest)
#include "desktop_tools_test.moc"
