#include "ui/dialog_clearance.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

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

void KeepDialogClear(QWidget* dialog, const QWidget* mainWindow) {
  QList<QRect> obstacles;
  if (mainWindow && mainWindow != dialog && Shown(mainWindow))
    obstacles << mainWindow->frameGeometry();
  for (const QWidget* window : QApplication::topLevelWidgets())
    if (window != dialog && window != mainWindow && Shown(window) && StaysOnTop(window) &&
        !IsParentOf(window, dialog))
      obstacles << window->frameGeometry();
  if (obstacles.isEmpty()) return;
  // Before the window manager has framed it, the dialog's frame is taken to be as wide as the
  // others', and a move places its client area.
  const QMargins margins = FrameMargins(dialog);
  const QRect frame = dialog->geometry().marginsAdded(margins);
  QScreen* screen = QGuiApplication::screenAt(frame.center());
  if (!screen) screen = dialog->screen();
  if (!screen) return;
  const QPoint place = ClearPlace(frame, obstacles, screen->availableGeometry());
  if (place == frame.topLeft()) return;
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
    if (widget->isWindow() && widget->windowType() == Qt::Dialog && !StaysOnTop(widget))
      KeepDialogClear(widget, mainWindow_());
  }
  return false;
}
