#pragma once

#include <string>
#include <vector>

// One run of the built kobune-cli.
struct TCliRun {
  int Status = -1;  // the exit status; -1 when the program did not exit normally
  std::string Out;
  std::string Err;
};

// Runs kobune-cli with the arguments, `input` as its standard input (a pipe), and waits for it.
TCliRun RunCli(const std::vector<std::string>& args, const std::string& input = "");

// Limits set on the program before it starts; 0 leaves a resource unlimited.
struct TCliLimits {
  unsigned long AddressSpace = 0;  // bytes of memory it may map
  unsigned long CpuSeconds = 0;    // processor time; beyond it the program is killed (Status -1)
};

// RunCli within the limits.
TCliRun RunCliLimited(const std::vector<std::string>& args, const TCliLimits& limits,
                      const std::string& input = "");

// The same with standard output written to the file (Out stays empty).
TCliRun RunCliWritingTo(const std::vector<std::string>& args, const std::string& outputFile);

// The same with standard input on a pseudo terminal, on which `typed` is typed.
TCliRun RunCliAtTerminal(const std::vector<std::string>& args, const std::string& typed);
