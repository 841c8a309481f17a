#include "ui/formview_delegate.h"

#include <QPainter>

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
