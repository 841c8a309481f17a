#include "ui/title.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

TForm_Title::TForm_Title(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      timer_(new QTimer(this)) {
  setObjectName(QStringLiteral("TForm_Title"));
  setAttribute(Qt::WA_DeleteOnClose);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFixedSize(297, 161);
  setEnabled(false);

  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setLineWidth(2);
  // Disabled widgets draw their text grey; the panel keeps the normal colours.
  QPalette palette = panel->palette();
  for (auto role : {QPalette::WindowText, QPalette::Text})
    palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Active, role));
  panel->setPalette(palette);

  auto* icon = new QLabel(panel);
  icon->setPixmap(QIcon(QStringLiteral(":/kobune.svg")).pixmap(64, 64));
  auto* product = new QLabel(QStringLiteral("Tsumiki for Windows"), panel);
  product->setObjectName(QStringLiteral("Label_Product"));
  QFont big = product->font();
  big.setPointSizeF(big.pointSizeF() * 1.5);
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
  row->setContentsMargins(16, 8, 16, 8);
  row->setSpacing(14);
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
