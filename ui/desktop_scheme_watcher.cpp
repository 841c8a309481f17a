#include "ui/desktop_scheme_watcher.h"

#include <QDBusConnection>
#include <QDBusVariant>

#include "ui/theme.h"

TDesktopSchemeWatcher::TDesktopSchemeWatcher(QObject* parent) : QObject(parent) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return;
  bus.connect(QString(), QStringLiteral("/org/freedesktop/portal/desktop"),
              QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("SettingChanged"),
              this, SLOT(SettingChanged(QString, QString, QDBusVariant)));
}

void TDesktopSchemeWatcher::SettingChanged(const QString& nameSpace, const QString& key,
                                           const QDBusVariant& value) {
  if (nameSpace != QLatin1String("org.freedesktop.appearance") ||
      key != QLatin1String("color-scheme"))
    return;
  QVariant scheme = value.variant();
  while (scheme.canConvert<QDBusVariant>()) scheme = scheme.value<QDBusVariant>().variant();
  bool ok = false;
  const int number = scheme.toInt(&ok);
  if (ok) DesktopSchemeChanged(number);
}
