/*
 * Runs InstallProgramGroup and RegisterCasFiles on a TSetupHomes, whose data and configuration
 * folders are temporary, and then reads back what they wrote. The menu and the MIME package are
 * parsed as XML and the PNG icons decoded; the other files are compared as bytes. TScriptedPrompts
 * records what the second step tells the user, so an empty list means a quiet run. Two tests
 * change the environment of the whole process, so they call the setup code between setting and
 * resetting it.
 */
#include <QImage>
#include <QXmlStreamReader>
#include <QtTest>

#include "scripted_prompts.h"
#include "setup/cas_registration.h"
#include "setup/program_group.h"
#include "setup_homes.h"

// The files of both setup steps in a user's folders of their own: what they hold, that a second
// run leaves them as they were, and the failure that stops the file-type step.
class SetupFilesTest : public QObject {
  Q_OBJECT
 private slots:
  void bothStepsWriteTheirFiles();
  void menuFileMakesTheFolderOfTheTwoItems();
  void mimePackageDefinesTheType();
  void iconsAreThePictureInEverySize();
  void runningAgainGivesTheSameFiles();
  void linkedMimeappsListStaysALink();
  void entriesStartAProgramWhosePathHasBlanksAndQuotes();
  void unwritableDataFolderGivesTheWarningAndStops();
  void cacheToolsComeOnlyFromAbsolutePathFolders();
  void placesFollowTheEnvironment_data();
  void placesFollowTheEnvironment();

 private:
  static void RunBothSteps(const TSetupHomes& homes, TScriptedPrompts& prompts) {
    InstallProgramGroup(homes.places);
    RegisterCasFiles(homes.places, prompts);
  }
};

void SetupFilesTest::bothStepsWriteTheirFiles() {
  TSetupHomes homes;
  QVERIFY(homes.IsValid());
  TScriptedPrompts prompts;
  RunBothSteps(homes, prompts);
  QCOMPARE(prompts.asked, std::vector<std::string>());

  // Both steps write the same eight icons (seven sizes and the SVG), so the lists overlap: 12 and
  // 11 names make 15 files. The sort is needed because the keys of a QMap come in ascending order.
  QStringList expected = ProgramGroupFiles() + CasRegistrationFiles();
  expected.removeDuplicates();
  expected.sort();
  QCOMPARE(homes.Files().keys(), expected);

  QCOMPARE(homes.Read("data/applications/tsumiki-kobune.desktop"),
           QByteArray("[Desktop Entry]\n"
                      "Type=Application\n"
                      "Name=Tsumiki\n"
                      "Exec=/opt/tsumiki/kobune %f\n"
                      "TryExec=/opt/tsumiki/kobune\n"
                      "Icon=tsumiki-kobune\n"
                      "Terminal=false\n"
                      "StartupWMClass=kobune\n"
                      "Categories=X-Tsumiki;\n"));
  QCOMPARE(homes.Read("data/applications/tsumiki-kobune-help.desktop"),
           QByteArray("[Desktop Entry]\n"
                      "Type=Application\n"
                      "Name=Tsumiki のヘルプ\n"
                      "Exec=/opt/tsumiki/kobune --help-viewer\n"
                      "TryExec=/opt/tsumiki/kobune\n"
                      "Icon=help-browser\n"
                      "Terminal=false\n"
                      "StartupWMClass=kobune\n"
                      "Categories=X-Tsumiki;\n"));
  QCOMPARE(homes.Read("data/desktop-directories/tsumiki.directory"),
           QByteArray("[Desktop Entry]\nType=Directory\nName=Tsumiki\nIcon=tsumiki-kobune\n"));
  QCOMPARE(homes.Read("data/applications/tsumiki-casl-source.desktop"),
           QByteArray("[Desktop Entry]\n"
                      "Type=Application\n"
                      "Name=Tsumiki\n"
                      "Exec=/opt/tsumiki/kobune %f\n"
                      "TryExec=/opt/tsumiki/kobune\n"
                      "Icon=tsumiki-kobune\n"
                      "Terminal=false\n"
                      "StartupWMClass=kobune\n"
                      "NoDisplay=true\n"
                      "MimeType=text/x-casl;\n"
                      "Actions=print;\n"
                      "\n"
                      "[Desktop Action print]\n"
                      "Name=印刷\n"
                      "Exec=/opt/tsumiki/kobune /P %f\n"));
  QCOMPARE(homes.Read("config/mimeapps.list"),
           QByteArray("[Default Applications]\ntext/x-casl=tsumiki-casl-source.desktop\n"));
}

void SetupFilesTest::menuFileMakesTheFolderOfTheTwoItems() {
  TSetupHomes homes;
  QVERIFY(InstallProgramGroup(homes.places));
  QXmlStreamReader xml(homes.Read("config/menus/applications-merged/tsumiki.menu"));
  QStringList path;  // the names of the menus around the element being read
  QString folder, directory;
  QStringList items;
  while (xml.readNext() != QXmlStreamReader::EndDocument && !xml.hasError()) {
    // The path grows at each opening Menu and shrinks at its end, so its size is the depth: 1 in
    // the outer menu, 2 in the folder inside it.
    if (xml.isStartElement() && xml.name() == u"Menu") path << QString();
    if (xml.isEndElement() && xml.name() == u"Menu") path.removeLast();
    if (!xml.isStartElement()) continue;
    // readElementText moves on to the end tag of the same element, so the two tests below do not
    // match in this pass and the loop goes on behind it.
    if (xml.name() == u"Name") path.last() = xml.readElementText();
    if (path.size() == 2 && xml.name() == u"Directory") directory = xml.readElementText();
    // The folder's name is taken when an item is met, so a Name that came after the items would
    // leave it empty and fail the comparison.
    if (path.size() == 2 && xml.name() == u"Filename") {
      folder = path.last();
      items << xml.readElementText();
    }
  }
  // A missing menu file is caught here too: Read gives no bytes then, which the reader reports as
  // an error.
  QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
  QCOMPARE(folder, QStringLiteral("Tsumiki"));
  QCOMPARE(directory, QStringLiteral("tsumiki.directory"));
  QCOMPARE(items, QStringList({"tsumiki-kobune.desktop", "tsumiki-kobune-help.desktop"}));
}

void SetupFilesTest::mimePackageDefinesTheType() {
  TSetupHomes homes;
  TScriptedPrompts prompts;
  RegisterCasFiles(homes.places, prompts);
  QXmlStreamReader xml(homes.Read("data/mime/packages/tsumiki-casl.xml"));
  // One list in document order, so the comparison also fails when an element is missing, repeated
  // or moved, for example a glob before the comment.
  QStringList found;
  while (xml.readNext() != QXmlStreamReader::EndDocument && !xml.hasError()) {
    if (!xml.isStartElement()) continue;
    const auto attributes = xml.attributes();
    if (xml.name() == u"mime-info") found << xml.namespaceUri().toString();
    if (xml.name() == u"mime-type") found << "type " + attributes.value("type").toString();
    if (xml.name() == u"sub-class-of") found << "kind of " + attributes.value("type").toString();
    if (xml.name() == u"glob") found << "glob " + attributes.value("pattern").toString();
    if (xml.name() == u"comment") found << "comment " + xml.readElementText();
  }
  QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
  QCOMPARE(found,
           QStringList({"http://www.freedesktop.org/standards/shared-mime-info", "type text/x-casl",
                        "comment CASL言語ソースファイル", "kind of text/plain", "glob *.cas"}));
}

void SetupFilesTest::iconsAreThePictureInEverySize() {
  TSetupHomes homes;
  QVERIFY(InstallProgramGroup(homes.places));
  QFile picture(":/kobune.svg");
  QVERIFY(picture.open(QIODevice::ReadOnly));
  QCOMPARE(homes.Read("data/icons/hicolor/scalable/apps/tsumiki-kobune.svg"), picture.readAll());
  for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
    // A missing or broken file gives a null image of size 0 x 0, which the size check below
    // catches.
    const QImage png = QImage::fromData(
        homes.Read(QStringLiteral("data/icons/hicolor/%1x%1/apps/tsumiki-kobune.png").arg(size)),
        "PNG");
    QCOMPARE(png.size(), QSize(size, size));
    QVERIFY(png.hasAlphaChannel());
    // The corner is outside the picture, its middle is the red block's.
    QCOMPARE(qAlpha(png.pixel(0, 0)), 0);
    // Multiplied before dividing, because size / 64 would be 0 for the small icons in integer
    // arithmetic. Size 16 tests the pixel (4, 9) and size 24 the pixel (6, 13), with 13.5 rounded
    // down.
    QCOMPARE(qAlpha(png.pixel(size * 16 / 64, size * 36 / 64)), 255);
  }
}

void SetupFilesTest::runningAgainGivesTheSameFiles() {
  TSetupHomes homes;
  // The user's own defaults and associations stay; the type's old default is replaced.
  const QByteArray ownLines =
      "# my associations\n"
      "[Added Associations]\n"
      "text/plain=org.example.Editor.desktop;\n"
      "\n"
      "[Default Applications]\n"
      "text/html=org.example.Browser.desktop\n"
      "text/x-casl=org.example.Editor.desktop\n";
  homes.Write("config/mimeapps.list", ownLines);
  TScriptedPrompts prompts;
  RunBothSteps(homes, prompts);
  const QMap<QString, QByteArray> first = homes.Files();
  // Only the type's default has the name directly before a line feed. The text/plain line has a
  // semicolon between them, so this replace leaves it alone.
  QCOMPARE(first.value("config/mimeapps.list"),
           QByteArray(ownLines).replace("org.example.Editor.desktop\n",
                                        "tsumiki-casl-source.desktop\n"));
  RunBothSteps(homes, prompts);
  // The second run finds its own files in place. The maps are equal only when no file was added,
  // dropped or changed by a byte; the tools' caches are not in them.
  QCOMPARE(homes.Files(), first);
  QCOMPARE(prompts.asked, std::vector<std::string>());
}

void SetupFilesTest::linkedMimeappsListStaysALink() {
  // A user who keeps the list elsewhere (in a folder of dotfiles, say) and links it.
  TSetupHomes homes;
  homes.Write("dotfiles/mimeapps.list", "[Default Applications]\ntext/html=b.desktop\n");
  QVERIFY(QDir().mkpath(homes.places.configHome));
  QVERIFY(QFile::link(homes.Path("dotfiles/mimeapps.list"), homes.places.MimeAppsList()));
  TScriptedPrompts prompts;
  RegisterCasFiles(homes.places, prompts);
  // Replacing the list by renaming a new file over it would put a plain file where the link was.
  // The next check shows that the text reached the file behind the link.
  QVERIFY(QFileInfo(homes.places.MimeAppsList()).isSymLink());
  QCOMPARE(homes.Read("dotfiles/mimeapps.list"),
           QByteArray("[Default Applications]\ntext/html=b.desktop\n"
                      "text/x-casl=tsumiki-casl-source.desktop\n"));
}

void SetupFilesTest::entriesStartAProgramWhosePathHasBlanksAndQuotes() {
  TSetupHomes homes(QStringLiteral("/home/taro/My Tools/\"new\" $1/kobune"));
  TScriptedPrompts prompts;
  RunBothSteps(homes, prompts);
  // In the file, each quote and dollar sign inside the path has two backslashes before it: quoting
  // an Exec argument puts one there, and the string escaping of desktop entries doubles it. The
  // whole path then stands in double quotes because of its blanks.
  const QByteArray quoted = "\"/home/taro/My Tools/\\\\\"new\\\\\" \\\\$1/kobune\"";
  // TryExec names one file and is not split into arguments, so the path stands there without
  // quotes or escapes.
  const QByteArray tryExec = "TryExec=/home/taro/My Tools/\"new\" $1/kobune\n";
  const QByteArray program = homes.Read("data/applications/tsumiki-kobune.desktop");
  QVERIFY2(program.contains("\nExec=" + quoted + " %f\n"), program);
  QVERIFY(program.contains(tryExec));
  const QByteArray help = homes.Read("data/applications/tsumiki-kobune-help.desktop");
  QVERIFY2(help.contains("\nExec=" + quoted + " --help-viewer\n"), help);
  const QByteArray files = homes.Read("data/applications/tsumiki-casl-source.desktop");
  QVERIFY2(files.contains("\nExec=" + quoted + " %f\n"), files);
  QVERIFY2(files.contains("\nExec=" + quoted + " /P %f\n"), files);
  QVERIFY(files.contains(tryExec));
}

void SetupFilesTest::unwritableDataFolderGivesTheWarningAndStops() {
  TSetupHomes homes;
  // A folder below a plain file cannot be made, not even by root.
  homes.Write("data", "not a folder");
  homes.Write("config/mimeapps.list", "[Default Applications]\ntext/x-casl=other.desktop\n");
  TScriptedPrompts prompts;
  QVERIFY(!InstallProgramGroup(homes.places));
  QCOMPARE(prompts.asked, std::vector<std::string>());  // the program group says nothing
  RegisterCasFiles(homes.places, prompts);
  QCOMPARE(prompts.asked,
           std::vector<std::string>({"message Tsumiki for Windows Setup: "
                                     "ファイルマネージャーへの登録作業に失敗しました。 "
                                     "作者までお問い合わせ下さい。"}));
  QCOMPARE(prompts.messageIcons, std::vector<TMessageIcon>({TMessageIcon::Warning}));
  // The configuration folder can be written, so the other program's default survives only because
  // the step stops before it changes the list.
  QCOMPARE(homes.Read("config/mimeapps.list"),
           QByteArray("[Default Applications]\ntext/x-casl=other.desktop\n"));
}

void SetupFilesTest::cacheToolsComeOnlyFromAbsolutePathFolders() {
  TSetupHomes homes;
  // The two tools in the current folder, in a folder below it and in an absolute folder of the
  // PATH, each writing down its folder and its arguments.
  for (const QString folder : {"current", "current/rel", "tools"}) {
    for (const QString tool : {"update-mime-database", "update-desktop-database"}) {
      const QString name = folder + '/' + tool;
      // Each run appends one line with the folder and the arguments, so the file shows which
      // copies ran, in which order and how often. The script needs only echo, which the shell has
      // built in, so it works with the PATH set below.
      homes.Write(name, "#!/bin/sh\necho \"" + folder.toUtf8() + " $*\" >> \"" +
                            homes.Path("ran").toUtf8() + "\"\n");
      QVERIFY(QFile::setPermissions(homes.Path(name), QFile::ReadOwner | QFile::ExeOwner));
    }
  }
  const QString startFolder = QDir::currentPath();
  const QByteArray oldPath = qgetenv("PATH");
  QVERIFY(QDir::setCurrent(homes.Path("current")));
  // Five entries: the current folder as a dot and as an empty entry, which stands for it too, the
  // folder rel in two spellings, and the one absolute folder.
  qputenv("PATH", (".::rel:./rel:" + homes.Path("tools")).toLocal8Bit());
  TScriptedPrompts prompts;
  RegisterCasFiles(homes.places, prompts);
  // Put back before the comparison, because a failing QCOMPARE leaves the function at once and
  // later tests would run with this PATH and current folder.
  qputenv("PATH", oldPath);
  QDir::setCurrent(startFolder);
  // Each tool ran once, the MIME database first, with its folder as the only argument. The file is
  // read right after the step, so the step has to wait for its tools.
  QCOMPARE(homes.Read("ran"), "tools " + homes.places.Mime().toUtf8() + "\ntools " +
                                  homes.places.Applications().toUtf8() + "\n");
}

void SetupFilesTest::placesFollowTheEnvironment_data() {
  QTest::addColumn<QByteArray>("dataHome");  // "-": unset
  QTest::addColumn<QByteArray>("configHome");
  QTest::addColumn<QString>("expectedData");  // below HOME when relative
  QTest::addColumn<QString>("expectedConfig");
  QTest::newRow("set") << QByteArray("/srv/d/") << QByteArray("/srv/c") << "/srv/d"
                       << "/srv/c";
  QTest::newRow("unset") << QByteArray("-") << QByteArray("-") << ".local/share"
                         << ".config";
  QTest::newRow("empty") << QByteArray("") << QByteArray("") << ".local/share"
                         << ".config";
  // The XDG base directory rules call for absolute paths, so a relative value gives way to the
  // default and is not resolved against the current folder.
  QTest::newRow("relative") << QByteArray("data") << QByteArray("./config") << ".local/share"
                            << ".config";
}

void SetupFilesTest::placesFollowTheEnvironment() {
  QFETCH(QByteArray, dataHome);
  QFETCH(QByteArray, configHome);
  QFETCH(QString, expectedData);
  QFETCH(QString, expectedConfig);
  QTemporaryDir home;
  const QByteArray oldHome = qgetenv("HOME");
  qputenv("HOME", home.path().toLocal8Bit());
  const auto set = [](const char* name, const QByteArray& value) {
    if (value == "-")
      qunsetenv(name);
    else
      qputenv(name, value);
  };
  set("XDG_DATA_HOME", dataHome);
  set("XDG_CONFIG_HOME", configHome);
  // The places are worked out from the variables as they are now, so this call has to stand
  // between setting and resetting them.
  const TDesktopPlaces places = TDesktopPlaces::Current();
  qunsetenv("XDG_DATA_HOME");
  qunsetenv("XDG_CONFIG_HOME");
  qputenv("HOME", oldHome);
  const auto expected = [&](const QString& path) {
    return path.startsWith(u'/') ? path : home.filePath(path);
  };
  QCOMPARE(places.dataHome, expected(expectedData));
  QCOMPARE(places.configHome, expected(expectedConfig));
  QCOMPARE(places.program, QCoreApplication::applicationFilePath());
}

QTEST_MAIN(SetupFilesTest)
#include "setup_files_test.moc"
