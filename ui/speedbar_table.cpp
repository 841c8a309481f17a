/*
 * Holds the fixed table behind the speed bar and looks up its entries by name. The order of the
 * rows is the order on screen, and a row's index is also the key by which the layout and the bar's
 * button list refer to it. Gaps occupy rows of their own, so an index here counts gaps as well as
 * buttons.
 */
#include "ui/speedbar_table.h"

#include <QtGlobal>
#include <algorithm>
#include <cctype>

namespace {

using C = TMainCommand;

// The default entry has an empty name, which is what IsGap() tests, and no command. Code that
// walks the table has to test for a gap before it dereferences the command.
constexpr TSpeedBarEntry Gap() {
  return {};
}

// QT_TRANSLATE_NOOP only marks a text for the translation file and leaves the literal as it is;
// the bar translates it when it creates the button, so the context must stay "TSpeedBar". A name
// also selects the picture in lower case: "FILE_OPEN" leads to file_open.svg. Adding or removing a
// row means changing kSpeedBarEntryCount, and the minimum client width counts 23 buttons and five
// gaps by hand. With fewer rows than the count, the array would end in empty entries that pass for
// gaps.
const std::array<TSpeedBarEntry, kSpeedBarEntryCount> kTable = {{
    {"File_NEW", "SpeedButton_File_New", C::FileNew, QT_TRANSLATE_NOOP("TSpeedBar", "新規作成"),
     QT_TRANSLATE_NOOP("TSpeedBar", "新しいソースコードを編集します。")},
    {"FILE_OPEN", "SpeedButton_File_Open", C::FileOpen, QT_TRANSLATE_NOOP("TSpeedBar", "開く"),
     QT_TRANSLATE_NOOP("TSpeedBar", "ソースコードファイルを開きます")},
    {"FILE_SAVE", "SpeedButton_File_Save", C::FileSave,
     QT_TRANSLATE_NOOP("TSpeedBar", "上書き保存"),
     QT_TRANSLATE_NOOP("TSpeedBar", "編集中のソースコードを保存します")},
    {"FILE_PRINT", "SpeedButton_File_Print", C::FilePrint, QT_TRANSLATE_NOOP("TSpeedBar", "印刷"),
     QT_TRANSLATE_NOOP("TSpeedBar", "ソースコードを印刷します")},
    Gap(),
    {"EDIT_UNDO", "SpeedButton_Edit_Undo", C::EditUndo, QT_TRANSLATE_NOOP("TSpeedBar", "元に戻す"),
     QT_TRANSLATE_NOOP("TSpeedBar", "直前の編集操作を取り消します")},
    {"EDIT_CUT", "SpeedButton_Edit_Cut", C::EditCut, QT_TRANSLATE_NOOP("TSpeedBar", "切り取り"),
     QT_TRANSLATE_NOOP("TSpeedBar", "選択部分を切り取ってクリップボードに入れます")},
    {"EDIT_COPY", "SpeedButton_Edit_Copy", C::EditCopy, QT_TRANSLATE_NOOP("TSpeedBar", "コピー"),
     QT_TRANSLATE_NOOP("TSpeedBar", "選択部分をコピーしてクリップボードに入れます")},
    {"EDIT_PASTE", "SpeedButton_Edit_Paste", C::EditPaste,
     QT_TRANSLATE_NOOP("TSpeedBar", "貼り付け"),
     QT_TRANSLATE_NOOP("TSpeedBar", "クリップボードの内容をカーソル位置にコピーします")},
    Gap(),
    {"RUN_ASM", "SpeedButton_Run_Asm", C::AssembleButton,
     QT_TRANSLATE_NOOP("TSpeedBar", "アセンブル"),
     QT_TRANSLATE_NOOP("TSpeedBar", "現在編集中のファイルをアセンブルします。")},
    {"RUN_STOP", "SpeedButton_Run_Stop", C::RunStop,
     QT_TRANSLATE_NOOP("TSpeedBar", "プログラムの終了"),
     QT_TRANSLATE_NOOP("TSpeedBar", "プログラムの実行を終了します")},
    {"RUN_PAUSE", "SpeedButton_Run_Pause", C::RunPause,
     QT_TRANSLATE_NOOP("TSpeedBar", "プログラムの停止"),
     QT_TRANSLATE_NOOP("TSpeedBar", "プログラムの実行を一時中断します")},
    {"RUN_STEP", "SpeedButton_Run_Step", C::RunTrace,
     QT_TRANSLATE_NOOP("TSpeedBar", "トレース実行"),
     QT_TRANSLATE_NOOP("TSpeedBar", "プログラムを一度に１行ずつ実行します")},
    {"RUN_RUN", "SpeedButton_Run_Run", C::RunRun, QT_TRANSLATE_NOOP("TSpeedBar", "実行"),
     QT_TRANSLATE_NOOP("TSpeedBar", "各行ごとに一時停止せずに現在のプログラムを実行します")},
    {"RUN_FAST", "SpeedButton_Run_Fast", C::RunFast, QT_TRANSLATE_NOOP("TSpeedBar", "高速実行"),
     QT_TRANSLATE_NOOP("TSpeedBar", "プログラムを画面再描画を行わずに高速に実行します")},
    Gap(),
    {"WINDOW_CODEEDIT", "SpeedButton_Window_CodeEdit", C::ViewCodeEdit,
     QT_TRANSLATE_NOOP("TSpeedBar", "ソースコードエディタ"),
     QT_TRANSLATE_NOOP("TSpeedBar", "プログラム編集画面を表示ます")},
    {"WINDOW_CODEVIEW", "SpeedButton_Window_CodeView", C::ViewCodeView,
     QT_TRANSLATE_NOOP("TSpeedBar", "ソースコードビュア"),
     QT_TRANSLATE_NOOP("TSpeedBar", "プログラムの実行過程を表示します")},
    {"WINDOW_OUT", "SpeedButton_Window_Out", C::ViewOutput,
     QT_TRANSLATE_NOOP("TSpeedBar", "標準出力"),
     QT_TRANSLATE_NOOP("TSpeedBar", "COMET計算機の標準出力画面を表示します")},
    {"WINDOW_REGISTER", "SpeedButton_Window_Register", C::ViewRegister,
     QT_TRANSLATE_NOOP("TSpeedBar", "レジスタ"),
     QT_TRANSLATE_NOOP("TSpeedBar", "COMET計算機のレジスタを表示します")},
    {"WINDOW_MEMVIEW", "SpeedButton_Window_MemView", C::ViewMemView,
     QT_TRANSLATE_NOOP("TSpeedBar", "メモリビュア"),
     QT_TRANSLATE_NOOP("TSpeedBar", "COMET計算機のすべてのメモリを参照できます")},
    {"WINDOW_OPTION", "SpeedButton_Window_Option", C::ViewOption, "Option",
     QT_TRANSLATE_NOOP("TSpeedBar", "オプション設定ダイヤログを表示します。")},
    {"WINDOW_INT", "SpeedButton_Window_Int", C::ViewInterrupt,
     QT_TRANSLATE_NOOP("TSpeedBar", "割り込み"),
     QT_TRANSLATE_NOOP("TSpeedBar", "COMET計算機の拡張仕様の割り込みです")},
    Gap(),
    {"HELP", "SpeedButton_Help", C::HelpContents, "Help",
     QT_TRANSLATE_NOOP("TSpeedBar", "アプリケーションのヘルプを表示します")},
    Gap(),
    {"EXIT", "SpeedButton_Exit", C::FileExit, QT_TRANSLATE_NOOP("TSpeedBar", "終了"),
     QT_TRANSLATE_NOOP("TSpeedBar", "アプリケーションを終了します")},
}};

// Texts of different length are never equal. The casts matter because toupper is undefined for
// negative values other than EOF, which a plain char can hold.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    return std::toupper(static_cast<unsigned char>(x)) ==
           std::toupper(static_cast<unsigned char>(y));
  });
}

}  // namespace

const std::array<TSpeedBarEntry, kSpeedBarEntryCount>& SpeedBarTable() {
  return kTable;
}

int SpeedBarEntryIndex(std::string_view name) {
  // Gaps have empty names, so without this test an empty name would match the first gap and return
  // 4 instead of -1.
  if (name.empty()) return -1;
  auto it =
      std::ranges::find_if(kTable, [&](const auto& e) { return SameIgnoringCase(e.name, name); });
  // The distance from the start is the table index, gaps included: "run_run" gives 14.
  return it == kTable.end() ? -1 : static_cast<int>(it - kTable.begin());
}
