/*
 * Feeds the assembler random bytes and damaged programs and checks that each result is consistent
 * in both modes. RandomLine and Mutated produce the sources, and CheckAssembly assembles them,
 * tests the bounds on errors and output, and loads and lists those that succeed. The generator is
 * passed by reference through all helpers, so adding or removing one draw changes every later
 * source of that test.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "assembler/casl_assembler.h"
#include "assembler/error_messages.h"
#include "assembler/listing_build.h"
#include "source_lines.h"

namespace {

// Fuzz-style cases with fixed seeds: random bytes and mutated valid programs. Every assembly
// must return, with a consistent result; a successful one must load and list.

const char kAlphabet[] = " \t;,'#-ABCDEGLNOPRSTUXYZ0123456789";

const std::vector<std::string> kPrograms = {
    "PROG START\n LD GR1,DATA\n RET\nDATA DC 5\n END",
    "MAIN START\n CALL SUB\n IN BUF,LEN\n OUT BUF,LEN\n EXIT\nBUF DS 10\nLEN DC 'AB'\n END\nSUB "
    "START\n RET\n END",
    "P START BEGIN\nX SECT CODE\nBEGIN EI\nY SECT CODE\n DI\nX SECT CODE\n NOP\n END",
    "A START\n GLOBL X\nX DC 1\n SECT DATA\nK EQU #0010\n DS 3\n END\nB START\n EXTRN X\n LD "
    "GR1,X,GR2\n OUTPUT K\n SECT STACK\n DS 2\n END",
};

// Whole lines that a mutation can put in. Two " DS 65535" lines ask for 131,070 words, more than
// the memory holds, which puts the size limit on the object code to work.
const std::vector<std::string> kLines = {
    " SECT DATA", "X SECT CODE", "Y SECT STACK", " SECT",     " END",  "P START",      "Q START X",
    " GLOBL X",   " EXTRN X,Y",  "X EQU 5",      " DS 65535", " DC '", "X DC 1",       " JMP X",
    "",           ";",           " SECT BAD",    "X",         " DC X", " LD GR1,X,GR0"};

std::string RandomLine(std::mt19937& rng) {
  // Lengths up to 300 go past the 255 bytes that the scanner sees.
  std::string line(std::uniform_int_distribution<int>(0, 300)(rng), ' ');
  for (char& c : line) {
    if (rng() % 2 == 0) {
      // The subtraction leaves out the terminating zero of the array; zero bytes can still come
      // from the other branch.
      c = kAlphabet[rng() % (sizeof kAlphabet - 1)];
    } else {
      c = static_cast<char>(rng() % 256);
    }
  }
  return line;
}

TSourceLines Mutated(std::mt19937& rng) {
  TSourceLines lines = SourceOf(kPrograms[rng() % kPrograms.size()]);
  const int mutations = 1 + static_cast<int>(rng() % 6);
  for (int m = 0; m < mutations; ++m) {
    std::string& line = lines[rng() % lines.size()];
    switch (rng() % 6) {
      case 0:
        // An empty line has no position to erase, and the remainder by its size would divide by
        // zero.
        if (!line.empty()) line.erase(rng() % line.size(), 1);
        break;
      case 1: line.insert(line.begin() + rng() % (line.size() + 1), kAlphabet[rng() % 30]); break;
      case 2: line = kLines[rng() % kLines.size()]; break;
      // The inserted value is itself an element of the vector, which vector::insert allows. The
      // reference may dangle afterwards, so it is not used again before the next mutation fetches
      // a new one.
      case 3: lines.insert(lines.begin() + rng() % lines.size(), line); break;
      case 4:
        // One line always remains, since the next mutation takes a remainder by the number of
        // lines.
        if (lines.size() > 1) lines.erase(lines.begin() + rng() % lines.size());
        break;
      case 5: std::swap(line, lines[rng() % lines.size()]); break;
    }
  }
  return lines;
}

// Assembles in both modes and checks what every result must satisfy.
void CheckAssembly(const TSourceLines& lines) {
  for (const bool extended : {false, true}) {
    TCaslAssembler assembler;
    TWord address = 0x0100;
    const TAsmError error = assembler.AssembleSource(lines, extended, address);
    ASSERT_EQ(assembler.Records().size(), lines.size());
    ASSERT_LE(assembler.ObjectCode().size(), kMemoryWords);
    if (error.Code != aeNone) {
      // Only aeUnresolvedExtern may have an empty message.
      ASSERT_TRUE(!AsmErrorMessage(error.Code).empty() || error.Code == aeUnresolvedExtern)
          << int{error.Code};
      ASSERT_GE(error.Line, 0);
      // A line equal to the number of lines is accepted, one past the last index; for an empty
      // source that leaves only 0.
      ASSERT_LE(error.Line, static_cast<int>(lines.size()));
      ASSERT_GE(error.Pos.Column(), 1) << int{error.Code};
      continue;
    }
    TNullMachineHost machineHost;
    TCometMachine machine(machineHost);
    struct : TListingHost {
      void ResetProgram() override {}
      TListingSink* ListingSink() override { return nullptr; }
      void ClearConsoleOutput() override {}
    } host;
    TListingModel model;
    model.Records = assembler.Records();
    model.SourceLines = lines;
    BuildListing(model, machine, assembler.ObjectCode(), 0x0100, extended, "", host);
    // Entries are line index plus one, so the last line gives the largest value allowed.
    for (const std::uint16_t entry : model.LineMap) ASSERT_LE(entry, model.LastListingLine + 1);
  }
}

TEST(Robustness, RandomBytesAlwaysReturn) {
  std::mt19937 rng(20240501);
  for (int k = 0; k < 400; ++k) {
    TSourceLines lines(std::uniform_int_distribution<int>(0, 30)(rng));
    for (std::string& line : lines) line = RandomLine(rng);
    CheckAssembly(lines);
    // A failed ASSERT returns from CheckAssembly only, so the loop has to stop itself.
    if (testing::Test::HasFatalFailure()) return;
  }
}

TEST(Robustness, MutatedProgramsAlwaysReturn) {
  std::mt19937 rng(7);
  for (int k = 0; k < 4000; ++k) {
    CheckAssembly(Mutated(rng));
    if (testing::Test::HasFatalFailure()) return;
  }
}

}  // namespace
