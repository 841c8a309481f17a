#include "ui/single_instance.h"

#include <QDir>
#include <QStandardPaths>

TSingleInstance::TSingleInstance() : TSingleInstance(DefaultLockFile()) {}

TSingleInstance::TSingleInstance(const QString& lockFile)
    : lock_(std::make_unique<QLockFile>(lockFile)) {
  // A lock only becomes stale when its process is gone; an instance that has run for hours
  // still holds it.
  lock_->setStaleLockTime(0);
}

bool TSingleInstance::Acquire() {
  return lock_->isLocked() || lock_->tryLock(0);
}

QString TSingleInstance::DefaultLockFile() {
  return RuntimeFolder() + QStringLiteral("/kobune.lock");
}

QString TSingleInstance::RuntimeFolder() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  return folder.isEmpty() ? QDir::tempPath() : folder;
}
