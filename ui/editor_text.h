#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

#include "app/unconvertible_character.h"
#include "assembler/asm_types.h"

class QPlainTextEdit;

// The editing area's text as the rest of the program counts it: cp932 bytes with CR LF between
// two lines and nothing after the last. The editing area itself holds Unicode text; these
// functions are the one place where its positions (QTextCursor positions: one per UTF-16 unit,
// one per line break) and byte offsets meet.
class TEditorBytes {
 public:
  explicit TEditorBytes(const QString& plainText);

  const std::string& Bytes() const { return bytes_; }
  // Where the character at the position begins; the length of the text for its end.
  int ByteOffset(int position) const;
  // The character that holds the byte: its position (offsets past the end give the end).
  int PositionOf(int byteOffset) const;
  // The first character boundary at or after the byte.
  int PositionAfter(int byteOffset) const;

 private:
  std::string bytes_;
  std::vector<int> offsets_;  // the byte offset of every position, and of the end
};

// Unicode text for the editing area from cp932 lines: every line followed by a line break, as a
// loaded text has always been shown, so that the caret can go below the last line.
QString DisplayText(const TSourceLines& lines);
// The editing area's lines. An empty last line (the one after the last line break) is not a
// line of the text, so loading and saving give back the same lines.
QStringList TextLines(const QPlainTextEdit& editor);
// The same lines as cp932 bytes.
TSourceLines EditorLines(const QPlainTextEdit& editor);
// The first character of the lines that cp932 lacks (ToCp932 would make it '?').
std::optional<TUnconvertibleCharacter> FirstUnconvertibleCharacter(const QStringList& lines);
// cp932 bytes of a Unicode text, and back.
std::string ToCp932(const QString& text);
QString FromCp932(std::string_view bytes);
