#pragma once

struct TAssembly;

// What a pass does during the layout walk. Pass 2 gives each placed line its address, pass 5
// its words; both see the lines in exactly the same order.
class TLayoutVisitor {
 public:
  virtual ~TLayoutVisitor() = default;
  virtual void BeginSweep() {}
  // Every record of every sweep, before the walk's own END and SECT steps.
  virtual void Visit(int /*line*/) {}
  // A SECT line whose attribute is not in the table (the walk takes it as CODE).
  virtual void BadSectionAttribute(int /*line*/) {}
  // The record is placed in this sweep.
  virtual void Place(int line) = 0;
  // Asked after each sweep: true ends the walk there.
  virtual bool WalkEnds() const { return false; }
};

// The layout walk: phases CODE, DATA and STACK, each of sweeps over the records in line order,
// placing the lines outside sections and the sections of the phase's attribute, one section
// name at a time so that equal names merge.
//
// As written, the walk never ends when a named section is open at the start of a sweep that
// marks no SECT line done while one of the phase stays undone (a last program without END can
// cause this). After such a sweep the open name is closed; this changes no layout of a walk
// that ends, because a sweep that marks nothing and still has undone SECT lines either leaves
// the name closed already or repeats itself for ever.
void RunLayoutWalk(const TAssembly& assembly, TLayoutVisitor& visitor);
