#include "ui/run_window_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <functional>

#include "ui/formmain.h"
#include "ui/placement.h"
#include "ui/ui_context.h"

namespace {

// Where a window's frame goes, given the main window's frame and the size of the window's own.
using TFramePlace = std::function<QPoint(const QRect& mainFrame, const QSize& frame)>;

bool IsExposed(const QWidget* widget) {
  return widget->windowHandle() && widget->windowHandle()->isExposed();
}

// Places a window and places it again as the frames become known: its own and, when the place
// depends on it, the main window's. By the time a window is exposed its window manager has
// framed it, so the work ends once every window it watches is exposed.
class TFramePlacement : public QObject {
 public:
  // Without a main window the place depends on the window's own frame only.
  TFramePlacement(QWidget* window, QWidget* mainWindow, TFramePlace place)
      : QObject(window),
        window_(window),
        main_(mainWindow),
        withMain_(mainWindow != nullptr),
        place_(std::move(place)) {
    Place();
    if (AllExposed()) {
      deleteLater();
      return;
    }
    for (QWidget* widget : Watched()) {
      widget->installEventFilter(this);
      WatchHandle(widget);
    }
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (withMain_ && !main_) return false;
    const bool widget = watched == window_ || watched == main_;
    switch (event->type()) {
      case QEvent::Show:
        if (widget) WatchHandle(static_cast<QWidget*>(watched));
        break;
      case QEvent::Move:
      case QEvent::Resize:
        if (widget) Follow();
        break;
      case QEvent::Expose:
        Follow();
        if (AllExposed()) Finish();
        break;
      default: break;
    }
    return false;
  }

 private:
  QList<QWidget*> Watched() const {
    QList<QWidget*> widgets{window_};
    if (main_) widgets << main_.data();
    return widgets;
  }
  bool AllExposed() const { return IsExposed(window_) && (!withMain_ || IsExposed(main_)); }
  // A window's handle exists from its first show on; its expose event tells that its frame is
  // there.
  void WatchHandle(QWidget* widget) {
    if (QWindow* handle = widget->windowHandle()) handle->installEventFilter(this);
  }
  void Place() {
    placed_ = place_(main_ ? main_->frameGeometry() : QRect(), window_->frameGeometry().size());
    if (window_->pos() != placed_) window_->move(placed_);
  }
  // Only a window that still stands where it was placed moves with the frames.
  void Follow() {
    if (window_->windowState() == Qt::WindowNoState && window_->pos() == placed_) Place();
  }
  void Finish() {
    for (QWidget* widget : Watched()) {
      widget->removeEventFilter(this);
      if (QWindow* handle = widget->windowHandle()) handle->removeEventFilter(this);
    }
    deleteLater();
  }

  QWidget* window_;
  QPointer<QWidget> main_;
  bool withMain_;
  TFramePlace place_;
  QPoint placed_;
};

void PlaceFromMainWindowFrame(QWidget* window, const TUiContext& context, TFramePlace place) {
  if (TForm_Main* main = context.MainWindow()) new TFramePlacement(window, main, std::move(place));
}

}  // namespace

void PlaceBelowMainWindowAt(QWidget* window, const TUiContext& context, int frames) {
  const TWindowMetrics m = SystemWindowMetrics(window);
  const int left = frames * (m.frameHeight + m.captionHeight);
  window->move(left, left);
  PlaceFromMainWindowFrame(window, context, [left](const QRect& main, const QSize&) {
    return QPoint(left, left + main.y() + main.height());
  });
}

int MainWindowBottom(const TUiContext& context) {
  const TForm_Main* main = context.MainWindow();
  return main ? main->frameGeometry().y() + main->frameGeometry().height() : 0;
}

void PlaceBelowMainWindow(QWidget* window, const TUiContext& context, TSettings* settings,
                          int frames, QSize size, const QString& section) {
  window->resize(size);
  PlaceBelowMainWindowAt(window, context, frames);
  const TWindowMetrics m = SystemWindowMetrics(window);
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    ApplySizeLimits(window,
                    DocumentWindowLimits(m, screen->geometry().size(), MainWindowBottom(context)));
  RestorePlacement(window, settings, section);
  KeepBelowMaximizedMainWindow(window, context);
}

void PlaceBelowMainWindowRight(QWidget* window, const TUiContext& context) {
  PlaceFromMainWindowFrame(window, context, [](const QRect& main, const QSize& frame) {
    return QPoint(main.x() + main.width() - frame.width(), main.y() + main.height());
  });
}

void PlaceNearScreenCorner(QWidget* window, int rightSteps, int bottomSteps) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const TWindowMetrics m = SystemWindowMetrics(window);
  const int step = m.frameHeight + m.captionHeight;
  new TFramePlacement(window, nullptr, [=](const QRect&, const QSize& frame) {
    return ScreenCornerPlace(area, frame, rightSteps * step, bottomSteps * step);
  });
}
