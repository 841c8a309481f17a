/*
 * Builds the usage and version texts and picks one by the first argument alone; the text goes back
 * to the caller as a string, and nothing is printed here.
 */
#include "ui/start_information.h"

#include <string_view>

const char* KobuneUsageText() {
  return "usage: kobune [-iconic | -maximized] [FILE]\n"
         "       kobune /P FILE\n"
         "       kobune --help-viewer\n"
         "       kobune /SETUP\n"
         "       kobune --help | -h | --version\n"
         "\n"
         "The Tsumiki environment: edit, assemble and run CASL programs on the COMET machine.\n"
         "\n"
         "  FILE           open the first FILE that exists in the code editor; while kobune\n"
         "                 runs, the running kobune opens it and this start ends\n"
         "  /P FILE        open FILE (the file manager's print action)\n"
         "  -iconic        start with the main window minimized (also --iconic)\n"
         "  -maximized     start with the main window maximized (also --maximized)\n"
         "  --help-viewer  show the help alone, even while kobune runs (also -help-viewer)\n"
         "  /SETUP         setup mode, as the first argument: the desktop menu and the .cas type\n"
         "  --help, -h     print this usage\n"
         "  --version      print the version\n"
         "\n"
         "Environment:\n"
         "  KOBUNE_LANG    ja or en: the interface language, whatever the settings say\n"
         "  KOBUNE_INI     the settings file to use instead of kobune.ini\n"
         "\n"
         "See kobune(1).\n";
}

std::string KobuneVersionText() {
  // TSUMIKI_VERSION has to be a string literal, since the compiler joins it to its neighbours.
  return "kobune (Tsumiki) " TSUMIKI_VERSION "\n";
}

std::optional<std::string> StartInformation(int argc, const char* const* argv) {
  // Without an argument argv[1] is a null pointer or absent, and a string_view must not be built
  // from that.
  if (argc < 2) return std::nullopt;
  const std::string_view first = argv[1];
  // The match is exact and no later argument is looked at: `kobune a.cas --help` gives no text,
  // nor does `--HELP`.
  if (first == "--help" || first == "-h") return KobuneUsageText();
  if (first == "--version") return KobuneVersionText();
  return std::nullopt;
}
