#include "cli/cli_session.h"

TCliSession::TCliSession(const TCliOptions& options, TSourceLines lines, TPrompts& prompts,
                         TConsoleOutput& output, TListingViewer* listing, TEventPump* pump)
    : editor_(std::move(lines)),
      windows_(&output, listing),
      manager_(std::nullopt, {.prompts = &prompts,
                              .windowFactory = &windows_,
                              .eventPump = pump,
                              .clock = {},
                              .eventSlice = {},
                              .changesScheduler = {}}) {
  // A run of kobune-cli never steps back: the journal stays off unless the trace reads it.
  manager_.SetJournalEnabled(options.Trace);
  manager_.SetExtendedMode(options.Extended);
  manager_.SetStartAddress(options.Start);
  manager_.SetFileName(options.File);
  manager_.Links().SetCodeEditor(&editor_);
}
