#include "ui/help_viewer.h"

#include <QDir>
#include <QDirIterator>
#include <QLineEdit>
#include <QListWidget>
#include <QTextBrowser>
#include <QtTest>

class HelpViewerTest : public QObject {
  Q_OBJECT
 private slots:
  void everyWindowHasATopic_data();
  void everyWindowHasATopic();
  void unknownTopicShowsTheContents();
  void everyContentsLinkLeadsToATopic();
  void everyPageOfTheHelpFolderIsBuiltIn();
  void searchNarrowsTheIndex();
  void helpContextIsInherited();
};

void HelpViewerTest::everyWindowHasATopic_data() {
  QTest::addColumn<int>("context");
  QTest::addColumn<QString>("title");
  QTest::newRow("main window") << 1000 << "メインウィンドウ";
  QTest::newRow("options") << 22000 << "オプション設定";
  QTest::newRow("interrupt panel") << 22001 << "割り込み・マスクレジスタ";
  QTest::newRow("port panel") << 22003 << "I/O ポート";
  QTest::newRow("panel buttons") << 4000 << "割り込みとポートの操作";
  QTest::newRow("input dialog") << 23040 << "COMET計算機の入力";
  QTest::newRow("code editor") << 4044 << "ソースコードエディタ";
  QTest::newRow("code viewer") << 4045 << "ソースコードビュアー";
  QTest::newRow("register window") << 4046 << "レジスタ";
  QTest::newRow("memory viewer") << 4047 << "メモリービュアー";
  QTest::newRow("rewrite dialog") << 4048 << "レジスタ・メモリの書き換え";
  QTest::newRow("setup") << 3001 << "セットアップ";
  QTest::newRow("open dialog") << 4004 << "ファイルを開く";
  QTest::newRow("save dialog") << 4007 << "名前を付けて保存";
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

void HelpViewerTest::unknownTopicShowsTheContents() {
  THelpViewer viewer;
  QVERIFY(!viewer.ShowTopic(12345));
  QCOMPARE(viewer.CurrentTitle(), QStringLiteral("目次"));
  QVERIFY(!viewer.ShowKeyword("NOSUCH"));
}

void HelpViewerTest::everyContentsLinkLeadsToATopic() {
  THelpViewer viewer;
  viewer.ShowContents();
  auto* browser = viewer.findChild<QTextBrowser*>("HelpBrowser");
  const QString html = browser->toHtml();
  static const QRegularExpression link(QStringLiteral("href=\"([^\"]+)\""));
  int links = 0;
  for (const auto& m : link.globalMatch(html)) {
    QVERIFY2(QFile::exists(":/help/" + m.captured(1)), qPrintable(m.captured(1)));
    ++links;
  }
  QVERIFY(links >= 9);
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
  QVERIFY(count > 0);
}

void HelpViewerTest::searchNarrowsTheIndex() {
  THelpViewer viewer;
  viewer.ShowSearch();
  auto* field = viewer.findChild<QLineEdit*>("HelpSearch");
  auto* index = viewer.findChild<QListWidget*>("HelpIndex");
  const int all = index->count();
  QVERIFY(all >= 14);
  QTest::keyClicks(field, "i/o");
  QCOMPARE(index->count(), 1);
  QTest::keyClick(field, Qt::Key_Return);
  QCOMPARE(viewer.CurrentTitle(), QStringLiteral("I/O ポート"));
  field->clear();
  QCOMPARE(index->count(), all);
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
