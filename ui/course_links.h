#pragma once

#include <QString>

// What the links of the help's course ask of the environment: the extended machine for an
// example that needs it, an exercise opened in the editor with its cases beside it, its model
// solution, and the record of the exercises passed (which the pages mark).
class TCourseLinks {
 public:
  virtual ~TCourseLinks() = default;

  // Before an example of the extended machine opens: the options switch to it.
  virtual void UseExtendedMachine() = 0;
  virtual void OpenExercise(const QString& id) = 0;
  virtual void OpenAnswer(const QString& id) = 0;
  virtual bool Passed(const QString& id) const = 0;
  // Asks first; true when the record was cleared.
  virtual bool ResetProgress() = 0;
};
