/*
 * Listens on the session bus for the desktop portal's setting changes and hands a new colour
 * scheme number to DesktopSchemeChanged.
 */
#include "ui/desktop_scheme_watcher.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>

#include "ui/theme.h"

TDesktopSchemeWatcher::TDesktopSchemeWatcher(QObject* parent) : QObject(parent) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return;
  // The empty service name matches the signal from whichever sender it comes.
  bus.connect(QString(), QStringLiteral("/org/freedesktop/portal/desktop"),
              QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("SettingChanged"),
              this, SLOT(SettingChanged(QDBusMessage)));
}

void TDesktopSchemeWatcher::SettingChanged(const QDBusMessage& message) {
  const QList<QVariant> arguments = message.arguments();
  if (arguments.size() != 3 ||
      arguments[0].toString() != QLatin1String("org.freedesktop.appearance") ||
      arguments[1].toString() != QLatin1String("color-scheme"))
    return;
  // The value may arrive inside one or more D-Bus variants, which are peeled off before the number
  // is read.
  QVariant scheme = arguments[2];
  while (scheme.canConvert<QDBusVariant>()) scheme = scheme.value<QDBusVariant>().variant();
  bool ok = false;
  const int number = scheme.toInt(&ok);
  if (ok) DesktopSchemeChanged(number);
}
