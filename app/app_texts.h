#pragma once

#include <string>
#include <string_view>

#include "app/unconvertible_character.h"
#include "machine/interface_text.h"
#include "machine/watch_set.h"

// The texts the application manager shows (UTF-8). A "\r" breaks the line in a message box.
// The constants are the Japanese texts, context "AppTexts": InterfaceText("AppTexts", k...) gives
// one in the interface language where it is shown. The functions below compose their texts from
// translated templates.
inline constexpr std::string_view kAppTitle = "Tsumiki for Windows";
inline constexpr std::string_view kRunEndedText =
    TSUMIKI_TEXT("AppTexts", "COMET計算機の実行を終了しました。");
inline constexpr std::string_view kRuntimeExceptionPrefix =
    TSUMIKI_TEXT("AppTexts", "COMET 計算機の実行時例外 : ");
inline constexpr std::string_view kOutputFailedTitle =
    TSUMIKI_TEXT("AppTexts", "COMET 計算機実行時エラー");
inline constexpr std::string_view kOutputFailedText =
    TSUMIKI_TEXT("AppTexts", "文字列の出力に失敗しました。 OUT命令の使い方をチェックして下さい。 ");
inline constexpr std::string_view kAssembleWhileRunningText =
    TSUMIKI_TEXT("AppTexts", "現在プログラムを実行しています。\rアセンブルを実行しますか？");
inline constexpr std::string_view kSourceModifiedText =
    TSUMIKI_TEXT("AppTexts", "プログラムは変更されています。アセンブルしますか？");
inline constexpr std::string_view kAssembledText =
    TSUMIKI_TEXT("AppTexts", "アセンブルが終了しました。");
// The name that stands for a source text that has no file yet.
inline constexpr std::string_view kUnnamedSourceName = "NONAME.CAS";

// "アセンブル中に<n>行目でエラーがありました。 " and the error's message on a second line;
// n counts lines from 1.
std::string AssembleErrorText(int lineNumber, std::string_view message);

// "ファイル <name> は開けません".
std::string CannotOpenFileText(std::string_view fileName);
// "ファイル <name> を作成できません" and, on a second line, why, when `reason` says so.
std::string CannotCreateFileText(std::string_view fileName, std::string_view reason = {});
// Why a text with a character that cp932 lacks is not taken (saved, typed in or assembled):
// "<line>行<column>桁目の文字「<character>」(U+<code>) は Shift-JIS にない文字です。", the code
// in at least four upper-case hexadecimal digits.
std::string UnconvertibleCharacterText(const TUnconvertibleCharacter& found);
// Why a text is not saved: "ファイル <name> に保存できません" and, on a second line, the
// character's text above.
std::string CannotSaveCharacterText(std::string_view fileName,
                                    const TUnconvertibleCharacter& found);

// "実行中..... <seconds>秒経過".
std::string ElapsedTimeText(long long seconds);

// The main window's caption for a status text: the bare title for the empty text, otherwise the
// text between full-width dashes.
std::string MainCaptionFor(std::string_view statusText);

// The conditional-breakpoint dialog.
inline constexpr std::string_view kConditionTitle =
    TSUMIKI_TEXT("AppTexts", "条件付きブレークポイント");
inline constexpr std::string_view kConditionLabel = TSUMIKI_TEXT(
    "AppTexts", "停止する条件 (例: GR1 = #0010, [BUF+2] <> 0, FR & 1; 空にすると条件なし):");

// The data watchpoints' dialog, and the error of an item it cannot read.
inline constexpr std::string_view kWatchTitle = TSUMIKI_TEXT("AppTexts", "ウォッチポイント");
inline constexpr std::string_view kWatchLabel = TSUMIKI_TEXT(
    "AppTexts", "止める番地 (例: BUF, #0040:#0043, R BUF で読み出し; 空にすると解除):");
inline constexpr std::string_view kWatchItemError = TSUMIKI_TEXT(
    "AppTexts",
    " は番地として読めません (10進数、#か0xの後に16進数、またはプログラムのラベルで書きます)");

// Why a step back does nothing: recording is off, the history starts here, a run is going on.
inline constexpr std::string_view kStepBackOffText = TSUMIKI_TEXT(
    "AppTexts", "実行の記録を切っているので戻れません (実行 → 実行を記録する)");
inline constexpr std::string_view kStepBackStartText =
    TSUMIKI_TEXT("AppTexts", "記録の始まりです。これより前には戻れません");
inline constexpr std::string_view kStepBackRunningText =
    TSUMIKI_TEXT("AppTexts", "実行中は戻れません");
// The status text while going back to the previous breakpoint: the instructions undone so far.
inline constexpr std::string_view kBackRunText =
    TSUMIKI_TEXT("AppTexts", "前のブレークポイントまで戻っています... %1 命令 (F5 で一時停止)");

// The status text of a run stopped by a data watchpoint: the word, and its old and new value
// (the value read, for a read).
std::string WatchStopText(const TWatchSet::THit& hit);
