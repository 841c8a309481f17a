#pragma once

#include <functional>

class QWidget;

// Runs `apply` now and again whenever the widget's palette changes (the user chose another
// theme), so that the colours a window derives from its palette follow the new one.
void FollowPalette(QWidget* widget, std::function<void()> apply);
