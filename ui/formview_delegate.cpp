#include "ui/formview_delegate.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include "ui/formview_model.h"

TCodeViewDelegate::TCodeViewDelegate(QObject* parent)
    : QStyledItemDelegate(parent),
      breakpoint_(QStringLiteral(":/codeview/codeview_breakpoint.svg")),
      next_(QStringLiteral(":/codeview/codeview_next.svg")) {}

void TCodeViewDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
  QStyledItemDelegate::paint(painter, option, index);
  if (index.column() != 0) return;
  using TMark = TCodeViewModel::TMark;
  const auto mark = static_cast<TMark>(index.data(TCodeViewModel::kMarkRole).toInt());
  QSvgRenderer* picture = mark == TMark::Breakpoint        ? &breakpoint_
                          : mark == TMark::NextInstruction ? &next_
                                                           : nullptr;
  if (picture) picture->render(painter, QRectF(option.rect.adjusted(1, 1, -1, -1)));
}

bool TCodeViewDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                  const QStyleOptionViewItem& option, const QModelIndex& index) {
  if (event->type() != QEvent::ToolTip)
    return QStyledItemDelegate::helpEvent(event, view, option, index);
  // The size hint is the width the text needs to be painted whole.
  const QString text = index.data(Qt::DisplayRole).toString();
  if (!text.isEmpty() && sizeHint(option, index).width() > option.rect.width()) {
    QToolTip::showText(event->globalPos(), text, view->viewport(), option.rect);
  } else {
    QToolTip::hideText();
  }
  return true;
}
