// A teacher's grading batch through kobune-cli test: 1,000 submissions against one test file of
// 10 cases with the default step limit (10,000,000 instructions), on 15 threads. Most
// submissions echo their input line (one in ten writes the wrong line); one in a hundred never
// ends and runs every case to the step limit, as a student's endless loop does.
//
// Each repetition grades the batch in a child process of its own, so that the peak memory
// (the child's maximum resident set, from wait4) belongs to that batch alone; the time is the
// child's wall time. The figures that matter are printed last: time and peak memory over the
// targets of 2 s and 100 MiB, lowest, median and highest of the repetitions.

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

#include "cli/test_command.h"

namespace {

constexpr int kSubmissions = 1000;
constexpr int kCases = 10;
constexpr unsigned kJobs = 15;
constexpr int kRepetitions = 5;

// Adds the line's character codes up, then writes the line back. `wrong` writes the sum's
// buffer instead; `endless` compares for ever once it reaches the line's end.
std::string Submission(bool wrong, bool endless) {
  return std::string("ECHO START\n"
                     " IN BUF,LEN\n"
                     " LEA GR1,0\n"
                     " LEA GR2,0\n"
                     "LOOP CPA GR1,LEN\n") +
         (endless ? " JZE LOOP\n" : " JZE DONE\n") +
         " ADD GR2,BUF,GR1\n"
         " LEA GR1,1,GR1\n"
         " JMP LOOP\n"
         "DONE ST GR2,SUM\n" +
         (wrong ? " OUT SUM,ONE\n" : " OUT BUF,LEN\n") +
         " EXIT\n"
         "BUF DS 80\n"
         "LEN DS 1\n"
         "SUM DS 1\n"
         "ONE DC 1\n"
         " END\n";
}

std::string TestFile() {
  std::string tests;
  for (int c = 0; c < kCases; ++c) {
    std::string line;
    for (int k = 0; k < 20 + 6 * c; ++k) line += static_cast<char>('A' + (k * 7 + c) % 26);
    // IN echoes the line, OUT writes it again.
    tests += "case c" + std::to_string(c) + "\n< " + line + "\n> " + line + "\n> " + line + "\n";
  }
  return tests;
}

void Write(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

struct TFigures {
  double Seconds = 0;
  double PeakMegabytes = 0;
  int Status = 0;
};

// Grades the folder in a child process, whose report goes to the file.
TFigures GradeInChild(const TTestOptions& options, const std::filesystem::path& report) {
  const auto begin = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    std::FILE* out = std::fopen(report.c_str(), "w");
    const TExitStatus status = TestCommand(options, out, stderr);
    std::fclose(out);
    _exit(static_cast<int>(status));
  }
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - begin;
  return {elapsed.count(), usage.ru_maxrss / 1024.0,
          WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

void PrintSpread(const char* what, std::vector<double> values, double target, const char* unit) {
  std::sort(values.begin(), values.end());
  const double median = values[values.size() / 2];
  std::printf("%s: median %.3f %s (lowest %.3f, highest %.3f); median / target %.2f "
              "(target: at most 1)\n",
              what, median, unit, values.front(), values.back(), median / target);
}

}  // namespace

int main() {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("grading_bench." + std::to_string(getpid()));
  std::filesystem::create_directories(folder / "submissions");
  for (int s = 0; s < kSubmissions; ++s) {
    char name[32];
    std::snprintf(name, sizeof name, "s%04d.cas", s);
    Write(folder / "submissions" / name, Submission(s % 10 == 3, s % 100 == 57));
  }
  Write(folder / "grade.tests", TestFile());

  TTestOptions options;
  options.Jobs = kJobs;
  options.TestsFile = (folder / "grade.tests").string();
  options.Paths = {(folder / "submissions").string()};

  std::printf("%d submissions x %d cases, %u jobs, %d repetitions\n", kSubmissions, kCases, kJobs,
              kRepetitions);
  std::vector<double> seconds, megabytes;
  for (int r = 0; r < kRepetitions; ++r) {
    const TFigures figures = GradeInChild(options, folder / "report.txt");
    std::printf("  run %d: %.3f s, peak %.1f MiB, exit status %d\n", r + 1, figures.Seconds,
                figures.PeakMegabytes, figures.Status);
    seconds.push_back(figures.Seconds);
    megabytes.push_back(figures.PeakMegabytes);
  }
  // The report's last line: how many cases passed.
  std::ifstream report(folder / "report.txt");
  std::string line, last;
  while (std::getline(report, line)) last = line;
  std::printf("%s\n", last.c_str());
  std::filesystem::remove_all(folder);
  PrintSpread("time", seconds, 2.0, "s");
  PrintSpread("peak memory", megabytes, 100.0, "MiB");
  return 0;
}
