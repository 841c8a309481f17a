/*
 * Checks the cp932 byte search behind the editor's Find and Replace, the lookup of the word at the
 * caret and its help keyword, and the conversions between editor text and bytes. Several tests are
 * tables: a data slot lists inputs with the expected result, and its partner slot makes the call
 * once per row and compares. Replace All is also held against a simpler implementation that edits
 * the text in place, first on fixed rows, then on random texts. Search offsets count bytes, not
 * characters. The tests share nothing but constants, so each can run alone.
 */
#include "ui/text_search.h"

#include <QtTest>
#include <random>

#include "ui/context_help_word.h"
#include "ui/editor_text.h"
#include "ui/source_print.h"

namespace {

// "ア" and "ヂ" in cp932: the second byte of each is the code of an ASCII letter.
const QByteArray kKatakanaA("\x83\x41");
// The second bytes of the two characters, 0x41 and 0x61, are 'A' and 'a'. A case-blind comparison
// that folds byte by byte would therefore take the two characters for the same one.
const QByteArray kKatakanaDi("\x83\x61");
// The expected offsets below count in this text: LD at 0, GR1 at 3, the second LD at 9, GR2 at 12.
// It is 17 bytes long, so a start of 17 is its end.
const char kTwoLines[] = "LD GR1,A LD GR2,B";

std::string Bytes(const QByteArray& text) {
  return text.toStdString();
}

// Replace All as the loop of the editor's Replace command does it, on the text itself: replace
// the occurrence, search again from the end (forwards) or the start (backwards) of the inserted
// text.
std::string ReplacedInPlace(std::string text, int start, int length, const std::string& find,
                            const std::string& replacement, const TSearchOptions& options) {
  // An empty optional ends the loop. An empty find text must therefore give no match, or the loop
  // would insert the replacement forever; the "empty find text" row of searchBytes_data holds the
  // search to that.
  while (auto p = SearchBytes(text, start, length, find, options)) {
    text.replace(static_cast<std::size_t>(*p), find.size(), replacement);
    // Going on behind the inserted text keeps a replacement that contains the find text from being
    // found again. With "A" to "AA" on "A xA A", the first hit at 0 leaves "AA xA A" and the
    // search resumes at 2. Backwards, a match must end at or before the start, so standing on the
    // insertion's first byte excludes it too.
    start = options.Down ? *p + static_cast<int>(replacement.size()) : *p;
    // The selection counts for the first search only; after a replacement the search goes on from
    // a bare caret.
    length = 0;
  }
  return text;
}

}  // namespace

// Qt Test runs each private slot as a test and pairs a slot with its table by name: "x_data" fills
// the rows for "x". Renaming one of a pair without the other breaks the link, and the QFETCH calls
// then find no data.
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
  void replaceAllText_data();
  void replaceAllText();
  void replaceAllAsInPlace();
  void wordAtCaret_data();
  void wordAtCaret();
  void helpKeyword_data();
  void helpKeyword();
  void bytesAndPositions();
  void surrogatesKeepTogether();
  void displayTextRoundTrip();
  void tabsExpand();
};

// Each row streams its values in the order and with the types of the columns declared here. A new
// column needs a value in every row and a matching QFETCH in searchBytes.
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
  // Forwards, the search begins behind the selection: 0 + 2 = 2, so the selected LD is passed over
  // and the one at 9 is found.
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
  // A forward whole-word search first leaves the word it starts on, so LD at 0 is passed over
  // although it is a whole word. The next one stands at 9.
  QTest::newRow("whole word skips the word at the start")
      << two << 0 << 0 << QByteArray("LD") << true << false << true << 9;
  QTest::newRow("backwards from the end")
      << two << 17 << 0 << QByteArray("LD") << false << false << false << 9;
  // Backwards, the selection's start is the limit and its length does not matter: from 9 the
  // selected LD itself is out of reach, and the one at 0 is found.
  QTest::newRow("backwards before the second")
      << two << 9 << 2 << QByteArray("LD") << false << false << false << 0;
  QTest::newRow("backwards whole word")
      << two << 17 << 0 << QByteArray("LD") << false << false << true << 9;
  // A match may touch the limit: LD fills bytes 0 and 1 and ends at 2, just where the selection
  // starts.
  QTest::newRow("backwards finds what ends at the selection")
      << two << 2 << 5 << QByteArray("LD") << false << false << false << 0;
  QTest::newRow("backwards from the start")
      << two << 0 << 0 << QByteArray("LD") << false << false << false << -1;
  QTest::newRow("never wraps") << two << 10 << 0 << QByteArray("GR1") << true << false << false
                               << -1;
  // The end of the text closes a word as a delimiter does.
  QTest::newRow("a word at the end of the text")
      << QByteArray("A LD") << 0 << 0 << QByteArray("LD") << true << false << true << 2;
  QTest::newRow("whole word: not the end of a longer last word")
      << QByteArray("LD XLD") << 0 << 0 << QByteArray("LD") << true << false << true << -1;
  QTest::newRow("whole word: not inside the only word")
      << QByteArray("XAB") << 0 << 0 << QByteArray("AB") << true << false << true << -1;
  QTest::newRow("longer than the rest")
      << QByteArray("LD") << 1 << 0 << QByteArray("LD") << true << false << false << -1;
  QTest::newRow("empty text") << QByteArray() << 0 << 0 << QByteArray("A") << true << false << false
                              << -1;
  QTest::newRow("empty find text") << two << 0 << 0 << QByteArray() << true << false << false << -1;
  QTest::newRow("lines are CR LF apart")
      << QByteArray("A\r\nB") << 0 << 0 << QByteArray("\r\nB") << true << false << false << 1;
  // The bytes are 83 41 41. A plain byte search would stop at 1, in the middle of the character;
  // the search has to step over both its bytes and find the real letter at 2.
  QTest::newRow("A is not the second byte of ア")
      << (kKatakanaA + "A") << 0 << 0 << QByteArray("A") << true << true << false << 2;
  QTest::newRow("ア found whole") << (QByteArray("x") + kKatakanaA) << 0 << 0 << kKatakanaA << true
                                  << false << false << 1;
  QTest::newRow("ア does not match ヂ without case")
      << kKatakanaDi << 0 << 0 << kKatakanaA << true << false << false << -1;
  // The start is on a blank, so no word is left behind first, and LD at 1 is found.
  QTest::newRow("a double-byte character ends a word")
      << (QByteArray(" LD") + kKatakanaA) << 0 << 0 << QByteArray("LD") << true << false << true
      << 1;
  QTest::newRow("the word after a double-byte character")
      << (kKatakanaA + "LD") << 0 << 0 << QByteArray("LD") << true << false << true << 2;
  // A comment line or an indented line first: the backward search reaches the delimiter at the
  // text's start and must end there.
  QTest::newRow("backwards whole word, nothing found, a delimiter first")
      << QByteArray(";LD GR1") << 7 << 0 << QByteArray("ST") << false << false << true << -1;
  QTest::newRow("backwards whole word, a delimiter first, the word after it")
      << QByteArray(" LD GR1") << 3 << 0 << QByteArray("LD") << false << false << true << 1;
  // The find text is itself a delimiter and sits on the first byte, with nothing before it; the
  // search must still report 0 rather than give up at the text's start.
  QTest::newRow("backwards whole word, a delimiter find text at the start")
      << QByteArray(". A") << 1 << 0 << QByteArray(".") << false << false << true << 0;
}

void TextSearchTest::searchBytes() {
  QFETCH(QByteArray, text);
  QFETCH(int, start);
  QFETCH(int, length);
  QFETCH(QByteArray, find);
  QFETCH(bool, down);
  QFETCH(bool, matchCase);
  QFETCH(bool, wholeWord);
  QFETCH(int, found);
  // The braces fill the options in the order down, match case, whole word. No match becomes -1,
  // which cannot be mistaken for a real offset, as those begin at 0.
  const std::optional<int> p =
      SearchBytes(Bytes(text), start, length, Bytes(find), {down, matchCase, wholeWord});
  QCOMPARE(p.value_or(-1), found);
}

// Both numbers are passed by reference and change together: going forwards, q rises by the three
// bytes skipped, 0 to 3, while c falls by as many, 6 to 3.
void TextSearchTest::forwardSkipLeavesTheFirstWord() {
  const std::string text = "LD GR1,A";
  int q = 0;
  int c = 6;
  SkipToWordStart(text, 1, q, c);
  QCOMPARE(q, 3);
  QCOMPARE(c, 3);
}

// Going backwards, q and c both fall by the distance to the word's start: from 5, inside GR1, to
// 3.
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

// The whole selection has to equal the find text, so a trailing blank is enough to differ. Case is
// ignored for ASCII letters only, not for the second byte of a double-byte character.
void TextSearchTest::selectionComparesWithoutCase() {
  QVERIFY(SelectionIsFindText("ld", "LD"));
  QVERIFY(SelectionIsFindText("LD", "LD"));
  QVERIFY(!SelectionIsFindText("LD ", "LD"));
  QVERIFY(!SelectionIsFindText(Bytes(kKatakanaDi), Bytes(kKatakanaA)));
}

// Offsets refer to the text before any replacement and come in the order the search meets them.
// Removing B from "ABAB" gives 1 and 3, although the second B has moved to 2 by the time an
// in-place edit reaches it.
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
  const std::vector<int> replaced =
      ReplaceAllBytes(Bytes(text), start, 0, Bytes(find), Bytes(replacement), {down, true, false})
          .Offsets;
  QCOMPARE(QList<int>(replaced.begin(), replaced.end()), offsets);
}

// The text after Replace All, also where the search after a replacement depends on the text the
// replacement left: backwards, a whole word needs a delimiter after it, which is now the
// replacement's first byte or what followed the removed occurrence.
void TextSearchTest::replaceAllText_data() {
  QTest::addColumn<QByteArray>("text");
  QTest::addColumn<int>("start");
  QTest::addColumn<QByteArray>("find");
  QTest::addColumn<QByteArray>("replacement");
  QTest::addColumn<bool>("down");
  QTest::addColumn<bool>("wholeWord");
  QTest::addColumn<QByteArray>("result");
  QTest::newRow("longer, forwards")
      << QByteArray("LD GR1,A\r\nLD GR2,B") << 0 << QByteArray("GR") << QByteArray("GRX") << true
      << false << QByteArray("LD GRX1,A\r\nLD GRX2,B");
  QTest::newRow("shorter, backwards")
      << QByteArray("LD GR1,A\r\nLD GR2,B") << 18 << QByteArray("LD") << QByteArray("L") << false
      << false << QByteArray("L GR1,A\r\nL GR2,B");
  QTest::newRow("removed, forwards from the caret")
      << QByteArray("ABAB AB") << 2 << QByteArray("B") << QByteArray() << true << false
      << QByteArray("ABA A");
  // Whether "A." at 0 is a whole word depends on what follows it once the one after it has been
  // replaced: the end of the text or a delimiter, yes; a letter, no.
  QTest::newRow("backwards, whole word: removed, the end of the text follows the one before")
      << QByteArray("A.A.") << 4 << QByteArray("A.") << QByteArray() << false << true
      << QByteArray();
  QTest::newRow("backwards, whole word: a delimiter replacement follows the one before")
      << QByteArray("A.A.") << 4 << QByteArray("A.") << QByteArray(".") << false << true
      << QByteArray("..");
  QTest::newRow("backwards, whole word: a letter replacement follows the one before")
      << QByteArray("A.A.") << 4 << QByteArray("A.") << QByteArray("x") << false << true
      << QByteArray("A.x");
  QTest::newRow("double-byte replacement before a letter")
      << (QByteArray("XA") + "XA") << 0 << QByteArray("X") << kKatakanaA << true << false
      << (kKatakanaA + "A" + kKatakanaA + "A");
}

// The expected text is checked against both implementations. This also proves the in-place loop on
// known results before the random test relies on it.
void TextSearchTest::replaceAllText() {
  QFETCH(QByteArray, text);
  QFETCH(int, start);
  QFETCH(QByteArray, find);
  QFETCH(QByteArray, replacement);
  QFETCH(bool, down);
  QFETCH(bool, wholeWord);
  QFETCH(QByteArray, result);
  const TSearchOptions options{down, true, wholeWord};
  const TReplaceAllResult replaced =
      ReplaceAllBytes(Bytes(text), start, 0, Bytes(find), Bytes(replacement), options);
  QCOMPARE(QByteArray::fromStdString(replaced.Text), result);
  QCOMPARE(QByteArray::fromStdString(
               ReplacedInPlace(Bytes(text), start, 0, Bytes(find), Bytes(replacement), options)),
           result);
}

// The text built in one pass is the text the replacements made in place leave, for texts of
// letters, delimiters and double-byte characters (one whose second byte is in the lead range),
// every option and any selection.
void TextSearchTest::replaceAllAsInPlace() {
  // Some find texts, such as "a." and "B ", arise only where two pieces meet. Matches thus cross
  // piece borders as well as falling inside one.
  const std::vector<std::string> pieces = {"A", "a", ".", " ", "\x82\x9f", "\x83\x41", "AB"};
  const std::vector<std::string> finds = {"A", "a.", ".", "AA", "\x83\x41", "B "};
  const std::vector<std::string> replacements = {"", "x", ".", "AA", "\x82\x9f", "A."};
  // The fixed seed repeats the same cases on each run, so a failing round can be reproduced. Plain
  // remainders are used because the standard leaves the results of its distributions to the
  // library.
  std::mt19937 random(28);
  for (int round = 0; round < 4000; ++round) {
    std::string text;
    const int count = static_cast<int>(random() % 12);
    for (int i = 0; i < count; ++i) text += pieces[random() % pieces.size()];
    const std::string& find = finds[random() % finds.size()];
    const std::string& replacement = replacements[random() % replacements.size()];
    const TSearchOptions options{random() % 2 == 0, random() % 2 == 0, random() % 2 == 0};
    const int n = static_cast<int>(text.size());
    // The start may be the end of the text or the second byte of a double-byte character. The
    // length is limited to what remains, so the selection stays within the text.
    const int start = n == 0 ? 0 : static_cast<int>(random() % (n + 1));
    const int length = start == n ? 0 : static_cast<int>(random() % (n - start + 1));
    const std::string expected = ReplacedInPlace(text, start, length, find, replacement, options);
    const TReplaceAllResult replaced =
        ReplaceAllBytes(text, start, length, find, replacement, options);
    // The inputs are logged only on a mismatch; QCOMPARE then fails and returns, so the first bad
    // round ends the test.
    if (replaced.Text != expected) {
      qWarning("text [%s] selection %d+%d find [%s] replacement [%s] down %d case %d word %d",
               text.c_str(), start, length, find.c_str(), replacement.c_str(), options.Down,
               options.MatchCase, options.WholeWord);
      QCOMPARE(QByteArray::fromStdString(replaced.Text), QByteArray::fromStdString(expected));
    }
  }
}

// What stands at the caret decides: a comma or tab is stepped over to the word behind it, while a
// blank, a line end or a double-byte character gives nothing. At the end of the text the word that
// ends there counts, so caret 8 in "LD GR1,A" gives "A".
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

// GR matches anywhere in the word, so GR1 and XGRY both lead to "GR". Other keywords must equal
// the whole word, in capitals: "LDX" and "ld" give nothing.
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

// The editor counts a line break as one position, but it takes two bytes, as does ア. Position 2 is
// thus byte 3, and position 3 is byte 5.
void TextSearchTest::bytesAndPositions() {
  const TEditorBytes bytes(QStringLiteral("A\nアB"));
  // The literal is split because a hex escape takes in every hex digit after it, and B is one.
  QCOMPARE(QByteArray::fromStdString(bytes.Bytes()), QByteArray("A\r\n\x83\x41"
                                                                "B"));
  QCOMPARE(bytes.ByteOffset(0), 0);
  QCOMPARE(bytes.ByteOffset(1), 1);
  QCOMPARE(bytes.ByteOffset(2), 3);
  QCOMPARE(bytes.ByteOffset(3), 5);
  QCOMPARE(bytes.ByteOffset(4), 6);
  QCOMPARE(bytes.PositionOf(3), 2);
  QCOMPARE(bytes.PositionOf(4), 2);  // the second byte of ア
  // Inside a character PositionOf rounds down to its start and PositionAfter up to its end, here 2
  // and 3. Offsets past the end are limited to the last position, 4.
  QCOMPARE(bytes.PositionAfter(4), 3);
  QCOMPARE(bytes.PositionOf(6), 4);
  QCOMPARE(bytes.PositionOf(99), 4);
  QCOMPARE(bytes.PositionAfter(99), 4);
}

// The pair takes positions 1 and 2 but a single byte, so b is position 3 and byte 2. Mapping byte
// 2 back has to give 3, not the middle of the pair.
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

// Each line gets a line break, the last one included, while an empty list gives an empty text
// without any.
void TextSearchTest::displayTextRoundTrip() {
  const TSourceLines lines = {"PGM  START", "\x83\x41", "     END"};
  QCOMPARE(DisplayText(lines), QStringLiteral("PGM  START\nア\n     END\n"));
  QCOMPARE(DisplayText({}), QString());
  QCOMPARE(ToCp932(FromCp932("\x83\x41")), std::string("\x83\x41"));
}

// A tab fills up to the next multiple of eight columns: after LD it becomes six blanks. On a
// multiple already, as after ABCDEFGH, it adds a full eight.
void TextSearchTest::tabsExpand() {
  QCOMPARE(ExpandTabs(QStringLiteral("LD\tGR1")), QStringLiteral("LD      GR1"));
  QCOMPARE(ExpandTabs(QStringLiteral("\tX")), QStringLiteral("        X"));
  QCOMPARE(ExpandTabs(QStringLiteral("ABCDEFGH\tX")), QStringLiteral("ABCDEFGH        X"));
}

// This main creates a QCoreApplication only, so the tests run without a display; a test that needs
// widgets does not belong here.
QTEST_GUILESS_MAIN(TextSearchTest)
#include "text_search_test.moc"
