#pragma once

// The code viewer's scroll rule for a marked row: it stays at least a quarter of the visible
// rows away from the top and bottom edges where the listing allows. Rows are the viewer's
// (row 0 is the header; the first scrolled row is 1). Returns the new top row.
int TopRowForLine(int row, int topRow, int visibleRows, int rowCount);
