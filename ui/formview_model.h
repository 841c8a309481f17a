#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <functional>
#include <vector>

#include "assembler/listing_model.h"

// The code viewer's rows: one per listing line and one empty row at the end, each with its
// texts and its breakpoint flag. Model row i is the viewer's row i + 1 (row 0 is the header).
//
// A row keeps the listing's texts as they came (cp932 bytes) and turns a cell into display text
// only when it is asked for, which is for the few rows on screen: a listing of 100,000 lines
// is filled in a fraction of the time and memory that converting every cell would take.
class TCodeViewModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  static constexpr int kColumns = 8;
  // Column 0's mark, read through kMarkRole.
  enum class TMark { None, NextInstruction, Breakpoint, ConditionalBreakpoint };
  static constexpr int kMarkRole = Qt::UserRole + 1;

  // nextRow gives the viewer row of the next instruction (0 for none).
  explicit TCodeViewModel(std::function<int()> nextRow, QObject* parent = nullptr);

  // The header as shown, in the interface language; and as designed (in Japanese), whose
  // widths the columns keep at least.
  static QString HeaderText(int column);
  static QString DesignedHeaderText(int column);

  // Back to the one empty row; every breakpoint flag goes with the old rows.
  void ClearRows();
  // Appends the listing row before the empty last row.
  void AddRow(const TListingRow& row);
  // Viewer rows that show a listing line: 1 to ListingRows().
  int ListingRows() const { return static_cast<int>(rows_.size()) - 1; }
  QString Text(int viewerRow, int column) const;
  bool Breakpoint(int viewerRow) const;
  void SetBreakpoint(int viewerRow, bool flag);
  // The condition of the row's breakpoint, empty for none; column 0's tooltip shows it.
  void SetBreakpointCondition(int viewerRow, const QString& condition);
  // Column 0 of every row, after the next instruction moved.
  void MarksChanged();

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  struct TRow {
    TListingRow listing;
    bool listed = false;  // false for the empty last row
    bool breakpoint = false;
    QString condition;
  };
  std::vector<TRow> rows_;
  std::function<int()> nextRow_;
};
