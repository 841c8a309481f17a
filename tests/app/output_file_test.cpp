// Writing a file as Unix tools write their output files: regular files replaced whole, devices,
// FIFOs and standard output written in place, the umask, and a write in place that fits first.

#include "app/output_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <future>
#include <thread>

#include "tests/app/temp_folder.h"

namespace {

namespace fs = std::filesystem;

mode_t ModeOf(const fs::path& file) {
  struct stat info {};
  return ::stat(file.c_str(), &info) == 0 ? info.st_mode : 0;
}

TEST(OutputFileTest, ANewFileFollowsTheUmaskAndAReplacedOneKeepsItsMode) {
  TTempFolder folder;
  const fs::path file = folder / "new" / "report.xml";
  const mode_t umask = ::umask(027);
  const std::string problem = WriteOutputFile(file, "one");
  ::umask(umask);
  ASSERT_EQ(problem, "");
  EXPECT_EQ(ModeOf(file) & 0777, 0640u);
  ::chmod(file.c_str(), 0604);
  ASSERT_EQ(WriteOutputFile(file, "two"), "");
  EXPECT_EQ(ModeOf(file) & 0777, 0604u);
  EXPECT_EQ(TTempFolder::Read(file), "two");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder / "new"), fs::directory_iterator()), 1);
}

TEST(OutputFileTest, AFileThatTheUserMayNotWriteIsNotReplaced) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may write every file";
  TTempFolder folder;
  const fs::path file = folder.Write("kept.txt", "kept");
  ::chmod(file.c_str(), 0444);
  EXPECT_EQ(WriteOutputFile(file, "new"), std::strerror(EACCES));
  EXPECT_EQ(TTempFolder::Read(file), "kept");
}

// A FIFO takes the bytes for the program that reads it; one that nobody reads is a failure for
// the callers that must not wait.
TEST(OutputFileTest, AFifoIsWrittenInPlace) {
  TTempFolder folder;
  const fs::path fifo = folder / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(WriteOutputFile(fifo, "x", TNonRegularFile::WriteInPlaceNoWait),
            "no program reads the FIFO");
  EXPECT_EQ(WriteOutputFile(fifo, "x", TNonRegularFile::Refuse), "it is not a regular file");
  std::future<std::string> read =
      std::async(std::launch::async, [&] { return TTempFolder::Read(fifo); });
  EXPECT_EQ(WriteOutputFile(fifo, "through the FIFO\n"), "");
  EXPECT_EQ(read.get(), "through the FIFO\n");
  EXPECT_TRUE(S_ISFIFO(ModeOf(fifo)));
}

// Root could replace a device with a regular file; a copy of the null device stands in for
// /dev/null, so that no fault of the write can harm the real one.
TEST(OutputFileTest, ADeviceIsWrittenInPlace) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root makes a device node";
  TTempFolder folder;
  const fs::path null = folder / "null";
  ASSERT_EQ(::mknod(null.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
  const int fd = ::open(null.c_str(), O_WRONLY);
  if (fd < 0) GTEST_SKIP() << "the temporary folder's file system takes no devices";
  ::close(fd);
  EXPECT_EQ(WriteOutputFile(null, "gone"), "");
  EXPECT_EQ(WriteOutputFile(null, "gone", TNonRegularFile::Refuse), "it is not a regular file");
  EXPECT_TRUE(S_ISCHR(ModeOf(null)));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
}

// /dev/stdout of a program whose output goes to a file leads to that file: the bytes go into the
// output where it stands, and what the program writes next follows them there.
TEST(OutputFileTest, StandardOutputInAFileIsWrittenInPlace) {
  TTempFolder folder;
  const fs::path output = folder.Write("output.txt", "");
  struct stat before {};
  ASSERT_EQ(::stat(output.c_str(), &before), 0);
  std::fflush(stdout);
  const int saved = ::dup(STDOUT_FILENO);
  const int file = ::open(output.c_str(), O_WRONLY | O_APPEND);
  ::dup2(file, STDOUT_FILENO);
  ::close(file);
  const std::string problem = WriteOutputFile("/dev/stdout", "report\n");
  const bool afterwards = ::write(STDOUT_FILENO, "text\n", 5) == 5;
  ::dup2(saved, STDOUT_FILENO);
  ::close(saved);
  EXPECT_EQ(problem, "");
  EXPECT_TRUE(afterwards);
  EXPECT_EQ(TTempFolder::Read(output), "report\ntext\n");
  struct stat after {};
  ASSERT_EQ(::stat(output.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
}

// A folder that takes no new file leaves only the write in place; a new content that does not
// fit (a file size limit stands in for a full disk) must leave the old one whole, and say why.
TEST(OutputFileTest, InAFolderThatTakesNoFileTheFileIsWrittenInPlaceOnlyWhenTheTextFits) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into every folder";
  TTempFolder folder;
  const fs::path locked = folder / "locked";
  fs::create_directory(locked);
  const fs::path file = folder.Write("locked/A.CAS", "old text\n");
  ::chmod(locked.c_str(), 0555);
  EXPECT_EQ(WriteOutputFile(locked / "B.CAS", "new"), std::strerror(EACCES));

  rlimit limit{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
  const rlimit small{16, limit.rlim_max};
  const auto signal = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const std::string tooLarge = WriteOutputFile(file, std::string(40, 'x'));
  ::setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, signal);
  EXPECT_EQ(tooLarge, std::strerror(EFBIG));
  EXPECT_EQ(TTempFolder::Read(file), "old text\n");

  EXPECT_EQ(WriteOutputFile(file, "new"), "");
  ::chmod(locked.c_str(), 0755);
  EXPECT_EQ(TTempFolder::Read(file), "new");
}

}  // namespace
