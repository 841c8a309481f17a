#include "app/source_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "tests/app/temp_folder.h"

namespace {

struct TSplitCase {
  std::string Bytes;
  TSourceLines Lines;
};

class SourceSplitTest : public testing::TestWithParam<TSplitCase> {};

TEST_P(SourceSplitTest, SplitsAsTheEditorLoadsAFile) {
  EXPECT_EQ(SplitSourceText(GetParam().Bytes), GetParam().Lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SourceSplitTest,
    testing::Values(TSplitCase{"", {}}, TSplitCase{"A", {"A"}},
                    TSplitCase{"A\r\nB\r\n", {"A", "B"}}, TSplitCase{"A\r\n\r\n", {"A", ""}},
                    TSplitCase{"\r\n", {""}}, TSplitCase{"A\rB\nC", {"A", "B", "C"}},
                    TSplitCase{"A\n\rB", {"A", "", "B"}}, TSplitCase{"A\r\nB\x1A\r\nC", {"A", "B"}},
                    TSplitCase{std::string("AB\0CD\r\nE", 8), {"AB"}},
                    TSplitCase{"\x1A"
                               "A",
                               {}},
                    TSplitCase{std::string(300, 'x') + "\r\nB", {std::string(255, 'x'), "B"}},
                    // cp932 bytes pass unchanged, 0x80 and above included.
                    TSplitCase{"\x82\xA0\x81\x7C\r\n", {"\x82\xA0\x81\x7C"}}));

// Nothing after the end of the text is read: an endless device gives the text before it.
TEST(SourceFileTest, StopsReadingAtTheEndOfTheText) {
  const TSourceFile zeros = ReadSourceFile("/dev/zero");
  EXPECT_EQ(zeros.Status, TFileReadStatus::Ok);
  EXPECT_TRUE(zeros.Lines.empty());
}

TEST(SourceFileTest, ReportsAMissingFileAFolderAndAnUnreadableFileApart) {
  TTempFolder folder;
  const TSourceFile ok = ReadSourceFile(folder.Write("a.cas", "PROG START\r\n END\r\n"));
  EXPECT_EQ(ok.Status, TFileReadStatus::Ok);
  EXPECT_EQ(ok.Lines, (TSourceLines{"PROG START", " END"}));
  EXPECT_EQ(ReadSourceFile(folder / "missing.cas").Status, TFileReadStatus::Missing);
  EXPECT_EQ(ReadSourceFile(folder.Path()).Status, TFileReadStatus::Directory);
  // A read that fails after the file opened: the first page of this process's memory is not
  // mapped.
  EXPECT_EQ(ReadSourceFile("/proc/self/mem").Status, TFileReadStatus::Unreadable);
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  const auto locked = folder.Write("locked.cas", "X");
  std::filesystem::permissions(locked, std::filesystem::perms::none);
  EXPECT_EQ(ReadSourceFile(locked).Status, TFileReadStatus::Unreadable);
}

}  // namespace
