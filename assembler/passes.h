#pragma once

#include "machine/machine_types.h"

struct TAssembly;

// The five passes of an assembly, always all five and in this order. Each reports through the
// first-error-wins rule and tolerates the faults of the earlier ones.

// Pass 1: one record per line from the line scan; aeNoProgram when no line holds a program.
void ScanLines(TAssembly& assembly);
// Pass 2: operand counts, START and SECT checks, and the address of every placed line, from the
// load address on; DC, DS and EQU values.
void LayOutLines(TAssembly& assembly, TWord loadAddress);
// Pass 3: the entry address of every START line; `address` becomes that of the first one.
// Standard mode: lines outside START and END.
void ResolveEntryPoints(TAssembly& assembly, TWord& address);
// Pass 4: GLOBL and EXTRN items, and every label against the others.
void CheckDeclarations(TAssembly& assembly);
// Pass 5: the object words of every placed line, in layout order.
void GenerateCode(TAssembly& assembly);
