/*
 * Makes .cas files known to the desktop by writing a MIME package, then a desktop entry with its
 * icon. Both public functions go through the same two write helpers and stop if the MIME package
 * fails, since the entry refers to the type which that package defines. For a single user the
 * entry is then made the default and the caches are refreshed, with later failures gathered in one
 * flag.
 */
#include "setup/cas_registration.h"

#include <QCoreApplication>
#include <QStringList>

#include "setup/desktop_databases.h"
#include "setup/desktop_entry_text.h"
#include "setup/desktop_names.h"
#include "setup/desktop_places.h"
#include "setup/mimeapps_list.h"
#include "setup/program_group.h"
#include "setup/program_icon.h"
#include "setup/setup_warning.h"
#include "setup/whole_file.h"

namespace {

// A glob matches without regard to case: "*.cas" takes *.CAS and every other spelling too.
QByteArray MimePackage() {
  // The leading QByteArrayLiteral makes each + a byte array concatenation; two plain character
  // arrays could not be added.
  return QByteArrayLiteral(
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
             "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
             "  <mime-type type=\"") +
         kCasMimeType +
         "\">\n"
         "    <comment>" +
         kCasSourceComment +
         "</comment>\n"
         "    <sub-class-of type=\"text/plain\"/>\n"
         "    <glob pattern=\"*.cas\"/>\n"
         "  </mime-type>\n"
         "</mime-info>\n";
}

// Only for files: the menu shows the program group's entry instead.
QByteArray CasSourceEntry(const QString& program) {
  // Passed apart from the fixed arguments, whose percent signs are doubled: as an argument it
  // would become %%f and no file name would be filled in.
  const QString file = QStringLiteral("%f");
  QStringList lines = ApplicationEntry(kProgramItemName, program, {}, file, kIconName);
  // Keys belong to the group header above them, so NoDisplay, MimeType and Actions must precede
  // the print group, whose name repeats the id in Actions. With the program /opt/kobune its last
  // line is Exec=/opt/kobune /P %f.
  lines << QStringLiteral("NoDisplay=true") << QStringLiteral("MimeType=") + kCasMimeType + u';'
        << QStringLiteral("Actions=print;") << QString() << QStringLiteral("[Desktop Action print]")
        << QStringLiteral("Name=印刷")
        << "Exec=" + ExecValue(program, {QStringLiteral("/P")}, file);
  return DesktopFileText(lines);
}

bool WriteMimePackage(const TDesktopPlaces& places) {
  return WriteFileAtomically(places.Mime() + "/packages/" + kMimePackage, MimePackage());
}

// The entry that opens the files and the icon it shows.
bool WriteCasSourceEntry(const TDesktopPlaces& places) {
  bool written = WriteFileAtomically(places.Applications() + u'/' + kCasSourceEntry,
                                     CasSourceEntry(places.program));
  // &= does not short-circuit, so the icon is installed even when the entry failed.
  written &= InstallProgramIcon(places);
  return written;
}

void WarnRegistrationFailed(TPrompts& prompts) {
  ShowSetupWarning(prompts,
                   QCoreApplication::translate("CasRegistration", kRegistrationFailedText));
}

}  // namespace

bool WriteCasFileType(const TDesktopPlaces& places) {
  return WriteMimePackage(places) && WriteCasSourceEntry(places);
}

void RegisterCasFiles(const TDesktopPlaces& places, TPrompts& prompts) {
  if (!WriteMimePackage(places)) {
    WarnRegistrationFailed(prompts);
    return;
  }
  bool registered = WriteCasSourceEntry(places);
  registered &= SetDefaultApplication(places.MimeAppsList(), kCasMimeType, kCasSourceEntry);
  // Runs after all the writes, so the caches take in the new files, and also after a partial
  // failure, for those that were written.
  RefreshDesktopDatabases(places);
  if (!registered) WarnRegistrationFailed(prompts);
}
