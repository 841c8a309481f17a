#pragma once

class QWidget;

// The buttons in the frame of a fixed-size window; none of them maximizes.
enum class TFrameButtons { Close, MinimizeAndClose };

// Makes a dialog box or tool window one of fixed size: a caption with the system menu and the
// given buttons, no maximize button, and a size the user cannot change. The window keeps its
// type, its stay-on-top flag and its own size, widened where its caption would not fit. Called
// once from the window's creation, before it is shown.
void SetFixedFrame(QWidget* window, TFrameButtons buttons = TFrameButtons::Close);

// The width a window needs for the window manager to show its whole caption beside the frame's
// icon and buttons.
int CaptionWidth(const QWidget* window);
