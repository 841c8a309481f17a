// The texts the manager shows go through the installed translator: each template is looked up
// in its context and filled in the order the translation puts its arguments; without a
// translator every text is the Japanese one.

#include "machine/interface_text.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "app/app_texts.h"
#include "tests/app/manager_fixture.h"

namespace {

// Two templates with their arguments turned round; every other text "[context|text]".
std::string FakeTranslation(std::string_view context, std::string_view text) {
  // Keys and values view string literals, which outlive the static map. The numbers in %1 to %4
  // name arguments, so a translation may use them in another order.
  static const std::map<std::pair<std::string_view, std::string_view>, std::string_view>
      kReordered = {
          {{"AppTexts", "%1行%2桁目の文字「%3」(%4) は Shift-JIS にない文字です。"},
           "%3 (%4) at %1:%2"},
          {{"AppTexts", "#%1番地の書き込みで停止しました (#%2 → #%3)"}, "#%3 from #%2 at #%1"},
      };
  if (const auto found = kReordered.find({context, text}); found != kReordered.end())
    return std::string(found->second);
  return "[" + std::string(context) + "|" + std::string(text) + "]";
}

// The translator is shared by the whole test program, so the destructor takes it out; otherwise
// later tests in the same process would see bracketed texts. The base has already built the
// manager when the translator goes in.
class InterfaceTextTest : public ManagerTest {
 protected:
  InterfaceTextTest() { SetTextTranslator(FakeTranslation); }
  ~InterfaceTextTest() override { SetTextTranslator(nullptr); }
};

TEST_F(InterfaceTextTest, ComposedTextsPutTheArgumentsWhereTheTranslationWantsThem) {
  const TWatchSet::THit write{false, 0x0040, 0x0001, 0x0002, 0x0010};
  const TUnconvertibleCharacter heart{3, 7, "♥", 0x2665};
  // The heading has no reordered entry and comes back in brackets. In the second line %1 is 3, %2
  // is 7, %3 the heart and %4 its code point, which gives ♥ (U+2665) at 3:7.
  EXPECT_EQ(CannotSaveCharacterText("A.CAS", heart),
            "[AppTexts|ファイル A.CAS に保存できません]\r♥ (U+2665) at 3:7");
  EXPECT_EQ(WatchStopText(write), "#0002 from #0001 at #0040");
  EXPECT_EQ(ElapsedTimeText(12), "[AppTexts|実行中..... 12秒経過]");

  SetTextTranslator(nullptr);
  EXPECT_EQ(
      CannotSaveCharacterText("A.CAS", heart),
      "ファイル A.CAS に保存できません\r3行7桁目の文字「♥」(U+2665) は Shift-JIS にない文字です。");
  EXPECT_EQ(WatchStopText(write), "#0040番地の書き込みで停止しました (#0001 → #0002)");
  EXPECT_EQ(ElapsedTimeText(12), "実行中..... 12秒経過");
}

TEST_F(InterfaceTextTest, TheManagerShowsTheAssemblerTheMachineAndItsOwnTextsTranslated) {
  OpenWindows();
  manager.Links().SetActiveWindow(&editor);
  editor.Text = kCountProgram;
  editor.Text[2] = "       ADD   GR5,ONE";
  EXPECT_FALSE(manager.Assemble());
  // The assembler's text is translated in its own context and goes into the manager's as an
  // argument, so one bracket sits inside the other. The editor's status gets the inner text alone.
  EXPECT_EQ(prompts.Log, std::vector<std::string>{
                             "error 23090: [AppTexts|アセンブル中に3行目でエラーがありました。 \r"
                             "[AsmError|汎用レジスタGRの記述に誤りがあります]]"});
  EXPECT_EQ(editor.Status, "[AsmError|汎用レジスタGRの記述に誤りがあります]");

  // A successful load empties prompts.Log, so the error above does not show in the next
  // comparison.
  LoadProgram(kBadCodeProgram);
  EXPECT_EQ(viewer.Caption, "[Listing|コードビュア - " + manager.FileName() + "]");
  viewer.RunModeTexts.clear();
  manager.RunCommand(TRunState::rsRun);
  // The run stops at the zero word at address 4. The end message comes first, then the exception,
  // made of two separately translated pieces joined together.
  EXPECT_EQ(prompts.Log, (std::vector<std::string>{
                             "information: [AppTexts|COMET計算機の実行を終了しました。]",
                             "message [Tsumiki for Windows]: [AppTexts|COMET 計算機の実行時例外 : ]"
                             "[Machine|#0004番地にてエラーが発生しました。\r命令 "
                             "\"00\"は無効なオペレーションコードです]"}));
  EXPECT_EQ(viewer.RunModeTexts,
            (std::vector<std::string>{"[RunState|実  行]", "[RunState|実行終了]",
                                      "[RunState|実行終了]", "[RunState|実行可能]"}));
}

}  // namespace
