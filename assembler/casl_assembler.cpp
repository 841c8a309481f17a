/*
 * Runs the passes in order over one shared TAssembly: the label index needs the scanned records,
 * and later passes run even after an error, of which the first is returned.
 */
#include "assembler/casl_assembler.h"

#include "assembler/assembly.h"
#include "assembler/passes.h"

TAsmError TCaslAssembler::AssembleSource(const TSourceLines& lines, bool extended, TWord& address) {
  records_.clear();
  objectCode_.clear();
  TAssembly assembly(lines, extended, records_, objectCode_);
  ScanLines(assembly);
  assembly.Symbols.Build(assembly);
  LayOutLines(assembly, address);
  ResolveEntryPoints(assembly, address);
  CheckDeclarations(assembly);
  GenerateCode(assembly);
  return assembly.Error;
}
