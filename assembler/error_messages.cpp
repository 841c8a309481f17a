/*
 * Finds the message and the help context of an error code in one constant table. Both public
 * functions go through the same search, so they agree on which codes are known and differ only in
 * the field they take and in what stands for no result. The table is fixed at compile time and
 * nothing is written at run time, so the calls need no order.
 */
#include "assembler/error_messages.h"

#include <algorithm>
#include <array>

#include "machine/interface_text.h"

namespace {

// Code is the search key and should occur in one row only: a second row with the same code would
// not be reached. Message views text that lasts as long as the program, so callers may keep the
// view.
struct TErrorRow {
  TAsmErrorCode Code;
  std::string_view Message;  // UTF-8, Japanese: InterfaceText("AsmError", ...) where shown
  // 0 stands for no help context, as for aeNoProgram, which has a message all the same.
  std::uint16_t HelpContext;
};

// aeLabelDefined and aeExternDefined, and aeProgramName and aeExternProgramName, share a text but
// not a help context; aeUnresolvedExtern has neither.
constexpr std::array<TErrorRow, 45> kErrorTable = {{
    {aeLabelFirstLetter, TSUMIKI_TEXT("AsmError", "ラベルの先頭の文字が英大文字でありません"),
     23069},
    {aeLabelCharacter, TSUMIKI_TEXT("AsmError", "ラベル欄に無効な文字があります"), 23070},
    {aeOperationCharacter, TSUMIKI_TEXT("AsmError", "命令欄に無効な文字があります"), 23071},
    {aeUnknownOperation, TSUMIKI_TEXT("AsmError", "命令の記述に誤りがあります"), 23072},
    {aeOperandCharacter, TSUMIKI_TEXT("AsmError", "オペランド欄に無効な文字があります"), 23073},
    {aeCommentWithoutSemicolon,
     TSUMIKI_TEXT("AsmError", "コメントおよびコメント行には';'が必要です"), 23074},
    {aeExtendedOperation, TSUMIKI_TEXT("AsmError", "この命令は拡張命令です"), 23075},
    {aeLabelTooLong, TSUMIKI_TEXT("AsmError", "ラベル名が長すぎます"), 23076},
    {aeNoProgram, TSUMIKI_TEXT("AsmError", "プログラムが書かれていません"), 0},
    {aeSectionAttribute, TSUMIKI_TEXT("AsmError", "SECT命令の属性の記述に誤りがあります"), 23078},
    {aeClosingQuote, TSUMIKI_TEXT("AsmError", "'が見つかりません"), 23079},
    {aeDsNumeral, TSUMIKI_TEXT("AsmError", "DS命令の10進数の記述に誤りがあります"), 23080},
    {aeEquNumeral, TSUMIKI_TEXT("AsmError", "EQU命令の10進数の記述に誤りがあります"), 23081},
    {aeEquConstant, TSUMIKI_TEXT("AsmError", "EQU命令の定数の記述に誤りがあります"), 23082},
    {aeStartTwice, TSUMIKI_TEXT("AsmError", "START命令は同一のプログラムに2度は使えません"), 23083},
    {aeEndMissing, TSUMIKI_TEXT("AsmError", "END命令が見つかりません"), 23084},
    {aeEquRange, TSUMIKI_TEXT("AsmError", "EQU命令の10進数の値が，-32768～65535の範囲外です"),
     23085},
    {aeDsRange, TSUMIKI_TEXT("AsmError", "DS命令の10進数の値が，0～65535の範囲外です"), 23086},
    {aeOperandCount, TSUMIKI_TEXT("AsmError", "オペランド欄の記述に誤りがあります"), 23087},
    {aeEquWithoutLabel, TSUMIKI_TEXT("AsmError", "EQU命令にはラベルが必要です"), 0},
    {aeEquHexConstant, TSUMIKI_TEXT("AsmError", "EQU命令の16進定数の記述に誤りがあります"), 0},
    {aeGeneralRegister, TSUMIKI_TEXT("AsmError", "汎用レジスタGRの記述に誤りがあります"), 23090},
    {aeIndexRegister, TSUMIKI_TEXT("AsmError", "指標レジスタXRの記述に誤りがあります"), 23091},
    {aeOperandNumeral, TSUMIKI_TEXT("AsmError", "オペランド欄の10進数の記述に誤りがあります"),
     23092},
    {aeAddress, TSUMIKI_TEXT("AsmError", "adrの記述に誤りがあります"), 23093},
    {aeIndexGR0, TSUMIKI_TEXT("AsmError", "指標レジスタXRにGR0は使用できません"), 23094},
    {aeOperandLabel, TSUMIKI_TEXT("AsmError", "オペランド欄のラベルの記述に誤りがあります"), 23095},
    {aePortRange, TSUMIKI_TEXT("AsmError", "10進数の値が，0～255の範囲外です"), 23096},
    {aeDcNumeral, TSUMIKI_TEXT("AsmError", "DC命令の10進定数の記述に誤りがあります"), 23097},
    {aeDcHexConstant, TSUMIKI_TEXT("AsmError", "DC命令の16進定数の記述に誤りがあります"), 23098},
    {aeNumeralRange, TSUMIKI_TEXT("AsmError", "10進数の値が，-32768～65535の範囲外です"), 23099},
    {aePortLabelRange, TSUMIKI_TEXT("AsmError", "ラベルの示す値が，0～255の範囲外です"), 23100},
    {aeLabelNotFound, TSUMIKI_TEXT("AsmError", "ラベルが見つかりません"), 23101},
    {aeUnresolvedExtern, "", 0},
    {aeStartOperand, TSUMIKI_TEXT("AsmError", "START命令のオペランド欄の記述に誤りがあります"),
     23102},
    {aeStartMissing, TSUMIKI_TEXT("AsmError", "START命令が見つかりません"), 23103},
    {aeLabelDefined, TSUMIKI_TEXT("AsmError", "このラベルは定義されています"), 23105},
    {aeLabelNotAllowed, TSUMIKI_TEXT("AsmError", "この疑似命令にはラベルはつけられません"), 23106},
    {aeOperandMissing, TSUMIKI_TEXT("AsmError", "オペランド欄の記述がありません"), 23107},
    {aeExternDefined, TSUMIKI_TEXT("AsmError", "このラベルは定義されています"), 23108},
    {aeGlobalNotDefined,
     TSUMIKI_TEXT("AsmError", "このラベルはこのプログラム内で定義されていません"), 23109},
    {aeGlobalTwice, TSUMIKI_TEXT("AsmError", "このラベルは他のGLOBL命令で宣言されています"), 23110},
    {aeExternNotGlobal, TSUMIKI_TEXT("AsmError", "このラベルはGLOBL宣言されていません"), 23111},
    {aeProgramName, TSUMIKI_TEXT("AsmError", "このラベルは他のプログラムの入口名です"), 23112},
    {aeExternProgramName, TSUMIKI_TEXT("AsmError", "このラベルは他のプログラムの入口名です"),
     23113},
}};

// Takes an int, so a number outside the enumeration can be asked for; it simply matches no row.
// The search is linear, and the rows may stand in any order.
const TErrorRow* RowOf(int code) {
  const auto row = std::find_if(kErrorTable.begin(), kErrorTable.end(),
                                [&](const TErrorRow& r) { return r.Code == code; });
  // The pointer leads into the constant table, so it stays valid; null means that no row has the
  // code.
  return row == kErrorTable.end() ? nullptr : &*row;
}

}  // namespace

std::string_view AsmErrorMessage(int code) {
  const TErrorRow* row = RowOf(code);
  // A default view has length 0 and a null data pointer, so test it with empty().
  // aeUnresolvedExtern has a row but gives an empty message too, so an empty result does not prove
  // that the code is unknown.
  return row ? row->Message : std::string_view();
}

std::uint16_t AsmErrorHelpContext(int code) {
  const TErrorRow* row = RowOf(code);
  // 0 has two sources: no row, or a row without a help context. For example, aeDsRange gives 23086
  // and aeEquWithoutLabel gives 0.
  return row ? row->HelpContext : 0;
}
