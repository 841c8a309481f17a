#pragma once

#include <QtGlobal>

class TPrompts;
struct TDesktopPlaces;

// The association of CASL source files (*.cas in any case: *.CAS too) with kobune, in order:
// 1. the MIME type text/x-casl ("CASL言語ソースファイル", a kind of plain text) as a package of
//    the user's MIME database; when it cannot be written, the warning and nothing more;
// 2. the desktop entry that opens such a file with "kobune FILE" and prints it with
//    "kobune /P FILE" (which opens it too), and the program's icon;
// 3. that entry as the type's default application in mimeapps.list;
// 4. the MIME and desktop caches rebuilt.
// When a file of steps 2 and 3 cannot be written, the others are still written and the same
// warning follows once. The caches' tools are not looked at: without a cache the desktop reads
// the files themselves.
void RegisterCasFiles(const TDesktopPlaces& places, TPrompts& prompts);
// Steps 1 and 2 alone, as an installed package ships them for every user: false when a file
// could not be written (nothing else is tried once the MIME package could not).
bool WriteCasFileType(const TDesktopPlaces& places);

inline constexpr char kCasSourceComment[] = "CASL言語ソースファイル";
// The warning, as written; shown in the interface language.
inline constexpr char kRegistrationFailedText[] = QT_TRANSLATE_NOOP(
    "CasRegistration",
    "ファイルマネージャーへの登録作業に失敗しました。 作者までお問い合わせ下さい。");
