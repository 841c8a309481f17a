/*
 * Prepares the state the passes share; Lines holds views, so the source must outlive the assembly.
 */
#include "assembler/assembly.h"

TAssembly::TAssembly(const TSourceLines& source, bool extended,
                     std::vector<TAsmLineRecord>& records, std::vector<TWord>& objectCode)
    : Extended(extended), Records(records), ObjectCode(objectCode) {
  Lines.reserve(source.size());
  for (const std::string& line : source) Lines.push_back(VisibleLine(line));
}
