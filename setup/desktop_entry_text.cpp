/*
 * Builds desktop entry text in layers: ExecArgument quotes single words, ExecValue joins them and
 * passes the whole through DesktopString, and ApplicationEntry sets the results into lines that
 * DesktopFileText turns into bytes.
 */
#include "setup/desktop_entry_text.h"

QString DesktopString(const QString& text) {
  QString value;
  value.reserve(text.size());
  for (const QChar c : text) {
    switch (c.unicode()) {
      case '\\': value += QStringLiteral("\\\\"); break;
      case '\n': value += QStringLiteral("\\n"); break;
      case '\r': value += QStringLiteral("\\r"); break;
      case '\t': value += QStringLiteral("\\t"); break;
      default: value += c;
    }
  }
  // Readers drop the blanks that begin a value.
  if (value.startsWith(u' ')) value.replace(0, 1, QStringLiteral("\\s"));
  return value;
}

QString ExecArgument(const QString& argument) {
  static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
  bool quote = argument.isEmpty();
  QString text;
  for (const QChar c : argument) {
    // Each character that gets a backslash below is also reserved, so an escape never stands
    // outside quotes. For example, a b$ becomes "a b\$" here, and DesktopString then doubles the
    // backslash in the file.
    if (reserved.contains(c)) quote = true;
    if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') text += u'\\';
    text += c;
    if (c == u'%') text += u'%';
  }
  return quote ? u'"' + text + u'"' : text;
}

QString ExecValue(const QString& program, const QStringList& arguments, const QString& fieldCode) {
  QStringList words{ExecArgument(program)};
  for (const QString& argument : arguments) words << ExecArgument(argument);
  if (!fieldCode.isEmpty()) words << fieldCode;
  // The string escapes come last because a reader undoes them first, before it splits the value
  // into arguments.
  return DesktopString(words.join(u' '));
}

QStringList ApplicationEntry(const QString& name, const QString& program,
                             const QStringList& arguments, const QString& fieldCode,
                             const QString& icon) {
  // TryExec holds a bare path, not a command line, so it gets the string escapes without the Exec
  // quoting.
  return {QStringLiteral("[Desktop Entry]"),   QStringLiteral("Type=Application"),
          "Name=" + DesktopString(name),       "Exec=" + ExecValue(program, arguments, fieldCode),
          "TryExec=" + DesktopString(program), "Icon=" + DesktopString(icon),
          QStringLiteral("Terminal=false"),    QStringLiteral("StartupWMClass=kobune")};
}

QByteArray DesktopFileText(const QStringList& lines) {
  return (lines.join(u'\n') + u'\n').toUtf8();
}
