#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// The texts the program shows its user are written in Japanese, where they are made. A front end
// with another interface language installs a translator once at start-up; without one (the
// command line, the tests) every text stays exactly as written.
//
// TSUMIKI_TEXT(context, text) marks a text for the translation tools where it is written, for
// texts kept in tables and constants; it is the text itself. InterfaceText(context, text) is the
// text in the interface language: the context groups the texts of one place, and context and
// text together are what the translation is looked up by.
#define TSUMIKI_TEXT(context, text) text

using TTextTranslator = std::string (*)(std::string_view context, std::string_view text);
void SetTextTranslator(TTextTranslator translator);
std::string InterfaceText(std::string_view context, std::string_view text);

// The text with %1 … %9 replaced by the arguments, in any order the translation puts them;
// a "%" not followed by the number of an argument stays as it is.
std::string FormatInterfaceText(std::string_view text,
                                std::initializer_list<std::string_view> arguments);
