#pragma once

#include <QByteArray>
#include <optional>

// What the choice of the window-system platform depends on.
struct TPlatformEnvironment {
  QByteArray qtPlatform;      // QT_QPA_PLATFORM
  QByteArray sessionType;     // XDG_SESSION_TYPE
  QByteArray waylandDisplay;  // WAYLAND_DISPLAY
  QByteArray display;         // DISPLAY
};

// The program keeps each window's position and moves windows away from the main window's bar,
// which a Wayland session does not let applications do. On such a session with an X server at
// hand (XWayland) it asks for the xcb platform, unless the user has chosen a platform.
std::optional<QByteArray> PreferredPlatform(const TPlatformEnvironment& env);

TPlatformEnvironment CurrentPlatformEnvironment();
