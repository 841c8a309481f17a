#pragma once

#include <QObject>

class QDBusMessage;

// Follows the desktop's light or dark preference while the program runs: the freedesktop
// settings portal announces every change of it on the session bus, and the program's palette
// follows at once while the theme is Desktop (see DesktopSchemeChanged). Without a session bus
// or a portal nothing is announced and nothing changes.
class TDesktopSchemeWatcher : public QObject {
  Q_OBJECT
 public:
  explicit TDesktopSchemeWatcher(QObject* parent = nullptr);

 public slots:
  // The portal's SettingChanged(namespace, key, value); only the appearance's colour scheme
  // counts. (Taken as the whole message: QtDBus does not match a slot with a variant
  // argument to the signal.)
  void SettingChanged(const QDBusMessage& message);
};
