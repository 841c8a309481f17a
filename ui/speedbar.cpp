#include "ui/speedbar.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QPainter>
#include <QSvgRenderer>
#include <QToolButton>

#include "ui/speedbar_layout.h"
#include "ui/speedbar_table.h"

namespace {

QString Text(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Renders the picture at its exact pixel size (and twice that for high-density screens), so
// that the 16-pixel bar gets a picture drawn for 16 pixels rather than a scaled-down one.
QPixmap Render(QSvgRenderer& svg, int pixels) {
  QPixmap pixmap(pixels, pixels);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  svg.render(&painter);
  return pixmap;
}

}  // namespace

QIcon SpeedButtonPicture(std::string_view name, int s) {
  QSvgRenderer svg(QStringLiteral(":/speedbar/%1.svg").arg(Text(name).toLower()));
  QIcon icon;
  if (!svg.isValid()) return icon;
  icon.addPixmap(Render(svg, s));
  QPixmap dense = Render(svg, 2 * s);
  dense.setDevicePixelRatio(2);
  icon.addPixmap(dense);
  return icon;
}

TSpeedBar::TSpeedBar(QWidget* parent, Handler handler) : QWidget(parent) {
  setObjectName(QStringLiteral("SpeedPanel"));
  // Qt shows a tooltip only in the active window; the bar's tooltips show whichever window of
  // the program is active (eventFilter keeps them back while none is).
  if (parent) parent->window()->setAttribute(Qt::WA_AlwaysShowToolTips);
  const auto& table = SpeedBarTable();
  buttons_.resize(table.size(), nullptr);
  for (std::size_t i = 0; i < table.size(); ++i) {
    const TSpeedBarEntry& entry = table[i];
    if (entry.IsGap()) continue;
    auto* button = new QToolButton(this);
    button->setObjectName(Text(entry.button));
    // The table's texts are the Japanese source texts of the translation file (string
    // literals, so that data() ends in a NUL).
    const QString tooltip = tr(entry.tooltip.data());
    button->setToolTip(tooltip);
    button->setStatusTip(tr(entry.statusText.data()));
    button->setAccessibleName(tooltip);
    button->setFocusPolicy(Qt::NoFocus);
    button->installEventFilter(this);
    const TMainCommand command = *entry.command;
    connect(button, &QToolButton::clicked, this, [handler, command] { handler(command); });
    buttons_[i] = button;
  }
}

bool TSpeedBar::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ToolTip && !QApplication::activeWindow()) return true;
  return QWidget::eventFilter(watched, event);
}

void TSpeedBar::Layout(int s) {
  size_ = s;
  const auto& table = SpeedBarTable();
  for (const TSpeedButtonPlace& place : SpeedButtonPlaces(s)) {
    QToolButton* button = buttons_[place.entry];
    button->setGeometry(place.left, place.top, place.side, place.side);
    button->setIconSize(QSize(s, s));
    button->setIcon(SpeedButtonPicture(table[place.entry].name, s));
  }
}

QToolButton* TSpeedBar::Button(std::string_view name) const {
  const int index = SpeedBarEntryIndex(name);
  return index < 0 ? nullptr : buttons_[index];
}

QToolButton* TSpeedBar::Button(TMainCommand command) const {
  const auto& table = SpeedBarTable();
  for (std::size_t i = 0; i < table.size(); ++i)
    if (table[i].command == command) return buttons_[i];
  return nullptr;
}
