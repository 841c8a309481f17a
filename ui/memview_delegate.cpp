/*
 * Draws the memory grid's cells and headers directly with the painter, taking from the style only
 * the grid line colour and the focus frame. For a cell, colours are settled first, then the border
 * pixels, background, text and focus frame go down in that order, so later steps draw over earlier
 * ones. The model is asked for colours and text on each paint, and nothing is cached here. Painter
 * state changed for one cell or header section is restored before the next.
 */
#include "ui/memview_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

#include "ui/memview_model.h"

QColor TMemViewDelegate::GridLineColor(const QStyleOptionViewItem& option) {
  const QWidget* widget = option.widget;
  const QStyle* style = widget ? widget->style() : QApplication::style();
  // The style hint comes back as an int holding the colour's ARGB bits, hence the cast to QRgb.
  return QColor::fromRgba(
      static_cast<QRgb>(style->styleHint(QStyle::SH_Table_GridLineColor, &option, widget)));
}

void TMemViewDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
  const QPalette& palette = option.palette;
  const bool focused = (option.state & QStyle::State_HasFocus) != 0;
  const bool selected = (option.state & QStyle::State_Selected) != 0;
  QColor back = palette.color(QPalette::Base);
  QColor text = palette.color(QPalette::Text);
  if (selected && !focused) {
    back = palette.color(QPalette::Highlight);
    text = palette.color(QPalette::HighlightedText);
  }
  // A colour pair also wins over the selection colours. The model gives both roles or neither, so
  // background and text stay matched.
  if (const QVariant pair = index.data(Qt::BackgroundRole); pair.isValid())
    back = pair.value<QBrush>().color();
  if (const QVariant pair = index.data(Qt::ForegroundRole); pair.isValid())
    text = pair.value<QBrush>().color();

  // The grid lines are the cell's right and bottom pixels, filled like the rest: the view's
  // own line drawing costs more than all the cells a run repaints.
  const QRect& r = option.rect;
  const QColor line = GridLineColor(option);
  // QRect::right() is left + width - 1: a 40 by 18 cell at (0, 0) gets its vertical line at x = 39
  // and a horizontal one over x = 0 to 38 at y = 17, leaving 39 by 17 for the content.
  painter->fillRect(QRect(r.right(), r.top(), 1, r.height()), line);
  painter->fillRect(QRect(r.left(), r.bottom(), r.width() - 1, 1), line);
  const QRect cell = r.adjusted(0, 0, -1, -1);
  painter->save();
  painter->fillRect(cell, back);
  painter->setFont(option.font);
  painter->setPen(text);
  // Asking for the text has a side effect: the model marks a word cell as shown and, while a label
  // is traced, may run the label return from inside this paint.
  const QString shown = index.data(Qt::DisplayRole).toString();
  if (index.column() == TMemViewModel::kCharacterColumn) {
    painter->setClipRect(cell);
    painter->drawText(cell.adjusted(2, 2, 0, 0),
                      Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, shown);
  } else {
    // Four digits fit the cell (its width is measured for them): drawn at their baseline, the
    // painter's quick way, without a layout or a clip.
    painter->drawText(QPoint(cell.left() + 2, cell.top() + 2 + option.fontMetrics.ascent()),
                      shown);
  }
  if (focused) {
    QStyleOptionFocusRect frame;
    // The qualified assignment copies just the base option's fields, such as state and palette;
    // rect and backgroundColor are then set for the frame.
    frame.QStyleOption::operator=(option);
    frame.rect = cell.adjusted(0, 0, -1, -1);
    frame.backgroundColor = back;
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, painter, widget);
  }
  painter->restore();
}

void TFixedCellHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
  if (!rect.isValid()) return;
  const QPalette& colors = palette();
  painter->save();
  painter->setClipRect(rect);
  painter->fillRect(rect, colors.color(QPalette::Button));
  painter->setFont(font());
  painter->setPen(colors.color(QPalette::ButtonText));
  const QString text = model() ? model()->headerData(logicalIndex, orientation()).toString()
                               : QString();
  painter->drawText(rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                    text);
  painter->setPen(colors.color(QPalette::Light));
  painter->drawLine(rect.bottomLeft(), rect.topLeft());
  painter->drawLine(rect.topLeft(), rect.topRight());
  painter->setPen(colors.color(QPalette::Dark));
  // Drawn after the light lines, so the dark colour takes the shared top-right and bottom-left
  // corner pixels.
  painter->drawLine(rect.topRight(), rect.bottomRight());
  painter->drawLine(rect.bottomLeft(), rect.bottomRight());
  painter->restore();
}
