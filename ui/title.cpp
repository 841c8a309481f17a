#include "ui/title.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/app_title.h"

TForm_Title::TForm_Title(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus |
                          // Some X window managers frame even a splash window; this one takes no
                          // input, so it needs none of them.
                          Qt::X11BypassWindowManagerHint),
      timer_(new QTimer(this)) {
  setObjectName(QStringLiteral("TForm_Title"));
  setAttribute(Qt::WA_DeleteOnClose);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFixedSize(297, 161);
  // It takes no input: clicks and keys go to the windows below. (A disabled widget would do the
  // same but draw the icon and the texts greyed out.)
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);

  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setLineWidth(2);

  auto* icon = new QLabel(panel);
  icon->setPixmap(QIcon(QStringLiteral(":/kobune.svg")).pixmap(48, 48));
  auto* product = new QLabel(ApplicationTitle(), panel);
  product->setObjectName(QStringLiteral("Label_Product"));
  QFont big = product->font();
  big.setPointSizeF(big.pointSizeF() * 1.3);
  big.setBold(true);
  product->setFont(big);
  auto* release = new QLabel(QStringLiteral("Release 1.5 [97/03/03]"), panel);
  release->setObjectName(QStringLiteral("Label_Release"));

  auto* texts = new QVBoxLayout;
  texts->addStretch();
  texts->addWidget(product);
  texts->addWidget(release);
  texts->addStretch();
  auto* row = new QHBoxLayout(panel);
  row->setContentsMargins(12, 8, 12, 8);
  row->setSpacing(10);
  row->addWidget(icon);
  row->addLayout(texts, 1);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(panel);

  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect area = rect();
    area.moveCenter(screen->geometry().center());
    move(area.topLeft());
  }

  timer_->setObjectName(QStringLiteral("Timer1"));
  timer_->setSingleShot(true);
  timer_->setInterval(kCloseMilliseconds);
  connect(timer_, &QTimer::timeout, this, &QWidget::close);

  show();
  repaint();
  timer_->start();
}
