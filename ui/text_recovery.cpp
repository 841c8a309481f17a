#include "ui/text_recovery.h"

#include <QPlainTextEdit>
#include <QTextDocument>
#include <ctime>

#include "app/recovery_copy.h"

TTextRecovery::TTextRecovery(QPlainTextEdit& area, std::function<std::string()> fileName,
                             std::filesystem::path file, QObject* parent)
    : QObject(parent), area_(area), fileName_(std::move(fileName)), file_(std::move(file)) {
  timer_.setSingleShot(true);
  timer_.setInterval(kDelayMilliseconds);
  connect(&timer_, &QTimer::timeout, this, &TTextRecovery::Write);
  connect(area_.document(), &QTextDocument::contentsChanged, this, &TTextRecovery::Changed);
  connect(area_.document(), &QTextDocument::modificationChanged, this, [this](bool modified) {
    if (!modified) Discard();
  });
}

void TTextRecovery::Changed() {
  kept_ = false;
  timer_.start();
}

// A text that is no longer modified needs no copy: it is the file's.
bool TTextRecovery::Write() {
  if (!area_.document()->isModified()) {
    RemoveRecoveryCopy(file_);
    return false;
  }
  // The file as the next start finds it from any folder.
  const std::string name = fileName_();
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(name, error);
  const std::string shown = name.empty() || error ? name : absolute.lexically_normal().string();
  return WriteRecoveryCopy(file_, {shown, std::time(nullptr), area_.toPlainText().toStdString()});
}

// Only a copy that was written keeps the text; otherwise closing still asks.
void TTextRecovery::KeepNow() {
  timer_.stop();
  kept_ = area_.document()->isModified() && Write();
}

void TTextRecovery::Discard() {
  timer_.stop();
  kept_ = false;
  RemoveRecoveryCopy(file_);
}
