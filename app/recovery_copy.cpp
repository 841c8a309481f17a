/*
 * Turns an unsaved editor text into the bytes of a recovery file and back, and works out where
 * that file lies. RecoveryCopyBytes and ParseRecoveryCopy are a pair: a change to the header's
 * lines, their order or the encoding names in one must be made in the other too. Writing goes
 * through WriteOutputFile; reading passes the file's bytes to the parser, which takes the header
 * off line by line and decodes what is left as the text. No state is kept between calls, and a
 * failed write or read gives false or nothing, without the reason.
 */
#include "app/recovery_copy.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "app/cp932_codec.h"
#include "app/file_io.h"
#include "app/output_file.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kFirstLine = "kobune recovery copy 1";
constexpr std::string_view kShiftJis = "Shift_JIS";
constexpr std::string_view kUtf8 = "UTF-8";

// Every byte but the printable ASCII ones (and the percent sign itself) as %XX: a file name may
// hold any byte, a line break included.
std::string PercentEncoded(std::string_view bytes) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  std::string encoded;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte > 0x20 && byte < 0x7F && byte != '%') {
      encoded += c;
    } else {
      encoded += '%';
      encoded += kDigits[byte >> 4];
      encoded += kDigits[byte & 0xF];
    }
  }
  return encoded;
}

// Undoes PercentEncoded. The hexadecimal digits must be upper case, as the encoder writes them:
// "%2F" gives "/", "%2f" gives nothing.
std::optional<std::string> PercentDecoded(std::string_view text) {
  const auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::string decoded;
  for (std::size_t k = 0; k < text.size(); ++k) {
    if (text[k] != '%') {
      decoded += text[k];
      continue;
    }
    // Both digits must lie inside the text: "%4" has size 2, and 0 + 2 >= 2 refuses it, while
    // "%41" has size 3 and passes.
    if (k + 2 >= text.size()) return std::nullopt;
    const int high = digit(text[k + 1]), low = digit(text[k + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    decoded += static_cast<char>(high * 16 + low);
    k += 2;
  }
  return decoded;
}

std::string TimeText(std::time_t time) {
  std::tm utc{};
  gmtime_r(&time, &utc);
  std::array<char, 32> text{};
  std::strftime(text.data(), text.size(), "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text.data();
}

// Reads what TimeText writes. The seventh conversion takes the zone letter, so a time cut short
// before its Z gives nothing.
std::optional<std::time_t> ParseTime(const std::string& text) {
  std::tm utc{};
  char zone = 0;
  if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &utc.tm_year, &utc.tm_mon,
                  &utc.tm_mday, &utc.tm_hour, &utc.tm_min, &utc.tm_sec, &zone) != 7 ||
      zone != 'Z')
    return std::nullopt;
  // std::tm counts years from 1900 and months from 0: 2024-03 becomes 124 and 2.
  utc.tm_year -= 1900;
  utc.tm_mon -= 1;
  // The fields are UTC; mktime would take them as local time and shift the result by the zone's
  // offset.
  return timegm(&utc);
}

// The next line of the header, without its LF; none at the end of the bytes.
std::optional<std::string_view> NextLine(std::string_view& bytes) {
  const std::size_t end = bytes.find('\n');
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view line = bytes.substr(0, end);
  bytes.remove_prefix(end + 1);
  return line;
}

// Takes one line off `bytes` even when the key does not match, so the caller must ask for the keys
// in the order they were written.
std::optional<std::string_view> Value(std::string_view& bytes, std::string_view key) {
  const std::optional<std::string_view> line = NextLine(bytes);
  if (!line || !line->starts_with(key) || !line->substr(key.size()).starts_with(": "))
    return std::nullopt;
  return line->substr(key.size() + 2);
}

}  // namespace

std::string RecoveryCopyBytes(const TRecoveryCopy& copy) {
  const bool shiftJis = !FirstUnconvertibleInCp932(copy.Text);
  std::string bytes(kFirstLine);
  bytes += "\nfile: " + PercentEncoded(copy.FileName);
  bytes += "\ntime: " + TimeText(copy.Time);
  bytes += "\nencoding: ";
  bytes += shiftJis ? kShiftJis : kUtf8;
  // The first LF ends the encoding line, the second makes the empty line that ends the header.
  bytes += "\n\n";
  bytes += shiftJis ? Utf8ToCp932(copy.Text) : copy.Text;
  return bytes;
}

std::optional<TRecoveryCopy> ParseRecoveryCopy(std::string_view bytes) {
  // A missing line compares unequal as well, so empty input stops here.
  if (NextLine(bytes) != kFirstLine) return std::nullopt;
  const std::optional<std::string_view> file = Value(bytes, "file");
  const std::optional<std::string_view> time = Value(bytes, "time");
  const std::optional<std::string_view> encoding = Value(bytes, "encoding");
  // These calls have moved `bytes` past the header; once the empty line is taken too, `bytes`
  // holds the text alone, which may itself contain empty lines.
  if (!file || !time || !encoding || NextLine(bytes) != std::string_view()) return std::nullopt;
  TRecoveryCopy copy;
  const std::optional<std::string> fileName = PercentDecoded(*file);
  const std::optional<std::time_t> when = ParseTime(std::string(*time));
  if (!fileName || !when) return std::nullopt;
  copy.FileName = *fileName;
  copy.Time = *when;
  if (*encoding == kShiftJis) {
    copy.Text = Cp932ToUtf8(bytes);
  } else if (*encoding == kUtf8) {
    copy.Text = std::string(bytes);
  } else {
    return std::nullopt;
  }
  return copy;
}

fs::path RecoveryFolder(const std::string& xdgStateHome, const fs::path& settingsFile) {
  // An empty path is not absolute, so an unset variable falls through to the settings file's
  // folder.
  if (fs::path(xdgStateHome).is_absolute()) return fs::path(xdgStateHome) / "kobune";
  const fs::path folder = settingsFile.parent_path();
  return folder.empty() ? fs::path(".") : folder;
}

fs::path RecoveryFile(const fs::path& folder) {
  // One byte more than gethostname may fill stays zero, which ends the name even when it is cut.
  std::array<char, 256> host{};
  if (::gethostname(host.data(), host.size() - 1) != 0) host[0] = 0;
  return folder / ("unsaved-text-" + std::to_string(::getuid()) + "@" +
                   PercentEncoded(host.data()) + ".recovery");
}

fs::path DefaultRecoveryFile(const fs::path& settingsFile) {
  const char* stateHome = std::getenv("XDG_STATE_HOME");
  return RecoveryFile(RecoveryFolder(stateHome ? stateHome : "", settingsFile));
}

bool WriteRecoveryCopy(const fs::path& file, const TRecoveryCopy& copy) {
  const fs::path folder = file.parent_path();
  // A bare file name has no parent path and means the current folder, so there is nothing to
  // create.
  if (!folder.empty() && !fs::exists(folder)) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return false;
    ::chmod(folder.c_str(), 0700);
  }
  // A new file is the user's alone, whatever the umask; one that is there already keeps its mode.
  return WriteOutputFile(file, RecoveryCopyBytes(copy), TNonRegularFile::Refuse, true, 0600)
      .empty();
}

std::optional<TRecoveryCopy> ReadRecoveryCopy(const fs::path& file) {
  const TFileBytes bytes = ReadFileBytes(file);
  if (bytes.Status != TFileReadStatus::Ok) return std::nullopt;
  return ParseRecoveryCopy(bytes.Bytes);
}

// The error code keeps a failed removal from throwing; the caller is not told of it.
void RemoveRecoveryCopy(const fs::path& file) {
  std::error_code error;
  fs::remove(file, error);
}
