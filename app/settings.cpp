#include "app/settings.h"

#include "app/file_io.h"

TIniFile TSettings::Load() const {
  const TFileBytes file = ReadFileBytes(file_);
  return TIniFile::Parse(file.Status == TFileReadStatus::Ok ? file.Bytes : std::string());
}

bool TSettings::Save(const TIniFile& ini) const {
  // A file that exists but cannot be read was loaded as empty; replacing it would drop every
  // key it holds, so it is left as it is.
  if (ReadFileBytes(file_).Status == TFileReadStatus::Unreadable) return false;
  return WriteFileAtomically(file_, ini.Text());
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
