/*
 * Draws each cell through the base class, then lays a picture over column 0 according to the mark
 * the model returns under its own role. The model also supplies the tooltips: a breakpoint's
 * condition if it has one, otherwise the cell's text when the column is too narrow for it.
 */
#include "ui/formview_delegate.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QImage>
#include <QPainter>
#include <QToolTip>

#include "ui/formview_model.h"

TCodeViewDelegate::TCodeViewDelegate(QObject* parent)
    : QStyledItemDelegate(parent),
      breakpoint_(QStringLiteral(":/codeview/codeview_breakpoint.svg")),
      conditional_(QStringLiteral(":/codeview/codeview_conditional.svg")),
      next_(QStringLiteral(":/codeview/codeview_next.svg")) {}

void TCodeViewDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
  QStyledItemDelegate::paint(painter, option, index);
  if (index.column() != 0) return;
  using TMark = TCodeViewModel::TMark;
  const auto mark = static_cast<TMark>(index.data(TCodeViewModel::kMarkRole).toInt());
  const QRect place = option.rect.adjusted(1, 1, -1, -1);
  if (mark == TMark::Breakpoint) {
    breakpoint_.render(painter, QRectF(place));
  } else if (mark == TMark::ConditionalBreakpoint) {
    conditional_.render(painter, QRectF(place));
  } else if (mark == TMark::NextInstruction && !place.isEmpty()) {
    // The arrow in the colour of the text, so that it shows on a dark theme too (black on the
    // standard one, as drawn).
    const qreal ratio = painter->device()->devicePixelRatioF();
    // The buffer is sized in device pixels and scaled back by its ratio: a 16 by 16 place at ratio
    // 1.5 gets 24 by 24 pixels, which keeps the arrow sharp. An empty place would give a null
    // image that cannot be painted on, hence the check above.
    QImage arrow(place.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    arrow.setDevicePixelRatio(ratio);
    // A new QImage holds uninitialised pixels, whose alpha would otherwise show up in the coloured
    // result.
    arrow.fill(Qt::transparent);
    QPainter onArrow(&arrow);
    next_.render(&onArrow, QRectF(QPointF(0, 0), QSizeF(place.size())));
    // SourceIn keeps the alpha already drawn and replaces only the colour.
    onArrow.setCompositionMode(QPainter::CompositionMode_SourceIn);
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    onArrow.fillRect(QRectF(QPointF(0, 0), QSizeF(place.size())),
                     option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    onArrow.end();
    painter->drawImage(place.topLeft(), arrow);
  }
}

bool TCodeViewDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                  const QStyleOptionViewItem& option, const QModelIndex& index) {
  if (event->type() != QEvent::ToolTip)
    return QStyledItemDelegate::helpEvent(event, view, option, index);
  const QString condition = index.data(Qt::ToolTipRole).toString();
  // The size hint is the width the text needs to be painted whole.
  const QString text = index.data(Qt::DisplayRole).toString();
  // A plain breakpoint has an empty condition and falls through to the text test.
  if (!condition.isEmpty()) {
    QToolTip::showText(event->globalPos(), condition, view->viewport(), option.rect);
  } else if (!text.isEmpty() && sizeHint(option, index).width() > option.rect.width()) {
    QToolTip::showText(event->globalPos(), text, view->viewport(), option.rect);
  } else {
    QToolTip::hideText();
  }
  return true;
}
