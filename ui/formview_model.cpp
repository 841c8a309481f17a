/*
 * Keeps the listing as a flat table whose last row is a placeholder that new rows are inserted
 * before. The viewer's own calls number rows from 1, while Qt's indexes and the vector count from
 * 0. Breakpoint flags and conditions are stored with their rows, but the next-instruction row is
 * asked for through a callback whenever a mark is read, so MarksChanged has to be called when it
 * moves.
 */
#include "ui/formview_model.h"

#include "assembler/operation_table.h"
#include "ui/editor_text.h"

namespace {

// Each string is both the translation key and the measure of its column's first width, so its
// padding spaces count too.
const char* const kHeaders[TCodeViewModel::kColumns] = {
    "",
    QT_TRANSLATE_NOOP("TCodeViewModel", "行番号"),
    QT_TRANSLATE_NOOP("TCodeViewModel", "ｱﾄﾞﾚｽ"),
    QT_TRANSLATE_NOOP("TCodeViewModel", "       実行コード       "),
    QT_TRANSLATE_NOOP("TCodeViewModel", "ラベル"),
    QT_TRANSLATE_NOOP("TCodeViewModel", " 命 令 "),
    QT_TRANSLATE_NOOP("TCodeViewModel", "  オぺランド  "),
    QT_TRANSLATE_NOOP("TCodeViewModel", "コメント")};

// A DS line's object code, "0000 × <count>語" as the listing writes it, in the interface
// language; every other line's object words as they are.
QString ObjectWordsText(const TListingRow& row) {
  if (row.OpCode == kOpDS) return TCodeViewModel::tr("0000 × %1語").arg(row.WordCount);
  return FromCp932(row.ObjectWords);
}

}  // namespace

TCodeViewModel::TCodeViewModel(std::function<int()> nextRow, QObject* parent)
    : QAbstractTableModel(parent), rows_(1), nextRow_(std::move(nextRow)) {}

QString TCodeViewModel::HeaderText(int column) {
  return column >= 0 && column < kColumns ? tr(kHeaders[column]) : QString();
}

// Left untranslated so that the designed width is the same in every language: "ラベル" is 6 bytes in
// cp932, whatever the translation.
QString TCodeViewModel::DesignedHeaderText(int column) {
  return column >= 0 && column < kColumns ? QString::fromUtf8(kHeaders[column]) : QString();
}

void TCodeViewModel::ClearRows() {
  beginResetModel();
  // One row is left rather than none, because AddRow inserts at the size less one, which would be
  // -1 for an empty vector.
  rows_.assign(1, TRow());
  endResetModel();
}

void TCodeViewModel::AddRow(const TListingRow& row) {
  // With 3 rows present the new one goes to index 2 and the placeholder moves to 3.
  const int at = static_cast<int>(rows_.size()) - 1;
  beginInsertRows({}, at, at);
  rows_.insert(rows_.begin() + at, TRow{row, true, false, {}});
  endInsertRows();
}

QString TCodeViewModel::Text(int viewerRow, int column) const {
  if (viewerRow < 1 || viewerRow > static_cast<int>(rows_.size()) || !rows_[viewerRow - 1].listed)
    return QString();
  const TListingRow& row = rows_[viewerRow - 1].listing;
  switch (column) {
    case 1: return QString::number(row.Line + 1);
    case 2:
      if (!ShowsListingAddress(row.OpCode)) return QString();
      // Address 26 becomes "1a", then "1A", then "001A".
      return QString::number(row.Address, 16).toUpper().rightJustified(4, QChar('0'));
    case 3: return ObjectWordsText(row);
    case 4: return FromCp932(row.Label);
    case 5: return FromCp932(row.Operation);
    case 6: return FromCp932(row.Operand);
    case 7: return FromCp932(row.Comment);
    default: return QString();
  }
}

bool TCodeViewModel::Breakpoint(int viewerRow) const {
  return viewerRow >= 1 && viewerRow <= ListingRows() && rows_[viewerRow - 1].breakpoint;
}

void TCodeViewModel::SetBreakpoint(int viewerRow, bool flag) {
  if (viewerRow < 1 || viewerRow > ListingRows()) return;
  rows_[viewerRow - 1].breakpoint = flag;
  const QModelIndex cell = index(viewerRow - 1, 0);
  emit dataChanged(cell, cell, {kMarkRole});
}

// The condition is stored whether or not the breakpoint is set, and clearing the flag leaves it in
// place; data() shows it only while the flag is on.
void TCodeViewModel::SetBreakpointCondition(int viewerRow, const QString& condition) {
  if (viewerRow < 1 || viewerRow > ListingRows()) return;
  rows_[viewerRow - 1].condition = condition;
  const QModelIndex cell = index(viewerRow - 1, 0);
  emit dataChanged(cell, cell, {kMarkRole, Qt::ToolTipRole});
}

// The model does not remember which row had the next-instruction mark, so all of column 0 is
// announced and both the old and the new row repaint.
void TCodeViewModel::MarksChanged() {
  if (rows_.empty()) return;
  emit dataChanged(index(0, 0), index(static_cast<int>(rows_.size()) - 1, 0), {kMarkRole});
}

int TCodeViewModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TCodeViewModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumns;
}

QVariant TCodeViewModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= static_cast<int>(rows_.size())) return {};
  const int viewerRow = index.row() + 1;
  switch (role) {
    case Qt::DisplayRole: return Text(viewerRow, index.column());
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(Qt::AlignTop |
                                 (index.column() <= 2 ? Qt::AlignRight : Qt::AlignLeft));
    case kMarkRole:
      if (index.column() != 0) return {};
      // A breakpoint hides the next-instruction mark when both fall on the same row. The callback
      // may be empty, in which case no row gets that mark.
      if (Breakpoint(viewerRow))
        return static_cast<int>(rows_[index.row()].condition.isEmpty()
                                    ? TMark::Breakpoint
                                    : TMark::ConditionalBreakpoint);
      if (nextRow_ && nextRow_() == viewerRow) return static_cast<int>(TMark::NextInstruction);
      return static_cast<int>(TMark::None);
    case Qt::ToolTipRole:
      if (index.column() != 0 || !Breakpoint(viewerRow)) return {};
      return rows_[index.row()].condition;
    default: return {};
  }
}

QVariant TCodeViewModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal) return {};
  if (role == Qt::DisplayRole) return HeaderText(section);
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignHCenter | Qt::AlignTop);
  return {};
}
