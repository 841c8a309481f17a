#pragma once

#include <string_view>

// Whether a file's bytes are something other than source text. The code editor's reading stops
// at the first byte 0x00 or 0x1A, so a NUL that only pads the end of a text, and anything after
// an end-of-file mark 0x1A, are part of legitimate source files. A file is binary when a 0x00
// byte stands before the first 0x1A and some byte other than 0x00 follows it there: reading
// would silently drop that text (an executable, an image, a UTF-16 text).
bool IsBinarySource(std::string_view bytes);
