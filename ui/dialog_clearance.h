#pragma once

#include <QList>
#include <QObject>
#include <QRect>
#include <functional>

class QWidget;

// Keeps every dialog of the program clear, as it opens, of the windows that would hide it or
// that it would hide for nothing: the windows that stay on top of the others (the register
// window), under which a dialog would open out of sight, and the main window's bar, whose run
// buttons a dialog centred on the bar at the top of the screen would cover. A dialog that would
// cover one of them moves the shortest way to a place beside it on the screen (below the bar);
// one that covers none stays where it opens. A stay-on-top window that the dialog belongs to
// does not count, since a dialog opens above its own window; the main window's bar always does.
class TDialogClearance : public QObject {
 public:
  // Installs itself on the application; mainWindow gives the main window, or null.
  explicit TDialogClearance(std::function<const QWidget*()> mainWindow);
  ~TDialogClearance() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<const QWidget*()> mainWindow_;
};

// The frames of the windows a dialog keeps clear of as it opens (TDialogClearance): the shown
// main window and the shown stay-on-top windows that the dialog does not belong to.
QList<QRect> DialogObstacles(const QWidget* dialog, const QWidget* mainWindow);

// The dialog's frame where it stands; before the window manager has framed it, as wide as the
// frames of the program's other windows.
QRect DialogFrame(const QWidget* dialog);

// Moves the dialog so that its frame, given where it stands or would stand, goes to the
// nearest place on its screen that covers none of the obstacles (ClearPlace); to `frame` itself
// when it covers none or there is no such place.
void MoveDialogClear(QWidget* dialog, const QRect& frame, const QList<QRect>& obstacles);
