#include "ui/casl_highlighter.h"

#include <QPalette>

#include <algorithm>
#include <string>
#include <vector>

#include "app/settings.h"

namespace {

// The assembler reads the first 255 bytes of a line; a few more are enough to colour them.
constexpr std::size_t kColouredBytes = 260;

QTextCharFormat Coloured(const QColor& colour) {
  QTextCharFormat format;
  format.setForeground(colour);
  return format;
}

}  // namespace

std::array<QTextCharFormat, 8> SyntaxFormats(const QPalette& palette) {
  // Two sets of hues: deep ones on a light base, bright ones on a dark base.
  const bool dark = palette.color(QPalette::Base).lightness() < 128;
  const auto pick = [dark](const char* onLight, const char* onDark) {
    return QColor(QString::fromLatin1(dark ? onDark : onLight));
  };
  std::array<QTextCharFormat, 8> formats;
  formats[static_cast<int>(TSyntaxClass::Label)] = Coloured(pick("#8b0000", "#ff9e80"));
  formats[static_cast<int>(TSyntaxClass::Operation)] = Coloured(pick("#0000c0", "#82aaff"));
  QTextCharFormat refused = Coloured(pick("#c00000", "#ff5370"));
  refused.setUnderlineStyle(QTextCharFormat::WaveUnderline);
  refused.setUnderlineColor(pick("#ff0000", "#ff5370"));
  formats[static_cast<int>(TSyntaxClass::BadOperation)] = refused;
  formats[static_cast<int>(TSyntaxClass::Register)] = Coloured(pick("#007070", "#89ddff"));
  formats[static_cast<int>(TSyntaxClass::Number)] = Coloured(pick("#8000a0", "#f78cff"));
  formats[static_cast<int>(TSyntaxClass::String)] = Coloured(pick("#a04000", "#ffcb6b"));
  formats[static_cast<int>(TSyntaxClass::Name)] = QTextCharFormat();
  formats[static_cast<int>(TSyntaxClass::Comment)] = Coloured(pick("#007000", "#8fbf7f"));
  return formats;
}

TCaslHighlighter::TCaslHighlighter(QTextDocument* document, std::function<bool()> extended,
                                   const QPalette& palette)
    : QSyntaxHighlighter(document),
      extended_(std::move(extended)),
      formats_(SyntaxFormats(palette)),
      colouredExtended_(extended_()) {}

bool SyntaxColoringSetting(const TSettings* settings) {
  return settings == nullptr ||
         settings->ReadInteger(kSyntaxColoringSection, kSyntaxColoringKey, 1) != 0;
}

void WriteSyntaxColoringSetting(TSettings* settings, bool on) {
  if (settings) settings->WriteInteger(kSyntaxColoringSection, kSyntaxColoringKey, on ? 1 : 0);
}

void TCaslHighlighter::SetPalette(const QPalette& palette) {
  const auto formats = SyntaxFormats(palette);
  if (formats == formats_) return;
  formats_ = formats;
  if (enabled_) rehighlight();
}

void TCaslHighlighter::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  colouredExtended_ = extended_();
  rehighlight();
}

void TCaslHighlighter::FollowMode() {
  if (!enabled_ || extended_() == colouredExtended_) return;
  colouredExtended_ = extended_();
  rehighlight();
}

void TCaslHighlighter::highlightBlock(const QString& text) {
  if (!enabled_ || text.isEmpty()) return;
  // The line as the assembler sees its bytes, without converting it: an ASCII character is its
  // own byte, a half-width katakana one byte and every other character two, all of them 0x80 or
  // above, which the line scan takes for neither a letter, a digit, a blank nor a mark. (A
  // character that cp932 lacks would be saved as one '?', but such a text cannot be saved.)
  // starts[k] is the byte offset of character k; the spans are mapped back through it.
  std::string bytes;
  std::vector<int> starts;
  bytes.reserve(text.size() * 2);
  starts.reserve(text.size() + 1);
  for (const QChar c : text) {
    starts.push_back(static_cast<int>(bytes.size()));
    if (bytes.size() >= kColouredBytes) continue;
    const char16_t u = c.unicode();
    if (u < 0x80) {
      bytes += static_cast<char>(u);
    } else if (u >= 0xFF61 && u <= 0xFF9F) {
      bytes += '\xA1';
    } else if (!c.isLowSurrogate()) {
      bytes += "\x81\x40";
    }
  }
  starts.push_back(static_cast<int>(bytes.size()));
  const auto position = [&starts](int byte) {
    return static_cast<int>(std::lower_bound(starts.begin(), starts.end(), byte) - starts.begin());
  };
  for (const TSyntaxSpan& span : SyntaxSpans(bytes, colouredExtended_)) {
    if (span.Class == TSyntaxClass::Name) continue;
    const int start = position(span.Start);
    setFormat(start, position(span.Start + span.Length) - start,
              formats_[static_cast<int>(span.Class)]);
  }
}
