#pragma once

#include <QString>

#include "app/app_texts.h"

// The application title: the main window's caption at rest and every message box's title. The
// manager writes the same title into the caption when the status text is cleared.
inline QString ApplicationTitle() {
  return QString::fromUtf8(kAppTitle.data(), static_cast<qsizetype>(kAppTitle.size()));
}
