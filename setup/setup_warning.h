#pragma once

class QString;
class TPrompts;

// A warning of the setup dialog: the text, already in the interface language, in a warning box
// (exclamation icon, OK button) titled with the dialog's caption.
void ShowSetupWarning(TPrompts& prompts, const QString& text);
