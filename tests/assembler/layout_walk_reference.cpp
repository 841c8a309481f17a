/*
 * Drives a visitor over an assembly one section attribute at a time, sweeping all lines repeatedly
 * until the SECT lines of that attribute are placed. The set of placed SECT lines and the open
 * section name outlive a sweep, so each sweep continues where the last one stopped. WalkBoth scans
 * a source once, then runs this walk and RunLayoutWalk over the same records with separate
 * recorders, so that their call lists can be compared.
 */
#include "layout_walk_reference.h"

#include <optional>
#include <string_view>
#include <vector>

#include "assembler/assembly.h"
#include "assembler/operand_syntax.h"
#include "assembler/operation_table.h"
#include "assembler/passes.h"

namespace {

constexpr std::string_view kNoSection = "CODE";
constexpr int kPhaseCount = static_cast<int>(kSectionAttributes.size());

}  // namespace

void RunReferenceLayoutWalk(const TAssembly& assembly, TLayoutVisitor& visitor) {
  const int count = assembly.LineCount();
  int phase = 0;                       // R
  std::string_view open = kNoSection;  // N
  int opener = 0;                      // O
  bool placing = true;                 // A
  std::vector<bool> done(count, false);
  bool firstSweep = true;

  while (phase < kPhaseCount) {
    int attribute = 0;      // C
    bool allPlaced = true;  // P
    bool markedAny = false;
    for (int line = 0; line < count; ++line) {
      if (firstSweep) visitor.Visit(line);
      const std::uint8_t op = assembly.Records[line].OpCode;
      if (op == kOpEND) {
        attribute = 0;
        open = kNoSection;
      } else if (op == kOpSECT) {
        const std::optional<int> named = SectionAttributeOf(assembly.Operand(line));
        if (!named && firstSweep) visitor.BadSectionAttribute(line);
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
          // A SECT line skipped because another name is open keeps the phase from advancing, so
          // the same attribute is swept again.
          allPlaced = allPlaced && done[line];
        }
      }
      if (attribute == phase && placing) visitor.Place(line);
    }
    firstSweep = false;
    if (visitor.WalkEnds()) return;
    if (allPlaced) {
      ++phase;
    } else if (!markedAny) {
      // The walk as written never ends here; closing the open name ends it (see layout_walk.h).
      open = kNoSection;
    }
  }
}

TBothWalks WalkBoth(const TSourceLines& source, bool endsAtBadAttribute) {
  std::vector<TAsmLineRecord> records;
  std::vector<TWord> words;
  TAssembly assembly(source, true, records, words);
  ScanLines(assembly);
  TWalkRecorder fast(endsAtBadAttribute);
  TWalkRecorder reference(endsAtBadAttribute);
  RunLayoutWalk(assembly, fast);
  RunReferenceLayoutWalk(assembly, reference);
  return {fast.Calls, reference.Calls};
}
