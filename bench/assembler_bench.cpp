// Assembling generated valid sources of 1,000, 10,000 and 100,000 lines. The figure that matters
// is printed last: the 100,000-line time over the 10,000-line time, which stays near 10 when
// assembling grows linearly.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "assembler/casl_assembler.h"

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

// The console report, and at the end the growth ratio from 10,000 to 100,000 lines.
class TRatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    // The median when repetitions are asked for, otherwise the one run.
    for (const Run& run : runs) {
      const std::string name = run.run_name.str();
      if (run.run_type == Run::RT_Aggregate ? run.aggregate_name == "median"
                                            : !medians_.contains(name)) {
        times_[name] = run.GetAdjustedRealTime();
        if (run.run_type == Run::RT_Aggregate) medians_.insert(name);
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const auto small = times_.find("BM_AssembleSource/10000");
    const auto large = times_.find("BM_AssembleSource/100000");
    if (small != times_.end() && large != times_.end() && small->second > 0) {
      std::printf("ratio 100,000 / 10,000 lines: %.2f (target: at most 15)\n",
                  large->second / small->second);
    }
  }

 private:
  std::map<std::string, double> times_;
  std::set<std::string> medians_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
