/*
 * Saves settings to real files in throwaway folders, and checks which file is chosen to hold them.
 * The save tests write through TSettings or WriteFileAtomically and then look at the disk: the
 * bytes, and where it matters the mode, the link or the number of entries. A refused save shows
 * twice, as a false return at once and as a line on stderr when the TSettings object is destroyed.
 * The location tests fill a TSettingsPlaces by hand, so the answer depends on the fields and on
 * what lies in the temporary folder.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/file_io.h"
#include "app/settings.h"
#include "app/settings_location.h"
#include "tests/app/temp_folder.h"

namespace {

// A temporary folder with the program's folder "bin" in it, and the places that name it.
struct TProgramPlaces {
  // Only "bin" is made on disk. The xdg and home paths are names alone, so choosing a file under
  // them does not need the folders to exist.
  TProgramPlaces() {
    std::filesystem::create_directory(Programs);
    Places.ExecutableFolder = Programs;
    Places.XdgConfigHome = (Folder / "xdg").string();
    Places.Home = (Folder / "home").string();
  }
  std::filesystem::path UsersConfigFile() const {
    return Folder / "xdg" / "kobune" / "kobune.ini";
  }

  // Folder stays declared before Programs, whose initializer uses it; members are built in this
  // order.
  TTempFolder Folder;
  std::filesystem::path Programs = Folder / "bin";
  TSettingsPlaces Places;
};

TEST(SettingsFileTest, EachWriteReplacesTheFileWholeAndLeavesNoTemporaryFile) {
  TTempFolder folder;
  const auto file = folder / "kobune.ini";
  TSettings settings(file);
  // No file exists yet, so the default passed in comes back.
  EXPECT_EQ(settings.ReadString("TForm_MemReWrite", "Expression", "16"), "16");
  ASSERT_TRUE(settings.WriteString("TForm_MemReWrite", "Expression", "2"));
  ASSERT_TRUE(settings.WriteInteger("TForm_MemView", "TopRow", 5));
  ::chmod(file.c_str(), 0640);
  // The mode was changed between two writes, so this one has to carry 0640 over to the file that
  // replaces the old one.
  ASSERT_TRUE(settings.WriteInteger("TForm_MemView", "TopRow", 6));
  EXPECT_EQ(TTempFolder::Read(file),
            "[TForm_MemReWrite]\nExpression=2\n\n[TForm_MemView]\nTopRow=6\n");
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  // The mask drops the file type bits, which st_mode holds beside the permissions.
  EXPECT_EQ(info.st_mode & 0777, 0640u);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                          std::filesystem::directory_iterator()),
            1);
}

TEST(SettingsFileTest, WritingThroughALinkReplacesItsTargetAndKeepsTheLink) {
  TTempFolder folder;
  const auto target = folder.Write("real.ini", "[A]\nX=1\n");
  const auto link = folder / "kobune.ini";
  std::filesystem::create_symlink(target, link);
  ASSERT_TRUE(TSettings(link).WriteInteger("A", "X", 2));
  // A rename onto the link's own name would leave a plain file here and the old text in the
  // target.
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(TTempFolder::Read(target), "[A]\nX=2\n");
}

TEST(SettingsFileTest, AFileThatCannotBeWrittenReportsFailure) {
  TTempFolder folder;
  const auto notAFolder = folder.Write("plain", "x");
  // The parent in this path is a plain file, so nothing can be created below it, not even by root.
  EXPECT_FALSE(WriteFileAtomically(notAFolder / "kobune.ini", "[A]\n"));
  EXPECT_EQ(TTempFolder::Read(notAFolder), "x");
}

TEST(SettingsFileTest, AFileThatCannotBeReadIsNotReplaced) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  TTempFolder folder;
  const auto file = folder / "kobune.ini";
  TSettings settings(file);
  ASSERT_TRUE(settings.WriteInteger("TForm_Main", "PlaceFlags", 1));
  ::chmod(file.c_str(), 0200);
  // Mode 0200 lets the owner write but not read. A save that took the unreadable file for an empty
  // one would drop PlaceFlags, so it has to fail.
  EXPECT_FALSE(settings.WriteInteger("Option", "ExtendedMode", 1));
  ::chmod(file.c_str(), 0600);
  // Reading is allowed again by now, so this compares the real contents.
  EXPECT_EQ(TTempFolder::Read(file), "[TForm_Main]\nPlaceFlags=1\n");
}

// The owner's read-only mark holds even for root, who could write the file: the mode bits say
// that it is not to be changed.
TEST(SettingsFileTest, AReadOnlyFileIsNotWrittenAndTheEndSaysSoOnce) {
  TTempFolder folder;
  const auto file = folder.Write("real.ini", "[A]\nX=1\n");
  const auto link = folder / "kobune.ini";
  std::filesystem::create_symlink(file, link);
  ::chmod(file.c_str(), 0444);
  for (const auto& name : {file, link}) {
    testing::internal::CaptureStderr();
    {
      // The inner block ends the object's life before the captured text is fetched, because the
      // report comes from its end. Two refused writes give one line, which names the path as it
      // was given: the link, not its target.
      TSettings settings(name);
      EXPECT_FALSE(settings.WriteInteger("A", "X", 2)) << name;
      EXPECT_FALSE(settings.WriteInteger("B", "Y", 3)) << name;
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "kobune: the settings were not saved to " + name.string() +
                  ": the file is read-only\n");
  }
  EXPECT_EQ(TTempFolder::Read(file), "[A]\nX=1\n");
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0444u);
}

TEST(SettingsFileTest, AFailedWriteIsReportedAtTheEndWithItsReason) {
  TTempFolder folder;
  const auto notAFolder = folder.Write("plain", "x");
  testing::internal::CaptureStderr();
  {
    TSettings settings(notAFolder / "kobune.ini");
    EXPECT_FALSE(settings.WriteInteger("A", "X", 1));
  }
  // The reason is the system's text for ENOTDIR, caused by the plain file in the folder's place.
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "kobune: the settings were not saved to " + (notAFolder / "kobune.ini").string() +
                ": Not a directory\n");
  testing::internal::CaptureStderr();
  {
    TSettings settings(folder / "kobune.ini");
    EXPECT_TRUE(settings.WriteInteger("A", "X", 1));
  }
  // A save that succeeded ends silently.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(SettingsFileTest, AWritableFileInAFolderThatIsNotIsWrittenInPlace) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into every folder";
  TProgramPlaces program;
  const auto file = program.Folder.Write("bin/kobune.ini", "; kept\n[A]\nX=100\n");
  ::chmod(program.Programs.c_str(), 0555);
  EXPECT_EQ(ChooseSettingsFile(program.Places), file);
  // With mode 0555 the folder takes no new entries, so the file itself has to be rewritten. The
  // result is kept and checked later, so that the folder is writable again first; otherwise its
  // contents could not be removed at the end.
  const bool written = TSettings(file).WriteInteger("A", "X", 2);
  ::chmod(program.Programs.c_str(), 0755);
  EXPECT_TRUE(written);
  // The new text is two bytes shorter than the old, so a rewrite without truncation would leave
  // "0" and a line end behind it.
  EXPECT_EQ(TTempFolder::Read(file), "; kept\n[A]\nX=2\n");
}

TEST(SettingsFileTest, AMissingFolderIsCreated) {
  TTempFolder folder;
  // Two levels are missing here, "config" and "kobune" below it.
  const auto file = folder / "config" / "kobune" / "kobune.ini";
  ASSERT_TRUE(TSettings(file).WriteInteger("A", "X", 1));
  EXPECT_EQ(TTempFolder::Read(file), "[A]\nX=1\n");
}

TEST(SettingsLocationTest, ChoosesTheOverrideThenBesideTheExecutableThenTheUsersConfig) {
  TProgramPlaces program;
  const TTempFolder& folder = program.Folder;
  const auto& programs = program.Programs;
  TSettingsPlaces& places = program.Places;

  places.ExecutableFolderWritable = true;
  EXPECT_EQ(ChooseSettingsFile(places), programs / "kobune.ini");
  places.ExecutableFolderWritable = false;
  EXPECT_EQ(ChooseSettingsFile(places), program.UsersConfigFile());
  // An existing file beside the executable wins, even an empty one in a folder marked as not
  // writable.
  folder.Write("bin/kobune.ini", "");
  EXPECT_EQ(ChooseSettingsFile(places), programs / "kobune.ini");
  // The override wins over the existing file, although nothing exists at its own path.
  places.Override = (folder / "elsewhere.ini").string();
  EXPECT_EQ(ChooseSettingsFile(places), folder / "elsewhere.ini");

  places.Override.clear();
  places.ExecutableFolder = folder / "no-such-folder";
  // A relative XdgConfigHome is passed over, so the choice falls to ".config" under Home.
  places.XdgConfigHome = "relative/xdg";
  EXPECT_EQ(ChooseSettingsFile(places), folder / "home" / ".config" / "kobune" / "kobune.ini");
}

// A file beside the executable that cannot be written would lose every setting: the user's
// config folder takes its place, whether or not the program's folder is writable.
TEST(SettingsLocationTest, ABesideFileThatCannotBeWrittenGivesWayToTheUsersConfig) {
  TProgramPlaces program;
  const auto beside = program.Folder.Write("bin/kobune.ini", "[A]\nX=1\n");
  ::chmod(beside.c_str(), 0444);
  for (const bool folderWritable : {false, true}) {
    program.Places.ExecutableFolderWritable = folderWritable;
    EXPECT_EQ(ChooseSettingsFile(program.Places), program.UsersConfigFile()) << folderWritable;
  }
  // The override is taken as given; its saves are refused and reported instead.
  program.Places.Override = beside.string();
  EXPECT_EQ(ChooseSettingsFile(program.Places), beside);
}

}  // namespace
