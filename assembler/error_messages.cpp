#include "assembler/error_messages.h"

#include <algorithm>
#include <array>

namespace {

struct TErrorRow {
  TAsmErrorCode Code;
  std::string_view Message;  // UTF-8
  std::uint16_t HelpContext;
};

// aeLabelDefined and aeExternDefined, and aeProgramName and aeExternProgramName, share a text but
// not a help context; aeUnresolvedExtern has neither.
constexpr std::array<TErrorRow, 45> kErrorTable = {{
    {aeLabelFirstLetter, "ラベルの先頭の文字が英大文字でありません", 23069},
    {aeLabelCharacter, "ラベル欄に無効な文字があります", 23070},
    {aeOperationCharacter, "命令欄に無効な文字があります", 23071},
    {aeUnknownOperation, "命令の記述に誤りがあります", 23072},
    {aeOperandCharacter, "オペランド欄に無効な文字があります", 23073},
    {aeCommentWithoutSemicolon, "コメントおよびコメント行には';'が必要です", 23074},
    {aeExtendedOperation, "この命令は拡張命令です", 23075},
    {aeLabelTooLong, "ラベル名が長すぎます", 23076},
    {aeNoProgram, "プログラムが書かれていません", 0},
    {aeSectionAttribute, "SECT命令の属性の記述に誤りがあります", 23078},
    {aeClosingQuote, "'が見つかりません", 23079},
    {aeDsNumeral, "DS命令の10進数の記述に誤りがあります", 23080},
    {aeEquNumeral, "EQU命令の10進数の記述に誤りがあります", 23081},
    {aeEquConstant, "EQU命令の定数の記述に誤りがあります", 23082},
    {aeStartTwice, "START命令は同一のプログラムに2度は使えません", 23083},
    {aeEndMissing, "END命令が見つかりません", 23084},
    {aeEquRange, "EQU命令の10進数の値が，-32768～65535の範囲外です", 23085},
    {aeDsRange, "DS命令の10進数の値が，0～65535の範囲外です", 23086},
    {aeOperandCount, "オペランド欄の記述に誤りがあります", 23087},
    {aeEquWithoutLabel, "EQU命令にはラベルが必要です", 0},
    {aeEquHexConstant, "EQU命令の16進定数の記述に誤りがあります", 0},
    {aeGeneralRegister, "汎用レジスタGRの記述に誤りがあります", 23090},
    {aeIndexRegister, "指標レジスタXRの記述に誤りがあります", 23091},
    {aeOperandNumeral, "オペランド欄の10進数の記述に誤りがあります", 23092},
    {aeAddress, "adrの記述に誤りがあります", 23093},
    {aeIndexGR0, "指標レジスタXRにGR0は使用できません", 23094},
    {aeOperandLabel, "オペランド欄のラベルの記述に誤りがあります", 23095},
    {aePortRange, "10進数の値が，0～255の範囲外です", 23096},
    {aeDcNumeral, "DC命令の10進定数の記述に誤りがあります", 23097},
    {aeDcHexConstant, "DC命令の16進定数の記述に誤りがあります", 23098},
    {aeNumeralRange, "10進数の値が，-32768～65535の範囲外です", 23099},
    {aePortLabelRange, "ラベルの示す値が，0～255の範囲外です", 23100},
    {aeLabelNotFound, "ラベルが見つかりません", 23101},
    {aeUnresolvedExtern, "", 0},
    {aeStartOperand, "START命令のオペランド欄の記述に誤りがあります", 23102},
    {aeStartMissing, "START命令が見つかりません", 23103},
    {aeLabelDefined, "このラベルは定義されています", 23105},
    {aeLabelNotAllowed, "この疑似命令にはラベルはつけられません", 23106},
    {aeOperandMissing, "オペランド欄の記述がありません", 23107},
    {aeExternDefined, "このラベルは定義されています", 23108},
    {aeGlobalNotDefined, "このラベルはこのプログラム内で定義されていません", 23109},
    {aeGlobalTwice, "このラベルは他のGLOBL命令で宣言されています", 23110},
    {aeExternNotGlobal, "このラベルはGLOBL宣言されていません", 23111},
    {aeProgramName, "このラベルは他のプログラムの入口名です", 23112},
    {aeExternProgramName, "このラベルは他のプログラムの入口名です", 23113},
}};

const TErrorRow* RowOf(int code) {
  const auto row = std::find_if(kErrorTable.begin(), kErrorTable.end(),
                                [&](const TErrorRow& r) { return r.Code == code; });
  return row == kErrorTable.end() ? nullptr : &*row;
}

}  // namespace

std::string_view AsmErrorMessage(int code) {
  const TErrorRow* row = RowOf(code);
  return row ? row->Message : std::string_view();
}

std::uint16_t AsmErrorHelpContext(int code) {
  const TErrorRow* row = RowOf(code);
  return row ? row->HelpContext : 0;
}
