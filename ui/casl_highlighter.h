#pragma once

#include <QSyntaxHighlighter>
#include <QTextCharFormat>
#include <array>
#include <functional>

#include "assembler/syntax_classes.h"

class QPalette;
class QTextDocument;
class TSettings;

// Whether the editor colours its text: the key "SyntaxColoring" of the section "Editor", 1 (on)
// unless the file says 0; on without a settings file.
inline constexpr const char* kSyntaxColoringSection = "Editor";
inline constexpr const char* kSyntaxColoringKey = "SyntaxColoring";
bool SyntaxColoringSetting(const TSettings* settings);
void WriteSyntaxColoringSetting(TSettings* settings, bool on);

// The character formats of the classes: colours that stand out against the palette's base
// colour (light or dark), the refused operation with a red wavy underline as a spelling error.
// Only colours and underlines change, never the font, so that every character keeps its width.
std::array<QTextCharFormat, 8> SyntaxFormats(const QPalette& palette);

// Colours the code editor's text by the assembler's reading of each line: labels, operations
// (marked where the assembler would refuse them in the current mode), registers, numbers,
// character constants, names and comments. The text itself, its bytes and positions are never
// touched: the colours are formats of the layout only.
class TCaslHighlighter : public QSyntaxHighlighter {
 public:
  // `extended` tells the mode the lines are read in, asked at each line.
  TCaslHighlighter(QTextDocument* document, std::function<bool()> extended,
                   const QPalette& palette);

  // Colours for another palette (the theme changed): the text is coloured again at once.
  void SetPalette(const QPalette& palette);
  bool Enabled() const { return enabled_; }
  // Turns the colours on or off; the whole text is coloured again (or made plain) at once.
  void SetEnabled(bool enabled);
  // Colours the text again when the mode has changed since it was last coloured, so that an
  // extended operation is marked or unmarked after the option changes.
  void FollowMode();

 protected:
  void highlightBlock(const QString& text) override;

 private:
  std::function<bool()> extended_;
  std::array<QTextCharFormat, 8> formats_;
  bool enabled_ = true;
  bool colouredExtended_ = false;
};
