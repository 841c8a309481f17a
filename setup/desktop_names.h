#pragma once

// The names of what setup installs: desktop entry ids, the icon, the MIME type and the files
// that the menu and the MIME database read.
inline constexpr char kProgramEntry[] = "tsumiki-kobune.desktop";         // the menu's program
inline constexpr char kHelpEntry[] = "tsumiki-kobune-help.desktop";       // the menu's help
inline constexpr char kCasSourceEntry[] = "tsumiki-casl-source.desktop";  // opens .cas files
inline constexpr char kMenuDirectory[] = "tsumiki.directory";             // the menu folder
inline constexpr char kMenuFile[] = "tsumiki.menu";
inline constexpr char kIconName[] = "tsumiki-kobune";
inline constexpr char kMimePackage[] = "tsumiki-casl.xml";
inline constexpr char kCasMimeType[] = "text/x-casl";
