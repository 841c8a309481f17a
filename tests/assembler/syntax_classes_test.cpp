#include "assembler/syntax_classes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A line and its classes written under it, one letter per byte: L label, O operation,
// X refused operation, R register, N number, S string, A name, C comment, '.' plain.
struct TColouredLine {
  std::string Line;
  std::string Classes;
  bool Extended;
};

char Letter(TSyntaxClass c) {
  switch (c) {
    case TSyntaxClass::Label: return 'L';
    case TSyntaxClass::Operation: return 'O';
    case TSyntaxClass::BadOperation: return 'X';
    case TSyntaxClass::Register: return 'R';
    case TSyntaxClass::Number: return 'N';
    case TSyntaxClass::String: return 'S';
    case TSyntaxClass::Name: return 'A';
    case TSyntaxClass::Comment: return 'C';
  }
  return '?';
}

std::string Painted(const std::string& line, bool extended) {
  std::string classes(line.size(), '.');
  for (const TSyntaxSpan& span : SyntaxSpans(line, extended)) {
    for (int i = span.Start; i < span.Start + span.Length; ++i) {
      EXPECT_EQ(classes[i], '.') << "spans overlap at byte " << i << " of \"" << line << '"';
      classes[i] = Letter(span.Class);
    }
  }
  return classes;
}

TEST(SyntaxClasses, ColoursEachFieldAsTheAssemblerReadsIt) {
  const TColouredLine cases[] = {
      // Registers where the operation takes one, numbers and names elsewhere.
      {"MAIN  LD   GR1,DATA,GR2 ; load", "LLLL..OO...RRR.AAAA.RRR.CCCCCC", false},
      {"      LD   1,#00FF,2", "......OO...R.NNNNN.R", false},
      {"      ADD  GR0,-12", "......OOO..RRR.NNN", false},
      {"      JMP  3,1", "......OOO..N.R", false},
      {"      POP  4", "......OOO..R", false},
      {"      DC   4", "......OO...N", false},
      {"      DC   GR1", "......OO...RRR", false},
      // A character constant is one span, blanks, commas and semicolons inside included.
      {"MSG   DC   'A, B;'", "LLL...OO...SSSSSSS", false},
      {"      DC   'open", "......OO...SSSSS", false},
      // A mnemonic the assembler refuses: unknown, lower case, with a digit, extended in
      // standard mode.
      {"      LOAD GR1,X", "......XXXX.RRR.A", false},
      {"      ld   GR1,X", "......XX...RRR.A", false},
      {"      L2D  GR1", "......XXX..RRR", false},
      {"      EI", "......XX", false},
      {"      EI", "......OO", true},
      {"      SECT DATA", "......OOOO.AAAA", true},
      // Comments, and lines with nothing else.
      {"; all comment", "CCCCCCCCCCCCC", false},
      {"      ;x", "......CC", false},
      {"LOOP", "LLLL", false},
      {"", "", false},
  };
  for (const TColouredLine& c : cases) {
    EXPECT_EQ(Painted(c.Line, c.Extended), c.Classes) << '"' << c.Line << '"';
  }
}

TEST(SyntaxClasses, ColoursOnlyTheBytesThatAreAssembled) {
  // A comment of double-byte characters past byte 255 is coloured up to byte 255 only.
  const std::string line = "      NOP ;" + std::string(300, '\x82');
  const auto spans = SyntaxSpans(line, true);
  ASSERT_FALSE(spans.empty());
  EXPECT_EQ(spans.back().Class, TSyntaxClass::Comment);
  EXPECT_EQ(spans.back().Start + spans.back().Length, 255);
}

}  // namespace
