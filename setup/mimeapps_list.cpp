/*
 * Edits mimeapps.list as bytes, line by line, so that foreign content survives.
 * SetDefaultApplication reads the file, lets WithDefaultApplication compute the new text in one
 * pass, and writes that back whole.
 */
#include "setup/mimeapps_list.h"

#include <QFile>
#include <QList>

#include "setup/whole_file.h"

namespace {

// The lines with their line ends; a last line without one stays without.
QList<QByteArray> Lines(const QByteArray& text) {
  QList<QByteArray> lines;
  qsizetype start = 0;
  while (start < text.size()) {
    qsizetype end = text.indexOf('\n', start);
    end = end < 0 ? text.size() : end + 1;
    lines << text.mid(start, end - start);
    start = end;
  }
  return lines;
}

// Blanks around the key are ignored, so "text/x-casl = a" matches; a commented line does not, as
// its # counts as part of the key.
bool IsKeyOf(const QByteArray& trimmedLine, const QByteArray& key) {
  const qsizetype equals = trimmedLine.indexOf('=');
  return equals > 0 && trimmedLine.left(equals).trimmed() == key;
}

QByteArray LineEnd(const QByteArray& line) {
  return line.endsWith("\r\n") ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n");
}

}  // namespace

QByteArray WithDefaultApplication(const QByteArray& text, const QByteArray& mimeType,
                                  const QByteArray& desktopId) {
  const QByteArray entry = mimeType + '=' + desktopId;
  QByteArray out;
  bool inGroup = false;
  bool written = false;
  qsizetype groupEnd = -1;  // where the group's last line that is not blank ends in `out`
  const auto addToGroup = [&] {
    QByteArray line = entry + '\n';
    // A file may end without a line feed; the new line would otherwise be glued to the last one.
    if (groupEnd > 0 && out[groupEnd - 1] != '\n') line.prepend('\n');
    out.insert(groupEnd, line);
    written = true;
  };
  for (const QByteArray& line : Lines(text)) {
    const QByteArray trimmed = line.trimmed();
    if (trimmed.startsWith('[')) {
      // The next header closes the group, so a missing line goes in before that header is copied.
      // It lands at groupEnd, which leaves blank lines between the groups below it.
      if (inGroup && !written) addToGroup();
      inGroup = trimmed == "[Default Applications]";
      out += line;
      if (inGroup) groupEnd = out.size();
      continue;
    }
    if (inGroup && IsKeyOf(trimmed, mimeType)) {
      if (!written) out += entry + LineEnd(line);
      written = true;
      continue;
    }
    out += line;
    if (inGroup && !trimmed.isEmpty()) groupEnd = out.size();
  }
  if (inGroup && !written) addToGroup();
  if (!written) {
    // Completes an unfinished last line, then leaves one blank line before the new group; an empty
    // text gets neither.
    if (!out.isEmpty() && !out.endsWith('\n')) out += '\n';
    if (!out.isEmpty() && !out.endsWith("\n\n")) out += '\n';
    out += "[Default Applications]\n" + entry + '\n';
  }
  return out;
}

bool SetDefaultApplication(const QString& path, const QByteArray& mimeType,
                           const QByteArray& desktopId) {
  QByteArray text;
  QFile file(path);
  if (file.exists()) {
    if (!file.open(QIODevice::ReadOnly)) return false;
    text = file.readAll();
    // A read that broke off must stop here, or the shortened text would replace the user's whole
    // list.
    if (file.error() != QFileDevice::NoError) return false;
  }
  return WriteFileAtomically(path, WithDefaultApplication(text, mimeType, desktopId));
}
