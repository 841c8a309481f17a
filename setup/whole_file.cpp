/*
 * Hands a Qt path and byte array to WriteOutputFile and turns an empty result into true.
 */
#include "setup/whole_file.h"

#include <QFile>

#include "app/output_file.h"

bool WriteFileAtomically(const QString& path, const QByteArray& bytes) {
  return WriteOutputFile(
             QFile::encodeName(path).toStdString(),
             std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
             TNonRegularFile::WriteInPlaceNoWait)
      .empty();
}
