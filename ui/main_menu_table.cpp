/*
 * Describes the main window's menus as plain data, which other code turns into real menus and
 * actions. Item and Separator make the entries, BuildTable puts them together in display order,
 * and MainMenuTable hands out the one finished table. The texts are string views of literals,
 * which live as long as the program, so copying entries copies no text and the views stay valid.
 */
#include "ui/main_menu_table.h"

namespace {

using C = TMainCommand;

// Leaves the children empty, so that the entry does not count as a sub-menu. The hint comes after
// the shortcut, so an item with a hint but no shortcut passes {} in between, as mi_File_Close
// does.
TMenuEntry Item(std::string_view name, std::string_view caption, C command,
                std::string_view shortcut = {}, std::string_view hint = {}) {
  return {name, caption, command, shortcut, hint, {}};
}

// All members keep their empty defaults: the empty caption is what makes IsSeparator() true, and
// there is no command. An item given an empty caption would therefore be taken for a separator.
TMenuEntry Separator() {
  return {};
}

// An entry that opens a sub-menu is written out in full instead of through Item: mi_View_SpeedBar
// has std::nullopt as its command and its three sizes as children. Code that walks the table must
// check for a command before using it.
std::vector<TMenuDefinition> BuildTable() {
  return {
      {"mi_File",
       "ファイル(&F)",
       {
           Item("mi_File_New", "新規(&N)", C::FileNew, "Ctrl+N",
                "新しいソースコードを編集します。"),
           Item("mi_File_Open", "開く(&O)...", C::FileOpen, "Ctrl+O",
                "ソースコードファイルを開きます"),
           Item("mi_File_Close", "閉じる(&C)", C::FileClose, {}, "編集中のファイルを閉じます"),
           Separator(),
           Item("mi_File_Save", "上書き保存(&S)", C::FileSave, "Ctrl+S",
                "編集中のソースコードを保存します"),
           Item("mi_File_SaveAs", "名前を付けて保存(&A)...", C::FileSaveAs, {},
                "編集中のソースコードに名前をつけて保存します"),
           Separator(),
           Item("mi_File_Print", "印刷(&P)", C::FilePrint, "Ctrl+P", "ソースコードを印刷します"),
           Item("mi_File_PrinterSetup", "プリンタの設定(&T)...", C::FilePrinterSetup, {},
                "プリンタの設定をします"),
           Separator(),
           Item("mi_File_Exit", "終了(&X)", C::FileExit, {}, "アプリケーションを終了します"),
       }},
      {"mi_Edit",
       "編集(&E)",
       {
           Item("mi_Edit_Undo", "元に戻す(&U)", C::EditUndo, "Ctrl+Z"),
           Item("mi_Edit_Repeat", "<コマンド>を繰り返す(&R)", C::EditRepeat),
           Separator(),
           Item("mi_Edit_Cut", "切り取り(&T)", C::EditCut, "Ctrl+X"),
           Item("mi_Edit_Copy", "コピー(&C)", C::EditCopy, "Ctrl+C",
                "選択した文字列をクリップボードにコピーします"),
           Item("mi_Edit_Paste", "貼り付け(&P)", C::EditPaste, "Ctrl+V"),
           Separator(),
           Item("mi_Edit_InsertFile", "ファイルの挿入(I)...", C::EditInsertFile),
           Separator(),
           Item("mi_Edit_Find", "検索(&F)...", C::EditFind),
           Item("mi_Edit_Replace", "置換(&E)...", C::EditReplace),
       }},
      {"mi_View",
       "表示(&V)",
       {
           Item("mi_View_Window_CodeEdit", "ソースコードエディタ(&E)", C::ViewCodeEdit),
           Item("mi_View_Window_CodeView", "ソースコードビュアー(&V)", C::ViewCodeView),
           Item("mi_View_Window_Out", "COMET計算機出力画面(&C)", C::ViewOutput),
           Item("mi_View_Window_Register", "レジスタ(&R)", C::ViewRegister),
           Item("mi_View_Window_MemView", "メモリービュアー(&M)", C::ViewMemView),
           Item("mi_View_Option", "オプション(&O)...", C::ViewOption),
           Separator(),
           {"mi_View_SpeedBar",
            "スピードバー(&S)",
            std::nullopt,
            {},
            {},
            {
                Item("mi_View_SpeedBar_Large", "大(&1)", C::ViewSpeedBarLarge),
                Item("mi_View_SpeedBar_Medium", "中(&2)", C::ViewSpeedBarMedium),
                Item("mi_View_SpeedBar_Small", "小(&3)", C::ViewSpeedBarSmall),
            }},
           Separator(),
           Item("mi_View_eXtended_Int", "割り込み・マスクレジスタ(&I)", C::ViewInterrupt),
       }},
      {"mi_Run",
       "実行(&R)",
       {
           Item("mi_Run_Assemble", "アセンブル(&A)", C::RunAssemble, "Ctrl+F9"),
           Separator(),
           Item("mi_Run_Fast", "高速実行(&F)", C::RunFast, "F9"),
           Item("mi_Run_Run", "実行(&R)", C::RunRun, "F8"),
           Item("mi_Run_Trace", "トレース実行(&T)", C::RunTrace, "F7"),
           Item("mi_Run_ToCursor", "カーソル位置まで実行(&C)", C::RunToCursor, "F6"),
           Separator(),
           Item("mi_Run_Pause", "プログラムの一時停止(&G)", C::RunPause, "F5"),
           Item("mi_Run_Stop", "プログラムの終了(&E)", C::RunStop, "F4"),
           Separator(),
           Item("mi_Run_Reset", "リセット(R)", C::RunReset),
       }},
      {"mi_Help",
       "ヘルプ(&H)",
       {
           Item("mi_Help_Contents", "目次(&C)", C::HelpContents),
           Item("mi_Help_Search", "キーワードで検索(&S)...", C::HelpSearch),
           Item("mi_Help_HelpOnHelp", "ヘルプの使い方(&H)", C::HelpOnHelp),
           Item("mi_Help_About", "バージョン情報(&A)...", C::HelpAbout),
       }},
  };
}

}  // namespace

// The table is built at the first call and kept until the program ends, so the reference and the
// pointers into its entries stay good. C++ makes the initialisation of a local static happen once,
// even with several threads.
const std::vector<TMenuDefinition>& MainMenuTable() {
  static const std::vector<TMenuDefinition> table = BuildTable();
  return table;
}
