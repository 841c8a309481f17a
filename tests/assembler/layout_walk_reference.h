#pragma once

#include "assembler/layout_walk.h"

// The layout walk exactly as its rules read: every sweep visits every record in line order. Its
// cost grows with the number of sweeps times the number of lines, so it serves only as the
// reference that RunLayoutWalk must match call for call. Like RunLayoutWalk it tells the visitor
// of each record (Visit, BadSectionAttribute) in the first sweep only: the passes act on those
// calls once, and a later sweep would repeat the same calls on the same lines.
void RunReferenceLayoutWalk(const TAssembly& assembly, TLayoutVisitor& visitor);
