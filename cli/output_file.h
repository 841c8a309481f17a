#pragma once

#include <string>
#include <string_view>

// Writes a report file as Unix tools write their output files: a regular file is replaced whole
// (atomically, keeping its permissions), a device, FIFO or terminal is written in place, a new
// file gets the permissions the umask leaves and the folders of its path that do not exist yet
// are created. Returns the reason for a person when it could not be written, empty on success.
std::string WriteOutputFile(const std::string& file, std::string_view bytes);
