#pragma once

// The statuses kobune-cli ends with.
enum class TExitStatus : int {
  kOk = 0,                // the program ended with EXIT, or asm succeeded
  kAssemblyError = 1,     //
  kBadOperationCode = 2,  // an undefined operation code stopped the run
  kStepLimit = 3,         // --max-steps instructions executed
  kOutputFull = 4,        // the console output of the run outgrew its capacity
  kWatch = 5,             // --watch or --watch-read: an instruction wrote or read a watched word
  kBadCommandLine = 64,   //
  kCannotRead = 66,       // FILE or --input
  kInternalError = 70,    // anything unforeseen, memory exhausted included
  kCannotWrite = 74,      // standard output refused the listing or the JSON result
};
