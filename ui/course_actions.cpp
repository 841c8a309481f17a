/*
 * Turns a course link into changes of the shared options, the status text and the editor, which is
 * reached through the two callbacks given at construction. Opening an exercise copies it first,
 * then sets mode and start address from its test cases, and then hands the copied source to
 * openFile_. A solution goes to openText_ as converted text and leaves options and status alone.
 */
#include "ui/course_actions.h"

#include "app/cp932_codec.h"
#include "app/exercise_file.h"
#include "app/options.h"
#include "app/prompts.h"
#include "app/settings.h"
#include "app/settings_location.h"
#include "app/window_links.h"
#include "ui/exercise_catalog.h"
#include "ui/exercise_progress.h"

TCourseActions::TCourseActions(TOptions& options, TSettings* settings, TPrompts& prompts,
                               TWindowLinks& links, TOpenFile openFile, TOpenText openText,
                               QObject* parent)
    : QObject(parent),
      options_(options),
      settings_(settings),
      prompts_(prompts),
      links_(links),
      openFile_(std::move(openFile)),
      openText_(std::move(openText)) {}

void TCourseActions::UseExtendedMachine() {
  if (options_.ExtendedMode()) return;
  options_.SetExtendedMode(true);
  links_.SetStatusText(tr("この例は拡張 COMET 計算機で動くので、オプションを拡張モードにしました")
                           .toStdString());
}

void TCourseActions::OpenExercise(const QString& id) {
  if (!IsExercise(id)) return;
  // Without settings the folder is derived from the default settings file. A failed copy ends the
  // call below, before options or editor have been touched.
  const TExerciseCopy copy = CopyExercise(
      ExerciseFolder(settings_ ? settings_->File() : DefaultSettingsFile()), id);
  if (!copy.Problem.empty()) {
    prompts_.Information(copy.Problem);
    return;
  }
  // The windows run the program on the machine its cases run on.
  const QByteArray tests = ExerciseTests(id);
  TExerciseFile file;
  try {
    file = ParseExerciseFile(std::string_view(tests.constData(), tests.size()));
  } catch (const EExerciseFile&) {
    // Never for a shipped exercise (the exercises test parses every one): the options stay.
    file.Extended = options_.ExtendedMode();
    // With the current values taken over, the comparison below comes out equal and no mode message
    // is added.
    file.Start = options_.StartAddress();
  }
  // Compared before the setters run; afterwards both sides would be equal and the change would go
  // unreported.
  const bool changed = options_.ExtendedMode() != file.Extended || options_.StartAddress() != file.Start;
  options_.SetExtendedMode(file.Extended);
  options_.SetStartAddress(file.Start);
  openFile_(QString::fromStdString(copy.Source.string()));
  QString status = tr("練習 %1 を開きました。実行メニューの「テストケースを実行」で確かめられます").arg(id);
  if (changed)
    status += file.Extended ? tr("（オプションを拡張モードにしました）")
                            : tr("（オプションを標準モードにしました）");
  links_.SetStatusText(status.toStdString());
}

void TCourseActions::OpenAnswer(const QString& id) {
  const QByteArray answer = ExerciseAnswer(id);
  // An empty answer opens nothing, rather than a blank text.
  if (answer.isEmpty()) return;
  openText_(QString::fromStdString(Cp932ToUtf8(answer.toStdString())));
}

bool TCourseActions::Passed(const QString& id) const {
  return ExercisePassed(settings_, id);
}

bool TCourseActions::ResetProgress() {
  if (!prompts_.WarningYesNo(tr("練習問題の合格の記録をすべて消しますか？").toStdString()))
    return false;
  ResetExerciseProgress(settings_);
  return true;
}
