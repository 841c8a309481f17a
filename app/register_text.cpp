/*
 * Formats one register value for display.
 */
#include "app/register_text.h"

#include <cstdio>

std::string RegisterText(int number, TWord value) {
  if (number == kRegFR) {
    // The value 5 gives "101".
    return {value & 4 ? '1' : '0', value & 2 ? '1' : '0', value & 1 ? '1' : '0'};
  }
  // Four digits and the terminating null.
  char text[5];
  std::snprintf(text, sizeof text, "%04X", static_cast<unsigned>(value));
  return text;
}
