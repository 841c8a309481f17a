// Assembling generated valid sources of 1,000, 10,000 and 100,000 lines. The figure that matters
// is printed last: the 100,000-line time over the 10,000-line time, which stays near 10 when
// assembling grows linearly.

#include <cstdio>
#include <string>

#include "assembler/casl_assembler.h"
#include "bench/timing_report.h"

namespace {

constexpr int kProgramLines = 100;

std::string Numbered(char letter, int number, int digits) {
  char text[16];
  std::snprintf(text, sizeof text, "%c%0*d", letter, digits, number);
  return text;
}

// Programs of 100 lines: START, labelled instructions and data that refer to labels of the same
// program (backwards and forwards), a CALL of the next program's name, RET and END.
TSourceLines GeneratedSource(int lineCount) {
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

void BM_AssembleSource(benchmark::State& state) {
  const TSourceLines source = GeneratedSource(static_cast<int>(state.range(0)));
  TCaslAssembler assembler;
  for (auto _ : state) {
    TWord address = 0;
    const TAsmError error = assembler.AssembleSource(source, false, address);
    if (error.Code != 0) {
      const std::string why = "the generated source does not assemble: error " +
                              std::to_string(error.Code) + " on line " +
                              std::to_string(error.Line + 1);
      state.SkipWithError(why.c_str());
      break;
    }
    benchmark::DoNotOptimize(assembler.ObjectCode().data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AssembleSource)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return RunBenchmarksWithRatios(argc, argv, [](const TTimingReporter& report) {
    report.PrintRatio("ratio 100,000 / 10,000 lines (target: at most 15)",
                      "BM_AssembleSource/100000", "BM_AssembleSource/10000");
  });
}
