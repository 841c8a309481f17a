/*
 * Each operation works on a freshly parsed copy of the file: a key write loads the whole document,
 * changes one value in it and saves all of it through Save, which alone records a failure for the
 * destructor to print.
 */
#include "app/settings.h"

#include <cstdio>

#include "app/file_io.h"
#include "app/settings_write.h"

TSettings::~TSettings() {
  if (!failure_) return;
  std::fprintf(stderr, "kobune: the settings were not saved to %s: %s\n", file_.c_str(),
               failure_->c_str());
}

TIniFile TSettings::Load() const {
  // A FIFO, a device or a stranger's link holds no settings; its saves are refused and reported.
  if (SettingsFileKindProblem(file_)) return TIniFile::Parse({});
  const TFileBytes file = ReadFileBytes(file_);
  return TIniFile::Parse(file.Status == TFileReadStatus::Ok ? file.Bytes : std::string());
}

bool TSettings::Save(const TIniFile& ini) {
  std::optional<std::string> failure = WriteSettingsFile(file_, ini.Text());
  // A success leaves failure_ as it is, so an earlier failure is still reported at the end; a
  // further failure replaces its text.
  if (!failure) return true;
  failure_ = std::move(failure);
  return false;
}

bool TSettings::WriteInteger(std::string_view section, std::string_view key, std::int32_t value) {
  TIniFile ini = Load();
  ini.WriteInteger(section, key, value);
  return Save(ini);
}

bool TSettings::WriteString(std::string_view section, std::string_view key,
                            std::string_view value) {
  TIniFile ini = Load();
  ini.WriteString(section, key, value);
  return Save(ini);
}
