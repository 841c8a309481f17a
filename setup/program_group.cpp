#include "setup/program_group.h"

#include <QCoreApplication>
#include <QStringList>

#include "setup/desktop_entry_text.h"
#include "setup/desktop_names.h"
#include "setup/desktop_places.h"
#include "setup/program_icon.h"
#include "setup/setup_warning.h"
#include "setup/whole_file.h"
#include "ui/start_options.h"

namespace {

// The entries name a category of their own, so that the menu file puts them into the folder
// and no other folder of the menu takes them.
const QString kCategories = QStringLiteral("Categories=X-Tsumiki;");

// Menu readers take the file without a document type declaration, so it has none.
QByteArray MenuFile() {
  return QByteArrayLiteral(
             "<Menu>\n"
             "  <Name>Applications</Name>\n"
             "  <Menu>\n"
             "    <Name>Tsumiki</Name>\n"
             "    <Directory>") +
         kMenuDirectory +
         "</Directory>\n"
         "    <Include>\n"
         "      <Filename>" +
         kProgramEntry +
         "</Filename>\n"
         "      <Filename>" +
         kHelpEntry +
         "</Filename>\n"
         "    </Include>\n"
         "  </Menu>\n"
         "</Menu>\n";
}

}  // namespace

bool InstallProgramGroup(const TDesktopPlaces& places) {
  const QString applications = places.Applications() + u'/';
  bool written = InstallProgramIcon(places);
  QStringList program =
      ApplicationEntry(kProgramItemName, places.program, {}, QStringLiteral("%f"), kIconName);
  program << kCategories;
  written &= WriteFileAtomically(applications + kProgramEntry, DesktopFileText(program));
  // The help item opens the help viewer alone, beside a running environment too.
  QStringList help = ApplicationEntry(kHelpItemName, places.program, {kHelpOnlyOption}, {},
                                      QStringLiteral("help-browser"));
  help << kCategories;
  written &= WriteFileAtomically(applications + kHelpEntry, DesktopFileText(help));
  const QStringList folder = {QStringLiteral("[Desktop Entry]"), QStringLiteral("Type=Directory"),
                              QStringLiteral("Name=Tsumiki"), QStringLiteral("Icon=") + kIconName};
  written &= WriteFileAtomically(places.DesktopDirectories() + u'/' + kMenuDirectory,
                                 DesktopFileText(folder));
  written &= WriteFileAtomically(places.MergedMenus() + u'/' + kMenuFile, MenuFile());
  return written;
}

void CreateProgramGroup(const TDesktopPlaces& places, TPrompts& prompts) {
  if (!InstallProgramGroup(places))
    ShowSetupWarning(prompts, QCoreApplication::translate("ProgramGroup", kProgramGroupFailedText));
}
