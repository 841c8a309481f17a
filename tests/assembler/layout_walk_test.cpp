#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "layout_walk_reference.h"
#include "source_lines.h"

namespace {

std::string Joined(const TSourceLines& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

void ExpectSameWalk(const TSourceLines& source) {
  for (const bool endsAtBad : {false, true}) {
    const TBothWalks walks = WalkBoth(source, endsAtBad);
    ASSERT_EQ(walks.Fast, walks.Reference) << (endsAtBad ? "ending at a bad attribute\n" : "\n")
                                           << Joined(source);
  }
}

// Sources that the rules of the walk treat specially.
TEST(LayoutWalk, PlacesSpecialSourcesAsTheRulesRead) {
  const char* const sources[] = {
      // No section at all: one sweep per phase.
      "P START\n NOP\n END",
      // Equal names merge; the unnamed section is placed whenever no name is open.
      "P START\nX SECT\n NOP\nY SECT\n DI\nX SECT\n EI\n SECT\n RET\n END",
      // The lines before the first SECT are placed again in the sweep after the one that
      // placed the last CODE section.
      " LD GR1,0\nX SECT\n NOP\nY SECT\n DI\nX SECT\n EI\n END",
      // A named section open at the end of a sweep (a last program without END) stays open
      // into the next sweep, until its opener is met again.
      "P START\n END\nQ START\nX SECT\n NOP\nY SECT\n DI\nX SECT\n EI",
      "X SECT\n NOP\nY SECT DATA\n DC 1\nZ SECT\n DI\nX SECT\n EI\nY SECT\n DS 1",
      // The walk as written would never end on these.
      "Q START\nA SECT\n NOP\nB SECT\n DI\nA SECT STACK\n END\nC SECT\nA SECT\n NOP",
      "A SECT\nB SECT\n NOP",
      // A section named CODE is the unnamed one.
      "P START\nCODE SECT\n NOP\nX SECT\n DI\nCODE SECT\n EI\n SECT\n RET\n END",
      // Sections of the later phases, a name used by two attributes, and several programs.
      "P START\nX SECT DATA\n DC 1\nX SECT\n NOP\nX SECT STACK\n DS 2\n END\n"
      "Q START\nX SECT DATA\n DC 2\nY SECT DATA\n DC 3\nX SECT DATA\n END",
      // A bad attribute: the walk goes on as for CODE unless the visitor ends it.
      "P START\nX SECT BAD\n NOP\nY SECT\n DI\nX SECT\n END",
      "",
  };
  for (const char* source : sources) ExpectSameWalk(SourceOf(source));
}

// Random sources made of START, END, SECT lines of a few names and attributes, and code.
TSourceLines RandomSource(std::mt19937& rng) {
  static const char* const kNames[] = {"", "A", "B", "C", "CODE"};
  static const char* const kAttributes[] = {"", "CODE", "DATA", "STACK"};
  TSourceLines lines;
  const int count = static_cast<int>(rng() % 40);
  for (int k = 0; k < count; ++k) {
    const unsigned pick = rng() % 100;
    if (pick < 8) {
      lines.push_back("P START");
    } else if (pick < 18) {
      lines.push_back(" END");
    } else if (pick < 60) {
      const std::string attribute = rng() % 60 == 0 ? "BAD" : kAttributes[rng() % 4];
      lines.push_back(std::string(kNames[rng() % 5]) + " SECT " + attribute);
    } else if (pick < 90) {
      lines.push_back(" NOP");
    } else {
      lines.push_back("");
    }
  }
  return lines;
}

TEST(LayoutWalk, PlacesRandomSourcesAsTheRulesRead) {
  std::mt19937 rng(20240611);
  for (int k = 0; k < 20000; ++k) {
    ExpectSameWalk(RandomSource(rng));
    if (HasFatalFailure()) return;
  }
}

}  // namespace
