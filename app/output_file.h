#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// What a write does with a file that is neither a regular file nor missing.
enum class TNonRegularFile {
  WriteInPlace,        // a device, FIFO or terminal is written in place; a FIFO waits for a reader
  WriteInPlaceNoWait,  // the same, but a FIFO that nobody reads is a failure, not a wait
  Refuse,              // the file is not written
};

// Writes a file as Unix tools write their output files. A regular file (or a missing one) is
// replaced whole, through a temporary file in its folder that then takes its name, so that every
// reader sees the old content or the new and never a part. A file that this user may not write is
// not replaced (root may write any); a replaced file keeps its permissions, a new one gets those
// the umask leaves, and the folders of its path that do not exist yet are created unless
// `createFolders` is false. A symbolic link keeps pointing at its target, which is replaced.
// Where the folder takes no new file, a writable file is written in place, and only once the
// space of the new content is reserved: when it is not there, the file is left as it was. A
// device, FIFO or terminal is handled as `nonRegular` says. `newFileMode` is the mode a new file
// is created with before the umask takes its bits (0600 for a file that is the user's alone).
// Returns the reason for a person when the file could not be written, empty on success.
std::string WriteOutputFile(const std::filesystem::path& file, std::string_view bytes,
                            TNonRegularFile nonRegular = TNonRegularFile::WriteInPlace,
                            bool createFolders = true, int newFileMode = 0666);
