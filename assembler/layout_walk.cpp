#include "assembler/layout_walk.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "assembler/assembly.h"
#include "assembler/operand_syntax.h"
#include "assembler/operation_table.h"

namespace {

// One phase per section attribute, in layout order.
constexpr int kPhaseCount = static_cast<int>(kSectionAttributes.size());
// The name "CODE": that of the unnamed section, which also means that no named section is open.
constexpr int kNoSection = 0;

// Lines not yet done, found in near-constant time: Next(k) is the first index from k on whose
// entry is not taken (the end index when there is none).
class TUndoneIndex {
 public:
  void Reset(int size) {
    next_.resize(size + 1);
    for (int k = 0; k <= size; ++k) next_[k] = k;
  }
  int Next(int k) {
    while (next_[k] != k) {
      next_[k] = next_[next_[k]];
      k = next_[k];
    }
    return k;
  }
  void Take(int k) { next_[k] = k + 1; }

 private:
  std::vector<int> next_;
};

// A walk takes its steps at SECT and END lines only; every other line is placed or not with
// the last of them before it (its owner). A sweep therefore needs to look only at the SECT
// lines of the phase that are still to be placed, and it places whole runs of lines (blocks):
// the block of a SECT line when that line is newly marked done, and in phase CODE the blocks of
// the END lines after it (and the lines at the start of the source) when the place flag they
// inherit is set. Each sweep costs the lines it places and the SECT lines it marks, with a
// binary search per program, rather than the length of the source.
//
// SECT lines are numbered in line order (their index in sects_); most tables are kept per SECT
// line, so that a source with few sections pays little more than its one sweep.
class TLayoutWalk {
 public:
  TLayoutWalk(const TAssembly& assembly, TLayoutVisitor& visitor);
  void Run();

 private:
  struct TBlock {
    int First;
    int End;
  };
  struct TSect {
    int Line;
    int Attribute;   // a bad one counts as CODE
    int Name;        // kNoSection for the unnamed one
    int BlockEnd = 0;     // the next SECT or END line, or the number of lines
    int ProgramEnd = 0;   // the line after the program's END, or the number of lines
    bool HasEnd = false;  // whether the program ends with an END line
    int EndsFirst = 0;  // phase CODE: the END lines after it up to the next CODE SECT line,
    int EndsLast = 0;   // as a range of ends_; their blocks inherit its place flag
    int MarkedIn = 0;   // the sweep that marked it done (0: not yet)
    int PhaseIndex = -1;
    int NameIndex = -1;
  };
  struct TEnd {
    int Line;
    int BlockEnd = 0;
  };
  struct TSweep {
    std::vector<TBlock> Blocks;  // in line order
    bool MarkedAny = false;
  };

  void StartPhase();
  TSweep Sweep();
  // The first of the phase's SECT lines from `line` on that is not done; -1 when none.
  int FirstUndone(int line);
  // The same among the lines of the open name, from its k-th line on.
  int FirstUndoneOfOpenName(int k);
  // Places the undone SECT lines of the open name in [from, end).
  void MarkOpenName(int from, int end, TSweep& sweep);
  // The open-name rules over the SECT lines of [from, programEnd) while no name is open.
  void OpenAndMark(int from, int programEnd, TSweep& sweep);
  void Mark(int sect, TSweep& sweep);
  void AddEndBlock(int end, TSweep& sweep) const {
    sweep.Blocks.push_back({ends_[end].Line, ends_[end].BlockEnd});
  }

  const TAssembly& assembly_;
  TLayoutVisitor& visitor_;
  const int count_;
  std::vector<TSect> sects_;
  std::vector<TEnd> ends_;
  int nameCount_ = 1;
  int firstOwner_ = 0;           // the first SECT or END line (the end of the start block)
  int firstProgramEnd_ = 0;      // the end of the first program
  int endsBeforeFirstCode_ = 0;  // END lines before the first phase-CODE SECT line

  // Walk state, carried from sweep to sweep (opener_ is a SECT number, -1 before the first).
  int phase_ = 0;          // R
  int open_ = kNoSection;  // N
  int opener_ = -1;        // O
  bool placing_ = true;    // A
  int sweepNumber_ = 0;

  // The SECT lines of the phase: in line order, and grouped by name (those of name n are
  // byName_[nameBegin_[n]] up to nameBegin_[n + 1]), with what is not done in both orders.
  std::vector<int> phaseSects_;
  std::vector<int> byName_;
  std::vector<int> nameBegin_;
  TUndoneIndex undone_;
  TUndoneIndex undoneByName_;
  int remaining_ = 0;
};

TLayoutWalk::TLayoutWalk(const TAssembly& assembly, TLayoutVisitor& visitor)
    : assembly_(assembly), visitor_(visitor), count_(assembly.LineCount()) {
  std::unordered_map<std::string_view, int> names{{"CODE", kNoSection}};
  for (int line = 0; line < count_; ++line) {
    const std::uint8_t op = assembly_.Records[line].OpCode;
    if (op == kOpSECT) {
      const std::string_view label = assembly_.Label(line);
      const int name = label.empty() ? kNoSection
                                     : names.try_emplace(label, names.size()).first->second;
      sects_.push_back({line, SectionAttributeOf(assembly_.Operand(line)).value_or(0), name});
    } else if (op == kOpEND) {
      ends_.push_back({line});
    }
  }
  // Each SECT or END line ends the block of the one before it.
  int nextOwner = count_;
  auto sect = sects_.rbegin();
  auto end = ends_.rbegin();
  while (sect != sects_.rend() || end != ends_.rend()) {
    if (end == ends_.rend() || (sect != sects_.rend() && sect->Line > end->Line)) {
      sect->BlockEnd = nextOwner;
      nextOwner = (sect++)->Line;
    } else {
      end->BlockEnd = nextOwner;
      nextOwner = (end++)->Line;
    }
  }
  firstOwner_ = nextOwner;
  nameCount_ = static_cast<int>(names.size());
  firstProgramEnd_ = ends_.empty() ? count_ : ends_.front().Line + 1;

  // The program of each SECT line, and the END lines between the CODE SECT lines.
  std::size_t next = 0;
  TSect* previousCode = nullptr;
  for (TSect& s : sects_) {
    while (next < ends_.size() && ends_[next].Line < s.Line) ++next;
    s.HasEnd = next < ends_.size();
    s.ProgramEnd = s.HasEnd ? ends_[next].Line + 1 : count_;
    if (s.Attribute != 0) continue;
    if (previousCode != nullptr) {
      previousCode->EndsLast = static_cast<int>(next);
    } else {
      endsBeforeFirstCode_ = static_cast<int>(next);
    }
    s.EndsFirst = static_cast<int>(next);
    previousCode = &s;
  }
  if (previousCode != nullptr) {
    previousCode->EndsLast = static_cast<int>(ends_.size());
  } else {
    endsBeforeFirstCode_ = static_cast<int>(ends_.size());
  }
}

void TLayoutWalk::StartPhase() {
  phaseSects_.clear();
  nameBegin_.assign(nameCount_ + 1, 0);
  for (int s = 0; s < static_cast<int>(sects_.size()); ++s) {
    if (sects_[s].Attribute != phase_) continue;
    sects_[s].PhaseIndex = static_cast<int>(phaseSects_.size());
    phaseSects_.push_back(s);
    ++nameBegin_[sects_[s].Name + 1];
  }
  remaining_ = static_cast<int>(phaseSects_.size());
  // A counting sort by name keeps line order within each name.
  for (int n = 0; n < nameCount_; ++n) nameBegin_[n + 1] += nameBegin_[n];
  byName_.resize(phaseSects_.size());
  std::vector<int> fill(nameBegin_.begin(), nameBegin_.end() - 1);
  for (const int s : phaseSects_) {
    sects_[s].NameIndex = fill[sects_[s].Name]++;
    byName_[sects_[s].NameIndex] = s;
  }
  undone_.Reset(remaining_);
  undoneByName_.Reset(remaining_);
}

int TLayoutWalk::FirstUndone(int line) {
  const auto from = std::lower_bound(phaseSects_.begin(), phaseSects_.end(), line,
                                     [&](int s, int l) { return sects_[s].Line < l; });
  const int k = undone_.Next(static_cast<int>(from - phaseSects_.begin()));
  return k < static_cast<int>(phaseSects_.size()) ? phaseSects_[k] : -1;
}

int TLayoutWalk::FirstUndoneOfOpenName(int k) {
  // Marking the last line of a name moves its index on into the next name's lines, so the
  // result is checked against the name's range.
  const int next = undoneByName_.Next(k);
  return next < nameBegin_[open_ + 1] ? byName_[next] : -1;
}

void TLayoutWalk::Mark(int s, TSweep& sweep) {
  TSect& sect = sects_[s];
  undone_.Take(sect.PhaseIndex);
  undoneByName_.Take(sect.NameIndex);
  --remaining_;
  sect.MarkedIn = sweepNumber_;
  sweep.MarkedAny = true;
  sweep.Blocks.push_back({sect.Line, sect.BlockEnd});
  if (phase_ == 0) {
    for (int k = sect.EndsFirst; k < sect.EndsLast; ++k) AddEndBlock(k, sweep);
  }
}

void TLayoutWalk::MarkOpenName(int from, int end, TSweep& sweep) {
  const auto first = byName_.begin() + nameBegin_[open_];
  const auto last = byName_.begin() + nameBegin_[open_ + 1];
  const auto start =
      std::lower_bound(first, last, from, [&](int s, int l) { return sects_[s].Line < l; });
  for (int s = FirstUndoneOfOpenName(static_cast<int>(start - byName_.begin()));
       s >= 0 && sects_[s].Line < end; s = FirstUndoneOfOpenName(sects_[s].NameIndex + 1)) {
    Mark(s, sweep);
  }
}

void TLayoutWalk::OpenAndMark(int from, int programEnd, TSweep& sweep) {
  for (int s = FirstUndone(from); s >= 0 && sects_[s].Line < programEnd; s = FirstUndone(from)) {
    // The first SECT line not done opens its name and is placed. Lines done before it change
    // nothing while no name is open.
    open_ = sects_[s].Name;
    opener_ = s;
    Mark(s, sweep);
    from = sects_[s].Line + 1;
    // The unnamed section leaves no name open: the next line not done opens again.
    if (open_ == kNoSection) continue;
    // Up to the END, the lines of the open name that are not done are placed; every other SECT
    // line of the phase is passed by.
    MarkOpenName(from, programEnd, sweep);
    return;
  }
}

TLayoutWalk::TSweep TLayoutWalk::Sweep() {
  ++sweepNumber_;
  TSweep sweep;
  // The start block and the END blocks before the phase's first SECT line inherit the flag of
  // the last sweep (only phase CODE places lines outside sections).
  if (phase_ == 0 && placing_) {
    if (firstOwner_ > 0) sweep.Blocks.push_back({0, firstOwner_});
    for (int k = 0; k < endsBeforeFirstCode_; ++k) AddEndBlock(k, sweep);
  }
  int from = 0;
  if (open_ != kNoSection) {
    // A name left open by the last sweep (a last program without END): up to the first END,
    // the lines of that name not done are placed, until its opener closes it.
    const int opener = sects_[opener_].Line;
    const bool closes = opener < firstProgramEnd_ && sects_[opener_].Attribute == phase_;
    MarkOpenName(0, closes ? opener : firstProgramEnd_, sweep);
    if (closes) {
      open_ = kNoSection;
      OpenAndMark(opener + 1, firstProgramEnd_, sweep);
    }
    if (!ends_.empty()) open_ = kNoSection;
    from = firstProgramEnd_;
  }
  // Every later program starts with no name open; only those with lines not done change
  // anything.
  for (int s = FirstUndone(from); s >= 0; s = FirstUndone(from)) {
    const TSect& sect = sects_[s];
    OpenAndMark(sect.Line, sect.ProgramEnd, sweep);
    if (sect.HasEnd) open_ = kNoSection;
    from = sect.ProgramEnd;
  }
  if (!phaseSects_.empty()) placing_ = sects_[phaseSects_.back()].MarkedIn == sweepNumber_;
  return sweep;
}

void TLayoutWalk::Run() {
  bool firstSweep = true;
  StartPhase();
  while (phase_ < kPhaseCount) {
    const TSweep sweep = Sweep();
    if (firstSweep) {
      // Every record is visited once, in line order, before the walk's steps on it.
      std::size_t block = 0;
      int placedEnd = 0;
      for (int line = 0; line < count_; ++line) {
        visitor_.Visit(line);
        if (assembly_.Records[line].OpCode == kOpSECT &&
            !SectionAttributeOf(assembly_.Operand(line))) {
          visitor_.BadSectionAttribute(line);
        }
        if (block < sweep.Blocks.size() && sweep.Blocks[block].First == line) {
          placedEnd = sweep.Blocks[block++].End;
        }
        if (line < placedEnd) visitor_.Place(line);
      }
      firstSweep = false;
    } else {
      for (const TBlock& block : sweep.Blocks) {
        for (int line = block.First; line < block.End; ++line) visitor_.Place(line);
      }
    }
    if (visitor_.WalkEnds()) return;
    if (remaining_ == 0) {
      ++phase_;
      if (phase_ < kPhaseCount) StartPhase();
    } else if (!sweep.MarkedAny) {
      open_ = kNoSection;
    }
  }
}

}  // namespace

void RunLayoutWalk(const TAssembly& assembly, TLayoutVisitor& visitor) {
  TLayoutWalk(assembly, visitor).Run();
}
