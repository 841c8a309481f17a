#pragma once

#include <QStyledItemDelegate>
#include <QSvgRenderer>

// Paints the code viewer's cells: the texts as the model aligns them, and in column 0 the
// breakpoint (plain or conditional) or next-instruction picture stretched into the cell less one
// pixel on each side. A text that its column cuts shows whole as the cell's tooltip; a
// conditional breakpoint's mark shows its condition.
class TCodeViewDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  explicit TCodeViewDelegate(QObject* parent = nullptr);
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                 const QModelIndex& index) override;

 private:
  mutable QSvgRenderer breakpoint_;
  mutable QSvgRenderer conditional_;
  mutable QSvgRenderer next_;
};
