/*
 * Checks the search, word, help keyword, conversion and tab functions directly, without an editor
 * window. The searches work on cp932 bytes, where a character may take two bytes and a line ends
 * in CR LF, so their offsets are not text positions; TEditorBytes translates between the two. Most
 * tests are tables: a _data slot lists inputs and expected results, and the slot of the same name
 * runs once per row. The rows concentrate on edges such as double-byte characters, the ends of the
 * text, empty input and replacements that contain the find text.
 */
#include "ui/text_search.h"

#include <QtTest>

#include "ui/context_help_word.h"
#include "ui/editor_text.h"
#include "ui/source_print.h"

namespace {

// "ア" and "ヂ" in cp932: the second byte of each is the code of an ASCII letter.
const QByteArray kKatakanaA("\x83\x41");
// Its second byte is the code of a, while that of ア is the code of A. Folding case byte by byte
// would make the two characters equal.
const QByteArray kKatakanaDi("\x83\x61");
// The offsets to count from: LD at 0 and 9, GR1 at 3, GR2 at 12, and the end at 17.
const char kTwoLines[] = "LD GR1,A LD GR2,B";

// Converts by length, so the bytes pass unchanged from the table's type to the one the functions
// take.
std::string Bytes(const QByteArray& text) {
  return text.toStdString();
}

}  // namespace

class TextSearchTest : public QObject {
  Q_OBJECT
 private slots:
  void searchBytes_data();
  void searchBytes();
  void forwardSkipLeavesTheFirstWord();
  void backwardSkipStandsOnTheWordStart();
  void selectionComparesWithoutCase();
  void replaceAllEnds_data();
  void replaceAllEnds();
  void wordAtCaret_data();
  void wordAtCaret();
  void helpKeyword_data();
  void helpKeyword();
  void bytesAndPositions();
  void surrogatesKeepTogether();
  void displayTextRoundTrip();
  void tabsExpand();
};

// The start and length columns describe the current selection. A forward search begins at start
// plus length; a backward one accepts matches that end no later than start. With the second LD
// selected (9 and 2), forwards begins at 11 and finds nothing, while backwards finds the LD at 0.
void TextSearchTest::searchBytes_data() {
  QTest::addColumn<QByteArray>("text");
  QTest::addColumn<int>("start");
  QTest::addColumn<int>("length");
  QTest::addColumn<QByteArray>("find");
  QTest::addColumn<bool>("down");
  QTest::addColumn<bool>("matchCase");
  QTest::addColumn<bool>("wholeWord");
  QTest::addColumn<int>("found");  // -1: none

  const QByteArray two(kTwoLines);
  QTest::newRow("first LD from the start")
      << two << 0 << 0 << QByteArray("LD") << true << false << false << 0;
  QTest::newRow("next LD after the first")
      << two << 0 << 2 << QByteArray("LD") << true << false << false << 9;
  QTest::newRow("no LD after the second")
      << two << 9 << 2 << QByteArray("LD") << true << false << false << -1;
  QTest::newRow("ld ignoring case")
      << two << 0 << 0 << QByteArray("ld") << true << false << false << 0;
  QTest::newRow("ld with case") << two << 0 << 0 << QByteArray("ld") << true << true << false << -1;
  QTest::newRow("GR is no whole word in GR1")
      << two << 0 << 0 << QByteArray("GR") << true << false << true << -1;
  QTest::newRow("GR1 is a whole word")
      << two << 0 << 0 << QByteArray("GR1") << true << false << true << 3;
  // Going forwards, the whole-word search moves to the next word start before it compares, even
  // when it begins on a word start. That is why the LD at 0 is passed over.
  QTest::newRow("whole word skips the word at the start")
      << two << 0 << 0 << QByteArray("LD") << true << false << true << 9;
  QTest::newRow("backwards from the end")
      << two << 17 << 0 << QByteArray("LD") << false << false << false << 9;
  QTest::newRow("backwards before the second")
      << two << 9 << 2 << QByteArray("LD") << false << false << false << 0;
  QTest::newRow("backwards whole word")
      << two << 17 << 0 << QByteArray("LD") << false << false << true << 9;
  // The match covers bytes 0 and 1 and so ends exactly where the selection starts, which still
  // counts as before it.
  QTest::newRow("backwards finds what ends at the selection")
      << two << 2 << 5 << QByteArray("LD") << false << false << false << 0;
  QTest::newRow("backwards from the start")
      << two << 0 << 0 << QByteArray("LD") << false << false << false << -1;
  // GR1 lies at 3, before the start at 10, and the search stops at the end of the text.
  QTest::newRow("never wraps") << two << 10 << 0 << QByteArray("GR1") << true << false << false
                               << -1;
  QTest::newRow("a word at the end of the text")
      << QByteArray("A LD") << 0 << 0 << QByteArray("LD") << true << false << true << 2;
  // The LD at 0 is skipped as the first word, and the one at 4 is the tail of XLD.
  QTest::newRow("whole word: not the end of a longer last word")
      << QByteArray("LD XLD") << 0 << 0 << QByteArray("LD") << true << false << true << -1;
  QTest::newRow("whole word: not inside the only word")
      << QByteArray("XAB") << 0 << 0 << QByteArray("AB") << true << false << true << -1;
  // Only one byte is left after the start, so a two-byte text can't fit.
  QTest::newRow("longer than the rest")
      << QByteArray("LD") << 1 << 0 << QByteArray("LD") << true << false << false << -1;
  QTest::newRow("empty text") << QByteArray() << 0 << 0 << QByteArray("A") << true << false << false
                              << -1;
  // An empty find text matches nowhere, rather than at every offset.
  QTest::newRow("empty find text") << two << 0 << 0 << QByteArray() << true << false << false << -1;
  QTest::newRow("lines are CR LF apart")
      << QByteArray("A\r\nB") << 0 << 0 << QByteArray("\r\nB") << true << false << false << 1;
  // The bytes are 83 41 41. The match at 1 would split ア, so the right answer is 2.
  QTest::newRow("A is not the second byte of ア")
      << (kKatakanaA + "A") << 0 << 0 << QByteArray("A") << true << true << false << 2;
  QTest::newRow("ア found whole") << (QByteArray("x") + kKatakanaA) << 0 << 0 << kKatakanaA << true
                                  << false << false << 1;
  QTest::newRow("ア does not match ヂ without case")
      << kKatakanaDi << 0 << 0 << kKatakanaA << true << false << false << -1;
  // The leading blank matters: without it LD would be the first word and be skipped.
  QTest::newRow("a double-byte character ends a word")
      << (QByteArray(" LD") + kKatakanaA) << 0 << 0 << QByteArray("LD") << true << false << true
      << 1;
  QTest::newRow("the word after a double-byte character")
      << (kKatakanaA + "LD") << 0 << 0 << QByteArray("LD") << true << false << true << 2;
}

// Offsets are never negative, so -1 can stand for no match in the table.
void TextSearchTest::searchBytes() {
  QFETCH(QByteArray, text);
  QFETCH(int, start);
  QFETCH(int, length);
  QFETCH(QByteArray, find);
  QFETCH(bool, down);
  QFETCH(bool, matchCase);
  QFETCH(bool, wholeWord);
  QFETCH(int, found);
  const std::optional<int> p =
      SearchBytes(Bytes(text), start, length, Bytes(find), {down, matchCase, wholeWord});
  QCOMPARE(p.value_or(-1), found);
}

// The skip goes from 0 over LD and the blank to GR1 at 3. As q rises by 3, c falls by the same
// amount, from 6 to 3.
void TextSearchTest::forwardSkipLeavesTheFirstWord() {
  const std::string text = "LD GR1,A";
  int q = 0;
  int c = 6;
  SkipToWordStart(text, 1, q, c);
  QCOMPARE(q, 3);
  QCOMPARE(c, 3);
}

// Going backwards, q and c fall together, from 5 to 3, and q comes to rest on the first byte of
// the word. The first word has no separator before it, so there the start of the text has to stop
// the loop.
void TextSearchTest::backwardSkipStandsOnTheWordStart() {
  const std::string text = "LD GR1,A";
  int q = 5;  // inside GR1
  int c = 5;
  SkipToWordStart(text, -1, q, c);
  QCOMPARE(q, 3);
  QCOMPARE(c, 3);
  q = c = 1;  // inside the first word: stops on the text's first byte
  SkipToWordStart(text, -1, q, c);
  QCOMPARE(q, 0);
  QCOMPARE(c, 0);
}

// The lengths must agree too, so a trailing blank makes the selection differ. Second bytes of
// double-byte characters are not folded.
void TextSearchTest::selectionComparesWithoutCase() {
  QVERIFY(SelectionIsFindText("ld", "LD"));
  QVERIFY(SelectionIsFindText("LD", "LD"));
  QVERIFY(!SelectionIsFindText("LD ", "LD"));
  QVERIFY(!SelectionIsFindText(Bytes(kKatakanaDi), Bytes(kKatakanaA)));
}

// The offsets refer to the text before any replacement and come in search order. Doubling A in "A
// xA A" gives 0, 3, 5; counted in the growing text they would be 0, 4, 7. Backwards gives 5, 3, 0.
void TextSearchTest::replaceAllEnds_data() {
  QTest::addColumn<QByteArray>("text");
  QTest::addColumn<int>("start");
  QTest::addColumn<QByteArray>("find");
  QTest::addColumn<QByteArray>("replacement");
  QTest::addColumn<bool>("down");
  QTest::addColumn<QList<int>>("offsets");
  QTest::newRow("doubling forwards") << QByteArray("A xA A") << 0 << QByteArray("A")
                                     << QByteArray("AA") << true << QList<int>{0, 3, 5};
  QTest::newRow("only after the caret") << QByteArray("A xA A") << 2 << QByteArray("A")
                                        << QByteArray("AA") << true << QList<int>{3, 5};
  QTest::newRow("doubling backwards") << QByteArray("A xA A") << 6 << QByteArray("A")
                                      << QByteArray("AA") << false << QList<int>{5, 3, 0};
  // Here the text shrinks, yet the second offset stays 3, where B stood at first.
  QTest::newRow("removing") << QByteArray("ABAB") << 0 << QByteArray("B") << QByteArray() << true
                            << QList<int>{1, 3};
  QTest::newRow("nothing to replace")
      << QByteArray("ABAB") << 0 << QByteArray("C") << QByteArray("D") << true << QList<int>{};
}

void TextSearchTest::replaceAllEnds() {
  QFETCH(QByteArray, text);
  QFETCH(int, start);
  QFETCH(QByteArray, find);
  QFETCH(QByteArray, replacement);
  QFETCH(bool, down);
  QFETCH(QList<int>, offsets);
  // The length of 0 means no selection, and case must match. The result is turned into a QList to
  // compare it with the table's column.
  const std::vector<int> replaced = ReplaceAllOffsets(Bytes(text), start, 0, Bytes(find),
                                                      Bytes(replacement), {down, true, false});
  QCOMPARE(QList<int>(replaced.begin(), replaced.end()), offsets);
}

// The caret is a byte offset. A word reaches back to its start from a caret inside it or at the
// end of the text. Before a comma or a tab the caret takes the word that follows, but before a
// blank, a line end or a double-byte character there is no word.
void TextSearchTest::wordAtCaret_data() {
  QTest::addColumn<QByteArray>("text");
  QTest::addColumn<int>("caret");
  QTest::addColumn<QByteArray>("word");
  const QByteArray line("LD GR1,A");
  QTest::newRow("at the very start") << line << 0 << QByteArray("LD");
  QTest::newRow("inside the word") << line << 1 << QByteArray("LD");
  QTest::newRow("before a blank") << line << 2 << QByteArray();
  QTest::newRow("before GR1") << line << 3 << QByteArray("GR1");
  QTest::newRow("inside GR1") << line << 5 << QByteArray("GR1");
  QTest::newRow("before the comma: the word after it") << line << 6 << QByteArray("A");
  QTest::newRow("at the end of the text") << line << 8 << QByteArray("A");
  QTest::newRow("at the end after a blank") << QByteArray("LD ") << 3 << QByteArray();
  QTest::newRow("at the end of a line") << QByteArray("LD\r\nST") << 2 << QByteArray();
  // CR and LF take offsets 2 and 3, so the second line starts at 4.
  QTest::newRow("the start of the next line") << QByteArray("LD\r\nST") << 4 << QByteArray("ST");
  QTest::newRow("before a tab: the word after it") << QByteArray("\tRET") << 0 << QByteArray("RET");
  QTest::newRow("before a double-byte character") << (kKatakanaA + "LD") << 0 << QByteArray();
  QTest::newRow("after a double-byte character") << (kKatakanaA + "LD") << 2 << QByteArray("LD");
  QTest::newRow("a double-byte character ends the word")
      << (QByteArray("LD") + kKatakanaA) << 0 << QByteArray("LD");
  QTest::newRow("empty text") << QByteArray() << 0 << QByteArray();
}

void TextSearchTest::wordAtCaret() {
  QFETCH(QByteArray, text);
  QFETCH(int, caret);
  QFETCH(QByteArray, word);
  QCOMPARE(QByteArray::fromStdString(WordAtCaret(Bytes(text), caret)), word);
}

// A word must equal a mnemonic exactly, in upper case, to be its own keyword. GR is the exception:
// it is found anywhere in the word, so GR1 and XGRY both lead to GR. Anything else gives an empty
// keyword.
void TextSearchTest::helpKeyword_data() {
  QTest::addColumn<QByteArray>("word");
  QTest::addColumn<QByteArray>("keyword");
  QTest::newRow("LD") << QByteArray("LD") << QByteArray("LD");
  QTest::newRow("GR1") << QByteArray("GR1") << QByteArray("GR");
  QTest::newRow("GR anywhere") << QByteArray("XGRY") << QByteArray("GR");
  QTest::newRow("lower case") << QByteArray("ld") << QByteArray();
  QTest::newRow("longer") << QByteArray("LDX") << QByteArray();
  QTest::newRow("the last mnemonic") << QByteArray("EQU") << QByteArray("EQU");
  QTest::newRow("a pseudo-instruction") << QByteArray("START") << QByteArray("START");
  QTest::newRow("a label") << QByteArray("PGM") << QByteArray();
  QTest::newRow("empty") << QByteArray() << QByteArray();
}

void TextSearchTest::helpKeyword() {
  QFETCH(QByteArray, word);
  QFETCH(QByteArray, keyword);
  QCOMPARE(QByteArray::fromStdString(HelpKeywordOf(Bytes(word))), keyword);
}

void TextSearchTest::bytesAndPositions() {
  const TEditorBytes bytes(QStringLiteral("A\nアB"));
  // The literal is split before B because B is a hex digit and would otherwise be read as part of
  // the \x41 escape.
  QCOMPARE(QByteArray::fromStdString(bytes.Bytes()), QByteArray("A\r\n\x83\x41"
                                                                "B"));
  QCOMPARE(bytes.ByteOffset(0), 0);
  QCOMPARE(bytes.ByteOffset(1), 1);
  // The line feed is one position but two bytes, so position 2 is byte 3; ア then takes bytes 3 and
  // 4, which puts position 3 at byte 5.
  QCOMPARE(bytes.ByteOffset(2), 3);
  QCOMPARE(bytes.ByteOffset(3), 5);
  QCOMPARE(bytes.ByteOffset(4), 6);
  QCOMPARE(bytes.PositionOf(3), 2);
  QCOMPARE(bytes.PositionOf(4), 2);  // the second byte of ア
  // An offset inside a character goes down to its start with PositionOf and up to its end with
  // PositionAfter, so the end of a range never cuts a character in half.
  QCOMPARE(bytes.PositionAfter(4), 3);
  QCOMPARE(bytes.PositionOf(6), 4);
  // Offsets past the end are held at the text's length, 4.
  QCOMPARE(bytes.PositionOf(99), 4);
  QCOMPARE(bytes.PositionAfter(99), 4);
}

// The pair takes positions 1 and 2 but only byte 1, so b is position 3 and byte 2. Mapping byte 2
// back must give 3, not the middle of the pair.
void TextSearchTest::surrogatesKeepTogether() {
  // cp932 has no character outside the first plane: the pair becomes one '?'.
  const TEditorBytes bytes(
      QString::fromUtf8("a\xF0\x9F\x98\x80"
                        "b"));
  QCOMPARE(QByteArray::fromStdString(bytes.Bytes()), QByteArray("a?b"));
  QCOMPARE(bytes.ByteOffset(1), 1);
  QCOMPARE(bytes.ByteOffset(3), 2);
  QCOMPARE(bytes.PositionOf(1), 1);
  QCOMPARE(bytes.PositionOf(2), 3);
}

// Each line gets a line feed, the last one too, so no lines give an empty text rather than a lone
// line feed.
void TextSearchTest::displayTextRoundTrip() {
  const TSourceLines lines = {"PGM  START", "\x83\x41", "     END"};
  QCOMPARE(DisplayText(lines), QStringLiteral("PGM  START\nア\n     END\n"));
  QCOMPARE(DisplayText({}), QString());
  QCOMPARE(ToCp932(FromCp932("\x83\x41")), std::string("\x83\x41"));
}

// A tab fills up to the next multiple of 8 columns: after LD it becomes 6 blanks. On a stop
// already, as at column 0 or after 8 letters, it becomes a full 8.
void TextSearchTest::tabsExpand() {
  QCOMPARE(ExpandTabs(QStringLiteral("LD\tGR1")), QStringLiteral("LD      GR1"));
  QCOMPARE(ExpandTabs(QStringLiteral("\tX")), QStringLiteral("        X"));
  QCOMPARE(ExpandTabs(QStringLiteral("ABCDEFGH\tX")), QStringLiteral("ABCDEFGH        X"));
}

// No widgets are used, so a main without a GUI application is enough and the tests run without a
// display.
QTEST_GUILESS_MAIN(TextSearchTest)
#include "text_search_test.moc"
