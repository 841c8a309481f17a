/*
 * Gathers the candidate places from the process, then takes the first that qualifies. The choice
 * also looks at the file system, but only for the file beside the executable.
 */
#include "app/settings_location.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "app/settings_write.h"

namespace fs = std::filesystem;

fs::path ChooseSettingsFile(const TSettingsPlaces& places) {
  if (!places.Override.empty()) return places.Override;
  const fs::path besideExecutable = places.ExecutableFolder / kSettingsFileName;
  if (!places.ExecutableFolder.empty()) {
    // With this overload a failed lookup yields false instead of throwing, and the folder's
    // writability then decides.
    std::error_code error;
    const bool usable =
        fs::exists(besideExecutable, error)
            ? PlanSettingsWrite(besideExecutable).Way != TSettingsWriteWay::Refused
            : places.ExecutableFolderWritable;
    if (usable) return besideExecutable;
  }
  // An empty path is not absolute, so an unset variable is passed over too.
  if (fs::path(places.XdgConfigHome).is_absolute()) {
    return fs::path(places.XdgConfigHome) / "kobune" / kSettingsFileName;
  }
  if (!places.Home.empty()) return fs::path(places.Home) / ".config" / "kobune" / kSettingsFileName;
  // The last resort even when not usable; with an unknown folder it is the bare relative name.
  return besideExecutable;
}

namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  // Constructing a string from null is undefined, so an unset variable becomes empty.
  return value ? value : "";
}

}  // namespace

TSettingsPlaces CurrentSettingsPlaces() {
  TSettingsPlaces places;
  places.Override = Environment("KOBUNE_INI");
  places.XdgConfigHome = Environment("XDG_CONFIG_HOME");
  places.Home = Environment("HOME");
  std::error_code error;
  const fs::path executable = fs::read_symlink("/proc/self/exe", error);
  if (!error) {
    places.ExecutableFolder = executable.parent_path();
    places.ExecutableFolderWritable = ::access(places.ExecutableFolder.c_str(), W_OK) == 0;
  }
  return places;
}
