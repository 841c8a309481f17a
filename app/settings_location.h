#pragma once

#include <filesystem>
#include <string>
#include <string_view>

inline constexpr std::string_view kSettingsFileName = "kobune.ini";

// What decides where the settings file lives.
struct TSettingsPlaces {
  std::string Override;                    // the environment variable KOBUNE_INI; empty if unset
  std::filesystem::path ExecutableFolder;  // empty when unknown
  bool ExecutableFolderWritable = false;
  std::string XdgConfigHome;  // $XDG_CONFIG_HOME
  std::string Home;           // $HOME
};

// The override when given; otherwise kobune.ini beside the executable when it can be written
// there: the file exists and can be read and written (see PlanSettingsWrite; in place when the
// folder is not writable), or it does not exist and the folder is writable; otherwise
// $XDG_CONFIG_HOME/kobune/kobune.ini (an absolute XDG_CONFIG_HOME only), then
// ~/.config/kobune/kobune.ini. A FIFO, a device or a link that SettingsFileKindProblem refuses
// beside the executable is passed over too, and `passedOver` (when given) then says so.
std::filesystem::path ChooseSettingsFile(const TSettingsPlaces& places,
                                         std::string* passedOver = nullptr);

// The places of this process: its environment and the folder of /proc/self/exe.
TSettingsPlaces CurrentSettingsPlaces();

// The settings file of this process; a file beside the executable that is passed over for what
// it is, is reported on standard error.
std::filesystem::path DefaultSettingsFile();
