#pragma once

#include <QByteArray>
#include <QString>

// The text of a mimeapps.list in which the desktop entry is the MIME type's default
// application. In the group [Default Applications] the type's first line takes the entry and
// later lines of the type go; without one, the line is added after the group's last line, and
// without the group, the group is added at the end. Every other line, comments and blank lines
// included, stays byte for byte.
QByteArray WithDefaultApplication(const QByteArray& text, const QByteArray& mimeType,
                                  const QByteArray& desktopId);

// The file changed so, written atomically; a missing file is made. False when an existing file
// cannot be read (it is then left alone) or the new one cannot be written.
bool SetDefaultApplication(const QString& path, const QByteArray& mimeType,
                           const QByteArray& desktopId);
