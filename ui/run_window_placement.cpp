#include "ui/run_window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "app/app_manager.h"
#include "ui/placement.h"

void PlaceBelowMainWindow(QWidget* window, TAppManager& manager, int frames, QSize size,
                          const QString& section) {
  const TWindowMetrics m = SystemWindowMetrics(window);
  const int left = frames * (m.frameHeight + m.captionHeight);
  int mainBottom = 0;
  if (auto* main = dynamic_cast<QWidget*>(manager.MainWindow()))
    mainBottom = main->frameGeometry().y() + main->frameGeometry().height();
  window->resize(size);
  window->move(left, left + mainBottom);
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    ApplySizeLimits(window, DocumentWindowLimits(m, screen->geometry().size(), mainBottom));
  RestorePlacement(window, manager.Settings(), section);
  KeepBelowMaximizedMainWindow(window);
}
