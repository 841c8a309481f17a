#include "ui/dialog_clearance.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "ui/placement.h"

namespace {

// Whether the window is one of the dialog's parent windows.
bool IsParentOf(const QWidget* window, const QWidget* dialog) {
  for (const QWidget* w = dialog->parentWidget(); w; w = w->parentWidget())
    if (w->window() == window) return true;
  return false;
}

bool StaysOnTop(const QWidget* window) {
  const Qt::WindowType type = window->windowType();
  return window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) && type != Qt::ToolTip &&
         type != Qt::Popup && type != Qt::SplashScreen;
}

bool Shown(const QWidget* window) {
  return window->isVisible() && !window->isMinimized();
}

}  // namespace

QList<QRect> DialogObstacles(const QWidget* dialog, const QWidget* mainWindow) {
  QList<QRect> obstacles;
  if (mainWindow && mainWindow != dialog && Shown(mainWindow))
    obstacles << mainWindow->frameGeometry();
  for (const QWidget* window : QApplication::topLevelWidgets())
    if (window != dialog && window != mainWindow && Shown(window) && StaysOnTop(window) &&
        !IsParentOf(window, dialog))
      obstacles << window->frameGeometry();
  return obstacles;
}

QRect DialogFrame(const QWidget* dialog) {
  return dialog->geometry().marginsAdded(FrameMargins(dialog));
}

void MoveDialogClear(QWidget* dialog, const QRect& frame, const QList<QRect>& obstacles) {
  QScreen* screen = QGuiApplication::screenAt(frame.center());
  if (!screen) screen = dialog->screen();
  const QPoint place =
      screen ? ClearPlace(frame, obstacles, screen->availableGeometry()) : frame.topLeft();
  // A move places the frame once the window manager has framed the dialog, and its client area
  // before.
  const QMargins margins = FrameMargins(dialog);
  const QPoint client = place + QPoint(margins.left(), margins.top());
  dialog->move(client - (dialog->geometry().topLeft() - dialog->pos()));
}

TDialogClearance::TDialogClearance(std::function<const QWidget*()> mainWindow)
    : mainWindow_(std::move(mainWindow)) {
  if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

TDialogClearance::~TDialogClearance() {
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

bool TDialogClearance::eventFilter(QObject* watched, QEvent* event) {
  // Sent once the dialog has taken its place (a dialog centres itself on its parent as it is
  // shown) and before the window system has drawn it.
  if (event->type() == QEvent::ShowToParent && watched->isWidgetType()) {
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->isWindow() && widget->windowType() == Qt::Dialog && !StaysOnTop(widget)) {
      const QRect frame = DialogFrame(widget);
      const QList<QRect> obstacles = DialogObstacles(widget, mainWindow_());
      const bool covers = std::any_of(obstacles.begin(), obstacles.end(),
                                      [&](const QRect& o) { return o.intersects(frame); });
      if (covers) MoveDialogClear(widget, frame, obstacles);
    }
  }
  return false;
}
