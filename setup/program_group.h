#pragma once

#include <QtGlobal>

class TPrompts;
struct TDesktopPlaces;

// The program group: a "Tsumiki" folder in the desktop's application menu holding the program
// and its help. Writes the two desktop entries, the folder's directory entry, the menu file that
// makes the folder, and the program's icon. False when a file could not be written; the files
// that were written stay.
bool InstallProgramGroup(const TDesktopPlaces& places);
// The setup dialog's step: InstallProgramGroup, and when a file could not be written, the
// warning below, in the form of the file-type step's.
void CreateProgramGroup(const TDesktopPlaces& places, TPrompts& prompts);

// The names of the two items.
inline constexpr char kProgramItemName[] = "Tsumiki";
inline constexpr char kHelpItemName[] = "Tsumiki のヘルプ";

// The warning; shown in the interface language.
inline constexpr char kProgramGroupFailedText[] = QT_TRANSLATE_NOOP(
    "ProgramGroup",
    "プログラムマネージャーへのグループ作成に失敗しました。 作者までお問い合わせ下さい。");
