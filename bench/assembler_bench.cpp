// Assembling generated valid sources of 1,000, 10,000 and 100,000 lines. The figure that matters
// is printed last: the 100,000-line time over the 10,000-line time, which stays near 10 when
// assembling grows linearly.

#include <string>

#include "assembler/casl_assembler.h"
#include "bench/generated_source.h"
#include "bench/timing_report.h"

namespace {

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
