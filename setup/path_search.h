#pragma once

#include <QString>

// The first executable file of the name in a folder of the PATH value, in the PATH's order;
// empty when there is none. Only absolute folders are searched: the PATH's empty and relative
// entries name the current folder or folders below it, where a file left by someone else must
// not be run in the program's place.
QString FindInAbsolutePath(const QString& name, const QString& pathVariable);
