/*
 * Moves text between the editing area's UTF-16 form and cp932 bytes, and positions along with it.
 * TEditorBytes builds the bytes and a table of offsets in one pass, then answers lookups from that
 * table by index or binary search. It is a snapshot, so a changed text needs a new object. The
 * other functions work on whole lines, without line breaks in them.
 */
#include "ui/editor_text.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <algorithm>

#include "app/cp932_codec.h"

std::string ToCp932(const QString& text) {
  return Utf8ToCp932(text.toStdString());
}

QString FromCp932(std::string_view bytes) {
  return QString::fromStdString(Cp932ToUtf8(bytes));
}

TEditorBytes::TEditorBytes(const QString& plainText) {
  const int length = static_cast<int>(plainText.size());
  bytes_.reserve(static_cast<std::size_t>(length) + 16);
  offsets_.reserve(static_cast<std::size_t>(length) + 1);
  for (int i = 0; i < length; ++i) {
    const QChar ch = plainText[i];
    offsets_.push_back(static_cast<int>(bytes_.size()));
    if (ch == u'\n') {
      bytes_ += "\r\n";
    } else if (ch.unicode() < 0x80) {
      bytes_ += static_cast<char>(ch.unicode());
    } else if (ch.isHighSurrogate() && i + 1 < length && plainText[i + 1].isLowSurrogate()) {
      // A cursor never stands between the two halves; the second takes the first one's offset.
      bytes_ += ToCp932(plainText.mid(i, 2));
      offsets_.push_back(offsets_.back());
      ++i;
    } else {
      bytes_ += ToCp932(QString(ch));
    }
  }
  // The end entry keeps the table non-empty even for an empty text, which the clamp in ByteOffset
  // and the searches rely on. For "a\nb" the table is 0, 1, 3, 4.
  offsets_.push_back(static_cast<int>(bytes_.size()));
}

int TEditorBytes::ByteOffset(int position) const {
  position = std::clamp(position, 0, static_cast<int>(offsets_.size()) - 1);
  return offsets_[position];
}

int TEditorBytes::PositionOf(int byteOffset) const {
  // The last position that begins at or before the byte, and of equal ones the first.
  auto at = std::upper_bound(offsets_.begin(), offsets_.end(), std::max(byteOffset, 0));
  if (at != offsets_.begin()) --at;
  // Both halves of a surrogate pair share an offset, so this steps back to the first. In "a\nb",
  // byte 2 (the LF) gives position 1, the line break, while PositionAfter gives 2.
  at = std::lower_bound(offsets_.begin(), at, *at);
  return static_cast<int>(at - offsets_.begin());
}

int TEditorBytes::PositionAfter(int byteOffset) const {
  const auto at = std::lower_bound(offsets_.begin(), offsets_.end(), byteOffset);
  if (at == offsets_.end()) return static_cast<int>(offsets_.size()) - 1;
  return static_cast<int>(at - offsets_.begin());
}

QString DisplayText(const TSourceLines& lines) {
  QString text;
  for (const std::string& line : lines) text += FromCp932(line) + u'\n';
  return text;
}

QStringList TextLines(const QPlainTextEdit& editor) {
  QStringList lines;
  const QTextDocument* document = editor.document();
  lines.reserve(document->blockCount());
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
    lines << block.text();
  // Only one empty line goes, so blank lines before it survive; an empty document gives no lines.
  if (!lines.isEmpty() && lines.constLast().isEmpty()) lines.removeLast();
  return lines;
}

TSourceLines EditorLines(const QPlainTextEdit& editor) {
  TSourceLines lines;
  for (const QString& line : TextLines(editor)) lines.push_back(ToCp932(line));
  return lines;
}

std::optional<TUnconvertibleCharacter> FirstUnconvertibleCharacter(const QStringList& lines) {
  for (int i = 0; i < lines.size(); ++i) {
    const std::string text = lines[i].toStdString();
    const std::optional<std::size_t> at = FirstUnconvertibleInCp932(text);
    if (!at) continue;
    // The offset found counts UTF-8 bytes, so the prefix is decoded to get a UTF-16 position. With
    // "あ" before the character, offset 3 becomes position 1 and, at two cp932 bytes, column 3.
    const QString before = QString::fromUtf8(text.data(), static_cast<qsizetype>(*at));
    const qsizetype position = before.size();
    const bool pair = lines[i][position].isHighSurrogate() && position + 1 < lines[i].size() &&
                      lines[i][position + 1].isLowSurrogate();
    const QString character = lines[i].mid(position, pair ? 2 : 1);
    return TUnconvertibleCharacter{i + 1, static_cast<int>(ToCp932(before).size()) + 1,
                                   character.toStdString(), character.toUcs4().front()};
  }
  return std::nullopt;
}
