/*
 * Converts between a machine word and its text in base 16, 10 or 2, and sets the length and key
 * limits that go with each base. Nothing here keeps state; the caller passes the notation each
 * time. It should have gone through NotationOf first, since an unlisted number counts as base 16
 * when writing but as base 10 in ParseNotation.
 */
#include "ui/memwrite_notation.h"

#include <QCoreApplication>
#include <cstdint>

int NotationOf(int stored) {
  // The mask comes before the test, so a stored 0x10A still means base 10.
  const int notation = stored & 0xFF;
  return notation == 2 || notation == 10 ? notation : 16;
}

QString NotationText(TWord value, int notation) {
  switch (notation) {
    case 2: return QString::number(value, 2).rightJustified(16, QChar('0'));
    case 10: return QString::number(value);
    default: return QString::number(value, 16).toUpper().rightJustified(4, QChar('0'));
  }
}

namespace {

TWord ParseHex(const QString& text) {
  // Every position carries its weight, whether or not its character is a digit.
  std::uint32_t sum = 0;
  for (const QChar c : text) {
    // QChar::isDigit also accepts digits beyond ASCII, such as full-width ones; the 0x80 bound
    // makes those count as 0.
    const int digit = c.isDigit() && c.unicode() < 0x80    ? c.unicode() - '0'
                      : c >= QChar('A') && c <= QChar('F') ? c.unicode() - 'A' + 10
                      : c >= QChar('a') && c <= QChar('f') ? c.unicode() - 'a' + 10
                                                           : 0;
    sum = sum * 16 + static_cast<std::uint32_t>(digit);
  }
  // The cut keeps the last four places: "12345" gives 0x2345. Wraparound of the unsigned sum loses
  // only higher bits, so longer texts still read correctly.
  return static_cast<TWord>(sum);
}

TWord ParseBinary(const QString& text) {
  // Right-justified in sixteen places: only the last sixteen characters have a weight.
  TWord value = 0;
  TWord weight = 1;
  for (qsizetype i = text.size() - 1; i >= 0 && i >= text.size() - 16; --i, weight <<= 1) {
    if (text[i] == QChar('1')) value |= weight;
  }
  return value;
}

}  // namespace

std::optional<TWord> ParseNotation(const QString& text, int notation) {
  if (notation == 2) return ParseBinary(text);
  if (notation == 16) return ParseHex(text);
  bool ok = false;
  // Fails outside the signed 32-bit range, so "3000000000" gives nothing, while "70000" wraps to
  // 4464 and "-1" to 65535.
  const int value = text.trimmed().toInt(&ok, 10);
  if (!ok) return std::nullopt;
  return static_cast<TWord>(static_cast<std::uint32_t>(value));
}

int AddressLengthLimit(int notation) {
  return notation == 2 ? 16 : notation == 10 ? 5 : 4;
}

int NewValueLengthLimit(int notation, bool flagRegister) {
  if (flagRegister) return notation == 2 ? 3 : 1;
  return AddressLengthLimit(notation);
}

std::optional<QString> RejectedKeyMessage(QChar c, int notation, bool flagRegister) {
  if (c == QChar('\b') || c == QChar('\r')) return std::nullopt;
  const auto within = [c](char first, char last) { return c >= QChar(first) && c <= QChar(last); };
  // FR in base 2 goes on to the general check, because three binary digits cannot exceed 7.
  if (flagRegister && notation != 2) {
    if (within('0', '7')) return std::nullopt;
    return QCoreApplication::translate("MemWriteNotation",
                                       "値の範囲が不正です。ＦＲの値は \"0\"～\"7\" です。");
  }
  switch (notation) {
    case 2:
      if (within('0', '1')) return std::nullopt;
      return QCoreApplication::translate("MemWriteNotation",
                                         "２進数表記では \"0\",\"1\" 以外の文字は使えません");
    case 10:
      if (within('0', '9')) return std::nullopt;
      return QCoreApplication::translate("MemWriteNotation",
                                         "１０進数表記では \"0\"～\"9\" 以外の文字は使えません");
    default:
      if (within('0', '9') || within('A', 'F') || within('a', 'f')) return std::nullopt;
      return QCoreApplication::translate(
          "MemWriteNotation",
          "１６進数表記では \"0\"～\"9\",\"A\"～\"F\",\"a\"～\"f\" 以外の文字は使えません");
  }
}

QString NotAnIntegerMessage(const QString& text) {
  return QCoreApplication::translate("MemWriteNotation", "'%1' は整数ではありません").arg(text);
}
