#pragma once

#include <QByteArray>
#include <QString>

// Writes the file as WriteOutputFile does: a regular file is replaced whole, so that a reader
// sees the old file or the new one and never a part, and missing folders are made first; a
// device or FIFO is written in place. False when the file could not be written; the old file is
// then left as it was.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes);
