/*
 * Checks that a name table returns the first line of each name within a segment, and -1 for an
 * unknown name or segment. Segments are numbered from 0 in the order they are added, and the same
 * name can have a different line in each.
 */
#include "assembler/name_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Names that collide in every way the table distinguishes them: short and long, equal lengths,
// long names equal in their first eight bytes.
std::vector<std::string> Names(int count) {
  std::vector<std::string> names;
  for (int k = 0; k < count; ++k) {
    names.push_back("L" + std::to_string(k));
    names.push_back("LONGNAME" + std::to_string(k));
  }
  return names;
}

TEST(NameTable, FindsEveryNameAtItsFirstLineAndNothingElse) {
  const std::vector<std::string> names = Names(300);
  std::vector<TNameTable::TEntry> entries;
  std::vector<int> expectedFirstLines;
  for (std::size_t k = 0; k < names.size(); ++k) {
    entries.push_back({names[k], static_cast<int>(k)});
    expectedFirstLines.push_back(static_cast<int>(k));
  }
  // Repeats later in line order keep the first line.
  for (std::size_t k = 0; k < names.size(); k += 7) {
    entries.push_back({names[k], static_cast<int>(names.size() + k)});
    expectedFirstLines.push_back(static_cast<int>(k));
  }
  TNameTable table;
  std::vector<int> firstLines;
  table.AddSegment(entries, &firstLines);

  for (std::size_t k = 0; k < names.size(); ++k) {
    EXPECT_EQ(table.Find(0, names[k]), static_cast<int>(k)) << names[k];
  }
  EXPECT_EQ(firstLines, expectedFirstLines);
  // These miss by a little: one past the last number, a prefix, an added letter after eight equal
  // bytes, or a different case.
  for (const char* absent : {"L300", "LONGNAME300", "LONGNAM", "L", "", "LONGNAME0X", "l1"}) {
    EXPECT_EQ(table.Find(0, absent), -1) << absent;
  }
}

TEST(NameTable, SegmentsAreSeparate) {
  TNameTable table;
  table.AddSegment({{"X", 1}, {"LONGNAME1", 2}});
  // An empty segment still takes a number, which makes the next one segment 2.
  table.AddSegment({});
  table.AddSegment({{"X", 10}});
  EXPECT_EQ(table.Find(0, "X"), 1);
  EXPECT_EQ(table.Find(0, "LONGNAME1"), 2);
  EXPECT_EQ(table.Find(1, "X"), -1);
  EXPECT_EQ(table.Find(2, "X"), 10);
  EXPECT_EQ(table.Find(2, "LONGNAME1"), -1);
  EXPECT_EQ(table.Find(3, "X"), -1);
  EXPECT_EQ(table.Find(-1, "X"), -1);
}

}  // namespace
