#pragma once

#include <QObject>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <string>

class QPlainTextEdit;

// Keeps the recovery copy of the editing area's text while it is modified: a few seconds after
// the last change the copy is written (atomically, for the user alone); once the text is saved,
// loaded anew or let go by the user, the copy goes. A copy the program did not remove is what
// the next start offers to restore.
class TTextRecovery : public QObject {
 public:
  // `fileName` gives the text's file at the moment of writing (empty for an unnamed text).
  TTextRecovery(QPlainTextEdit& area, std::function<std::string()> fileName,
                std::filesystem::path file, QObject* parent);

  static constexpr int kDelayMilliseconds = 3000;

  const std::filesystem::path& File() const { return file_; }
  QTimer& Timer() { return timer_; }
  // The copy of a modified text at once, for an end from outside, which asks nothing: until
  // the text changes again, closing does not ask about it either (the copy keeps it).
  void KeepNow();
  bool Kept() const { return kept_; }
  // The user has let the modified text go (No in the save query): the copy goes with it.
  void Discard();

 private:
  void Changed();
  bool Write();

  QPlainTextEdit& area_;
  std::function<std::string()> fileName_;
  std::filesystem::path file_;
  QTimer timer_;
  bool kept_ = false;
};
