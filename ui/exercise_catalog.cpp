/*
 * Serves the exercises built into the program's resources and links them to the user's working
 * copies on disk. The `.tests` resources define which IDs exist, and the lookups by ID check
 * against that list before they build a resource path. CopyExercise writes an exercise into a
 * folder, and ExerciseOfTestsFile goes the other way, from a file on disk back to its ID. Both
 * compare or copy the resource bytes unchanged.
 */
#include "ui/exercise_catalog.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <system_error>

#include "app/exercise_file.h"
#include "app/file_io.h"
#include "machine/interface_text.h"

namespace fs = std::filesystem;

namespace {

QByteArray Resource(const QString& name) {
  QFile file(name);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

QString TestsResource(const QString& id) {
  return QStringLiteral(":/exercises/%1.tests").arg(id);
}

// "演習のフォルダ <folder> を作成できません。"
std::string CannotMakeFolderText(const fs::path& folder) {
  return FormatInterfaceText(
      InterfaceText("Exercises", "演習のフォルダ %1 を作成できません。"), {folder.string()});
}

// "ファイル <file> を作成できません。"
std::string CannotWriteText(const fs::path& file) {
  return FormatInterfaceText(InterfaceText("Exercises", "ファイル %1 を作成できません。"),
                             {file.string()});
}

}  // namespace

QStringList ExerciseIds() {
  static const QStringList ids = [] {
    QStringList list;
    // Without the subdirectory flag the iterator stays in this one folder. "07-sum.tests" gives
    // the ID "07-sum".
    QDirIterator files(QStringLiteral(":/exercises"), {QStringLiteral("*.tests")}, QDir::Files);
    while (files.hasNext()) list << files.nextFileInfo().completeBaseName();
    // The IDs begin with their number in the course ("07-sum"): name order is course order.
    list.sort();
    return list;
  }();
  return ids;
}

bool IsExercise(const QString& id) {
  return !id.isEmpty() && ExerciseIds().contains(id);
}

QByteArray ExerciseTests(const QString& id) {
  return IsExercise(id) ? Resource(TestsResource(id)) : QByteArray();
}

QByteArray ExerciseStart(const QString& id) {
  return IsExercise(id) ? Resource(QStringLiteral(":/exercises/%1.cas").arg(id)) : QByteArray();
}

QByteArray ExerciseAnswer(const QString& id) {
  return IsExercise(id) ? Resource(QStringLiteral(":/exercises/answers/%1.cas").arg(id))
                        : QByteArray();
}

bool ExerciseNeedsExtendedMachine(const QString& id) {
  const QByteArray tests = ExerciseTests(id);
  try {
    // An unknown ID yields empty tests and so false, without reaching the parser.
    return !tests.isEmpty() &&
           ParseExerciseFile(std::string_view(tests.constData(), tests.size())).Extended;
  } catch (const EExerciseFile&) {
    return false;  // the suite test keeps every shipped file free of faults
  }
}

fs::path ExerciseFolder(const fs::path& settingsFile) {
  return settingsFile.parent_path() / "exercises";
}

// The ID must be one of ExerciseIds(), since an unknown one would yield empty files. On success
// the error text is empty; on failure the path is.
TExerciseCopy CopyExercise(const fs::path& folder, const QString& id) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error || !fs::is_directory(folder)) return {{}, CannotMakeFolderText(folder)};
  const fs::path source = folder / (id.toStdString() + ".cas");
  const fs::path tests = TestsFileFor(source);
  const QByteArray cases = ExerciseTests(id);
  // The tests are rewritten on every call, so an edited copy returns to the shipped cases.
  if (!WriteFileAtomically(tests, std::string_view(cases.constData(), cases.size())))
    return {{}, CannotWriteText(tests)};
  // The user's own program is never overwritten. symlink_status does not follow links, so even a
  // dangling link counts as present.
  if (!fs::exists(fs::symlink_status(source))) {
    const QByteArray start = ExerciseStart(id);
    if (!WriteFileAtomically(source, std::string_view(start.constData(), start.size())))
      return {{}, CannotWriteText(source)};
  }
  return {source, {}};
}

std::optional<QString> ExerciseOfTestsFile(const fs::path& folder, const fs::path& testsFile) {
  if (testsFile.extension() != ".tests") return std::nullopt;
  std::error_code error;
  // Compares the folders themselves, not their spelling; a folder that cannot be looked up is no
  // match.
  if (!fs::equivalent(testsFile.parent_path(), folder, error) || error) return std::nullopt;
  const QString id = QString::fromStdString(testsFile.stem().string());
  if (!IsExercise(id)) return std::nullopt;
  const TFileBytes bytes = ReadFileBytes(testsFile);
  if (bytes.Status != TFileReadStatus::Ok) return std::nullopt;
  // A tests file that differs by a single byte no longer counts as the exercise's.
  if (QByteArray::fromStdString(bytes.Bytes) != ExerciseTests(id)) return std::nullopt;
  return id;
}
