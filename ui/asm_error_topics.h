#pragma once

#include <QString>

// The help topic of an assembler error's help context, built from the assembler's error table:
// the message and what to do about it. Empty for a context that no error carries.
QString AsmErrorTopic(int context);
