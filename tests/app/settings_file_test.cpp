/*
 * Checks, on real files in temporary folders, how settings are read and saved, which files are
 * refused, and which file is chosen to hold them. The save tests drive TSettings and compare the
 * bytes, mode bits and links left on disk. The report of failed saves appears when the TSettings
 * object is destroyed, so tests that expect it keep the object in an inner block and take the
 * captured stderr after that block. The location tests fill a TSettingsPlaces and ask
 * ChooseSettingsFile for a path. Cases that depend on permissions or on a second owner look at the
 * effective user first.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <future>
#include <vector>

#include "app/file_io.h"
#include "app/settings.h"
#include "app/settings_location.h"
#include "tests/app/temp_folder.h"

namespace {

// A temporary folder with the program's folder "bin" in it, and the places that name it.
struct TProgramPlaces {
  // Only the program's folder is created. The xdg and home folders are merely named, so a path
  // below them can be chosen although nothing is there yet.
  TProgramPlaces() {
    std::filesystem::create_directory(Programs);
    Places.ExecutableFolder = Programs;
    Places.XdgConfigHome = (Folder / "xdg").string();
    Places.Home = (Folder / "home").string();
  }
  std::filesystem::path UsersConfigFile() const {
    return Folder / "xdg" / "kobune" / "kobune.ini";
  }

  // Folder must stay the first member: Programs is initialised from it, and members are built in
  // the order of their declaration. It is also destroyed last.
  TTempFolder Folder;
  std::filesystem::path Programs = Folder / "bin";
  TSettingsPlaces Places;
};

TEST(SettingsFileTest, EachWriteReplacesTheFileWholeAndLeavesNoTemporaryFile) {
  TTempFolder folder;
  const auto file = folder / "kobune.ini";
  TSettings settings(file);
  // The file does not exist yet, so the read gives back the default passed in.
  EXPECT_EQ(settings.ReadString("TForm_MemReWrite", "Expression", "16"), "16");
  ASSERT_TRUE(settings.WriteString("TForm_MemReWrite", "Expression", "2"));
  ASSERT_TRUE(settings.WriteInteger("TForm_MemView", "TopRow", 5));
  ::chmod(file.c_str(), 0640);
  // This write comes after the change of mode: a replacement file created with default bits would
  // lose the 0640 checked below.
  ASSERT_TRUE(settings.WriteInteger("TForm_MemView", "TopRow", 6));
  EXPECT_EQ(TTempFolder::Read(file),
            "[TForm_MemReWrite]\nExpression=2\n\n[TForm_MemView]\nTopRow=6\n");
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  // The mask drops the file type bits that st_mode also carries, leaving only the permissions.
  EXPECT_EQ(info.st_mode & 0777, 0640u);
  // The distance between the two iterators is the number of entries in the folder; 1 means that
  // only the settings file is left.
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
  // Both checks are needed. Renaming a new file over the link would turn it into a regular file
  // and leave X=1 in the target.
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(TTempFolder::Read(target), "[A]\nX=2\n");
}

TEST(SettingsFileTest, AFileThatCannotBeWrittenReportsFailure) {
  TTempFolder folder;
  const auto notAFolder = folder.Write("plain", "x");
  // A path below a regular file cannot be opened by any user, so this failure, unlike one made
  // with mode bits, also happens for root.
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
  // one would succeed here and drop PlaceFlags.
  EXPECT_FALSE(settings.WriteInteger("Option", "ExtendedMode", 1));
  ::chmod(file.c_str(), 0600);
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
  // The second round reaches the same read-only file through the link; the message must then name
  // the link, the path the settings were opened with, and not its target.
  for (const auto& name : {file, link}) {
    testing::internal::CaptureStderr();
    {
      TSettings settings(name);
      // Two refused writes on one object, yet the exact comparison below allows a single line of
      // output.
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
    // The parent of this path is a regular file, so the system's own error text is expected as the
    // reason.
    TSettings settings(notAFolder / "kobune.ini");
    EXPECT_FALSE(settings.WriteInteger("A", "X", 1));
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "kobune: the settings were not saved to " + (notAFolder / "kobune.ini").string() +
                ": Not a directory\n");
  // The counterpart: after a successful save the end of the object prints nothing.
  testing::internal::CaptureStderr();
  {
    TSettings settings(folder / "kobune.ini");
    EXPECT_TRUE(settings.WriteInteger("A", "X", 1));
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(SettingsFileTest, AWritableFileInAFolderThatIsNotIsWrittenInPlace) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into every folder";
  TProgramPlaces program;
  // The old value is longer than the new one on purpose. Going from X=100 to X=2 shortens the file
  // by two bytes, so an in-place write that did not cut the file would leave "0" and a line end
  // behind.
  const auto file = program.Folder.Write("bin/kobune.ini", "; kept\n[A]\nX=100\n");
  ::chmod(program.Programs.c_str(), 0555);
  EXPECT_EQ(ChooseSettingsFile(program.Places), file);
  // With mode 0555 no temporary file can be created in the folder, so only writing into the
  // existing file can succeed. The result is kept and checked after the mode is restored, since
  // entries cannot be removed from a folder without write permission.
  const bool written = TSettings(file).WriteInteger("A", "X", 2);
  ::chmod(program.Programs.c_str(), 0755);
  EXPECT_TRUE(written);
  EXPECT_EQ(TTempFolder::Read(file), "; kept\n[A]\nX=2\n");
}

TEST(SettingsFileTest, AMissingFolderIsCreatedAndANewFileFollowsTheUmask) {
  TTempFolder folder;
  // Two levels of folders are missing here, not just the last one.
  const auto file = folder / "config" / "kobune" / "kobune.ini";
  // The umask belongs to the whole process. It is put back before the first ASSERT, which could
  // leave the test early and pass 022 on to later tests. A new file gets 0666 without the bits of
  // 022, which is 0644.
  const mode_t umask = ::umask(022);
  const bool written = TSettings(file).WriteInteger("A", "X", 1);
  ::umask(umask);
  ASSERT_TRUE(written);
  EXPECT_EQ(TTempFolder::Read(file), "[A]\nX=1\n");
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0644u);
}

// Reading a FIFO would wait for a writer, so that the program would not start; a device would
// be read as settings and, as root, replaced by a regular file. Neither is read or written, and
// the end says so.
TEST(SettingsFileTest, AFifoOrADeviceIsNeitherReadNorWritten) {
  TTempFolder folder;
  const auto fifo = folder / "fifo.ini";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::vector<std::filesystem::path> files = {fifo};
  // A copy of the null device: no fault of the settings can harm the real one.
  const auto null = folder / "null.ini";
  // Making a device node needs privileges that even root may lack, for example in a container; the
  // device case is then left out and the FIFO case still runs.
  if (::geteuid() == 0 && ::mknod(null.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0)
    files.push_back(null);
  for (const auto& file : files) {
    testing::internal::CaptureStderr();
    {
      TSettings settings(file);
      // The read runs on a thread of its own so that a blocked open shows up as a timeout after
      // five seconds instead of hanging the whole test program.
      std::future<std::int32_t> read =
          std::async(std::launch::async, [&] { return settings.ReadInteger("A", "X", 7); });
      if (read.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
        // A writer that comes and goes lets the waiting read end.
        ::close(::open(file.c_str(), O_WRONLY | O_NONBLOCK));
        ADD_FAILURE() << "reading " << file << " waits";
      }
      // get() waits for the thread without a limit, which is why a stuck read has to be released
      // first. The 7 is the default, so nothing came from the file.
      EXPECT_EQ(read.get(), 7) << file;
      EXPECT_FALSE(settings.WriteInteger("A", "X", 1)) << file;
    }
    EXPECT_EQ(
        testing::internal::GetCapturedStderr(),
        "kobune: the settings were not saved to " + file.string() + ": it is not a regular file\n");
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_FALSE(S_ISREG(info.st_mode)) << file;
  }
}

// A link is followed only to a regular file of this user, and only when this user made it: one
// that another user planted could lead to any file the program may write.
TEST(SettingsFileTest, ALinkIsFollowedOnlyToARegularFileOfThisUser) {
  TTempFolder folder;
  const auto fifo = folder / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  struct TLinkCase {
    std::string Name;
    std::filesystem::path Target;
    std::string Reason;
  };
  const std::string noRegularFile = "it is a link to no regular file of this user";
  // The second target does not exist; a write that followed the link would create it, which the
  // check after the loop rules out.
  std::vector<TLinkCase> cases = {{"to-fifo.ini", fifo, noRegularFile},
                                  {"nowhere.ini", folder / "missing.ini", noRegularFile}};
  // Only root can give a file or a link to another user.
  const bool root = ::geteuid() == 0;
  if (root) {
    // The two root cases separate the owners: here the link is the user's own and its target is
    // not, in the next one it is the other way round.
    cases.push_back({"to-other.ini", folder.Write("other.ini", "[A]\nX=5\n"), noRegularFile});
    ::chown(cases.back().Target.c_str(), 65534, 65534);
    cases.push_back({"others-link.ini", folder.Write("mine.ini", "[A]\nX=5\n"),
                     "it is a link of another user"});
  }
  for (const TLinkCase& link : cases) {
    const auto file = folder / link.Name;
    std::filesystem::create_symlink(link.Target, file);
    // lchown changes the link itself. chown would follow it and give mine.ini away, turning this
    // into the case before it.
    if (link.Name == "others-link.ini") ::lchown(file.c_str(), 65534, 65534);
    testing::internal::CaptureStderr();
    {
      TSettings settings(file);
      // The targets made for root hold X=5, so getting the default 7 shows that they were not
      // read.
      EXPECT_EQ(settings.ReadInteger("A", "X", 7), 7) << link.Name;
      EXPECT_FALSE(settings.WriteInteger("A", "X", 1)) << link.Name;
    }
    EXPECT_EQ(
        testing::internal::GetCapturedStderr(),
        "kobune: the settings were not saved to " + file.string() + ": " + link.Reason + "\n");
    EXPECT_TRUE(std::filesystem::is_symlink(file)) << link.Name;
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "missing.ini"));
  if (root) {
    EXPECT_EQ(TTempFolder::Read(folder / "other.ini"), "[A]\nX=5\n");
    EXPECT_EQ(TTempFolder::Read(folder / "mine.ini"), "[A]\nX=5\n");
  }
}

TEST(SettingsLocationTest, ChoosesTheOverrideThenBesideTheExecutableThenTheUsersConfig) {
  TProgramPlaces program;
  const TTempFolder& folder = program.Folder;
  const auto& programs = program.Programs;
  TSettingsPlaces& places = program.Places;

  // Whether the folder is writable is an input to the choice. With no file there yet, the flag
  // alone decides between the program's folder and the user's config.
  places.ExecutableFolderWritable = true;
  EXPECT_EQ(ChooseSettingsFile(places), programs / "kobune.ini");
  places.ExecutableFolderWritable = false;
  EXPECT_EQ(ChooseSettingsFile(places), program.UsersConfigFile());
  // The flag is still false, but a file that exists beside the executable wins, even an empty one.
  folder.Write("bin/kobune.ini", "");
  EXPECT_EQ(ChooseSettingsFile(places), programs / "kobune.ini");
  // The override is chosen although its file does not exist and one beside the executable does.
  places.Override = (folder / "elsewhere.ini").string();
  EXPECT_EQ(ChooseSettingsFile(places), folder / "elsewhere.ini");

  // With no override, a program folder that does not exist and a relative XDG path, each earlier
  // choice drops out and .config below the home folder remains.
  places.Override.clear();
  places.ExecutableFolder = folder / "no-such-folder";
  places.XdgConfigHome = "relative/xdg";
  EXPECT_EQ(ChooseSettingsFile(places), folder / "home" / ".config" / "kobune" / "kobune.ini");
}

// A file beside the executable that cannot be written would lose every setting: the user's
// config folder takes its place, whether or not the program's folder is writable.
TEST(SettingsLocationTest, ABesideFileThatCannotBeWrittenGivesWayToTheUsersConfig) {
  TProgramPlaces program;
  const auto beside = program.Folder.Write("bin/kobune.ini", "[A]\nX=1\n");
  ::chmod(beside.c_str(), 0444);
  // The value true matters most: with no file present it would select the program's folder, so the
  // read-only file must be what turns the choice away.
  for (const bool folderWritable : {false, true}) {
    program.Places.ExecutableFolderWritable = folderWritable;
    EXPECT_EQ(ChooseSettingsFile(program.Places), program.UsersConfigFile()) << folderWritable;
  }
  // The override is taken as given; its saves are refused and reported instead.
  program.Places.Override = beside.string();
  EXPECT_EQ(ChooseSettingsFile(program.Places), beside);
}

// A FIFO or a refused link beside the executable is passed over as well, and that is said.
TEST(SettingsLocationTest, AFifoOrARefusedLinkBesideTheExecutableGivesWayAndIsReported) {
  TProgramPlaces program;
  program.Places.ExecutableFolderWritable = true;
  const auto beside = program.Programs / "kobune.ini";
  const auto fifo = program.Folder / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // The first element spells out its pair type because the loop deduces the list's type from it;
  // the bare braces after it are converted to that type.
  for (const auto& [make, reason] :
       {std::pair<std::function<void()>, std::string>{[&] { ::mkfifo(beside.c_str(), 0600); },
                                                      "it is not a regular file"},
        {[&] { std::filesystem::create_symlink(fifo, beside); },
         "it is a link to no regular file of this user"},
        {[&] { std::filesystem::create_symlink(program.Folder / "missing", beside); },
         "it is a link to no regular file of this user"}}) {
    // On the first round there is nothing to remove, which is no error. Later it removes a link
    // itself and not its target, so the FIFO stays.
    std::filesystem::remove(beside);
    make();
    std::string passedOver;
    // The optional second argument receives the explanation, which names the refused path, the
    // reason and the file used instead.
    EXPECT_EQ(ChooseSettingsFile(program.Places, &passedOver), program.UsersConfigFile());
    EXPECT_EQ(passedOver, beside.string() + " is passed over (" + reason +
                              "); the settings are kept in " + program.UsersConfigFile().string());
  }
}

}  // namespace
