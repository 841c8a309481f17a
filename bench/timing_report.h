#pragma once

// Shared by the benchmark programs: the usual console table, then ratios of timings taken in
// the same run, which stay meaningful on a busy machine where absolute figures do not.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>

// Remembers each benchmark's CPU time per iteration: the median of its repetitions when there
// are any, otherwise its one run. Names are the function name and its arguments
// ("BM_AssembleSource/10000").
class TTimingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      std::string name = run.run_name.function_name;
      if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (median) {
        medians_.insert(name);
      } else if (run.run_type != Run::RT_Iteration || medians_.contains(name)) {
        continue;
      }
      times_[name] = run.GetAdjustedCPUTime();
    }
  }

  // Prints "text: time(numerator) / time(denominator)" when both were measured.
  void PrintRatio(const char* text, const std::string& numerator,
                  const std::string& denominator) const {
    const auto n = times_.find(numerator);
    const auto d = times_.find(denominator);
    if (n == times_.end() || d == times_.end() || d->second <= 0) return;
    std::printf("%s: %.2f\n", text, n->second / d->second);
  }

 private:
  std::map<std::string, double> times_;
  std::set<std::string> medians_;
};

// Runs the benchmarks named on the command line with a timing reporter, then prints the
// ratios that `printRatios` asks the reporter for.
template <typename PrintRatios>
int RunBenchmarksWithRatios(int argc, char** argv, PrintRatios printRatios) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TTimingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  printRatios(reporter);
  benchmark::Shutdown();
  return 0;
}
