#pragma once
// Programs and helpers shared by the tests of a test case's run: on a machine of its own and
// prepared for the run commands.

#include <string>
#include <string_view>

#include "app/text_lines.h"
#include "assembler/asm_types.h"

// The lines of a source text, as the assembler takes them.
inline TSourceLines Source(std::string_view text) {
  TSourceLines lines;
  for (const std::string_view line : SplitTextLines(text)) lines.emplace_back(line);
  return lines;
}

// The extended machine: a handler for line 3 writes "tick N"; the program ends after three.
inline constexpr const char* kTickProgram =
    "TICK START\n LEA GR4,STKTOP\n LEA GR1,HANDLR\n ST GR1,VEC3\n LD GR1,MASK\n STM GR1\n"
    "WAIT EI\n LD GR1,COUNT\n CPA GR1,THREE\n JMI WAIT\n EXIT\n"
    "HANDLR LD GR0,COUNT\n ADD GR0,ONE\n ST GR0,COUNT\n ADD GR0,CHAR0\n ST GR0,DIGIT\n"
    " OUT MSG,MSGLEN\n RETI\n"
    "VEC3 EQU 11\nMASK DC #EF00\nCOUNT DC 0\nONE DC 1\nTHREE DC 3\nCHAR0 DC 48\n"
    "MSG DC 'tick '\nDIGIT DS 1\nMSGLEN DC 6\nSTACK DS 16\nSTKTOP DS 0\n END\n";
