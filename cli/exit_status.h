#pragma once

// The statuses kobune-cli ends with. The test command has its own meaning for 1 and two more.
enum class TExitStatus : int {
  kOk = 0,                // the program ended with EXIT, or asm succeeded
  kAssemblyError = 1,     //
  kBadOperationCode = 2,  // an undefined operation code stopped the run
  kStepLimit = 3,         // --max-steps instructions executed
  kOutputFull = 4,        // the console output of the run outgrew its capacity
  kNotAllPassed = 1,      // test: a case did not pass, or a source could not be tested
  kWatch = 5,             // --watch or --watch-read: an instruction wrote or read a watched word
  kBadCommandLine = 64,   // also a file of --load that does not fit
  kTestsFaulty = 65,      // test: the file of --tests is faulty
  kCannotRead = 66,       // FILE, --input or a file of --load
  kInternalError = 70,    // anything unforeseen, memory exhausted included
  kCannotCreate = 73,     // the --junit file (test) or the --dump-file (run) cannot be written
  kCannotWrite = 74,      // standard output refused the listing or the JSON result
};
