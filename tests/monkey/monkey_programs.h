#pragma once

#include <QString>
#include <QStringList>

// Writes the programs the monkey opens into the folder: copies of the example programs and their
// test cases, and small generated sources: endless
// loops (one printing, one storing over all of memory), endless recursion, a program that reads
// and writes lines, one with errors, an empty file, bytes that are no text, and a long program,
// with test cases for two of them. Returns the source files.
QStringList WriteMonkeyPrograms(const QString& examples, const QString& folder);
