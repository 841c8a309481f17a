/*
 * Formats the version table as text and tests the command line for the request; printing is left
 * to the caller.
 */
#include "launcher/hashio_version.h"

#include <string_view>

std::string HashioVersionText() {
  std::string text = std::string("hashio ") + kHashioVersion + "\n";
  for (const THashioVersionField& field : kHashioVersionFields)
    text += std::string(field.name) + ": " + field.value + "\n";
  return text;
}

bool AsksForHashioVersion(int argc, const char* const* argv) {
  return argc >= 2 && std::string_view(argv[1]) == "--version";
}
