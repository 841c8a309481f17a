#pragma once

#include <QString>
#include <optional>

#include "machine/machine_types.h"

// The three notations of the rewrite dialog (base 16, 10 and 2): how a word is written, how a
// typed text is read back, how long a box may grow and which keys it takes.

// The notation a stored setting names: its low 8 bits, where 2, 10 and 16 stand for themselves
// and anything else means 16.
int NotationOf(int stored);

// Base 16: four upper-case digits; base 10: 0 to 65535 without leading zeros; base 2: sixteen
// digits, most significant bit first.
QString NotationText(TWord value, int notation);

// Reads a box. Base 16 and base 2 read every text (a character that is no digit counts as 0 but
// keeps its place); base 10 reads a 32-bit decimal integer and keeps its low 16 bits, and gives
// nothing for a text that is no integer, the empty text included.
std::optional<TWord> ParseNotation(const QString& text, int notation);

// The longest text the address box and the new-value box take; FR (values 0 to 7) takes 3
// characters in base 2 and 1 otherwise.
int AddressLengthLimit(int notation);
int NewValueLengthLimit(int notation, bool flagRegister);

// The warning for a typed character the box does not take, or nothing when it takes it.
// Backspace and Enter always pass; flagRegister is set while FR is selected in register mode.
std::optional<QString> RejectedKeyMessage(QChar c, int notation, bool flagRegister);

// "'<text>' は整数ではありません": a base-10 box that does not read as an integer.
QString NotAnIntegerMessage(const QString& text);
