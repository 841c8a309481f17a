/*
 * Carries out the two commands that move memory words between the machine and a file, one function
 * for each direction. Both run as a chain of prompts: a typed address or range is parsed first,
 * then a file is chosen, and only then are words read or written. The parsers return nothing on
 * bad input and leave the complaint in a string that the command shows, while a cancelled prompt
 * ends the command silently. No state is kept between calls.
 */
#include "ui/memory_file_commands.h"

#include <QCoreApplication>
#include <QString>
#include <optional>
#include <string>
#include <string_view>

#include "app/file_io.h"
#include "app/memory_file.h"
#include "app/number_text.h"
#include "app/output_file.h"
#include "app/prompts.h"
#include "machine/comet_machine.h"

namespace {

constexpr int kHelpContext = 30030;  // the help page on saving and loading memory

// The source text arrives here as a variable, so the call sites mark their literals with
// QT_TRANSLATE_NOOP for the translation tools to find. The context there and here must both be
// "TMemoryFile", or the lookup misses and the text stays Japanese.
std::string Text(const char* source) {
  return QCoreApplication::translate("TMemoryFile", source).toStdString();
}

// Both ends are inclusive, so #0000:#00FF is 256 words and Last can name the top address #FFFF.
struct TRange {
  TWord First = 0;
  TWord Last = 0;
};

// An address as the user types it, or the complaint about it.
std::optional<TWord> AddressOf(std::string_view text, std::string& problem) {
  const TNumberText number = ReadDecimalOrHex(text);
  if (number.Status == TNumberText::TStatus::kMalformed) {
    problem = Text(QT_TRANSLATE_NOOP(
        "TMemoryFile", "アドレスは10進数、または # か 0x を付けた16進数で書いてください"));
    return std::nullopt;
  }
  // The range is checked before the cast to a 16-bit word, which would otherwise turn 65536 into
  // address 0.
  if (number.Status == TNumberText::TStatus::kTooLarge || number.Value > 0xFFFF) {
    problem = Text(QT_TRANSLATE_NOOP("TMemoryFile", "アドレスは 0 から 65535 (#FFFF) までです"));
    return std::nullopt;
  }
  return static_cast<TWord>(number.Value);
}

// Splits at the first colon and sets the problem whenever it returns nothing; a bad first address
// is reported before the last one is looked at.
std::optional<TRange> RangeOf(const std::string& text, std::string& problem) {
  const std::size_t colon = text.find(':');
  if (colon == std::string::npos) {
    problem = Text(QT_TRANSLATE_NOOP("TMemoryFile", "範囲は 先頭:末尾 の形で書いてください"));
    return std::nullopt;
  }
  const std::optional<TWord> first = AddressOf(std::string_view(text).substr(0, colon), problem);
  if (!first) return std::nullopt;
  const std::optional<TWord> last = AddressOf(std::string_view(text).substr(colon + 1), problem);
  if (!last) return std::nullopt;
  // Equal ends pass: 5:5 is a range of one word.
  if (*last < *first) {
    problem =
        Text(QT_TRANSLATE_NOOP("TMemoryFile", "先頭のアドレスが末尾のアドレスより後ろにあります"));
    return std::nullopt;
  }
  return TRange{*first, *last};
}

// The file's name alone picks the format, whatever filter was selected in the dialog; "DUMP.BIN"
// counts too.
bool EndsInBin(const std::string& name) {
  return QString::fromStdString(name).endsWith(QStringLiteral(".bin"), Qt::CaseInsensitive);
}

}  // namespace

void SaveMemoryCommand(const TCometMachine& machine, TPrompts& prompts) {
  const std::string title = Text(QT_TRANSLATE_NOOP("TMemoryFile", "メモリの保存"));
  const std::optional<std::string> answer =
      prompts.AskText(title, Text(QT_TRANSLATE_NOOP("TMemoryFile", "保存する範囲（先頭:末尾）:")),
                      "#0000:#00FF", kHelpContext);
  if (!answer) return;
  std::string problem;
  const std::optional<TRange> range = RangeOf(*answer, problem);
  if (!range) {
    prompts.Error(problem, kHelpContext);
    return;
  }
  TFileDialogRequest request;
  request.FileName = "memory.txt";
  request.DefaultExtension = "txt";
  request.Filter =
      Text(QT_TRANSLATE_NOOP("TMemoryFile", "16進ダンプ (*.txt)|*.txt|語のバイナリ (*.bin)|*.bin"));
  const std::optional<TFileChoice> file = prompts.SaveFileDialog(request);
  if (!file) return;
  const std::vector<TWord> words = MemoryWords(machine, range->First, range->Last);
  const std::string bytes =
      EndsInBin(file->FileName) ? MemoryRawWords(words) : MemoryHexDump(words, range->First);
  // An empty string from the write means success; otherwise it holds the reason.
  if (const std::string failure = WriteOutputFile(file->FileName, bytes); !failure.empty()) {
    // Both values go into one arg call, so a "%2" inside the file name is not taken for a
    // placeholder.
    prompts.Error(QCoreApplication::translate("TMemoryFile", "%1 に書き込めません: %2")
                      .arg(QString::fromStdString(file->FileName), QString::fromStdString(failure))
                      .toStdString(),
                  kHelpContext);
  }
}

void LoadMemoryCommand(TCometMachine& machine, TPrompts& prompts) {
  const std::string title = Text(QT_TRANSLATE_NOOP("TMemoryFile", "メモリの読み込み"));
  const std::optional<std::string> answer =
      prompts.AskText(title, Text(QT_TRANSLATE_NOOP("TMemoryFile", "読み込む先頭のアドレス:")),
                      "#0000", kHelpContext);
  if (!answer) return;
  std::string problem;
  const std::optional<TWord> address = AddressOf(*answer, problem);
  if (!address) {
    prompts.Error(problem, kHelpContext);
    return;
  }
  TFileDialogRequest request;
  request.DefaultExtension = "bin";
  request.Filter = Text(
      QT_TRANSLATE_NOOP("TMemoryFile", "語のバイナリ (*.bin)|*.bin|すべてのファイル (*.*)|*.*"));
  const std::optional<TFileChoice> file = prompts.OpenFileDialog(request);
  if (!file) return;
  const QString name = QString::fromStdString(file->FileName);
  const TFileBytes bytes = ReadFileBytesUntil(file->FileName, "", kMemoryFileReadLimit);
  if (bytes.Status != TFileReadStatus::Ok) {
    prompts.Error(
        QCoreApplication::translate("TMemoryFile", "%1 を読み込めません").arg(name).toStdString(),
        kHelpContext);
    return;
  }
  // This step only interprets the bytes; the machine is not touched until the result is known to
  // be good.
  const TMemoryLoad load = ReadMemoryWords(bytes.Bytes, *address);
  switch (load.Problem) {
    // The one case that changes memory returns here, past the error message that the other cases
    // share below.
    case TMemoryLoadProblem::kNone: LoadMemoryWords(machine, *address, load.Words); return;
    case TMemoryLoadProblem::kEmpty:
      problem = QCoreApplication::translate("TMemoryFile", "%1 は空です").arg(name).toStdString();
      break;
    case TMemoryLoadProblem::kOddLength:
      problem = QCoreApplication::translate(
                    "TMemoryFile", "%1 の長さが奇数バイトです（1語は上位バイトからの2バイトです）")
                    .arg(name)
                    .toStdString();
      break;
    case TMemoryLoadProblem::kTooLong:
      problem = QCoreApplication::translate(
                    "TMemoryFile", "%1 の語は、その番地から #FFFF までの %2 語に入りきりません")
                    .arg(name)
                    .arg(load.Room)
                    .toStdString();
      break;
  }
  prompts.Error(problem, kHelpContext);
}
