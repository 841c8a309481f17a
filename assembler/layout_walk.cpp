#include "assembler/layout_walk.h"

#include <optional>
#include <string_view>
#include <vector>

#include "assembler/assembly.h"
#include "assembler/operand_syntax.h"
#include "assembler/operation_table.h"

namespace {

// "CODE" names the unnamed section and also means that no named section is open.
constexpr std::string_view kNoSection = "CODE";
// One phase per section attribute, in layout order.
constexpr int kPhaseCount = static_cast<int>(kSectionAttributes.size());

}  // namespace

void RunLayoutWalk(const TAssembly& assembly, TLayoutVisitor& visitor) {
  const int count = assembly.LineCount();
  int phase = 0;                       // R
  std::string_view open = kNoSection;  // N
  int opener = 0;                      // O
  bool placing = true;                 // A
  std::vector<bool> done(count, false);

  while (phase < kPhaseCount) {
    int attribute = 0;      // C
    bool allPlaced = true;  // P
    bool markedAny = false;
    visitor.BeginSweep();
    for (int line = 0; line < count; ++line) {
      visitor.Visit(line);
      const std::uint8_t op = assembly.Records[line].OpCode;
      if (op == kOpEND) {
        attribute = 0;
        open = kNoSection;
      } else if (op == kOpSECT) {
        const std::optional<int> named = SectionAttributeOf(assembly.Operand(line));
        if (!named) visitor.BadSectionAttribute(line);
        attribute = named.value_or(0);
        if (attribute == phase) {
          const std::string_view label = assembly.Label(line);
          const std::string_view name = label.empty() ? kNoSection : label;
          if (open == kNoSection && !done[line]) {
            open = name;
            opener = line;
          } else if (opener == line) {
            open = kNoSection;
          }
          placing = name == open && !done[line];
          if (placing) {
            done[line] = true;
            markedAny = true;
          }
          allPlaced = allPlaced && done[line];
        }
      }
      if (attribute == phase && placing) visitor.Place(line);
    }
    if (visitor.WalkEnds()) return;
    if (allPlaced) {
      ++phase;
    } else if (!markedAny) {
      open = kNoSection;
    }
  }
}
