#pragma once

class TAppManager;
class TPrompts;
class TUiContext;

// Teaches the context's window factory to make the windows of a run: the code viewer, the
// output window, the register window, the interrupt panel and the memory viewers, each given
// the pieces of the manager it uses. The references must outlive every window made.
void RegisterRunWindows(const TUiContext& context, TAppManager& manager, TPrompts& prompts);
