#pragma once

#include <ostream>
#include <vector>

#include "assembler/asm_types.h"
#include "assembler/layout_walk.h"

// The layout walk exactly as its rules read: every sweep visits every record in line order. Its
// cost grows with the number of sweeps times the number of lines, so it serves only as the
// reference that RunLayoutWalk must match call for call. Like RunLayoutWalk it tells the visitor
// of each record (Visit, BadSectionAttribute) in the first sweep only: the passes act on those
// calls once, and a later sweep would repeat the same calls on the same lines.
void RunReferenceLayoutWalk(const TAssembly& assembly, TLayoutVisitor& visitor);

// Every call of a walk in order: 'V' Visit, 'B' BadSectionAttribute, 'P' Place (with the line),
// 'E' the question at the end of a sweep.
struct TWalkCall {
  char Kind;
  int Line;
  friend bool operator==(const TWalkCall&, const TWalkCall&) = default;
  friend std::ostream& operator<<(std::ostream& os, const TWalkCall& c) {
    return os << c.Kind << c.Line;
  }
};

class TWalkRecorder : public TLayoutVisitor {
 public:
  // endsAtBadAttribute: ends the walk after a sweep that met a bad attribute, as pass 2 does.
  explicit TWalkRecorder(bool endsAtBadAttribute) : endsAtBad_(endsAtBadAttribute) {}

  // WalkEnds is a question, yet it belongs to the order of the calls.
  mutable std::vector<TWalkCall> Calls;

  void Visit(int line) override { Calls.push_back({'V', line}); }
  void BadSectionAttribute(int line) override {
    Calls.push_back({'B', line});
    badSeen_ = true;
  }
  void Place(int line) override { Calls.push_back({'P', line}); }
  bool WalkEnds() const override {
    Calls.push_back({'E', 0});
    return endsAtBad_ && badSeen_;
  }

 private:
  bool endsAtBad_;
  bool badSeen_ = false;
};

// The calls of RunLayoutWalk and of the reference walk over the source, scanned in extended
// mode (where SECT is an operation).
struct TBothWalks {
  std::vector<TWalkCall> Fast;
  std::vector<TWalkCall> Reference;
};
TBothWalks WalkBoth(const TSourceLines& source, bool endsAtBadAttribute);
