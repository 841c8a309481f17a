#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class TPrompts;

// The kobune that the launcher starts: the one beside the launcher, else the first one in a
// folder of the PATH; empty when there is none. The current folder is never searched, and
// neither are the PATH's empty and relative entries, which name it or folders below it: a file
// left there must not be started in the program's place.
QString FindKobune(const QString& launcherFolder, const QString& pathVariable);

// Starts a program with the arguments and does not wait for it; false when it did not start.
using TStartDetached = std::function<bool(const QString& program, const QStringList& arguments)>;
bool StartDetached(const QString& program, const QStringList& arguments);

// Starts "kobune /SETUP" as FindKobune finds it. When there is none or it does not start, the
// one message, whatever the reason.
void LaunchSetup(const QString& launcherFolder, const QString& pathVariable, TPrompts& prompts,
                 const TStartDetached& start = StartDetached);

inline constexpr char kLaunchFailedCaption[] = "Tsumiki Install";
// The message as written; shown in the interface language.
inline constexpr char kLaunchFailedText[] =
    QT_TRANSLATE_NOOP("SetupLaunch", "Tsumiki が起動できません！");
