// kobune-cli asm of generated valid sources of 100,000 and 1,000,000 lines (the assembler
// benchmark's programs), the built command run as a user runs it with its listing going to
// /dev/null. Each run is a child process of its own: its maximum resident set (from wait4) is
// the command's peak memory, its wall time the command's time. The two sizes take turns, so that
// a busy machine weighs on both alike.
//
// The figures that matter are printed last: the peak memory over the line count at each size
// (target: at most 250 bytes a line at 1,000,000 lines) and the time of 1,000,000 lines over
// that of 100,000 (near 10 when the command grows linearly), lowest, median and highest.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/generated_source.h"

namespace {

constexpr int kSmall = 100'000;
constexpr int kLarge = 1'000'000;
constexpr int kRepetitions = 5;

struct TFigures {
  double Seconds = 0;
  double PeakBytes = 0;
  int Status = -1;
};

TFigures RunAsm(const std::filesystem::path& source) {
  const auto begin = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    execl(KOBUNE_CLI, KOBUNE_CLI, "asm", source.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - begin;
  return {elapsed.count(), usage.ru_maxrss * 1024.0, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

void Write(const std::filesystem::path& file, int lines) {
  std::ofstream out(file, std::ios::binary);
  for (const std::string& line : GeneratedSource(lines)) out << line << '\n';
}

void PrintSpread(const std::string& what, std::vector<double> values, const char* target) {
  std::sort(values.begin(), values.end());
  std::printf("%s: median %.1f (lowest %.1f, highest %.1f; target: %s)\n", what.c_str(),
              values[values.size() / 2], values.front(), values.back(), target);
}

}  // namespace

int main() {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("asm_memory_bench." + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const std::filesystem::path small = folder / "small.cas", large = folder / "large.cas";
  Write(small, kSmall);
  Write(large, kLarge);

  std::vector<double> smallBytes, largeBytes, ratios;
  for (int r = 0; r < kRepetitions; ++r) {
    const TFigures a = RunAsm(small);
    const TFigures b = RunAsm(large);
    std::printf("run %d: %d lines %.3f s %.1f MiB (exit %d), %d lines %.3f s %.1f MiB (exit %d)\n",
                r + 1, kSmall, a.Seconds, a.PeakBytes / 1048576, a.Status, kLarge, b.Seconds,
                b.PeakBytes / 1048576, b.Status);
    if (a.Status != 0 || b.Status != 0) {
      std::fprintf(stderr, "kobune-cli asm failed\n");
      std::filesystem::remove_all(folder);
      return 1;
    }
    smallBytes.push_back(a.PeakBytes / kSmall);
    largeBytes.push_back(b.PeakBytes / kLarge);
    ratios.push_back(b.Seconds / a.Seconds);
  }
  std::filesystem::remove_all(folder);
  PrintSpread("peak bytes a line at 100,000 lines", smallBytes, "none; the fixed part weighs more");
  PrintSpread("peak bytes a line at 1,000,000 lines", largeBytes, "at most 250");
  PrintSpread("time 1,000,000 / 100,000 lines", ratios, "near 10, at most 15");
  return 0;
}
