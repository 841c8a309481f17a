/*
 * Checks how the application manager reads its settings file when it is built and writes it back
 * when it is destroyed. Each test lets a manager live in an inner block and reads the file after
 * that block, because the destructor does the writing. Missing or unreadable numbers take
 * defaults, and the manager's own options and colours come back in decimal. Sections, keys and
 * notes that belong to others must survive.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>

#include "app/app_manager.h"
#include "app/settings.h"
#include "tests/app/temp_folder.h"

namespace {

// Sixteen keys: two options and seven colour pairs. Colours are decimal with blue in the high
// byte, so 16711680 is 0xFF0000, blue, and 255 is red; -15 and -14 are the selection's text and
// background.
constexpr std::string_view kDefaultFile =
    "[Option]\n"
    "ExtendedMode=0\n"
    "StartAddress=0\n"
    "\n"
    "[MemoryViewer]\n"
    "TextColor0=-15\nBackColor0=-14\n"
    "TextColor1=-15\nBackColor1=-14\n"
    "TextColor2=-15\nBackColor2=-14\n"
    "TextColor3=-15\nBackColor3=-14\n"
    "TextColor4=16777215\nBackColor4=16711680\n"
    "TextColor5=16777215\nBackColor5=255\n"
    "TextColor6=16777215\nBackColor6=0\n";

TEST(ManagerSettingsTest, NoFileGivesTheDefaultsAndTheEndWritesAllSixteenKeys) {
  TTempFolder folder;
  const auto file = folder / "kobune.ini";
  {
    TAppManager manager(file);
    EXPECT_FALSE(manager.ExtendedMode());
    EXPECT_EQ(manager.StartAddress(), 0);
    for (int n = 0; n < 4; ++n) {
      EXPECT_EQ(manager.TextColor(n), kSelectionTextColor);
      EXPECT_EQ(manager.BackColor(n), kSelectionBackgroundColor);
    }
    EXPECT_EQ(manager.TextColor(4), kWhite);
    EXPECT_EQ(manager.BackColor(4), kBlue);
    EXPECT_EQ(manager.BackColor(5), kRed);
    EXPECT_EQ(manager.BackColor(6), kBlack);
    // No file appears while the manager lives; the defaults are written at its destruction.
    EXPECT_FALSE(std::filesystem::exists(file));
  }
  EXPECT_EQ(TTempFolder::Read(file), kDefaultFile);
}

// The step-back history's memory, in MiB: read, kept within its range, never written.
TEST(ManagerSettingsTest, StepBackMemoryBoundsTheJournalAndIsNotWrittenBack) {
  struct TCase {
    const char* Line;
    std::size_t MiB;
  };
  // An absent or unreadable value gives 256, while numbers are clamped to 32 through 65536, so 1
  // and -5 both give 32.
  for (const TCase& c : {TCase{"", 256}, TCase{"StepBackMemory=64\n", 64},
                         TCase{"StepBackMemory=1\n", 32}, TCase{"StepBackMemory=-5\n", 32},
                         TCase{"StepBackMemory=99999999\n", 65536},
                         TCase{"StepBackMemory=lots\n", 256}}) {
    TTempFolder folder;
    const std::string text = std::string("[Option]\n") + c.Line;
    const auto file = folder.Write("kobune.ini", text);
    {
      TAppManager manager(file);
      EXPECT_EQ(manager.Journal().ByteLimit(), c.MiB << 20) << c.Line;
    }
    const std::string written = TTempFolder::Read(file);
    // The key is in the file afterwards exactly when the input had it; Line starts with the
    // terminating zero in the case without it.
    EXPECT_EQ(written.find("StepBackMemory") != std::string::npos, *c.Line != 0) << written;
  }
}

struct TOptionCase {
  const char* Option;  // lines of the "Option" section
  bool Extended;
  TWord StartAddress;
  const char* Written;  // the StartAddress line written back
};

class OptionReadingTest : public testing::TestWithParam<TOptionCase> {};

TEST_P(OptionReadingTest, ReadsTheModeThenTheStartAddressWithItsDefault) {
  TTempFolder folder;
  const auto file = folder.Write("kobune.ini", std::string("[Option]\n") + GetParam().Option);
  {
    TAppManager manager(file);
    EXPECT_EQ(manager.ExtendedMode(), GetParam().Extended);
    EXPECT_EQ(manager.StartAddress(), GetParam().StartAddress);
  }
  EXPECT_NE(TTempFolder::Read(file).find(GetParam().Written), std::string::npos);
}

// The mode picks the default start address, 0x1000 when extended and 0 otherwise; #2000 is not
// accepted as a number and so gives 0x1000. Numbers keep their low 16 bits: 70000 - 65536 = 4464,
// and -1 becomes 65535. Two cases look for the ExtendedMode line instead, as 7 is written back as
// 1 and yes as 0.
INSTANTIATE_TEST_SUITE_P(
    Values, OptionReadingTest,
    testing::Values(TOptionCase{"ExtendedMode=1\n", true, 0x1000, "StartAddress=4096\n"},
                    TOptionCase{"ExtendedMode=0\n", false, 0, "StartAddress=0\n"},
                    TOptionCase{"ExtendedMode=7\n", true, 0x1000, "ExtendedMode=1\n"},
                    TOptionCase{"ExtendedMode=yes\n", false, 0, "ExtendedMode=0\n"},
                    TOptionCase{"StartAddress=0x8000\n", false, 0x8000, "StartAddress=32768\n"},
                    TOptionCase{"StartAddress=$1234\n", false, 0x1234, "StartAddress=4660\n"},
                    TOptionCase{"StartAddress=70000\n", false, 4464, "StartAddress=4464\n"},
                    TOptionCase{"StartAddress=-1\n", false, 0xFFFF, "StartAddress=65535\n"},
                    TOptionCase{"ExtendedMode=1\nStartAddress=#2000\n", true, 0x1000,
                                "StartAddress=4096\n"}));

TEST(ManagerSettingsTest, ColoursKeepTheirEncodingAndBadValuesGiveTheirDefault) {
  TTempFolder folder;
  // 0xFFFFFFF1 is read as a signed 32-bit number, -15, and $00FF00 as 65280; a negative colour
  // such as -5 is kept, not replaced by the default.
  const auto file = folder.Write("kobune.ini",
                                 "[MemoryViewer]\nBackColor4=$00FF00\nTextColor2=bad\n"
                                 "TextColor5=-5\nBackColor6=0xFFFFFFF1\n");
  {
    TAppManager manager(file);
    EXPECT_EQ(manager.BackColor(4), 0x00FF00);
    EXPECT_EQ(manager.TextColor(2), kSelectionTextColor);
    EXPECT_EQ(manager.TextColor(5), -5);
    EXPECT_EQ(manager.BackColor(6), -15);
    manager.SetTextColor(0, 0x123456);
  }
  const std::string text = TTempFolder::Read(file);
  EXPECT_NE(text.find("BackColor4=65280\n"), std::string::npos);
  EXPECT_NE(text.find("BackColor6=-15\n"), std::string::npos);
  EXPECT_NE(text.find("TextColor0=1193046\n"), std::string::npos);
}

TEST(ManagerSettingsTest, KeysOfOtherWindowsSurviveTheManagersWrite) {
  TTempFolder folder;
  const auto file = folder.Write(
      "kobune.ini", "[TForm_Main]\nPlaceFlags=2\n; a note\n[Option]\nExtendedMode=1\n");
  {
    TAppManager manager(file);
    // Written through the manager's own settings object, so this key and the changed mode end up
    // in the same file.
    manager.Settings()->WriteInteger("SpeedButton", "Size", 24);
    manager.SetExtendedMode(false);
  }
  TSettings settings(file);
  EXPECT_EQ(settings.ReadInteger("TForm_Main", "PlaceFlags", 0), 2);
  EXPECT_EQ(settings.ReadInteger("SpeedButton", "Size", 0), 24);
  EXPECT_EQ(settings.ReadInteger("Option", "ExtendedMode", 1), 0);
  EXPECT_NE(TTempFolder::Read(file).find("; a note\n"), std::string::npos);
}

TEST(ManagerSettingsTest, AnUnwritableFileIsLeftAsItIsAndTheEndSaysSoOnStandardError) {
  TTempFolder folder;
  const auto notAFolder = folder.Write("plain", "x");
  const auto readOnly = folder.Write("kobune.ini", "[Option]\nExtendedMode=1\n");
  ::chmod(readOnly.c_str(), 0444);
  // The first path runs through a plain file where a folder should be, the second names a file
  // without write permission.
  for (const auto& file : {notAFolder / "kobune.ini", readOnly}) {
    testing::internal::CaptureStderr();
    {
      TAppManager manager(file);
      manager.Settings()->WriteInteger("SpeedButton", "Size", 24);
      manager.SetExtendedMode(false);
    }
    const std::string errors = testing::internal::GetCapturedStderr();
    // Two settings were changed, yet each manager reports the failure in one line.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    EXPECT_TRUE(errors.starts_with("kobune: the settings were not saved to " + file.string()))
        << errors;
  }
  EXPECT_EQ(TTempFolder::Read(notAFolder), "x");
  EXPECT_EQ(TTempFolder::Read(readOnly), "[Option]\nExtendedMode=1\n");
}

// Some editors start a UTF-8 file with a byte-order mark; the first section is still read, and
// written back in its place.
TEST(ManagerSettingsTest, AByteOrderMarkHidesNoSectionAndStaysAtTheStart) {
  TTempFolder folder;
  const auto file = folder.Write("kobune.ini", "\xEF\xBB\xBF[Option]\nExtendedMode=1\n");
  {
    TAppManager manager(file);
    EXPECT_TRUE(manager.ExtendedMode());
  }
  const std::string text = TTempFolder::Read(file);
  EXPECT_TRUE(text.starts_with("\xEF\xBB\xBF[Option]\nExtendedMode=1\nStartAddress=4096\n"))
      << text;
  // The search starts one past the first section header; a second header would mean the mark had
  // hidden the first and the section was added again.
  EXPECT_EQ(text.find("[Option]", text.find("[Option]") + 1), std::string::npos) << text;
}

}  // namespace
