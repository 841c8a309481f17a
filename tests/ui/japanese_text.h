#pragma once

#include <QRegularExpression>
#include <QString>

// Whether a text holds a Japanese character: CJK punctuation, kana and ideographs, and the
// full-width and half-width forms.
inline bool HasJapanese(const QString& text) {
  static const QRegularExpression japanese(
      QStringLiteral("[\\x{3000}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
  return text.contains(japanese);
}
