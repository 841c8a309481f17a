/*
 * Exercises the manager's assemble command with source from an open editor and, when there is
 * none, from the named file. The tests set a source, call Assemble and compare the manager's state
 * with what the fixture's recording editor, viewer, main window and prompts noted. Failures with a
 * known position come from one program with a single bad operand, so the same offset, 49, is
 * expected in more than one test. What a failure must keep, the program loaded before, has a test
 * of its own.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "app/app_texts.h"
#include "tests/app/manager_fixture.h"
#include "tests/app/temp_folder.h"

namespace {

using enum TRunState;

// Every line, the last too, ends in CR LF, the two-byte line break that the expected offsets
// count.
std::string FileText(const TSourceLines& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// kCountProgram with GR5 (no register) in line 3: error 48 at columns 14 to 16. Line 3 starts
// at offset 36 (12 + 2 + 20 + 2).
TSourceLines WithBadRegister() {
  TSourceLines lines = kCountProgram;
  // GR5 starts at column 14, so its offset is 36 + 13 = 49, and it is 3 long.
  lines[2] = "       ADD   GR5,ONE";
  return lines;
}
const std::string kBadRegisterMessage = "汎用レジスタGRの記述に誤りがあります";

class AssembleCommandTest : public ManagerTest {
 protected:
  TTempFolder folder;
};

TEST_F(AssembleCommandTest, ACorrectProgramIsLoadedListedAndReady) {
  OpenWindows();
  TRecordingOutput output;
  // The old line gives the last check its meaning: a successful assembly empties the output
  // window.
  output.Lines = {"earlier output"};
  manager.Links().SetOutputWindow(&output);
  manager.SetFileName("count.cas");
  editor.Text = kCountProgram;
  EXPECT_TRUE(manager.Assemble());
  EXPECT_EQ(prompts.Log, std::vector<std::string>{"information: アセンブルが終了しました。"});
  EXPECT_EQ(viewer.Caption, "コードビュア - count.cas");
  EXPECT_EQ(viewer.Rows.size(), kCountProgram.size());
  EXPECT_EQ(manager.LastListingLine(), 8);
  EXPECT_EQ(viewer.Cursor, 2);
  EXPECT_EQ(mainWindow.RunCommandEnablings, 1);
  EXPECT_EQ(manager.GetRunState(), rsReady);
  EXPECT_EQ(PC(), manager.EntryAddress());
  EXPECT_EQ(editor.EditModeText, "ﾌｧｲﾙ編集");
  EXPECT_TRUE(output.Lines.empty());
}

TEST_F(AssembleCommandTest, TheProgramGoesToTheStartAddress) {
  manager.SetStartAddress(0x2000);
  LoadProgram(kCountProgram);
  EXPECT_EQ(manager.EntryAddress(), 0x2000);
  EXPECT_EQ(PC(), 0x2000);
  // Rows count from 1, and the row lookup follows the moved program: two words past the entry is
  // row 3.
  EXPECT_EQ(manager.LineOfAddress(0x2002), 3);
}

TEST_F(AssembleCommandTest, AnErrorIsSelectedInTheEditorAndReportedWithItsHelpTopic) {
  OpenWindows();
  manager.Links().SetActiveWindow(&editor);
  editor.Text = WithBadRegister();
  EXPECT_FALSE(manager.Assemble());
  EXPECT_EQ(editor.Selection, (TTextSelection{49, 3}));
  EXPECT_EQ(manager.ErrorPosition(), 49);
  EXPECT_EQ(prompts.Log, std::vector<std::string>{"error 23090: アセンブル中に3行目でエラーが"
                                                  "ありました。 \r" +
                                                  kBadRegisterMessage});
  EXPECT_EQ(editor.Focused, 1);
  EXPECT_EQ(editor.Status, kBadRegisterMessage);
  // Nothing was loaded before, so the failure leaves no program to run and the run commands are
  // not enabled.
  EXPECT_EQ(manager.GetRunState(), rsInitial);
  EXPECT_EQ(manager.GetEditState(), TEditState::esInitial);
  EXPECT_EQ(mainWindow.RunCommandEnablings, 0);
}

// Front ends that report the words (kobune-cli asm --json) read them here instead of
// assembling again.
TEST_F(AssembleCommandTest, KeepsTheWordsItLoadedUntilTheNextAssembly) {
  manager.SetStartAddress(0x2000);
  LoadProgram({"PROG START", " LD GR1,DATA", " RET", "DATA DC 5", " END"});
  // LD takes 0x2000 and 0x2001 and RET the next two words, so DATA lies at 0x2004, which is the
  // address in LD's second word.
  EXPECT_EQ(manager.ObjectCode(), (std::vector<TWord>{0x1010, 0x2004, 0x8100, 0x0000, 0x0005}));
  editor.Text = WithBadRegister();
  EXPECT_FALSE(manager.Assemble());
  EXPECT_TRUE(manager.ObjectCode().empty());
}

TEST_F(AssembleCommandTest, AFailureKeepsThePreviousProgramRunnable) {
  OpenWindows();
  TRecordingOutput output;
  manager.Links().SetOutputWindow(&output);
  // Its entry lies after its data, away from the start address.
  const TSourceLines program = {"PROG   START BEGIN", "ONE    DC    1", "BEGIN  LD    GR1,ONE",
                                "       EXIT", "       END"};
  LoadProgram(program);
  // ONE takes address 0, which puts BEGIN at 1; a reset to the start address would therefore show
  // as a wrong PC below.
  ASSERT_EQ(manager.EntryAddress(), 1);
  output.Lines = {"kept"};
  editor.Text = WithBadRegister();
  EXPECT_FALSE(manager.Assemble());
  // Two texts exist now: SourceLines and ListingRecords describe the failed one, while Listing,
  // the viewer's rows and LineOfAddress stay with the loaded program.
  EXPECT_EQ(manager.SourceLines(), WithBadRegister());
  EXPECT_EQ(manager.ListingRecords().size(), WithBadRegister().size());
  EXPECT_EQ(manager.Listing().SourceLines, program);
  EXPECT_EQ(viewer.Rows.size(), program.size());
  EXPECT_EQ(manager.LineOfAddress(1), 3);
  EXPECT_EQ(output.Lines, std::vector<std::string>{"kept"});
  // Breakpoints still follow the rows the viewer shows: row 2 is a DC there (the failed text
  // has an LD in row 2), row 4 is EXIT.
  manager.SetBreakpoint(2, true);
  manager.SetBreakpoint(4, true);
  EXPECT_EQ(viewer.Breakpoints, std::set<int>{4});
  // Its resets still go to its own entry.
  manager.RunCommand(rsEnded);
  EXPECT_EQ(PC(), 1);
  // The run passes LD and stops at the breakpoint on EXIT, so the old code is still in place.
  manager.RunCommand(rsRun);
  EXPECT_EQ(manager.LastRunResult().Reason, TStopReason::Breakpoint);
}

TEST_F(AssembleCommandTest, WithoutAnEditorTheFileIsAssembled) {
  const auto file = folder.Write("count.cas", FileText(kCountProgram));
  manager.SetFileName(file.string());
  EXPECT_TRUE(manager.Assemble());
  EXPECT_TRUE(factory.CodeEditors.empty());
  EXPECT_EQ(manager.Listing().SourceLines, kCountProgram);
  EXPECT_EQ(manager.GetRunState(), rsReady);

  // An error opens the file in a new editor, which makes the state initial, and selects there.
  folder.Write("count.cas", FileText(WithBadRegister()));
  EXPECT_FALSE(manager.Assemble());
  ASSERT_EQ(factory.CodeEditors.size(), 1u);
  const TRecordingEditor& opened = *factory.CodeEditors[0];
  EXPECT_EQ(manager.Links().CodeEditor(), &opened);
  EXPECT_EQ(opened.OpenedFiles, std::vector<std::string>{file.string()});
  EXPECT_EQ(opened.Selection, (TTextSelection{49, 3}));
  EXPECT_EQ(opened.Focused, 1);
  EXPECT_EQ(manager.GetRunState(), rsInitial);
  EXPECT_EQ(manager.GetEditState(), TEditState::esEditing);
}

TEST_F(AssembleCommandTest, WithNoSourceAtAllAnEmptyEditorOpensAndShowsTheError) {
  for (const std::string& fileName :
       {std::string(), (folder / "missing.cas").string(), folder.Path().string()}) {
    // An editor left linked from the round before would supply the source in place of the file
    // name under test.
    factory.CodeEditors.clear();
    manager.Links().SetCodeEditor(nullptr);
    manager.SetFileName(fileName);
    prompts.Log.clear();
    EXPECT_FALSE(manager.Assemble());
    ASSERT_EQ(factory.CodeEditors.size(), 1u) << fileName;
    EXPECT_EQ(factory.CodeEditors[0]->Selection, (TTextSelection{0, 0}));
    EXPECT_EQ(prompts.Log, std::vector<std::string>{"error 0: アセンブル中に1行目でエラーが"
                                                    "ありました。 \rプログラムが書かれていません"});
  }
}

TEST_F(AssembleCommandTest, AFileThatCannotBeReadIsReported) {
  const auto expectReported = [&](const std::string& file) {
    prompts.Log.clear();
    manager.SetFileName(file);
    EXPECT_FALSE(manager.Assemble());
    const std::string message = "message [Tsumiki for Windows] error: ファイル " + file;
    EXPECT_EQ(prompts.Log, std::vector<std::string>{message + " は開けません"});
    // Unlike a missing file, an unreadable one opens no editor.
    EXPECT_TRUE(factory.CodeEditors.empty());
  };
  // It opens, but reading fails: the first page of this process's memory is not mapped.
  expectReported("/proc/self/mem");
  // Permission bits do not keep root out, so the locked file would prove nothing there; the case
  // above has already been checked.
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  const auto file = folder.Write("locked.cas", FileText(kCountProgram));
  std::filesystem::permissions(file, std::filesystem::perms::none);
  expectReported(file.string());
}

}  // namespace
