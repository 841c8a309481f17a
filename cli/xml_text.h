#pragma once

#include <string>

// Text for an XML attribute or element: the five markup characters as entities, and characters
// that XML 1.0 does not allow (control characters other than tab, LF and CR) as U+FFFD.
std::string XmlEscaped(const std::string& text);
