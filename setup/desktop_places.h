#pragma once

#include <QString>

// Where setup writes and what its entries start: the program and the user's data and
// configuration folders of the freedesktop base directories.
struct TDesktopPlaces {
  QString program;     // the full path of kobune, which every entry starts
  QString dataHome;    // $XDG_DATA_HOME: applications, icons, MIME packages, menu folders
  QString configHome;  // $XDG_CONFIG_HOME: the menu merge folder, mimeapps.list

  // The running program and the folders the environment names. A variable that is unset,
  // empty or not an absolute path gives the default under the home folder (~/.local/share,
  // ~/.config), as the base directory rules say.
  static TDesktopPlaces Current();

  QString Applications() const { return dataHome + "/applications"; }
  QString DesktopDirectories() const { return dataHome + "/desktop-directories"; }
  QString Icons() const { return dataHome + "/icons/hicolor"; }
  QString Mime() const { return dataHome + "/mime"; }
  QString MergedMenus() const { return configHome + "/menus/applications-merged"; }
  QString MimeAppsList() const { return configHome + "/mimeapps.list"; }
};
