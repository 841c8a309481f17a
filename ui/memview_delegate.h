#pragma once

#include <QHeaderView>
#include <QStyledItemDelegate>

// Paints the memory viewer's cells as the grid's owner drawing does: the window colours (the
// selection colours for a selected cell without the focus), replaced by the cell's colour pair
// when the model gives one, the text two pixels in from the cell's top-left corner and clipped
// to the cell, and a focus rectangle around the focused cell; and the grid lines along each
// cell's right and bottom edges (the view draws none).
class TMemViewDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

 private:
  static QColor GridLineColor(const QStyleOptionViewItem& option);
};

// The grid's fixed row and column: the fixed colour behind the button text colour, the text two
// pixels in, a line in the button highlight colour along the left and top edges (the 3-D look)
// and the grid line along the others.
class TFixedCellHeader : public QHeaderView {
  Q_OBJECT
 public:
  using QHeaderView::QHeaderView;

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};
