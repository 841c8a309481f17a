/*
 * Works out the path of the settings file and creates nothing on the way. CurrentSettingsPlaces
 * takes a snapshot of the environment and the executable's folder, ChooseSettingsFile decides from
 * that snapshot and from the state of the file beside the executable, and DefaultSettingsFile
 * joins the two and prints the note about a file passed over.
 */
#include "app/settings_location.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <system_error>

#include "app/settings_write.h"

namespace fs = std::filesystem;

namespace {

fs::path UsersSettingsFile(const TSettingsPlaces& places) {
  // An empty or relative value fails this test and falls through to Home.
  if (fs::path(places.XdgConfigHome).is_absolute()) {
    return fs::path(places.XdgConfigHome) / "kobune" / kSettingsFileName;
  }
  if (!places.Home.empty()) return fs::path(places.Home) / ".config" / "kobune" / kSettingsFileName;
  return {};
}

}  // namespace

fs::path ChooseSettingsFile(const TSettingsPlaces& places, std::string* passedOver) {
  if (!places.Override.empty()) return places.Override;
  const fs::path besideExecutable = places.ExecutableFolder / kSettingsFileName;
  const fs::path users = UsersSettingsFile(places);
  // With an unknown folder besideExecutable is the bare file name, and the checks below would look
  // in the current directory.
  if (!places.ExecutableFolder.empty()) {
    std::error_code error;
    // A link is looked at itself: one that leads nowhere is no missing file.
    if (!fs::exists(fs::symlink_status(besideExecutable, error))) {
      if (places.ExecutableFolderWritable) return besideExecutable;
    } else if (const std::optional<std::string> problem =
                   SettingsFileKindProblem(besideExecutable)) {
      // Without a user's place the refused path itself is returned at the end, so a note naming
      // another file would be untrue.
      if (passedOver && !users.empty()) {
        *passedOver = besideExecutable.string() + " is passed over (" + *problem +
                      "); the settings are kept in " + users.string();
      }
    } else if (PlanSettingsWrite(besideExecutable).Way != TSettingsWriteWay::Refused) {
      return besideExecutable;
    }
  }
  return users.empty() ? besideExecutable : users;
}

fs::path DefaultSettingsFile() {
  std::string passedOver;
  fs::path file = ChooseSettingsFile(CurrentSettingsPlaces(), &passedOver);
  if (!passedOver.empty()) std::fprintf(stderr, "kobune: %s\n", passedOver.c_str());
  return file;
}

namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

TSettingsPlaces CurrentSettingsPlaces() {
  TSettingsPlaces places;
  places.Override = Environment("KOBUNE_INI");
  places.XdgConfigHome = Environment("XDG_CONFIG_HOME");
  places.Home = Environment("HOME");
  std::error_code error;
  // When the link cannot be read, the folder stays empty and not writable, which skips the place
  // beside the executable.
  const fs::path executable = fs::read_symlink("/proc/self/exe", error);
  if (!error) {
    places.ExecutableFolder = executable.parent_path();
    places.ExecutableFolderWritable = ::access(places.ExecutableFolder.c_str(), W_OK) == 0;
  }
  return places;
}
