/*
 * Checks the writing of desktop entry values in two ways: against fixed expected texts, and by
 * reading the result back with a small parser kept in this test. ReadString undoes the string
 * escapes; ReadExec calls it first and then splits the text into arguments. The parser does not
 * use the functions under test, so an error in the escaping cannot cancel itself out.
 */
#include "setup/desktop_entry_text.h"

#include <QtTest>

// The values of desktop entry files. An Exec line is read back here by the rules of the Desktop
// Entry Specification, in their order: the string escapes, then the quoting into arguments,
// then the doubled percent signs.
class DesktopEntryTextTest : public QObject {
  Q_OBJECT
 private slots:
  void desktopString_data();
  void desktopString();
  void execArgument_data();
  void execArgument();
  void execValueReadsBackAsTheProgramAndItsArguments_data();
  void execValueReadsBackAsTheProgramAndItsArguments();
};

namespace {

// Undoes the string escapes from left to right. Both characters of an escape are consumed
// together, so an escaped backslash followed by n stays a backslash and an n. A backslash at the
// very end is kept, and one before an unknown character is dropped.
QString ReadString(const QString& value) {
  QString text;
  for (qsizetype i = 0; i < value.size(); ++i) {
    if (value[i] != u'\\' || i + 1 == value.size()) {
      text += value[i];
      continue;
    }
    const QChar next = value[++i];
    text += next == u's'   ? u' '
            : next == u'n' ? u'\n'
            : next == u't' ? u'\t'
            : next == u'r' ? u'\r'
                           : next;
  }
  return text;
}

// The arguments of an Exec value; a field code comes back as it stands, marked "field ".
QStringList ReadExec(const QString& value) {
  // The escapes go first, since the quoting has backslashes of its own: four backslashes inside
  // quotes become two here and one in the loop below.
  const QString text = ReadString(value);
  QStringList words;
  QString word;
  // inWord is kept apart from the word's text so that a pair of quotes with nothing between them
  // still counts as an empty argument.
  bool inWord = false, quoted = false, anyQuote = false;
  // A percent sign is doubled in an argument; alone it starts a field code, which is a word of
  // its own.
  const auto finish = [&] {
    if (!inWord) return;
    // Only an unquoted word of exactly two characters is a field code: %f is one, while %% falls
    // through and becomes a single percent sign.
    if (!anyQuote && word.size() == 2 && word[0] == u'%' && word[1] != u'%') {
      words << "field " + word;
    } else {
      QString argument;
      for (qsizetype i = 0; i < word.size(); ++i) {
        argument += word[i];
        // Steps over the second sign of a pair, so 100%% reads as 100%. A lone sign adds the
        // marker text, which makes the comparison in the test fail.
        if (word[i] == u'%' && (i + 1 == word.size() || word[++i] != u'%'))
          argument += QStringLiteral("<field code inside an argument>");
      }
      words << argument;
    }
    word.clear();
    inWord = anyQuote = false;
  };
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (quoted) {
      if (c == u'"') {
        quoted = false;
      } else if (c == u'\\' && i + 1 < text.size() &&
                 QStringLiteral("\"`$\\").contains(text[i + 1])) {
        word += text[++i];
      } else {
        word += c;
      }
    } else if (c == u' ') {
      finish();
    } else {
      inWord = true;
      if (c == u'"')
        quoted = anyQuote = true;
      else
        word += c;
    }
  }
  // The last word has no blank after it to finish it.
  finish();
  return words;
}

}  // namespace

void DesktopEntryTextTest::desktopString_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("value");
  QTest::newRow("plain") << "Tsumiki のヘルプ"
                         << "Tsumiki のヘルプ";
  QTest::newRow("backslash") << "C:\\TOOLS"
                             << "C:\\\\TOOLS";
  QTest::newRow("line breaks and tab") << "a\nb\rc\td"
                                       << "a\\nb\\rc\\td";
  QTest::newRow("leading blank") << " x "
                                 << "\\sx ";
}

void DesktopEntryTextTest::desktopString() {
  QFETCH(QString, text);
  QFETCH(QString, value);
  QCOMPARE(DesktopString(text), value);
  QCOMPARE(ReadString(value), text);
}

// These rows cover the quoting alone, before any string escape: the one backslash of /opt/a\b is
// doubled here, not quadrupled. Several characters call for quotes, but within them only the
// double quote, backquote, dollar sign and backslash get a backslash.
void DesktopEntryTextTest::execArgument_data() {
  QTest::addColumn<QString>("argument");
  QTest::addColumn<QString>("quoted");
  QTest::newRow("plain path") << "/opt/tsumiki/kobune"
                              << "/opt/tsumiki/kobune";
  QTest::newRow("switch") << "/P"
                          << "/P";
  QTest::newRow("percent") << "/opt/100%/kobune"
                           << "/opt/100%%/kobune";
  QTest::newRow("blank") << "/opt/my tools/kobune"
                         << "\"/opt/my tools/kobune\"";
  QTest::newRow("double quote") << "/opt/a\"b"
                                << "\"/opt/a\\\"b\"";
  QTest::newRow("dollar and backquote") << "/$HOME/`x`"
                                        << "\"/\\$HOME/\\`x\\`\"";
  QTest::newRow("backslash") << "/opt/a\\b"
                             << "\"/opt/a\\\\b\"";
  QTest::newRow("single quote") << "/opt/it's"
                                << "\"/opt/it's\"";
  QTest::newRow("shell characters") << "/a;b&c|d<e>f~g*h?i#j(k)"
                                    << "\"/a;b&c|d<e>f~g*h?i#j(k)\"";
  QTest::newRow("percent in quotes") << "/my 100%"
                                     << "\"/my 100%%\"";
  QTest::newRow("empty") << ""
                         << "\"\"";
}

void DesktopEntryTextTest::execArgument() {
  QFETCH(QString, argument);
  QFETCH(QString, quoted);
  QCOMPARE(ExecArgument(argument), quoted);
}

void DesktopEntryTextTest::execValueReadsBackAsTheProgramAndItsArguments_data() {
  QTest::addColumn<QString>("program");
  QTest::newRow("plain") << "/opt/tsumiki/kobune";
  QTest::newRow("blanks") << "/home/taro/My Programs/kobune";
  // The \n in this path is a backslash and an n, and its %f is plain text; neither may come back
  // as a line break or a field code.
  QTest::newRow("every special character")
      << "/tmp/\"q\" 'a' $HOME `id` \\n 100% %f ;&|<>~*?#()\t/kobune";
  QTest::newRow("line break") << "/tmp/two\nlines/kobune";
  QTest::newRow("leading blank") << " /kobune";
}

void DesktopEntryTextTest::execValueReadsBackAsTheProgramAndItsArguments() {
  QFETCH(QString, program);
  const QString value = ExecValue(program, {"/P", "--help-viewer"}, "%f");
  // A raw line break would end the entry's line in the file and cut the value short.
  QVERIFY2(!value.contains(u'\n'), qPrintable(value));
  QCOMPARE(ReadExec(value), QStringList({program, "/P", "--help-viewer", "field %f"}));
  // Without arguments and field code the value must read back as the program alone, with no empty
  // word after it.
  QCOMPARE(ReadExec(ExecValue(program, {}, {})), QStringList{program});
}

QTEST_GUILESS_MAIN(DesktopEntryTextTest)
#include "desktop_entry_text_test.moc"
