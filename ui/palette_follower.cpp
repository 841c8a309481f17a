#include "ui/palette_follower.h"

#include <QEvent>
#include <QObject>
#include <QScopedValueRollback>
#include <QWidget>

namespace {

// Lives as the widget's child and watches the widget's palette changes. What `apply` does to
// the widget's children (their own palettes) reaches only them, and a change that `apply` causes
// on the widget itself is not taken for a new one.
class TPaletteFollower : public QObject {
 public:
  TPaletteFollower(QWidget* widget, std::function<void()> apply)
      : QObject(widget), apply_(std::move(apply)) {
    widget->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::PaletteChange && watched == parent() && !applying_) {
      const QScopedValueRollback applying(applying_, true);
      apply_();
    }
    return false;
  }

 private:
  std::function<void()> apply_;
  bool applying_ = false;
};

}  // namespace

void FollowPalette(QWidget* widget, std::function<void()> apply) {
  apply();
  new TPaletteFollower(widget, std::move(apply));
}
