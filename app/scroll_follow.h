#pragma once

#include <limits>

#include "machine/machine_types.h"

class TViewChanges;

// How a grid brings a line into view: when the line lies above the first visible line, it
// becomes the first; when it lies below the last visible one, the first visible line moves just
// far enough for it to be the last; otherwise nothing moves; and nothing moves while all lines
// are visible. Each such move keeps the first visible line within a range ([line - visible + 1,
// line]), and a run of them is again one range, so a viewer that follows a register through a
// million writes keeps two numbers and scrolls, when it next shows, exactly where the million
// single moves would have taken it. Lines count from 1.
class TScrollFollow {
 public:
  void Bring(int line, int visible, int lines) {
    if (visible >= lines) return;
    const int low = line - (visible > 0 ? visible : 1) + 1;
    const int high = line;
    moved_ = true;
    if (high_ < low) {
      low_ = high_ = low;
    } else if (low_ > high) {
      low_ = high_ = high;
    } else {
      if (low > low_) low_ = low;
      if (high < high_) high_ = high;
    }
  }
  bool Moved() const { return moved_; }
  // The first visible line after the moves, from where it was before them.
  int Apply(int first) const { return first < low_ ? low_ : first > high_ ? high_ : first; }
  void Reset() { *this = TScrollFollow(); }

 private:
  int low_ = std::numeric_limits<int>::min();
  int high_ = std::numeric_limits<int>::max();
  bool moved_ = false;
};

// The memory viewer's grid: 4,096 rows of 16 words. Bringing an address into view moves the top
// row and the first visible data column as TScrollFollow says.
struct TGridFollow {
  static constexpr int kRows = 4096;
  static constexpr int kColumns = 16;

  TScrollFollow Rows;
  TScrollFollow Columns;

  // The grid shows `rows` rows and `columns` data columns whole.
  void Bring(TWord address, int rows, int columns) {
    Rows.Bring(address / kColumns + 1, rows, kRows);
    Columns.Bring(address % kColumns + 1, columns, kColumns);
  }
  bool Moved() const { return Rows.Moved() || Columns.Moved(); }
  void Reset() {
    Rows.Reset();
    Columns.Reset();
  }
};

// A memory viewer's trace of register 0 to 5 (GR0 to GR4, PC): every register write whose value
// is the traced register's brings that word into view (see TAppManager::NotifyRegister). The
// moves wait in the follow until the viewer shows the changes.
class TRegisterTrace {
 public:
  explicit TRegisterTrace(int reg) : register_(reg) {}

  int Register() const { return register_; }
  // How many rows and data columns the viewer shows whole; kept current by the viewer.
  void SetVisible(int rows, int columns);
  // Whether the viewer shows every data column, so that bringing a word into view again, or
  // another word of the same row, moves nothing.
  bool ShowsWholeRows() const { return columns_ >= TGridFollow::kColumns; }
  void Bring(TWord address) { follow_.Bring(address, rows_, columns_); }
  TGridFollow& Follow() { return follow_; }
  const TGridFollow& Follow() const { return follow_; }
  // The changes whose list holds the trace (set by TViewChanges::AddTrace), told when the
  // visible rows and columns change.
  void SetOwner(TViewChanges* owner) { owner_ = owner; }

 private:
  int register_;
  TViewChanges* owner_ = nullptr;
  int rows_ = 1;
  int columns_ = 1;
  TGridFollow follow_;
};
