#pragma once

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The copy of an unsaved editor text that lets the next start recover it after an end that left
// the text behind (a crash, a kill, a power loss, an end from outside). It lives in the user's
// state folder, never beside the student's file.
struct TRecoveryCopy {
  std::string FileName;  // the text's file; empty for an unnamed text
  std::time_t Time = 0;  // when the copy was taken
  std::string Text;      // UTF-8, lines ended by LF
};

// The file's bytes: a header of "key: value" lines (the file name percent-encoded, the time as
// UTC, the encoding of the text), an empty line, then the text. The text is Shift-JIS when every
// character converts, else UTF-8, which keeps the characters Shift-JIS lacks.
std::string RecoveryCopyBytes(const TRecoveryCopy& copy);
// None when the bytes are not such a file.
std::optional<TRecoveryCopy> ParseRecoveryCopy(std::string_view bytes);

// $XDG_STATE_HOME/kobune when XDG_STATE_HOME is an absolute path, else the settings file's folder.
std::filesystem::path RecoveryFolder(const std::string& xdgStateHome,
                                     const std::filesystem::path& settingsFile);
// The copy of this user on this host in the folder: the single-instance lock lets one kobune run
// per user and host, so no two running programs share the name, even in a shared folder.
std::filesystem::path RecoveryFile(const std::filesystem::path& folder);
// The recovery file of this process: its environment and the settings file's place.
std::filesystem::path DefaultRecoveryFile(const std::filesystem::path& settingsFile);

// Written atomically (a reader sees the old copy or the new one), readable by the user alone,
// in a folder that is created for the user alone when it is missing. False when it could not
// be written.
bool WriteRecoveryCopy(const std::filesystem::path& file, const TRecoveryCopy& copy);
// None when there is no copy (or no readable one).
std::optional<TRecoveryCopy> ReadRecoveryCopy(const std::filesystem::path& file);
void RemoveRecoveryCopy(const std::filesystem::path& file);
