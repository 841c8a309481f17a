#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "assembler/listing_model.h"

// The listing as asm prints it: one line per row, in the columns of the code viewer (line
// number, address, object words, label, operation, operand, comment), aligned with blanks and
// without trailing blanks. The address shows on the lines the code viewer gives one: code lines
// (machine instructions, DC, DS), START and EQU.
//
// Texts stay cp932, in which a character's byte count is also its width on a terminal; the
// printing converts them. The object-word and operand columns are aligned up to a width of 20
// bytes; a longer text (a long character constant) pushes the rest of its own row to the right.
// A comment line shows its comment where the label column begins, as the source line does.
std::vector<std::string> ListingLines(const std::vector<TListingRow>& rows);

// The columns of those lines, widened by each row they are shown, so that a listing can be
// printed a row at a time once every row has been measured.
class TListingColumns {
 public:
  void Widen(const TListingRow& row);
  // The row's line in the columns as they are now.
  std::string Line(const TListingRow& row) const;

 private:
  std::size_t number_ = 1;
  std::size_t code_ = 0;
  std::size_t label_ = 0;
  std::size_t operation_ = 0;
  std::size_t operand_ = 0;
};
