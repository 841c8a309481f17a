#pragma once

class TAppManager;
class TPrompts;
class TQtWindowFactory;

// Teaches the window factory to make the windows of a run: the code viewer, the output window
// and the register window. The references must outlive every window made.
void RegisterRunWindows(TQtWindowFactory& factory, TAppManager& manager, TPrompts& prompts);
