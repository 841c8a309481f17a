#pragma once

class TPrompts;
class TUiContext;

// Setup mode: the setup dialog for the running program and the user's folders, shown modally;
// the program then ends with exit code 0.
int RunSetupMode(const TUiContext& context, TPrompts& prompts);
