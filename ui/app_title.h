#pragma once

#include <QString>

// The application title: the main window's caption at rest and every message box's title.
inline QString ApplicationTitle() {
  return QStringLiteral("Tsumiki for Windows");
}
