#pragma once

#include <QAbstractTableModel>
#include <QPalette>
#include <functional>
#include <vector>

#include "machine/machine_types.h"

class TCometMachine;
class TOptions;

// The memory viewer's cells: 4,096 rows of 16 words and the row's characters. Model row r is
// the grid's row r + 1, model column c < 16 the word at r * 16 + c, column 16 the characters;
// the headers are the grid's fixed row and column. A cell's text comes from memory when it is
// shown, so nothing is built for the cells that never are, and what is shown is always the
// memory's word. The cells remember which of them have been shown since the last rebuild: while a
// label is traced, a word cell shown for the first time calls the label return.
class TMemViewModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  static constexpr int kRows = 4096;
  static constexpr int kWords = 16;
  static constexpr int kCharacterColumn = 16;
  static constexpr int kColumns = 17;
  // Traces: none, a register 0 to 5 (GR0 to GR4, PC), or from kLabelTrace on a label.
  static constexpr int kNoTrace = -1;
  static constexpr int kLabelTrace = 6;
  static constexpr int kLabelPair = 6;

  TMemViewModel(const TCometMachine& machine, const TOptions& options, QObject* parent = nullptr);

  static TWord AddressOf(const QModelIndex& index) {
    return static_cast<TWord>(index.row() * kWords + index.column());
  }
  QModelIndex IndexOf(TWord address) const { return index(address / kWords, address % kWords); }

  static QString WordText(TWord value);
  // The low bytes of the row's 16 words as cp932, unfiltered (control codes show blank).
  QString RowCharacters(int row) const;
  // The colour pair of the word's cell, or -1: the pair of the last register 0 to 5 that points
  // at it, the traced register's pair if it does, the label pair within a traced label.
  int ColorPair(TWord address) const;

  int Trace() const { return trace_; }
  TWord RangeStart() const { return rangeStart_; }
  TWord RangeEnd() const { return rangeEnd_; }
  void SetTrace(int trace, TWord rangeStart, TWord rangeEnd);
  // The palette the system colours of the colour pairs come from.
  void SetPalette(const QPalette& palette) { palette_ = palette; }
  // Called, while a label is traced, when a word cell is shown for the first time.
  void SetLabelReturn(std::function<void()> labelReturn) { labelReturn_ = std::move(labelReturn); }
  // Every cell counts as never shown again.
  void Rebuild();
  // From now on a word whose value differs from the one memory holds now is drawn on the
  // changed-value colour, unless a colour pair takes its cell. Gives the words that were
  // marked until now, whose cells lose the colour.
  std::vector<TWord> BeginChangeMarking();
  bool MarkedChanged(TWord address) const;
  static constexpr QRgb kChangedColor = 0xFFFFE08C;  // the register window's light amber
  // Whether the word cell (column 0 to 15) has been shown since the last rebuild.
  bool Shown(int row, int column) const { return shown_[Cell(row, column)]; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  // The word cells; the characters never call the label return.
  static std::size_t Cell(int row, int column) {
    return static_cast<std::size_t>(row) * kWords + static_cast<std::size_t>(column);
  }
  void FirstShown(std::size_t cell) const;

  const TCometMachine& machine_;
  const TOptions& options_;
  QPalette palette_;
  int trace_ = kNoTrace;
  TWord rangeStart_ = 1;
  TWord rangeEnd_ = 0;
  mutable std::vector<bool> shown_;
  std::vector<TWord> baseline_;  // memory when marking began; empty before
  std::function<void()> labelReturn_;
};
