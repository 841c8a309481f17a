#pragma once

#include <QStyledItemDelegate>
#include <QSvgRenderer>

// Paints the code viewer's cells: the texts as the model aligns them, and in column 0 the
// breakpoint or next-instruction picture stretched into the cell less one pixel on each side.
class TCodeViewDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  explicit TCodeViewDelegate(QObject* parent = nullptr);
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

 private:
  mutable QSvgRenderer breakpoint_;
  mutable QSvgRenderer next_;
};
