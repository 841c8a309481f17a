#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

// The rule that only one kobune runs per user: a lock file in the user's runtime directory,
// held for the life of this object. A lock left behind by an instance that crashed names a
// process that no longer exists, and the next start takes it over.
class TSingleInstance {
 public:
  // The lock of the user's runtime directory ($XDG_RUNTIME_DIR).
  TSingleInstance();
  explicit TSingleInstance(const QString& lockFile);

  // True when this process now holds the lock; false when another instance holds it.
  bool Acquire();

  static QString DefaultLockFile();
  // The user's runtime directory ($XDG_RUNTIME_DIR), where the lock and the socket that hands
  // files to the running instance live; the temporary folder where there is none.
  static QString RuntimeFolder();

 private:
  std::unique_ptr<QLockFile> lock_;
};
