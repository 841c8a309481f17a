#include "ui/memview_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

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
  if (const QVariant pair = index.data(Qt::BackgroundRole); pair.isValid())
    back = pair.value<QBrush>().color();
  if (const QVariant pair = index.data(Qt::ForegroundRole); pair.isValid())
    text = pair.value<QBrush>().color();

  painter->save();
  painter->setClipRect(option.rect);
  painter->fillRect(option.rect, back);
  painter->setFont(option.font);
  painter->setPen(text);
  painter->drawText(option.rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                    index.data(Qt::DisplayRole).toString());
  if (focused) {
    QStyleOptionFocusRect frame;
    frame.QStyleOption::operator=(option);
    frame.rect = option.rect.adjusted(0, 0, -1, -1);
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
  painter->drawLine(rect.topRight(), rect.bottomRight());
  painter->drawLine(rect.bottomLeft(), rect.bottomRight());
  painter->restore();
}
