#pragma once

#include <QObject>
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

// Moves the dialog clear of the windows that TDialogClearance names, as it does when the
// dialog opens.
void KeepDialogClear(QWidget* dialog, const QWidget* mainWindow);
