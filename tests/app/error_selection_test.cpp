/*
 * Checks, case by case, how an error's line, column and length become an offset and a length in
 * the whole source text.
 */
#include "app/error_selection.h"

#include <gtest/gtest.h>

namespace {

// Line counts from 0 and Column from 1, while Expected holds an offset from 0 and a length.
struct TSelectionCase {
  const char* Name;
  TSourceLines Lines;
  int Line;
  int Column;
  int Length;
  TTextSelection Expected;
};

class ErrorSelectionTest : public testing::TestWithParam<TSelectionCase> {};

TEST_P(ErrorSelectionTest, SelectsTheFaultyTextOfItsLine) {
  const TSelectionCase& c = GetParam();
  const TAsmError error{
      .Code = 1, .Line = static_cast<std::uint16_t>(c.Line), .Pos = TFieldPos(c.Column, c.Length)};
  EXPECT_EQ(ErrorSelection(c.Lines, error), c.Expected) << c.Name;
}

// Line starts in {"AB", "CDEF", "123456789012", "X"}: 0, 4, 10, 24; the text is 25 bytes long.
const TSourceLines kText = {"AB", "CDEF", "123456789012", "X"};

INSTANTIATE_TEST_SUITE_P(
    Cases, ErrorSelectionTest,
    testing::Values(
        TSelectionCase{"inside its line", kText, 2, 5, 4, {14, 4}},
        TSelectionCase{"first line", kText, 0, 1, 1, {0, 1}},
        TSelectionCase{
            "to the end of the line, not into the line break", kText, 2, 5, 255, {14, 8}},
        TSelectionCase{"longer than the rest of the line", kText, 1, 3, 9, {6, 2}},
        TSelectionCase{"an empty field just after the line", kText, 1, 5, 0, {8, 0}},
        TSelectionCase{"the last line is cut at the end of the text", kText, 3, 1, 255, {24, 1}},
        TSelectionCase{"a line past the last", kText, 4, 1, 255, {25, 0}},
        TSelectionCase{"an empty text", {}, 0, 1, 255, {0, 0}},
        TSelectionCase{"an empty line", {"A", "", "B"}, 1, 1, 255, {3, 0}}));

}  // namespace
