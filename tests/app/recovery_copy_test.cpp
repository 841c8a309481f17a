// The file format, place and permissions of the recovery copy of an unsaved text.
#include "app/recovery_copy.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "temp_folder.h"

namespace {

struct TRoundTrip {
  const char* Name;
  TRecoveryCopy Copy;
  const char* Encoding;  // the header's
};

class RecoveryCopyRoundTrip : public ::testing::TestWithParam<TRoundTrip> {};

TEST_P(RecoveryCopyRoundTrip, ReadsBackWhatWasWritten) {
  const TRoundTrip& trip = GetParam();
  const std::string bytes = RecoveryCopyBytes(trip.Copy);
  EXPECT_NE(bytes.find(std::string("\nencoding: ") + trip.Encoding + "\n\n"), std::string::npos)
      << bytes;
  const std::optional<TRecoveryCopy> read = ParseRecoveryCopy(bytes);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->FileName, trip.Copy.FileName);
  EXPECT_EQ(read->Time, trip.Copy.Time);
  EXPECT_EQ(read->Text, trip.Copy.Text);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, RecoveryCopyRoundTrip,
    ::testing::Values(
        // Shift-JIS holds every character: the copy is what Save would write.
        TRoundTrip{"named",
                   {"/home/s/課題1.cas", 1'767'225'600, "A START\n LD GR1,=1 ; 一\n END\n"},
                   "Shift_JIS"},
        TRoundTrip{"unnamed_empty", {"", 0, ""}, "Shift_JIS"},
        // A file name may hold a line break and a percent sign; the text a character that
        // Shift-JIS lacks, which UTF-8 keeps.
        TRoundTrip{"odd_name_emoji",
                   {"/home/s/a\nfile: x%41.cas", 2'000'000'000, "A START ; 😀 \xC3\xA9\n"},
                   "UTF-8"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(RecoveryCopy, RefusesBytesThatAreNoCopy) {
  const std::string good = RecoveryCopyBytes({"a.cas", 0, "X"});
  for (const std::string& bad :
       {std::string(), std::string("A START\r\n END\r\n"), good.substr(0, good.find("time")),
        std::string(good).replace(good.find("encoding: ") + 10, 9, "EBCDIC-JP"),
        std::string(good).replace(good.find("file: ") + 6, 1, "%Z")})
    EXPECT_FALSE(ParseRecoveryCopy(bad)) << bad;
}

TEST(RecoveryCopy, LivesInTheStateFolderOrBesideTheSettings) {
  EXPECT_EQ(RecoveryFolder("/s", "/c/kobune.ini"), std::filesystem::path("/s/kobune"));
  // A relative XDG_STATE_HOME is not used, as the XDG rules say.
  EXPECT_EQ(RecoveryFolder("s", "/c/kobune.ini"), std::filesystem::path("/c"));
  EXPECT_EQ(RecoveryFolder("", "/c/kobune.ini"), std::filesystem::path("/c"));
  EXPECT_EQ(RecoveryFile("/s").parent_path(), std::filesystem::path("/s"));
}

TEST(RecoveryCopy, IsTheUsersAloneAndGoesWhenRemoved) {
  const TTempFolder folder;
  const std::filesystem::path file = RecoveryFile(folder / "state" / "kobune");
  ASSERT_TRUE(WriteRecoveryCopy(file, {"a.cas", 5, "X\n"}));
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  ASSERT_EQ(::stat(file.parent_path().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  ASSERT_TRUE(ReadRecoveryCopy(file));
  EXPECT_EQ(ReadRecoveryCopy(file)->Text, "X\n");
  RemoveRecoveryCopy(file);
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_FALSE(ReadRecoveryCopy(file));
}

}  // namespace
