#pragma once

#include <QByteArray>
#include <QString>

// Writes the file through a temporary file in its folder that then takes its name, so that a
// reader sees the old file or the new one and never a part; missing folders are made first.
// False when the file could not be written; the old file is then left as it was.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes);
