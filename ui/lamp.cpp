#include "ui/lamp.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace {

// Room around the circle for the focus frame.
constexpr int kMargin = 2;

}  // namespace

TLamp::TLamp(const QString& accessibleName, bool togglesItself, QWidget* parent)
    : QAbstractButton(parent), togglesItself_(togglesItself) {
  setCheckable(true);
  setAccessibleName(accessibleName);
  setFocusPolicy(Qt::StrongFocus);
  setFixedSize(sizeHint());
}

QSize TLamp::sizeHint() const {
  return QSize(kDiameter + 2 * kMargin, kDiameter + 2 * kMargin);
}

void TLamp::nextCheckState() {
  if (togglesItself_) QAbstractButton::nextCheckState();
}

void TLamp::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The focus frame goes under the circle, so that it never tints the lamp's colour.
  if (hasFocus()) {
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = rect();
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
  }
  // A disabled lamp still shows its state in the same colours.
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(palette().color(QPalette::Active, QPalette::WindowText), 1));
  painter.setBrush(IsOn() ? QColor(Qt::red) : palette().color(QPalette::Active, QPalette::Button));
  // A one-pixel outline around a circle that covers 17 pixels from edge to edge.
  painter.drawEllipse(QRectF(kMargin + 0.5, kMargin + 0.5, kDiameter - 1, kDiameter - 1));
}

QStringList LampLabels(int count) {
  QStringList labels;
  for (int k = 0; k < count; ++k) labels << QString::number(k, 16).toUpper();
  return labels;
}

std::vector<TLamp*> AddLampRow(QGroupBox* group, const QString& name, const QStringList& labels,
                               bool togglesItself) {
  auto* grid = new QGridLayout(group);
  grid->setHorizontalSpacing(2);
  grid->setVerticalSpacing(0);
  std::vector<TLamp*> lamps;
  for (int k = 0; k < labels.size(); ++k) {
    auto* lamp = new TLamp(name + u' ' + labels[k], togglesItself, group);
    auto* label = new QLabel(labels[k], group);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    grid->addWidget(lamp, 0, k, Qt::AlignHCenter);
    grid->addWidget(label, 1, k, Qt::AlignHCenter);
    lamps.push_back(lamp);
  }
  return lamps;
}
