/*
 * Moves the top row only near an edge: of 100 rows, 20 visible from 1, row 18 gives 3.
 */
#include "ui/formview_scroll.h"

#include <algorithm>

int TopRowForLine(int row, int topRow, int visibleRows, int rowCount) {
  const int m = visibleRows / 4;
  if (row < topRow + m) return std::min(std::max(1, row - m), rowCount);
  if (row > topRow + visibleRows - m)
    return std::max(1, std::min(rowCount - visibleRows, row + m - visibleRows));
  return topRow;
}
