#pragma once

// The valid sources that the assembler benchmarks assemble, of any number of lines.

#include <cstdio>
#include <string>

#include "assembler/asm_types.h"

inline constexpr int kProgramLines = 100;

inline std::string Numbered(char letter, int number, int digits) {
  char text[16];
  std::snprintf(text, sizeof text, "%c%0*d", letter, digits, number);
  return text;
}

// Programs of 100 lines: START, labelled instructions and data that refer to labels of the same
// program (backwards and forwards), a CALL of the next program's name, RET and END.
inline TSourceLines GeneratedSource(int lineCount) {
  TSourceLines lines;
  lines.reserve(lineCount);
  const int programs = lineCount / kProgramLines;
  const int body = kProgramLines - 3;
  for (int p = 0; p < programs; ++p) {
    lines.push_back(Numbered('P', p, 5) + " START");
    for (int i = 0; i < body; ++i) {
      const std::string label = Numbered('L', i, 3);
      const std::string target = Numbered('L', (i * 37 + 11) % body, 3);
      switch (i % 6) {
        case 0: lines.push_back(label + " LD GR1," + target + ",GR2 ; load"); break;
        case 1: lines.push_back(label + " DC " + std::to_string(i)); break;
        case 2: lines.push_back(label + " ADD GR2," + target); break;
        case 3: lines.push_back(label + " JMP " + target + ",GR1"); break;
        case 4: lines.push_back(label + " CALL " + Numbered('P', (p + 1) % programs, 5)); break;
        case 5: lines.push_back(label + " DS 2"); break;
      }
    }
    lines.push_back("       RET");
    lines.push_back("       END");
  }
  return lines;
}
