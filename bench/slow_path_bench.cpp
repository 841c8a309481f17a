// Inputs that once cost more than linear time, each beside a linear reference of the same size,
// in one run:
// - named sections: one program of N named SECT lines, each with an instruction, against N
//   unnamed SECT lines (which the layout walk places in one sweep);
// - reservations: N lines of DS 65535 against N lines of DS 1 (the object code is bounded at
//   65,536 words, so a reservation must cost nothing once that bound is reached);
// - NUL bytes: a source followed by a long run of 0x00 (a sparse file) read by kobune-cli's file
//   reader, at two file sizes (the look-ahead after the first 0x00 is bounded);
// - memory checks by label: a test case that checks each word of a program of N labelled lines
//   by its label, N = 4,000 and 40,000 (the labels are looked up once per case).
// The ratios printed at the end stay near the figure named in each when the cost is linear.

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "app/exercise_file.h"
#include "app/exercise_run.h"
#include "assembler/casl_assembler.h"
#include "bench/timing_report.h"
#include "cli/source_bytes.h"

namespace {

std::string Numbered(char letter, int number) {
  char text[16];
  std::snprintf(text, sizeof text, "%c%05d", letter, number);
  return text;
}

// P START, then `count` sections of one instruction, then RET and END.
TSourceLines Sections(int count, bool named) {
  TSourceLines lines{"P START"};
  for (int k = 0; k < count; ++k) {
    lines.push_back((named ? Numbered('S', k) : std::string()) + " SECT CODE");
    lines.push_back(" NOP");
  }
  lines.push_back(" RET");
  lines.push_back(" END");
  return lines;
}

TSourceLines Reservations(int count, int words) {
  TSourceLines lines{"P START"};
  lines.insert(lines.end(), count, " DS " + std::to_string(words));
  lines.push_back(" RET");
  lines.push_back(" END");
  return lines;
}

void Assemble(benchmark::State& state, const TSourceLines& source, bool extended) {
  TCaslAssembler assembler;
  for (auto _ : state) {
    TWord address = 0;
    const TAsmError error = assembler.AssembleSource(source, extended, address);
    if (error.Code != 0) {
      state.SkipWithError(("error " + std::to_string(error.Code)).c_str());
      break;
    }
    benchmark::DoNotOptimize(assembler.ObjectCode().data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(source.size()));
}

void BM_NamedSections(benchmark::State& state) {
  Assemble(state, Sections(static_cast<int>(state.range(0)), true), true);
}
void BM_UnnamedSections(benchmark::State& state) {
  Assemble(state, Sections(static_cast<int>(state.range(0)), false), true);
}
BENCHMARK(BM_NamedSections)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnnamedSections)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);

void BM_LargeReservations(benchmark::State& state) {
  Assemble(state, Reservations(static_cast<int>(state.range(0)), 65535), false);
}
void BM_SmallReservations(benchmark::State& state) {
  Assemble(state, Reservations(static_cast<int>(state.range(0)), 1), false);
}
BENCHMARK(BM_LargeReservations)->Arg(20000)->Arg(80000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SmallReservations)->Arg(20000)->Arg(80000)->Unit(benchmark::kMillisecond);

// A source line, then NUL bytes up to `size` bytes, as a sparse file that takes no disk space.
std::string SparseSource(long size) {
  char name[] = "/tmp/slow_path_bench_XXXXXX";
  const int fd = ::mkstemp(name);
  if (fd < 0) return {};
  const char text[] = "P START\n RET\n END\n";
  const bool ok = ::write(fd, text, sizeof text - 1) == static_cast<ssize_t>(sizeof text - 1) &&
                  ::ftruncate(fd, size) == 0;
  ::close(fd);
  if (!ok) {
    ::unlink(name);
    return {};
  }
  return name;
}

void BM_ReadNulPaddedFile(benchmark::State& state) {
  const std::string name = SparseSource(state.range(0) << 20);
  if (name.empty()) {
    state.SkipWithError("cannot create the file");
    return;
  }
  for (auto _ : state) {
    const TSourceRead read = ReadSourceBytes(name);
    if (!read.Ok) {
      state.SkipWithError(read.Problem.c_str());
      break;
    }
    benchmark::DoNotOptimize(read.Text.data());
  }
  ::unlink(name.c_str());
}
BENCHMARK(BM_ReadNulPaddedFile)->Arg(64)->Arg(256)->Unit(benchmark::kMillisecond);

// A program of `count` lines "Lnnnnn DC n" after its EXIT, and a test file whose one case
// expects every one of those words by its label.
void BM_MemoryByLabel(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  TSourceLines source{"P START", " EXIT"};
  std::string tests = "case labels\n";
  for (int k = 0; k < count; ++k) {
    source.push_back(Numbered('L', k) + " DC " + std::to_string(k));
    tests += "memory " + Numbered('L', k) + "=" + std::to_string(k) + "\n";
  }
  source.push_back(" END");
  const TExerciseFile file = ParseExerciseFile(tests);
  for (auto _ : state) {
    const TCaseResult result = RunExerciseCase(source, file, file.Cases.front());
    if (result.Verdict != TCaseVerdict::kPassed) {
      state.SkipWithError("the case did not pass");
      break;
    }
  }
}
BENCHMARK(BM_MemoryByLabel)->Arg(4000)->Arg(40000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return RunBenchmarksWithRatios(argc, argv, [](const TTimingReporter& report) {
    report.PrintRatio("named sections 16,000 / 4,000 (linear: 4)", "BM_NamedSections/16000",
                      "BM_NamedSections/4000");
    report.PrintRatio("named / unnamed sections, 16,000 (linear: near 1)",
                      "BM_NamedSections/16000", "BM_UnnamedSections/16000");
    report.PrintRatio("DS 65535 lines 80,000 / 20,000 (linear: 4)", "BM_LargeReservations/80000",
                      "BM_LargeReservations/20000");
    report.PrintRatio("DS 65535 / DS 1, 80,000 lines (linear: near 1)",
                      "BM_LargeReservations/80000", "BM_SmallReservations/80000");
    report.PrintRatio("NUL-padded file 256 MiB / 64 MiB (bounded: near 1)",
                      "BM_ReadNulPaddedFile/256", "BM_ReadNulPaddedFile/64");
    report.PrintRatio("memory checks by label 40,000 / 4,000 (linear: 10)",
                      "BM_MemoryByLabel/40000", "BM_MemoryByLabel/4000");
  });
}
