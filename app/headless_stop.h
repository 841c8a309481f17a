#pragma once

#include <optional>
#include <string_view>

#include "app/run_result.h"

// How a run without windows (kobune-cli run, a test case) can stop: nothing there pauses,
// traces, sets breakpoints or shuts down.
enum class THeadlessStop { kExit, kBadOpcode, kStepLimit, kOutputFull };

// The stop of the loop's result; `outputRefused` tells a stop for a full console from any other
// stop command. Nothing for a reason that such a run cannot have.
std::optional<THeadlessStop> HeadlessStopOf(const TRunResult& result, bool outputRefused);

// "exit", "bad-opcode", "step-limit", "output-full", as the results name them.
std::string_view HeadlessStopName(THeadlessStop stop);
