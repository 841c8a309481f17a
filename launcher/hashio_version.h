#pragma once

#include <string>

// The version fields that hashio's program file carries, in their order.
struct THashioVersionField {
  const char* name;
  const char* value;
};
inline constexpr THashioVersionField kHashioVersionFields[] = {
    {"FileDescription", "Regist Application to Program/File Manager"},
    {"FileVersion", "1,96,05,08"},
    {"ProductVersion", "1,96,05,08"},
    {"Comments", "Release 1.0"},
    {"InternalName", "HASHIO"},
    {"OriginalFilename", "HASHIO.exe"},
    {"ProductName", "Tsumiki Setup"},
};
// The file version as a dotted version: "1.96.05.08".
inline constexpr char kHashioVersion[] = "1.96.05.08";

// What `hashio --version` prints: "hashio 1.96.05.08", then one "Field: value" line each.
std::string HashioVersionText();
// True when the first argument is --version; hashio ignores every other argument.
bool AsksForHashioVersion(int argc, const char* const* argv);
