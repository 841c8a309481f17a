#pragma once

#include <QString>
#include <QStringList>

// Values of desktop entry files as the Desktop Entry Specification writes them.

// A value of type string or localestring: backslash, line breaks and tabs as escapes, so that
// the value stays on its line and reads back as it was.
QString DesktopString(const QString& text);

// One argument of an Exec key before the string escapes: a percent sign doubled, since it would
// start a field code; an argument holding a reserved character (a blank, a quote, a backslash,
// $, ` and the shell's other special characters), or none at all, in double quotes, where a
// backslash goes before each ", `, $ and backslash.
QString ExecArgument(const QString& argument);

// The whole Exec value: the program and its fixed arguments, each an ExecArgument, then the
// field code (%f, or empty for none) as it stands, all made a DesktopString.
QString ExecValue(const QString& program, const QStringList& arguments, const QString& fieldCode);

// The lines of an application entry that starts the program with the arguments and the field
// code: the group header, Type, Name, Exec, TryExec (the entry hides itself once the program is
// gone), Icon, Terminal and the window class that kobune's windows carry. The caller appends
// its own keys and joins the lines.
QStringList ApplicationEntry(const QString& name, const QString& program,
                             const QStringList& arguments, const QString& fieldCode,
                             const QString& icon);

// The file's bytes: the lines, each ended by a line feed, in UTF-8.
QByteArray DesktopFileText(const QStringList& lines);
