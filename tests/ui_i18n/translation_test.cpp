// The English translation as the program loads it: every text of the translation file is found
// in the compiled translation by its context and Japanese text, and each English text keeps
// what the program relies on: the same numbered arguments, one access key where the Japanese
// has one, the "..." of an item that opens a dialog, and the line breaks of a message.
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include "japanese_text.h"

namespace {

struct TMessage {
  QString context;
  QString source;
  QString translation;
};

// The text of a <source> or <translation>: its characters, and the control characters the file
// writes as <byte value="xd"/>.
QString ReadText(QXmlStreamReader& xml) {
  QString text;
  while (!xml.atEnd()) {
    switch (xml.readNext()) {
      case QXmlStreamReader::Characters: text += xml.text(); break;
      case QXmlStreamReader::StartElement: {
        QString value = xml.attributes().value(QStringLiteral("value")).toString();
        if (value.startsWith(QLatin1Char('x'))) value = QStringLiteral("0") + value;
        text += QChar(value.toUInt(nullptr, 0));
        xml.skipCurrentElement();
        break;
      }
      case QXmlStreamReader::EndElement: return text;
      default: break;
    }
  }
  return text;
}

QList<TMessage> ReadTranslationFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QXmlStreamReader xml(&file);
  QList<TMessage> messages;
  QString context;
  TMessage message;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const auto name = xml.name();
    if (name == QLatin1String("name")) {
      context = xml.readElementText();
    } else if (name == QLatin1String("message")) {
      message = {context, {}, {}};
    } else if (name == QLatin1String("source")) {
      message.source = ReadText(xml);
    } else if (name == QLatin1String("translation")) {
      message.translation = ReadText(xml);
      messages << message;
    }
  }
  return xml.hasError() ? QList<TMessage>{} : messages;
}

QSet<QString> Arguments(const QString& text) {
  static const QRegularExpression argument(QStringLiteral("%[1-9]"));
  QSet<QString> found;
  for (const auto& m : argument.globalMatch(text)) found << m.captured();
  return found;
}

// An access key: "&" before anything but another "&".
bool HasAccessKey(const QString& text) {
  static const QRegularExpression key(QStringLiteral("(^|[^&])&[^&]"));
  return key.match(text).hasMatch();
}

}  // namespace

class TTranslationTest : public QObject {
  Q_OBJECT
 private:
  QList<TMessage> messages_;
  QTranslator translator_;

 private slots:
  void initTestCase() {
    messages_ = ReadTranslationFile(QStringLiteral(KOBUNE_TS_FILE));
    QVERIFY2(!messages_.isEmpty(), "the translation file cannot be read");
    QVERIFY(translator_.load(QStringLiteral(":/i18n/kobune_en.qm")));
  }

  void EveryTextIsFoundInTheCompiledTranslation() {
    for (const TMessage& m : messages_) {
      const QString shown = translator_.translate(m.context.toUtf8(), m.source.toUtf8());
      QVERIFY2(shown == m.translation && !shown.isEmpty(),
               qPrintable(m.context + QStringLiteral(": ") + m.source));
    }
  }

  void TheEnglishKeepsWhatTheProgramReliesOn() {
    for (const TMessage& m : messages_) {
      const QString where = m.context + QStringLiteral(": ") + m.source + QStringLiteral(" → ") +
                            m.translation;
      QVERIFY2(!HasJapanese(m.translation) || m.source.startsWith(QStringLiteral("日本語")),
               qPrintable(where));
      QVERIFY2(Arguments(m.source) == Arguments(m.translation), qPrintable(where));
      // (An English item may have the access key its Japanese lacks, as "リセット(R)" does.)
      QVERIFY2(!HasAccessKey(m.source) || HasAccessKey(m.translation), qPrintable(where));
      QVERIFY2(m.translation.count(QLatin1Char('&')) <= 1 || m.translation.contains(QStringLiteral("&&")),
               qPrintable(where));
      QVERIFY2(m.source.endsWith(QStringLiteral("...")) == m.translation.endsWith(QStringLiteral("...")),
               qPrintable(where));
      QVERIFY2(m.source.count(QLatin1Char('\r')) == m.translation.count(QLatin1Char('\r')),
               qPrintable(where));
    }
  }
};

QTEST_GUILESS_MAIN(TTranslationTest)
#include "translation_test.moc"
