#pragma once

#include <gtest/gtest.h>

#include "cli_process.h"
#include "json_value.h"
#include "test_folder.h"

// The end-to-end tests write their sources and inputs into a folder of their own.
using CliTest = FolderTest;

// The JSON result of a run, or a test failure that shows what the program printed.
inline TJsonValue JsonOf(const TCliRun& run) {
  try {
    return ParseJson(run.Out);
  } catch (const std::exception& error) {
    ADD_FAILURE() << error.what() << "\nstdout: " << run.Out << "\nstderr: " << run.Err;
    return {};
  }
}
