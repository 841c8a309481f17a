/*
 * Builds the help page for an assembler error from its help context number, by trying the error
 * codes in turn until one has that context and putting its message and number into an HTML page.
 */
#include "ui/asm_error_topics.h"

#include "assembler/error_messages.h"

namespace {

// Error codes are 8 bits.
constexpr int kLastErrorCode = 255;

}  // namespace

QString AsmErrorTopic(int context) {
  // Contexts of zero or below get a null string without a search.
  if (context <= 0) return {};
  for (int code = 1; code <= kLastErrorCode; ++code) {
    if (AsmErrorHelpContext(code) != context) continue;
    const std::string_view message = AsmErrorMessage(code);
    const QString text = QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
    return QStringLiteral(
               "<html><head><title>アセンブルエラー: %1</title></head><body>"
               "<h2>%1</h2><p>アセンブラのエラー番号 %2 です。</p>"
               "<p>アセンブラはソースコードの先頭から調べ、最初に見つけた誤りだけを知らせます。"
               "ソースコードエディタでは誤りのある部分が選択されています。"
               "そこを直して、もう一度アセンブルしてください。</p>"
               "<p><a href=\"qrc:/help/contents.html\">目次へ戻る</a></p></body></html>")
        .arg(text.toHtmlEscaped())
        .arg(code);
  }
  // No code from 1 to 255 has this context.
  return {};
}
