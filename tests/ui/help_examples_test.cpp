// The documentation test: a help page cannot show a program that does not work. Every example
// program of every page is assembled, and run where the page promises a result, by kobune-cli:
//   <pre class="program" id="ID" [data-mode="extended"] [data-run="OPTIONS"]
//        [data-input="LINE|LINE"] [data-status="N"] [data-error="CODE"]>
// A program with data-error is only assembled and must give that error code (0: none). Any
// other program runs to its end (exit status data-status, 0 when absent) and must write exactly
// the text of every <pre class="output" data-for="ID">; a <p class="state" data-for="ID"
// data-steps="N"> names registers as "GR1 = 8000" or "FR = 010" that must hold after N
// instructions. The English pages run their examples like the Japanese ones, and must show the
// same programs (their comments aside), promises and outputs as the Japanese page of their name,
// wherever those are ASCII.

#include <algorithm>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QtTest>

#include "app/cp932_codec.h"
#include "ui/help_pages.h"

namespace {

struct TCliResult {
  int status = -1;
  QString out;
};

TCliResult RunCli(const QStringList& args, const QString& input) {
  QProcess cli;
  cli.start(QStringLiteral(KOBUNE_CLI), args);
  cli.write(input.toUtf8());
  cli.closeWriteChannel();
  cli.waitForFinished(60000);
  TCliResult result;
  if (cli.exitStatus() == QProcess::NormalExit) result.status = cli.exitCode();
  result.out = QString::fromUtf8(cli.readAllStandardOutput());
  return result;
}

QMap<QString, QString> Attributes(const QString& tag) {
  static const QRegularExpression attribute(QStringLiteral("([\\w-]+)=\"([^\"]*)\""));
  QMap<QString, QString> map;
  for (const auto& m : attribute.globalMatch(tag))
    map[m.captured(1)] = QTextDocumentFragment::fromHtml(m.captured(2)).toPlainText();
  return map;
}

struct TPromise {
  QMap<QString, QString> attributes;
  QString text;
};

// The elements of a class on the page that name the example: <TAG class="CLASS" data-for="ID">.
QList<TPromise> Promises(const QString& html, const QString& tag, const QString& cls,
                         const QString& id) {
  const QRegularExpression element(
      QStringLiteral("<%1 class=\"%2\"([^>]*)>(.*?)</%1>").arg(tag, cls),
      QRegularExpression::DotMatchesEverythingOption);
  QList<TPromise> list;
  for (const auto& m : element.globalMatch(html)) {
    TPromise promise{Attributes(m.captured(1)), {}};
    if (promise.attributes.value(QStringLiteral("data-for")) != id) continue;
    promise.text = QTextDocumentFragment::fromHtml(QStringLiteral("<%1>%2</%1>").arg(tag, m.captured(2)))
                       .toPlainText()
                       .replace(QChar::Nbsp, QLatin1Char(' '));
    list.push_back(promise);
  }
  return list;
}

// A program without its comments and the blanks before them: what the assembler reads.
QString WithoutComments(const QString& program) {
  QStringList lines;
  for (const QString& line : program.split(QLatin1Char('\n'))) {
    bool quoted = false;
    qsizetype end = line.size();
    for (qsizetype i = 0; i < line.size(); ++i) {
      if (line[i] == QLatin1Char('\'')) quoted = !quoted;
      if (line[i] == QLatin1Char(';') && !quoted) {
        end = i;
        break;
      }
    }
    QString code = line.left(end);
    while (code.endsWith(QLatin1Char(' ')) || code.endsWith(QLatin1Char('\t'))) code.chop(1);
    lines << code;
  }
  return lines.join(QLatin1Char('\n'));
}

// What a page promises of each example: its attributes, its program without comments, its
// outputs and the register values it names.
QMap<QString, QStringList> ExamplePromises(const QString& html) {
  static const QRegularExpression program(
      QStringLiteral("<pre class=\"program\" id=\"([^\"]+)\"([^>]*)>"));
  static const QRegularExpression named(
      QStringLiteral("\\b(?:GR[0-4]|PC) = [0-9A-F]{4}\\b|\\bFR = [01]{3}\\b"));
  QMap<QString, QStringList> promises;
  for (const auto& m : program.globalMatch(html)) {
    const QString id = m.captured(1);
    QStringList& promise = promises[id];
    for (const auto& [name, value] : Attributes(m.captured(2)).asKeyValueRange())
      promise << name + QLatin1Char('=') + value;
    promise << WithoutComments(HelpExampleProgram(html, id));
    for (const TPromise& output :
         Promises(html, QStringLiteral("pre"), QStringLiteral("output"), id))
      promise << QStringLiteral("output: ") + output.text;
    for (const TPromise& state : Promises(html, QStringLiteral("p"), QStringLiteral("state"), id)) {
      QStringList values;
      for (const auto& v : named.globalMatch(state.text)) values << v.captured(0);
      const QString steps = state.attributes.value(QStringLiteral("data-steps"));
      promise << QStringLiteral("after %1: %2").arg(steps, values.join(QLatin1Char(' ')));
    }
  }
  return promises;
}

QString FrDigits(int fr) {
  return QStringLiteral("%1%2%3").arg((fr >> 2) & 1).arg((fr >> 1) & 1).arg(fr & 1);
}

}  // namespace

class HelpExamplesTest : public QObject {
  Q_OBJECT
 private slots:
  void examplesWorkAsTheirPagesSay_data();
  void examplesWorkAsTheirPagesSay();
  void englishPagesShowTheExamplesOfTheJapanesePages();
};

void HelpExamplesTest::examplesWorkAsTheirPagesSay_data() {
  QTest::addColumn<QString>("resource");
  QTest::addColumn<QString>("id");
  static const QRegularExpression program(QStringLiteral("<pre class=\"program\" id=\"([^\"]+)\""));
  int count = 0;
  for (const THelpPage& page : HelpPages()) {
    QSet<QString> ids;
    for (const auto& m : program.globalMatch(HelpPageHtml(page.resource))) {
      QVERIFY2(!ids.contains(m.captured(1)), qPrintable(page.resource + " " + m.captured(1)));
      ids.insert(m.captured(1));
      QTest::newRow(qPrintable(page.resource.mid(7) + QLatin1Char('#') + m.captured(1)))
          << page.resource << m.captured(1);
      ++count;
    }
  }
  QVERIFY(count > 100);
}

void HelpExamplesTest::examplesWorkAsTheirPagesSay() {
  QFETCH(QString, resource);
  QFETCH(QString, id);
  const QString html = HelpPageHtml(resource);
  const QRegularExpression tag(
      QStringLiteral("<pre class=\"program\" id=\"%1\"([^>]*)>").arg(QRegularExpression::escape(id)));
  const QMap<QString, QString> attributes = Attributes(tag.match(html).captured(1));
  const QString source = HelpExampleProgram(html, id);
  QVERIFY(!source.isEmpty());

  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("example.cas"));
  {
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    const std::string bytes = Utf8ToCp932(source.toStdString());
    out.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }
  QStringList mode;
  if (attributes.value(QStringLiteral("data-mode")) == QLatin1String("extended"))
    mode << QStringLiteral("--extended");

  if (attributes.contains(QStringLiteral("data-error"))) {
    const TCliResult asm_ = RunCli(QStringList{QStringLiteral("asm"), QStringLiteral("--json")}
                                       << mode << file,
                                   {});
    const QJsonObject json = QJsonDocument::fromJson(asm_.out.toUtf8()).object();
    const int code = json.value(QStringLiteral("error")).toObject().value(QStringLiteral("code")).toInt();
    QCOMPARE(code, attributes.value(QStringLiteral("data-error")).toInt());
    return;
  }

  const QStringList options =
      attributes.value(QStringLiteral("data-run")).split(QLatin1Char(' '), Qt::SkipEmptyParts);
  QString input = attributes.value(QStringLiteral("data-input"));
  if (!input.isEmpty()) input = input.replace(QLatin1Char('|'), QLatin1Char('\n')) + QLatin1Char('\n');
  const TCliResult run =
      RunCli(QStringList{QStringLiteral("run")} << mode << options << file, input);
  QCOMPARE(run.status, attributes.value(QStringLiteral("data-status"), QStringLiteral("0")).toInt());
  for (const TPromise& output : Promises(html, QStringLiteral("pre"), QStringLiteral("output"), id)) {
    QString want = output.text;
    if (want.startsWith(QLatin1Char('\n'))) want.remove(0, 1);
    if (!want.endsWith(QLatin1Char('\n'))) want += QLatin1Char('\n');
    QCOMPARE(run.out, want);
  }

  static const QRegularExpression named(
      QStringLiteral("\\b(GR[0-4]|PC) = ([0-9A-F]{4})\\b|\\bFR = ([01]{3})\\b"));
  for (const TPromise& state : Promises(html, QStringLiteral("p"), QStringLiteral("state"), id)) {
    const QString steps = state.attributes.value(QStringLiteral("data-steps"));
    const TCliResult at =
        RunCli(QStringList{QStringLiteral("run"), QStringLiteral("--json"),
                           QStringLiteral("--max-steps"), steps}
                   << mode << options << file,
               input);
    const QJsonObject registers = QJsonDocument::fromJson(at.out.toUtf8())
                                      .object()
                                      .value(QStringLiteral("registers"))
                                      .toObject();
    QVERIFY2(!registers.isEmpty(), qPrintable(at.out));
    int named_ = 0;
    for (const auto& m : named.globalMatch(state.text)) {
      ++named_;
      if (!m.captured(3).isEmpty()) {
        QCOMPARE(FrDigits(registers.value(QStringLiteral("FR")).toInt()) + " after " + steps,
                 m.captured(3) + " after " + steps);
      } else {
        const QString value = QStringLiteral("%1").arg(registers.value(m.captured(1)).toInt(), 4, 16,
                                                       QLatin1Char('0')).toUpper();
        QCOMPARE(m.captured(1) + " = " + value + " after " + steps,
                 m.captured(1) + " = " + m.captured(2) + " after " + steps);
      }
    }
    QVERIFY2(named_ > 0, qPrintable(state.text));
  }
}

void HelpExamplesTest::englishPagesShowTheExamplesOfTheJapanesePages() {
  const QString english = QLatin1String(kEnglishHelpFolder);
  int pages = 0;
  for (const THelpPage& page : HelpPages()) {
    if (!page.resource.startsWith(english)) continue;
    const QString japanese = QStringLiteral(":/help/") + page.resource.mid(english.size());
    QVERIFY2(QFile::exists(japanese), qPrintable(page.resource));
    const QMap<QString, QStringList> want = ExamplePromises(HelpPageHtml(japanese));
    const QMap<QString, QStringList> have = ExamplePromises(HelpPageHtml(page.resource));
    QCOMPARE(have.keys(), want.keys());
    for (const QString& id : want.keys()) {
      const QString where = page.resource + '#' + id + '\n';
      // (Copies: the const maps' operator[] gives a temporary list.)
      const QStringList wantedItems = want.value(id);
      const QStringList haveItems = have.value(id);
      QCOMPARE(haveItems.size(), wantedItems.size());
      // What is Japanese on the Japanese page (a string constant, an output) may be translated.
      for (qsizetype item = 0; item < wantedItems.size(); ++item) {
        const QString& wanted = wantedItems[item];
        if (std::all_of(wanted.begin(), wanted.end(), [](QChar c) { return c.unicode() < 0x80; }))
          QCOMPARE(where + haveItems[item], where + wanted);
      }
    }
    ++pages;
  }
  QVERIFY(pages > 0);
}

QTEST_MAIN(HelpExamplesTest)
#include "help_examples_test.moc"
