#pragma once

struct TAssembly;

// What a pass does during the layout walk. Pass 2 gives each placed line its address, pass 5
// its words; both see the lines in exactly the same order.
class TLayoutVisitor {
 public:
  virtual ~TLayoutVisitor() = default;
  // Every record once, in line order, during the first sweep, before the walk's own END and
  // SECT steps on it. (Every sweep meets every record, but what a pass checks there is the same
  // in each sweep, so only the first one's checks can decide an error.)
  virtual void Visit(int /*line*/) {}
  // A SECT line whose attribute is not in the table (the walk takes it as CODE), in the first
  // sweep.
  virtual void BadSectionAttribute(int /*line*/) {}
  // The record is placed in this sweep.
  virtual void Place(int line) = 0;
  // Asked after each sweep: true ends the walk there.
  virtual bool WalkEnds() const { return false; }
};

// The layout walk: phases CODE, DATA and STACK, each of sweeps over the records in line order,
// placing the lines outside sections and the sections of the phase's attribute, one section
// name at a time so that equal names merge. The calls to the visitor are those of the walk's
// rules, in their order; the walk itself costs time in proportion to the lines it places and
// the SECT lines (times a logarithm), not to the sweeps times the lines, so that thousands of
// named sections lay out as fast as thousands of lines.
//
// As written, the walk never ends when a named section is open at the start of a sweep that
// marks no SECT line done while one of the phase stays undone (a last program without END can
// cause this). After such a sweep the open name is closed; this changes no layout of a walk
// that ends, because a sweep that marks nothing and still has undone SECT lines either leaves
// the name closed already or repeats itself for ever.
void RunLayoutWalk(const TAssembly& assembly, TLayoutVisitor& visitor);
