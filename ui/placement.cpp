#include "ui/placement.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include "app/settings.h"
#include "ui/formmain.h"
#include "ui/ui_context.h"

namespace {

// Calls f(key, value) for the ten keys in the order they are read and written.
template <typename F>
void ForEachKey(TPlacement& p, F f) {
  // The callback gets an int copy that is narrowed back afterwards, so the same walk serves
  // reading, which changes the value, and writing, which leaves it. A number outside 16 bits
  // wraps: 65535 read into a signed field becomes -1.
  auto u16 = [&](const char* key, std::uint16_t& field) {
    int value = field;
    f(key, value);
    field = static_cast<std::uint16_t>(value);
  };
  auto s16 = [&](const char* key, std::int16_t& field) {
    int value = field;
    f(key, value);
    field = static_cast<std::int16_t>(value);
  };
  u16("PlaceFlags", p.flags);
  u16("PlaceShowCmd", p.showCmd);
  s16("PlaceMinPos.X", p.minX);
  s16("PlaceMinPos.Y", p.minY);
  s16("PlaceMaxPos.X", p.maxX);
  s16("PlaceMaxPos.Y", p.maxY);
  s16("PlaceNormalPos.Left", p.left);
  s16("PlaceNormalPos.Top", p.top);
  s16("PlaceNormalPos.Right", p.right);
  s16("PlaceNormalPos.Bottom", p.bottom);
}

// The screen area a window of this geometry is brought back onto.
QRect ScreenOf(const QRect& geometry, const QWidget* window) {
  QScreen* screen = QGuiApplication::screenAt(geometry.center());
  if (!screen) screen = window->screen();
  // This is the whole virtual desktop the screen belongs to, so a window on a second monitor is
  // not pulled back to the first.
  return screen ? screen->virtualGeometry() : QRect();
}

// The available area (without panels and docks) of the screen a window of this geometry is
// fitted into.
QRect AvailableScreenOf(const QRect& geometry, const QWidget* window) {
  QScreen* screen = QGuiApplication::screenAt(geometry.center());
  if (!screen) screen = window->screen();
  return screen ? screen->availableGeometry() : QRect();
}

// Moves a window whose top edge goes above the maximized main window's bottom edge back down.
class TMainWindowFloor : public QObject {
 public:
  TMainWindowFloor(QWidget* window, const TUiContext& context)
      : QObject(window), context_(context) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QWidget* main = context_.MainWindow();
    if (event->type() == QEvent::Move && main && main != watched) {
      auto* window = static_cast<QWidget*>(watched);
      // QRect::bottom() is the last row inside the frame, so a main window 80 pixels high at the
      // top gives 79 + 1 = 80. A window moved to 40 is put at 80; the Move event this causes finds
      // the top already right, which ends the recursion.
      const int bottom = main->frameGeometry().bottom() + 1;
      const QPoint at = window->pos();
      const int top = FlooredTop(at.y(), main->isMaximized(), bottom);
      if (top != at.y()) window->move(at.x(), top);
    }
    return false;
  }

 private:
  const TUiContext& context_;
};

}  // namespace

TPlacement CurrentPlacement(const QWidget* window) {
  TPlacement p;
  const Qt::WindowStates state = window->windowState();
  // Minimized is tested first because a window can have both states; the flag then remembers the
  // maximized one.
  if (state & Qt::WindowMinimized) {
    p.showCmd = TPlacement::kShowMinimized;
    if (state & Qt::WindowMaximized) p.flags = TPlacement::kRestoreToMaximized;
  } else if (state & Qt::WindowMaximized) {
    p.showCmd = TPlacement::kShowMaximized;
    p.maxX = static_cast<std::int16_t>(window->geometry().x());
    p.maxY = static_cast<std::int16_t>(window->geometry().y());
  }
  p.SetNormal(state & (Qt::WindowMinimized | Qt::WindowMaximized) ? window->normalGeometry()
                                                                  : window->geometry());
  return p;
}

void ApplyPlacement(QWidget* window, const TPlacement& p) {
  QRect normal = p.Normal();
  if (normal.width() > 0 && normal.height() > 0) {
    // A window that does not lie on the available area (saved at another screen size or scale)
    // is fitted into it with its frame, first: a window larger than the screen keeps its
    // top-left corner where it can. A direction in which it lies on the area is left as it is,
    // since before the window is shown its frame is only an estimate.
    const QRect available = AvailableScreenOf(normal, window);
    QMargins frame = FrameMargins(window);
    const bool acrossX = normal.left() < available.left() || normal.right() > available.right();
    const bool acrossY = normal.top() < available.top() || normal.bottom() > available.bottom();
    if (!acrossX) frame = QMargins(0, frame.top(), 0, frame.bottom());
    if (!acrossY) frame = QMargins(frame.left(), 0, frame.right(), 0);
    if (!available.isEmpty() && (acrossX || acrossY))
      normal = FittedToScreen(normal, frame, available);
    normal.moveTopLeft(CorrectedToScreen(normal, ScreenOf(normal, window)));
    // Only a change is applied: setting the same geometry again would turn a position the
    // window's creation code gave its frame (move) into a position of its client area, and
    // push the caption above the screen.
    if (normal != window->geometry()) window->setGeometry(normal);
  }
  Qt::WindowStates state = window->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
  if (p.Maximized()) state |= Qt::WindowMaximized;
  if (p.Minimized()) {
    state |= Qt::WindowMinimized;
    if (p.flags & TPlacement::kRestoreToMaximized) state |= Qt::WindowMaximized;
  }
  window->setWindowState(state);
}

void RestorePlacement(QWidget* window, TSettings* settings, const QString& section) {
  if (!settings) return;
  const TIniFile ini = settings->Load();
  const std::string name = section.toStdString();
  TPlacement p = CurrentPlacement(window);
  // The current value is handed in as the default for its own key.
  ForEachKey(p, [&](const char* key, int& value) { value = ini.ReadInteger(name, key, value); });
  ApplyPlacement(window, p);
}

void SavePlacement(const QWidget* window, TSettings* settings, const QString& section) {
  if (!settings) return;
  // The file is loaded before its ten keys are replaced, so that the other settings are written
  // back with them.
  TIniFile ini = settings->Load();
  const std::string name = section.toStdString();
  TPlacement p = CurrentPlacement(window);
  ForEachKey(p, [&](const char* key, int& value) { ini.WriteInteger(name, key, value); });
  settings->Save(ini);
}

namespace {

QMargins KnownFrame(const QWidget* window) {
  const QRect frame = window->frameGeometry();
  const QRect client = window->geometry();
  return QMargins(client.left() - frame.left(), client.top() - frame.top(),
                  frame.right() - client.right(), frame.bottom() - client.bottom());
}

}  // namespace

QMargins FrameMargins(const QWidget* window) {
  if (window->frameGeometry() != window->geometry()) return KnownFrame(window);
  for (const QWidget* other : QApplication::topLevelWidgets())
    if (other != window && other->isVisible() && other->windowType() == Qt::Window &&
        other->frameGeometry() != other->geometry())
      return KnownFrame(other);
  const TWindowMetrics m = SystemWindowMetrics(window);
  return QMargins(m.frameWidth, m.frameHeight + m.captionHeight, m.frameWidth, m.frameHeight);
}

TWindowMetrics SystemWindowMetrics(const QWidget* window) {
  TWindowMetrics m;
  const QStyle* style = window->style();
  // The style is not asked for the frame sizes, which keep their default of 4.
  m.captionHeight = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
  m.menuHeight = QFontMetrics(window->font()).height();
  m.vScrollWidth = m.hScrollHeight =
      style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window);
  return m;
}

void ApplySizeLimits(QWidget* window, const TSizeLimits& limits) {
  const QSize frame = window->frameGeometry().size() - window->geometry().size();
  window->setMinimumSize((limits.minTrack - frame).expandedTo(QSize(0, 0)));
  // Set after the minimum, which it reads so that the maximum never falls below it. With a frame
  // of 8 by 28, a limit of 300 by 100 becomes 292 by 72.
  window->setMaximumSize((limits.maxTrack - frame).expandedTo(window->minimumSize()));
}

void PlaceClientNearScreenCorner(QWidget* window, int right, int bottom) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const TWindowMetrics m = SystemWindowMetrics(window);
  // With a caption of 20 a bar is 4 + 20 = 24 pixels, so `right` = 2 leaves 48 pixels.
  const int bar = m.frameHeight + m.captionHeight;
  window->move(ScreenCornerPlace(screen->geometry(), window->size(), right * bar, bottom * bar));
}

void KeepBelowMaximizedMainWindow(QWidget* window, const TUiContext& context) {
  window->installEventFilter(new TMainWindowFloor(window, context));
}
