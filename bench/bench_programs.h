#pragma once

// The CASL programs that the run benchmarks execute: no console I/O, ending with EXIT.

#include "assembler/asm_types.h"

// clang-format off
// About ten million instructions: 500 times a count from 10,000 down to 0.
inline const TSourceLines kCountingLoop = {
    "COUNT  START",
    "       LD    GR2,OUTER",
    "AGAIN  LD    GR1,INNER",
    "LOOP   SUB   GR1,ONE",
    "       JNZ   LOOP",
    "       SUB   GR2,ONE",
    "       JNZ   AGAIN",
    "       EXIT",
    "INNER  DC    10000",
    "OUTER  DC    500",
    "ONE    DC    1",
    "       END",
};

// About five million instructions: 50,000 passes over an eight-word table, each word through a
// subroutine that saves GR2, adds, shifts and compares.
inline const TSourceLines kMixedProgram = {
    "MIXED  START",
    "       LD    GR3,PASSES",
    "AGAIN  LEA   GR2,0",
    "STEP   LD    GR1,TABLE,GR2",
    "       CALL  TWIST",
    "       ST    GR1,TABLE,GR2",
    "       LEA   GR2,1,GR2",
    "       CPA   GR2,EIGHT",
    "       JMI   STEP",
    "       SUB   GR3,ONE",
    "       JNZ   AGAIN",
    "       EXIT",
    "TWIST  PUSH  0,GR2",
    "       ADD   GR1,TABLE,GR2",
    "       SLA   GR1,1",
    "       SRA   GR1,2",
    "       SLL   GR1,1",
    "       CPA   GR1,LIMIT,GR2",
    "       POP   GR2",
    "       RET",
    "TABLE  DC    1",
    "       DC    2",
    "       DC    3",
    "       DC    4",
    "       DC    5",
    "       DC    6",
    "       DC    7",
    "       DC    8",
    "LIMIT  DS    8",
    "PASSES DC    50000",
    "EIGHT  DC    8",
    "ONE    DC    1",
    "       END",
};
// clang-format on
