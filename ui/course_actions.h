#pragma once

#include <QObject>
#include <functional>

#include "ui/course_links.h"

class TOptions;
class TPrompts;
class TSettings;
class TWindowLinks;

// The course's links as the main window carries them out: an exercise is copied into the
// exercise folder (ExerciseFolder) and opened in the code editor as a file, so that
// テストケースを実行 runs its cases at once; the options follow the machine its cases run on.
// A model solution opens as a new, unnamed text, leaving the student's file alone.
class TCourseActions final : public QObject, public TCourseLinks {
  Q_OBJECT
 public:
  using TOpenFile = std::function<void(const QString& file)>;
  using TOpenText = std::function<void(const QString& program)>;

  TCourseActions(TOptions& options, TSettings* settings, TPrompts& prompts, TWindowLinks& links,
                 TOpenFile openFile, TOpenText openText, QObject* parent);

  void UseExtendedMachine() override;
  void OpenExercise(const QString& id) override;
  void OpenAnswer(const QString& id) override;
  bool Passed(const QString& id) const override;
  bool ResetProgress() override;

 private:
  TOptions& options_;
  TSettings* settings_;
  TPrompts& prompts_;
  TWindowLinks& links_;
  TOpenFile openFile_;
  TOpenText openText_;
};
