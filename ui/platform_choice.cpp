/*
 * Decides from four environment variables whether to ask for the xcb platform.
 */
#include "ui/platform_choice.h"

#include <QtGlobal>

std::optional<QByteArray> PreferredPlatform(const TPlatformEnvironment& env) {
  // An unset variable reads as empty, so without DISPLAY no X server is assumed and Qt chooses.
  if (!env.qtPlatform.isEmpty() || env.display.isEmpty()) return std::nullopt;
  if (env.sessionType == "wayland" || !env.waylandDisplay.isEmpty()) return QByteArray("xcb");
  return std::nullopt;
}

TPlatformEnvironment CurrentPlatformEnvironment() {
  return {qgetenv("QT_QPA_PLATFORM"), qgetenv("XDG_SESSION_TYPE"), qgetenv("WAYLAND_DISPLAY"),
          qgetenv("DISPLAY")};
}
