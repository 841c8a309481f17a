#include "ui/help_viewer.h"

#include <QDir>
#include <QDirIterator>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QXmlStreamReader>
#include <QtTest>

#include "assembler/error_messages.h"
#include "assembler/operation_table.h"
#include "help_link_click.h"
#include "ui/course_browser.h"
#include "ui/theme.h"
#include "ui/exercise_catalog.h"
#include "ui/help_pages.h"
#include "ui/interface_language.h"

class HelpViewerTest : public QObject {
  Q_OBJECT
 private slots:
  void everyWindowHasATopic_data();
  void everyWindowHasATopic();
  void everyHelpContextOfTheCodeHasAPage();
  void everyMnemonicAndGrHasAKeywordPage();
  void unknownTopicShowsTheContents();
  void englishTopicsOpenTheEnglishPages_data();
  void englishTopicsOpenTheEnglishPages();
  void everyWindowOfTheCodeHasAnEnglishPage();
  void englishLinksFallBackToTheJapanesePages();
  void everyLinkOfEveryPageResolves_data();
  void everyLinkOfEveryPageResolves();
  void indexAndSearchOfferThePagesOfTheLanguage();
  void everyPageOfTheHelpFolderIsBuiltIn();
  void picturesHaveALightAndADarkDrawing();
  void everyPageIsWellFormed();
  void keywordIndexNarrows();
  void searchFindsTheTextOfEveryPage();
  void backAndForwardRetraceTheLinks();
  void exampleLinkHandsOverTheProgram();
  void helpContextIsInherited();
};

// Each window's topic, with its title in the Japanese and in the English interface.
void HelpViewerTest::everyWindowHasATopic_data() {
  QTest::addColumn<int>("context");
  QTest::addColumn<QString>("title");
  QTest::addColumn<QString>("english");
  QTest::newRow("main window") << 1000 << "メインウィンドウ" << "Main Window";
  QTest::newRow("options") << 22000 << "オプション設定" << "Options";
  QTest::newRow("interrupt panel") << 22001 << "割り込み・マスクレジスタ"
                                   << "Interrupts and Mask Register";
  QTest::newRow("port panel") << 22003 << "I/O ポート" << "I/O Port";
  QTest::newRow("panel buttons") << 4000 << "割り込みとポートの操作"
                                 << "Using the Interrupt and Port Panels";
  QTest::newRow("input dialog") << 23040 << "COMET計算機の入力" << "COMET Computer Input";
  QTest::newRow("code editor") << 4044 << "ソースコードエディタ" << "Code Editor";
  QTest::newRow("code viewer") << 4045 << "ソースコードビュアー" << "Code Viewer";
  QTest::newRow("register window") << 4046 << "レジスタ" << "Registers";
  QTest::newRow("memory viewer") << 4047 << "メモリービュアー" << "Memory Viewer";
  QTest::newRow("rewrite dialog") << 4048 << "レジスタ・メモリの書き換え"
                                  << "Changing Registers and Memory";
  QTest::newRow("setup") << 3001 << "セットアップ" << "Setup";
  QTest::newRow("open dialog") << 4004 << "ファイルを開く" << "Open File";
  QTest::newRow("save dialog") << 4007 << "名前を付けて保存" << "Save As";
  QTest::newRow("test cases") << 30001 << "テストケース" << "Test Cases";
  QTest::newRow("run speed") << 30002 << "実行速度" << "Run Speed";
  QTest::newRow("stepping back") << 30003 << "戻る実行と条件付きブレークポイント"
                                 << "Stepping Back and Conditional Breakpoints";
  QTest::newRow("watchpoints") << 30020 << "ウォッチポイント" << "Watchpoints";
  QTest::newRow("breakpoint condition") << 30021 << "条件付きブレークポイント"
                                        << "Conditional Breakpoints";
}

void HelpViewerTest::everyWindowHasATopic() {
  QFETCH(int, context);
  QFETCH(QString, title);
  THelpViewer viewer;
  QVERIFY(viewer.ShowTopic(context));
  QVERIFY(viewer.isVisible());
  QCOMPARE(viewer.CurrentTitle(), title);
  QVERIFY(viewer.windowTitle().endsWith(title));
}

namespace {

// The interface language for one test; the Japanese interface again afterwards.
class TLanguageScope {
 public:
  explicit TLanguageScope(TInterfaceLanguage language) { InstallInterfaceLanguage(language); }
  ~TLanguageScope() { InstallInterfaceLanguage(TInterfaceLanguage::Japanese); }
  TLanguageScope(const TLanguageScope&) = delete;
  TLanguageScope& operator=(const TLanguageScope&) = delete;
};

QString ShownResource(const THelpViewer& viewer) {
  return HelpResourceOf(viewer.findChild<QTextBrowser*>("HelpBrowser")->source());
}

}  // namespace

// In the English interface the windows' topics, the contents and help on help are English pages,
// under the same names as the Japanese ones.
void HelpViewerTest::englishTopicsOpenTheEnglishPages_data() {
  everyWindowHasATopic_data();
}

void HelpViewerTest::englishTopicsOpenTheEnglishPages() {
  QFETCH(int, context);
  QFETCH(QString, english);
  const TLanguageScope scope(TInterfaceLanguage::English);
  THelpViewer viewer;
  QVERIFY(viewer.ShowTopic(context));
  QCOMPARE(ShownResource(viewer), QStringLiteral(":/help/en/%1.html").arg(context));
  QCOMPARE(viewer.CurrentTitle(), english);
  QVERIFY(viewer.windowTitle().endsWith(english));
  viewer.ShowContents();
  QCOMPARE(ShownResource(viewer), QStringLiteral(":/help/en/contents.html"));
  QCOMPARE(viewer.CurrentTitle(), QStringLiteral("Contents"));
  viewer.ShowHelpOnHelp();
  QCOMPARE(ShownResource(viewer), QStringLiteral(":/help/en/helponhelp.html"));
  QCOMPARE(viewer.CurrentTitle(), QStringLiteral("Using Help"));
  // A topic without a page lands on the English contents.
  QVERIFY(!viewer.ShowTopic(12345));
  QCOMPARE(ShownResource(viewer), QStringLiteral(":/help/en/contents.html"));
}

namespace {

// The help context numbers written in the program's sources: the windows' and dialogs' constants
// and the numbers handed to the help directly. The tests are not looked at.
QSet<int> ContextsInTheSources() {
  static const QRegularExpression written(QStringLiteral(
      "HelpContext\\w*\\s*=\\s*(\\d+)|SetHelpContext\\([^,;]+,\\s*(\\d+)\\)"
      "|ShowHelpTopic\\((\\d+)\\)|ShowTopic\\((\\d+)\\)"));
  QSet<int> contexts;
  const QDir root(QStringLiteral(TSUMIKI_SOURCE_ROOT));
  for (const QString& folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    if (folder == QLatin1String("tests") || folder.startsWith(QLatin1String("build"))) continue;
    QDirIterator files(root.filePath(folder), {QStringLiteral("*.h"), QStringLiteral("*.cpp")},
                       QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
      QFile file(files.next());
      if (!file.open(QIODevice::ReadOnly)) continue;
      for (const auto& match : written.globalMatch(QString::fromUtf8(file.readAll()))) {
        for (int group = 1; group <= 4; ++group)
          if (!match.captured(group).isEmpty()) contexts.insert(match.captured(group).toInt());
      }
    }
  }
  return contexts;
}

}  // namespace

// A window, dialog or assembler error whose Help has no page of its own would land on the
// contents without a word.
void HelpViewerTest::everyHelpContextOfTheCodeHasAPage() {
  QSet<int> contexts = ContextsInTheSources();
  for (int known : {1000, 4004, 4007, 4044, 4045, 4046, 4048, 22000, 23040})
    QVERIFY2(contexts.contains(known), qPrintable(QString::number(known)));
  int errors = 0;
  for (int code = 0; code <= 255; ++code) {
    if (const int context = AsmErrorHelpContext(code)) {
      contexts.insert(context);
      ++errors;
    }
  }
  QCOMPARE(errors, 41);
  contexts.remove(0);
  THelpViewer viewer;
  for (int context : contexts) {
    QVERIFY2(QFile::exists(QStringLiteral(":/help/%1.html").arg(context)),
             qPrintable(QStringLiteral("no page for help context %1").arg(context)));
    QVERIFY(viewer.ShowTopic(context));
    QVERIFY(!viewer.CurrentTitle().isEmpty());
  }
}

void HelpViewerTest::everyMnemonicAndGrHasAKeywordPage() {
  THelpViewer viewer;
  QStringList keywords{QStringLiteral("GR")};
  for (const TOperationRow& row : kOperationTable)
    keywords << QString::fromLatin1(row.Mnemonic.data(), static_cast<int>(row.Mnemonic.size()));
  for (const QString& keyword : keywords) {
    QVERIFY2(viewer.ShowKeyword(keyword), qPrintable(keyword));
    QVERIFY2(viewer.CurrentTitle().startsWith(keyword + QStringLiteral(" ")), qPrintable(keyword));
  }
}

void HelpViewerTest::unknownTopicShowsTheContents() {
  THelpViewer viewer;
  QVERIFY(!viewer.ShowTopic(12345));
  QCOMPARE(viewer.CurrentTitle(), QStringLiteral("目次"));
  QVERIFY(!viewer.ShowKeyword("NOSUCH"));
}

// Every window and dialog of the program has its help in English: the contexts of the sources
// but the assembler errors' (whose pages are the error list's).
void HelpViewerTest::everyWindowOfTheCodeHasAnEnglishPage() {
  QSet<int> windows = ContextsInTheSources();
  for (int code = 0; code <= 255; ++code) windows.remove(AsmErrorHelpContext(code));
  windows.remove(0);
  for (int known : {1000, 3001, 4004, 4007, 4044, 4045, 4046, 4047, 4048, 22000, 22001, 22003,
                    23040, 30001, 30002})
    QVERIFY2(windows.contains(known), qPrintable(QString::number(known)));
  const TLanguageScope english(TInterfaceLanguage::English);
  THelpViewer viewer;
  for (int context : windows) {
    QVERIFY(viewer.ShowTopic(context));
    QVERIFY2(ShownResource(viewer) == QStringLiteral(":/help/en/%1.html").arg(context),
             qPrintable(QStringLiteral("no English page for help context %1").arg(context)));
  }
}

void HelpViewerTest::everyLinkOfEveryPageResolves_data() {
  QTest::addColumn<bool>("english");
  QTest::addColumn<QString>("contents");
  QTest::newRow("Japanese") << false << ":/help/contents.html";
  QTest::newRow("English") << true << ":/help/en/contents.html";
}

// Every href of every page the interface shows: a page of the help (an anchor of it, where one
// is named) as the interface language picks it, or an example program of the same page.
void HelpViewerTest::everyLinkOfEveryPageResolves() {
  QFETCH(bool, english);
  QFETCH(QString, contents);
  const TLanguageScope scope(english ? TInterfaceLanguage::English : TInterfaceLanguage::Japanese);
  static const QRegularExpression link(QStringLiteral("href=\"([^\"]+)\""));
  static const QRegularExpression named(QStringLiteral("(?:id|name)=\"([^\"]+)\""));
  const auto shown = [](const QString& resource, const QString& href) {
    return HelpResourceOf(
        InterfaceHelpUrl(QUrl(QStringLiteral("qrc") + resource).resolved(QUrl(href))));
  };
  int links = 0;
  for (const THelpPage& page : InterfaceHelpPages()) {
    const QString html = HelpPageHtml(page.resource);
    const QUrl base(QStringLiteral("qrc") + page.resource);
    for (const auto& m : link.globalMatch(html)) {
      const QUrl url = base.resolved(QUrl(m.captured(1)));
      const QString where = page.resource + QStringLiteral(": ") + m.captured(1);
      if (url.scheme() == QLatin1String(kHelpExampleScheme)) {
        QVERIFY2(!HelpExampleProgram(html, url.path()).isEmpty(), qPrintable(where));
      } else if (url.scheme() == QLatin1String(kHelpExerciseScheme) ||
                 url.scheme() == QLatin1String(kHelpAnswerScheme)) {
        QVERIFY2(IsExercise(url.path()), qPrintable(where));
      } else if (url.scheme() == QLatin1String(kHelpProgressScheme)) {
        QCOMPARE(url.path(), QStringLiteral("reset"));
      } else {
        const QString target = shown(page.resource, m.captured(1));
        QVERIFY2(!target.isEmpty() && QFile::exists(target), qPrintable(where));
        if (url.hasFragment()) {
          bool found = false;
          for (const auto& n : named.globalMatch(HelpPageHtml(target)))
            found = found || n.captured(1) == url.fragment();
          QVERIFY2(found, qPrintable(where));
        }
      }
      ++links;
    }
  }
  QVERIFY(links > 500);
  // And the pages are all reachable from the contents, directly or through other pages.
  QCOMPARE(InterfaceHelpResource(QStringLiteral(":/help/contents.html")), contents);
  QSet<QString> reached{contents};
  QStringList todo{contents};
  while (!todo.isEmpty()) {
    const QString resource = todo.takeLast();
    for (const auto& m : link.globalMatch(HelpPageHtml(resource))) {
      const QString target = shown(resource, m.captured(1));
      if (!target.isEmpty() && !reached.contains(target)) {
        reached.insert(target);
        todo.push_back(target);
      }
    }
  }
  for (const THelpPage& page : InterfaceHelpPages())
    QVERIFY2(reached.contains(page.resource), qPrintable(page.resource + " is not reachable"));
  // Each page of the interface is reached in the interface's language.
  for (const QString& resource : reached)
    QVERIFY2(InterfaceHelpResource(resource) == resource, qPrintable(resource));
}

// The topics are listed one by one in the build; a page left out of the list would be missing
// from the program without a word.
void HelpViewerTest::everyPageOfTheHelpFolderIsBuiltIn() {
  const QDir folder(QStringLiteral(KOBUNE_HELP_SOURCES));
  QDirIterator pages(folder.path(), {QStringLiteral("*.html")}, QDir::Files,
                     QDirIterator::Subdirectories);
  int count = 0;
  while (pages.hasNext()) {
    const QString page = folder.relativeFilePath(pages.next());
    QVERIFY2(QFile::exists(":/help/" + page),
             qPrintable(page + " is missing from the help topics of ui/CMakeLists.txt"));
    ++count;
  }
  // So are the statement pages of the exercises, which live with their cases.
  const QDir exercises(QStringLiteral(KOBUNE_EXERCISE_SOURCES));
  for (const QString& page : exercises.entryList({QStringLiteral("*.html")}, QDir::Files)) {
    QVERIFY2(QFile::exists(":/help/exercises/" + page),
             qPrintable(page + " is missing from the exercises of exercises.cmake"));
    ++count;
  }
  QCOMPARE(count, HelpPages().size());
}

namespace {

// The HTML entities a page may use beside those of XML (&amp; &lt; &gt; &quot; &apos;).
class THtmlEntities : public QXmlStreamEntityResolver {
 public:
  QString resolveUndeclaredEntity(const QString& name) override {
    const QString entity = QLatin1Char('&') + name + QLatin1Char(';');
    const QString text = QTextDocumentFragment::fromHtml(entity).toPlainText();
    return text == entity ? QString() : text;
  }
};

}  // namespace

// The viewer reads a "<" in the text as the start of a tag and drops what follows up to the next
// ">", and an "&" as the start of an entity. Every page of both languages must read as XML once
// the elements that HTML leaves open (<br>, <hr>, <meta>) are closed: tags that nest, "<" and "&"
// in the text written as &lt; and &amp;.
void HelpViewerTest::everyPageIsWellFormed() {
  static const QRegularExpression empty(QStringLiteral("<(br|hr|meta|img|col)\\b([^>]*?)/?>"));
  int pages = 0;
  for (const THelpPage& page : HelpPages()) {
    const QString xml = HelpPageHtml(page.resource).replace(empty, QStringLiteral("<\\1\\2/>"));
    QXmlStreamReader reader(xml);
    THtmlEntities entities;
    reader.setEntityResolver(&entities);
    while (!reader.atEnd()) reader.readNext();
    QVERIFY2(!reader.hasError(), qPrintable(QStringLiteral("%1 line %2: %3")
                                                .arg(page.resource)
                                                .arg(reader.lineNumber())
                                                .arg(reader.errorString())));
    ++pages;
  }
  QVERIFY(pages > 100);
}

void HelpViewerTest::keywordIndexNarrows() {
  THelpViewer viewer;
  viewer.ShowSearch();
  auto* field = viewer.findChild<QLineEdit*>("HelpSearch");
  auto* index = viewer.findChild<QListWidget*>("HelpIndex");
  const int all = index->count();
  QVERIFY(all > HelpPages().size());
  // A keyword of the SRA page that no title holds. (keyClicks types ASCII only; an input
  // method puts the text in whole, as insert does.)
  field->insert(QStringLiteral("算術右シフト"));
  QVERIFY(index->count() >= 1);
  QTest::keyClick(field, Qt::Key_Return);
  QCOMPARE(viewer.CurrentTitle().left(4), QStringLiteral("SRA "));
  field->clear();
  QCOMPARE(index->count(), all);
  field->insert(QStringLiteral("パリティビット"));
  QCOMPARE(index->count(), 1);
  QTest::keyClick(field, Qt::Key_Return);
  QCOMPARE(viewer.CurrentTitle(), QStringLiteral("I/O ポート"));
}

// The search looks into the text of the pages, not only their titles and keywords: the message
// of error 53 stands only in the body of its page.
void HelpViewerTest::searchFindsTheTextOfEveryPage() {
  THelpViewer viewer;
  viewer.ShowContents();
  viewer.findChild<QTabWidget*>("HelpTabs")->setCurrentIndex(1);
  auto* field = viewer.findChild<QLineEdit*>("HelpTextSearch");
  auto* results = viewer.findChild<QListWidget*>("HelpResults");
  field->insert(QStringLiteral("GR0は使用できません"));
  QVERIFY(results->count() >= 1);
  QStringList titles;
  for (int row = 0; row < results->count(); ++row) titles << results->item(row)->text();
  QVERIFY2(titles.contains(QStringLiteral("エラー 53: 指標レジスタXRにGR0は使用できません")),
           qPrintable(titles.join(',')));
  // Every word must be there; a word no page holds leaves no result.
  QTest::keyClicks(field, " ZZQQ");
  QCOMPARE(results->count(), 0);
  // A page named by the first word leads the list.
  field->clear();
  QTest::keyClicks(field, "jmi fr");
  QVERIFY(results->count() > 5);
  QCOMPARE(results->item(0)->text().left(4), QStringLiteral("JMI "));
  // Only what a page shows counts, not its markup or its style sheet.
  field->clear();
  QTest::keyClicks(field, "background");
  QCOMPARE(results->count(), 0);
  field->clear();
  QTest::keyClicks(field, "href");
  QCOMPARE(results->count(), 0);
  field->clear();
  QTest::keyClicks(field, "xr");
  QVERIFY(results->count() > 20);
  QTest::keyClick(field, Qt::Key_Return);
  auto* browser = viewer.findChild<QTextBrowser*>("HelpBrowser");
  QCOMPARE(browser->textCursor().selectedText().toUpper(), QStringLiteral("XR"));
}

namespace {

// The text and the page of every row of one of the viewer's lists.
QList<std::pair<QString, QString>> Rows(const QListWidget* list) {
  QList<std::pair<QString, QString>> rows;
  for (int row = 0; row < list->count(); ++row)
    rows.push_back({list->item(row)->text(), list->item(row)->data(Qt::UserRole).toString()});
  return rows;
}

}  // namespace

// The index and the search of the English interface hold the English pages and the Japanese
// pages without an English version; those of the Japanese interface only the Japanese pages.
void HelpViewerTest::indexAndSearchOfferThePagesOfTheLanguage() {
  const QString english = QLatin1String(kEnglishHelpFolder);
  {
    THelpViewer viewer;
    viewer.ShowSearch();
    for (const auto& [text, resource] : Rows(viewer.findChild<QListWidget*>("HelpIndex")))
      QVERIFY2(!resource.startsWith(english), qPrintable(text));
    QTest::keyClicks(viewer.findChild<QLineEdit*>("HelpTextSearch"), "the");
    const auto results = Rows(viewer.findChild<QListWidget*>("HelpResults"));
    QVERIFY(!results.isEmpty());
    for (const auto& [text, resource] : results)
      QVERIFY2(!resource.startsWith(english), qPrintable(text));
  }
  const TLanguageScope scope(TInterfaceLanguage::English);
  THelpViewer viewer;
  viewer.ShowSearch();
  auto* field = viewer.findChild<QLineEdit*>("HelpSearch");
  const auto index = Rows(viewer.findChild<QListWidget*>("HelpIndex"));
  QSet<QString> indexed;
  for (const auto& [text, resource] : index) {
    QVERIFY2(InterfaceHelpResource(resource) == resource, qPrintable(text + " " + resource));
    indexed.insert(resource);
  }
  for (const THelpPage& page : InterfaceHelpPages())
    QVERIFY2(indexed.contains(page.resource), qPrintable(page.resource));
  QVERIFY(index.contains(std::pair(QStringLiteral("Main Window"), english + "1000.html")));
  QVERIFY(index.contains(
      std::pair(QStringLiteral("命令の一覧"), QStringLiteral(":/help/instructions.html"))));
  QVERIFY(!index.contains(
      std::pair(QStringLiteral("メインウィンドウ"), QStringLiteral(":/help/1000.html"))));
  // A keyword of two English pages names each page.
  QVERIFY(
      index.contains(std::pair(QStringLiteral("breakpoint (Code Viewer)"), english + "4045.html")));
  QTest::keyClicks(field, "mask reg");
  QTest::keyClick(field, Qt::Key_Return);
  QCOMPARE(ShownResource(viewer), english + "22001.html");
  viewer.findChild<QTabWidget*>("HelpTabs")->setCurrentIndex(1);
  auto* words = viewer.findChild<QLineEdit*>("HelpTextSearch");
  QTest::keyClicks(words, "the");
  const auto results = Rows(viewer.findChild<QListWidget*>("HelpResults"));
  QVERIFY(results.size() > 10);
  for (const auto& [text, resource] : results)
    QVERIFY2(InterfaceHelpResource(resource) == resource, qPrintable(text + " " + resource));
  words->clear();
  QTest::keyClicks(words, "output window");
  QVERIFY(Rows(viewer.findChild<QListWidget*>("HelpResults"))
              .contains(std::pair(QStringLiteral("Main Window"), english + "1000.html")));
}

// Every picture of a page is built in, drawn for both schemes; on a dark palette the page shows
// the dark drawing, on the light one the light drawing.
void HelpViewerTest::picturesHaveALightAndADarkDrawing() {
  static const QRegularExpression picture(QStringLiteral("<img src=\"([^\"]+)\""));
  int pictures = 0;
  TCourseBrowser browser;
  for (const THelpPage& page : HelpPages()) {
    for (const auto& m : picture.globalMatch(HelpPageHtml(page.resource))) {
      const QString where = page.resource + QStringLiteral(": ") + m.captured(1);
      const QUrl url = QUrl(QStringLiteral("qrc") + page.resource).resolved(QUrl(m.captured(1)));
      QVERIFY2(url.path().endsWith(QStringLiteral(".svg")), qPrintable(where));
      const QString light = QLatin1Char(':') + url.path();
      const QString dark = light.chopped(4) + QStringLiteral("-dark.svg");
      QVERIFY2(QFile::exists(light) && QFile::exists(dark), qPrintable(where));
      QFile lightFile(light), darkFile(dark);
      QVERIFY(lightFile.open(QIODevice::ReadOnly) && darkFile.open(QIODevice::ReadOnly));
      const QByteArray lightBytes = lightFile.readAll(), darkBytes = darkFile.readAll();
      QVERIFY2(lightBytes != darkBytes, qPrintable(where));
      browser.setPalette(QPalette(Qt::white));
      QCOMPARE(browser.loadResource(QTextDocument::ImageResource, url).toByteArray(), lightBytes);
      browser.setPalette(DarkPalette());
      QCOMPARE(browser.loadResource(QTextDocument::ImageResource, url).toByteArray(), darkBytes);
      ++pictures;
    }
  }
  QVERIFY(pictures > 0);
}

void HelpViewerTest::backAndForwardRetraceTheLinks() {
  THelpViewer viewer;
  viewer.ShowContents();
  QVERIFY(QTest::qWaitForWindowExposed(&viewer));
  auto* browser = viewer.findChild<QTextBrowser*>("HelpBrowser");
  auto* back = viewer.findChild<QToolButton*>("HelpBack");
  auto* forward = viewer.findChild<QToolButton*>("HelpForward");
  QVERIFY(!back->isEnabled());
  QVERIFY(ClickLink(browser, QStringLiteral("keyword/ADD.html")));
  QCOMPARE(viewer.CurrentTitle().left(4), QStringLiteral("ADD "));
  QVERIFY(viewer.ShowKeyword(QStringLiteral("SUB")));
  QVERIFY(back->isEnabled());
  QTest::mouseClick(back, Qt::LeftButton);
  QCOMPARE(viewer.CurrentTitle().left(4), QStringLiteral("ADD "));
  QTest::mouseClick(back, Qt::LeftButton);
  QCOMPARE(viewer.CurrentTitle(), QStringLiteral("目次"));
  QVERIFY(!back->isEnabled());
  QVERIFY(forward->isEnabled());
  viewer.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&viewer));
  QTest::keyClick(browser, Qt::Key_Right, Qt::AltModifier);
  QCOMPARE(viewer.CurrentTitle().left(4), QStringLiteral("ADD "));
  QTest::keyClick(browser, Qt::Key_Left, Qt::AltModifier);
  QCOMPARE(viewer.CurrentTitle(), QStringLiteral("目次"));
}

void HelpViewerTest::exampleLinkHandsOverTheProgram() {
  THelpViewer viewer;
  QStringList opened;
  viewer.SetExampleOpener([&opened](const QString& program) { opened << program; });
  viewer.ShowContents();
  QVERIFY(QTest::qWaitForWindowExposed(&viewer));
  auto* browser = viewer.findChild<QTextBrowser*>("HelpBrowser");
  QVERIFY(ClickLink(browser, QStringLiteral("course-first.html")));
  const QString title = viewer.CurrentTitle();
  QVERIFY(ClickLink(browser, QStringLiteral("example:hello")));
  QCOMPARE(opened.size(), 1);
  // The program as the page shows it, column for column, and the page stays.
  QCOMPARE(opened[0],
           QStringLiteral("HELLO    START                  ; プログラムの始まり\n"
                          "         OUT     MSG,LEN        ; MSG から LEN 文字を出力する\n"
                          "         EXIT                   ; プログラムを終える\n"
                          "MSG      DC      'Hello world'  ; 出力する文字列\n"
                          "LEN      DC      11             ; 文字列の長さ\n"
                          "         END                    ; プログラムの終わり\n"));
  QCOMPARE(viewer.CurrentTitle(), title);
}

// Links are followed into the interface language: from an English page to a page without an
// English version the Japanese page opens, and from there back to the English pages.
void HelpViewerTest::englishLinksFallBackToTheJapanesePages() {
  const TLanguageScope english(TInterfaceLanguage::English);
  THelpViewer viewer;
  QStringList opened;
  viewer.SetExampleOpener([&opened](const QString& program) { opened << program; });
  viewer.ShowContents();
  QVERIFY(QTest::qWaitForWindowExposed(&viewer));
  auto* browser = viewer.findChild<QTextBrowser*>("HelpBrowser");
  QVERIFY(ClickLink(browser, QStringLiteral("instructions.html")));
  QCOMPARE(ShownResource(viewer), QStringLiteral(":/help/instructions.html"));
  QCOMPARE(viewer.CurrentTitle(), QStringLiteral("命令の一覧"));
  QVERIFY(ClickLink(browser, QStringLiteral("keyword/ADD.html")));
  QCOMPARE(ShownResource(viewer), QStringLiteral(":/help/keyword/ADD.html"));
  // A Japanese page's link to a page that has an English version opens the English one.
  QVERIFY(ClickLink(browser, QStringLiteral("../contents.html")));
  QCOMPARE(ShownResource(viewer), QStringLiteral(":/help/en/contents.html"));
  QTest::mouseClick(viewer.findChild<QToolButton*>("HelpBack"), Qt::LeftButton);
  QCOMPARE(ShownResource(viewer), QStringLiteral(":/help/keyword/ADD.html"));
  // The examples of a Japanese page reached from the English ones open as on the page.
  QVERIFY(ClickLink(browser, QStringLiteral("example:ex")));
  QCOMPARE(opened.size(), 1);
  QVERIFY(opened[0].contains(QStringLiteral("ADD")));
  QVERIFY(viewer.ShowKeyword(QStringLiteral("SUB")));
  QCOMPARE(ShownResource(viewer), QStringLiteral(":/help/keyword/SUB.html"));
  QVERIFY(viewer.ShowTopic(4044));
  QVERIFY(ClickLink(browser, QStringLiteral("course-first.html")));
  QCOMPARE(ShownResource(viewer), QStringLiteral(":/help/course-first.html"));
  QVERIFY(ClickLink(browser, QStringLiteral("example:hello")));
  QCOMPARE(opened.size(), 2);
  QVERIFY(opened[1].startsWith(QStringLiteral("HELLO    START")));
}

void HelpViewerTest::helpContextIsInherited() {
  QWidget window;
  auto* child = new QWidget(&window);
  QCOMPARE(HelpContextOf(child), 0);
  SetHelpContext(&window, 4044);
  QCOMPARE(HelpContextOf(child), 4044);
  SetHelpContext(child, 22000);
  QCOMPARE(HelpContextOf(child), 22000);
}

QTEST_MAIN(HelpViewerTest)
#include "help_viewer_test.moc"
