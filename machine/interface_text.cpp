/*
 * Passes each text through a single process-wide translator function if one is installed and
 * otherwise copies it as written, while filling in numbered places is a separate step that never
 * calls the translator.
 */
#include "machine/interface_text.h"

#include <atomic>
#include <vector>

namespace {

// Set once before any window exists; read from any thread that makes a text.
std::atomic<TTextTranslator> gTranslator{nullptr};

}  // namespace

void SetTextTranslator(TTextTranslator translator) { gTranslator.store(translator); }

std::string InterfaceText(std::string_view context, std::string_view text) {
  if (TTextTranslator translator = gTranslator.load()) return translator(context, text);
  return std::string(text);
}

std::string FormatInterfaceText(std::string_view text,
                                std::initializer_list<std::string_view> arguments) {
  const std::vector<std::string_view> args(arguments);
  std::string result;
  result.reserve(text.size());
  for (std::size_t k = 0; k < text.size(); ++k) {
    const char c = text[k];
    // One digit is read, so %10 is argument 1 followed by a 0; with one argument, %2 falls through
    // and is copied.
    if (c == '%' && k + 1 < text.size() && text[k + 1] >= '1' && text[k + 1] <= '9') {
      const std::size_t index = static_cast<std::size_t>(text[k + 1] - '1');
      if (index < args.size()) {
        result += args[index];
        ++k;
        continue;
      }
    }
    result += c;
  }
  return result;
}
