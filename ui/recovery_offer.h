#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

class TForm_CodeEdit;
class TPrompts;

// At start: when a recovery copy is there, asks through the prompts whether to restore it,
// naming its file and its time. Yes restores the text into the editor that `editor` makes (or
// finds), as a modified text with its file name; so does Cancel (closing the box), which throws
// nothing away; No removes the copy. Returns the restored text's file name (empty for an
// unnamed text), or none when nothing was restored. A file that is not a recovery copy is left
// alone and offers nothing.
std::optional<std::string> OfferRecoveredText(const std::filesystem::path& file, TPrompts& prompts,
                                              const std::function<TForm_CodeEdit*()>& editor);
