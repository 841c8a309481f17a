/*
 * Builds, as plain data, the trees of entries for the main menu bar and the pop-up menus of the
 * code editor and the code viewer. The main table is written out in full, while the pop-up tables
 * look up many of their entries in it by command or by name and change only what differs, so a
 * caption edited there reaches them too. Each table is built on the first call of its accessor and
 * then kept unchanged, and building a pop-up table first brings the main table into being. The
 * dependency runs one way: the main table must never use the lookups. Texts are held as views, so
 * they have to point at string literals or other text that lives as long as the tables.
 */
#include "ui/menu_tables.h"

#include <QtGlobal>
#include <cassert>

namespace {

using C = TMainCommand;

// Makes an entry that carries out a command. Leaving out the shortcut or the hint gives an empty
// view, which stands for none; an item with a hint but no shortcut passes {} in between.
TMenuEntry Item(std::string_view name, std::string_view caption, C command,
                std::string_view shortcut = {}, std::string_view hint = {}) {
  // The values follow the declaration order of TMenuEntry's members. The last two stay empty: no
  // children, so the entry does not count as a sub-menu, and no keyedCaption, which only
  // WithoutAccessKey fills in.
  return {name, caption, command, shortcut, hint, {}, {}};
}

// The empty caption is what makes an entry a separator, so an item must never be given an empty
// caption.
TMenuEntry Separator() {
  // The command is empty too, so a search by command passes over separators.
  return {};
}

// Makes an entry that opens a list of others. The children must not be empty, because IsSubmenu
// goes by them alone and the entry would otherwise pass for an item without a command.
TMenuEntry Menu(std::string_view name, std::string_view caption, std::vector<TMenuEntry> children) {
  // The vector arrives by value and is moved into the entry, which spares copying a whole sub-tree
  // at this step.
  return {name, caption, std::nullopt, {}, {}, std::move(children), {}};
}

// The source of the entries that the pop-up tables borrow. Each command stands here once; were one
// repeated, Find would return only the first place. No two items share a shortcut, and a new one
// must keep to that: Qt treats a key claimed by two active actions as ambiguous and triggers
// neither. The names "mi_File", "mi_Edit" and "mi_Run" are also search keys for MenuLike, so
// renaming one means changing the pop-up tables as well.
std::vector<TMenuEntry> BuildMainMenu() {
  // QT_TRANSLATE_NOOP leaves the literal as it is and only marks it for the translation tools; the
  // lookup happens when the menu is shown. A new caption or hint needs the mark with the same
  // "MainMenu" context to be collected. The two language names are left unmarked, so they are not
  // collected from here.
  return {
      Menu("mi_File", QT_TRANSLATE_NOOP("MainMenu", "ファイル(&F)"),
           {
               Item("mi_File_New", QT_TRANSLATE_NOOP("MainMenu", "新規(&N)"), C::FileNew, "Ctrl+N",
                    QT_TRANSLATE_NOOP("MainMenu", "新しいソースコードを編集します。")),
               Item("mi_File_Open", QT_TRANSLATE_NOOP("MainMenu", "開く(&O)..."), C::FileOpen,
                    "Ctrl+O", QT_TRANSLATE_NOOP("MainMenu", "ソースコードファイルを開きます")),
               Item("mi_File_Close", QT_TRANSLATE_NOOP("MainMenu", "閉じる(&C)"), C::FileClose, {},
                    QT_TRANSLATE_NOOP("MainMenu", "編集中のファイルを閉じます")),
               Separator(),
               Item("mi_File_Save", QT_TRANSLATE_NOOP("MainMenu", "上書き保存(&S)"), C::FileSave,
                    "Ctrl+S", QT_TRANSLATE_NOOP("MainMenu", "編集中のソースコードを保存します")),
               Item("mi_File_SaveAs", QT_TRANSLATE_NOOP("MainMenu", "名前を付けて保存(&A)..."),
                    C::FileSaveAs, {},
                    QT_TRANSLATE_NOOP("MainMenu", "編集中のソースコードに名前をつけて保存します")),
               Separator(),
               Item("mi_File_Print", QT_TRANSLATE_NOOP("MainMenu", "印刷(&P)"), C::FilePrint,
                    "Ctrl+P", QT_TRANSLATE_NOOP("MainMenu", "ソースコードを印刷します")),
               Item("mi_File_PrinterSetup", QT_TRANSLATE_NOOP("MainMenu", "プリンタの設定(&T)..."),
                    C::FilePrinterSetup, {},
                    QT_TRANSLATE_NOOP("MainMenu", "プリンタの設定をします")),
               Separator(),
               Item("mi_File_Exit", QT_TRANSLATE_NOOP("MainMenu", "終了(&X)"), C::FileExit, {},
                    QT_TRANSLATE_NOOP("MainMenu", "アプリケーションを終了します")),
           }),
      Menu(
          "mi_Edit", QT_TRANSLATE_NOOP("MainMenu", "編集(&E)"),
          {
              Item("mi_Edit_Undo", QT_TRANSLATE_NOOP("MainMenu", "元に戻す(&U)"), C::EditUndo,
                   "Ctrl+Z"),
              Item("mi_Edit_Repeat", QT_TRANSLATE_NOOP("MainMenu", "<コマンド>を繰り返す(&R)"),
                   C::EditRepeat),
              Separator(),
              Item("mi_Edit_Cut", QT_TRANSLATE_NOOP("MainMenu", "切り取り(&T)"), C::EditCut,
                   "Ctrl+X"),
              Item("mi_Edit_Copy", QT_TRANSLATE_NOOP("MainMenu", "コピー(&C)"), C::EditCopy,
                   "Ctrl+C",
                   QT_TRANSLATE_NOOP("MainMenu", "選択した文字列をクリップボードにコピーします")),
              Item("mi_Edit_Paste", QT_TRANSLATE_NOOP("MainMenu", "貼り付け(&P)"), C::EditPaste,
                   "Ctrl+V"),
              Separator(),
              Item("mi_Edit_InsertFile", QT_TRANSLATE_NOOP("MainMenu", "ファイルの挿入(I)..."),
                   C::EditInsertFile),
              Separator(),
              Item("mi_Edit_Find", QT_TRANSLATE_NOOP("MainMenu", "検索(&F)..."), C::EditFind),
              Item("mi_Edit_Replace", QT_TRANSLATE_NOOP("MainMenu", "置換(&E)..."), C::EditReplace),
          }),
      Menu(
          "mi_View", QT_TRANSLATE_NOOP("MainMenu", "表示(&V)"),
          {
              Item("mi_View_Window_CodeEdit",
                   QT_TRANSLATE_NOOP("MainMenu", "ソースコードエディタ(&E)"), C::ViewCodeEdit),
              Item("mi_View_Window_CodeView",
                   QT_TRANSLATE_NOOP("MainMenu", "ソースコードビュアー(&V)"), C::ViewCodeView),
              Item("mi_View_Window_Out", QT_TRANSLATE_NOOP("MainMenu", "COMET計算機出力画面(&C)"),
                   C::ViewOutput),
              Item("mi_View_Window_Register", QT_TRANSLATE_NOOP("MainMenu", "レジスタ(&R)"),
                   C::ViewRegister),
              Item("mi_View_Window_MemView", QT_TRANSLATE_NOOP("MainMenu", "メモリービュアー(&M)"),
                   C::ViewMemView),
              Item("mi_View_Option", QT_TRANSLATE_NOOP("MainMenu", "オプション(&O)..."),
                   C::ViewOption),
              Separator(),
              Menu("mi_View_SpeedBar", QT_TRANSLATE_NOOP("MainMenu", "スピードバー(&S)"),
                   {
                       Item("mi_View_SpeedBar_Large", QT_TRANSLATE_NOOP("MainMenu", "大(&1)"),
                            C::ViewSpeedBarLarge),
                       Item("mi_View_SpeedBar_Medium", QT_TRANSLATE_NOOP("MainMenu", "中(&2)"),
                            C::ViewSpeedBarMedium),
                       Item("mi_View_SpeedBar_Small", QT_TRANSLATE_NOOP("MainMenu", "小(&3)"),
                            C::ViewSpeedBarSmall),
                   }),
              Separator(),
              Item("mi_View_eXtended_Int",
                   QT_TRANSLATE_NOOP("MainMenu", "割り込み・マスクレジスタ(&I)"), C::ViewInterrupt),
              Separator(),
              Item("mi_View_SyntaxColoring", QT_TRANSLATE_NOOP("MainMenu", "構文の色分け(&Y)"),
                   C::ViewSyntaxColoring, {},
                   QT_TRANSLATE_NOOP("MainMenu",
                                     "ソースコードエディタの文字をラベル・命令・レジスタ・数値・注釈ごとに色分けします")),
              Menu("mi_View_Theme", QT_TRANSLATE_NOOP("MainMenu", "配色(&T)"),
                   {
                       Item("mi_View_Theme_Standard", QT_TRANSLATE_NOOP("MainMenu", "標準(&S)"),
                            C::ViewThemeStandard, {},
                            QT_TRANSLATE_NOOP("MainMenu", "システムの標準の配色で表示します")),
                       Item("mi_View_Theme_Dark", QT_TRANSLATE_NOOP("MainMenu", "ダーク(&D)"),
                            C::ViewThemeDark, {},
                            QT_TRANSLATE_NOOP("MainMenu", "暗い背景に明るい文字で表示します")),
                       Item("mi_View_Theme_Desktop",
                            QT_TRANSLATE_NOOP("MainMenu", "デスクトップに合わせる(&F)"),
                            C::ViewThemeDesktop, {},
                            QT_TRANSLATE_NOOP("MainMenu",
                                              "デスクトップの明暗の設定に合わせて表示します")),
                   }),
              Menu(
                  "mi_View_Language", QT_TRANSLATE_NOOP("MainMenu", "言語(&L)"),
                  {
                      Item("mi_View_Language_Japanese", "日本語(&J)", C::ViewLanguageJapanese, {},
                           QT_TRANSLATE_NOOP("MainMenu", "次に起動したときから日本語で表示します")),
                      Item("mi_View_Language_English", "English(&E)", C::ViewLanguageEnglish, {},
                           QT_TRANSLATE_NOOP("MainMenu", "次に起動したときから英語で表示します")),
                  }),
          }),
      Menu("mi_Run", QT_TRANSLATE_NOOP("MainMenu", "実行(&R)"),
           {
               Item("mi_Run_Assemble", QT_TRANSLATE_NOOP("MainMenu", "アセンブル(&A)"),
                    C::RunAssemble, "Ctrl+F9"),
               Separator(),
               Item("mi_Run_Fast", QT_TRANSLATE_NOOP("MainMenu", "高速実行(&F)"), C::RunFast, "F9"),
               Item("mi_Run_Run", QT_TRANSLATE_NOOP("MainMenu", "実行(&R)"), C::RunRun, "F8"),
               Item("mi_Run_Trace", QT_TRANSLATE_NOOP("MainMenu", "トレース実行(&T)"), C::RunTrace,
                    "F7"),
               Item("mi_Run_ToCursor", QT_TRANSLATE_NOOP("MainMenu", "カーソル位置まで実行(&C)"),
                    C::RunToCursor, "F6"),
               Separator(),
               Item("mi_Run_Pause", QT_TRANSLATE_NOOP("MainMenu", "プログラムの一時停止(&G)"),
                    C::RunPause, "F5"),
               Item("mi_Run_Stop", QT_TRANSLATE_NOOP("MainMenu", "プログラムの終了(&E)"),
                    C::RunStop, "F4"),
               Separator(),
               Item("mi_Run_Reset", QT_TRANSLATE_NOOP("MainMenu", "リセット(R)"), C::RunReset),
               // Beyond the designed items: the exercises' cases and the speed of Run.
               Separator(),
               Item("mi_Run_Tests", QT_TRANSLATE_NOOP("MainMenu", "テストケースを実行(&X)"),
                    C::RunTests, {},
                    QT_TRANSLATE_NOOP("MainMenu",
                                      "ソースファイルのテストケースを別の計算機で実行します")),
               Item("mi_Run_Speed", QT_TRANSLATE_NOOP("MainMenu", "実行速度(&P)..."), C::RunSpeed,
                    {}, QT_TRANSLATE_NOOP("MainMenu", "実行の速さを 1 秒あたりの命令数で決めます")),
               Separator(),
               Item("mi_Run_StepBack", QT_TRANSLATE_NOOP("MainMenu", "1ステップ戻る(&B)"),
                    C::RunStepBack, "Shift+F7",
                    QT_TRANSLATE_NOOP("MainMenu",
                                      "直前に実行した命令を取り消し、その前の状態に戻します")),
               Item("mi_Run_BackToBreakpoint",
                    QT_TRANSLATE_NOOP("MainMenu", "前のブレークポイントまで戻る(&K)"),
                    C::RunBackToBreakpoint, "Shift+F8",
                    QT_TRANSLATE_NOOP(
                        "MainMenu",
                        "ブレークポイントのある行に戻るまで、命令を1つずつ取り消します")),
               Item("mi_Run_Journal", QT_TRANSLATE_NOOP("MainMenu", "実行を記録する(&J)"),
                    C::RunJournal, {},
                    QT_TRANSLATE_NOOP("MainMenu",
                                      "戻る実行のために、実行した命令を記録します（切ると高速実行が速くなります）")),
               Item("mi_Run_Watchpoints",
                    QT_TRANSLATE_NOOP("MainMenu", "ウォッチポイントの設定(&W)..."),
                    C::RunWatchpoints, {},
                    QT_TRANSLATE_NOOP(
                        "MainMenu",
                        "メモリの語に書き込んだ（または読み出した）命令の直後で止めます")),
               Separator(),
               Item("mi_Run_SaveMemory", QT_TRANSLATE_NOOP("MainMenu", "メモリの保存(&M)..."),
                    C::RunSaveMemory, {},
                    QT_TRANSLATE_NOOP("MainMenu",
                                      "メモリの範囲を16進ダンプか語のバイナリでファイルに保存します")),
               Item("mi_Run_LoadMemory", QT_TRANSLATE_NOOP("MainMenu", "メモリの読み込み(&L)..."),
                    C::RunLoadMemory, {},
                    QT_TRANSLATE_NOOP("MainMenu",
                                      "語のバイナリのファイルをメモリに読み込みます")),
           }),
      Menu("mi_Help", QT_TRANSLATE_NOOP("MainMenu", "ヘルプ(&H)"),
           {
               Item("mi_Help_Contents", QT_TRANSLATE_NOOP("MainMenu", "目次(&C)"), C::HelpContents),
               Item("mi_Help_Search", QT_TRANSLATE_NOOP("MainMenu", "キーワードで検索(&S)..."),
                    C::HelpSearch),
               Item("mi_Help_HelpOnHelp", QT_TRANSLATE_NOOP("MainMenu", "ヘルプの使い方(&H)"),
                    C::HelpOnHelp),
               Item("mi_Help_About", QT_TRANSLATE_NOOP("MainMenu", "バージョン情報(&A)..."),
                    C::HelpAbout),
           }),
  };
}

// The first entry that passes the test, in the entries and their sub-menus; null for none.
template <typename TTest>
const TMenuEntry* Find(const std::vector<TMenuEntry>& entries, TTest test) {
  // Goes depth first in table order: an entry is tested before its children, and its children
  // before the next entry. For C::ViewSpeedBarSmall it passes through the File and Edit menus,
  // then enters the View menu and its speed bar sub-menu.
  for (const TMenuEntry& entry : entries) {
    // The pointer leads into the searched vector itself, so it holds only while that vector lives
    // unchanged. The main table, the only one searched here, meets this.
    if (test(entry)) return &entry;
    // An item or separator has no children, so the call returns null at once and the loop goes on;
    // this also ends the recursion.
    if (const TMenuEntry* found = Find(entry.children, test)) return found;
  }
  return nullptr;
}

// The main menu's item for the command; the pop-up tables ask only for items it has.
const TMenuEntry& MainMenuItem(C command) {
  // An empty optional never equals a command, so menus and separators cannot match. The table is
  // complete by now, since BuildMainMenu does not come through here; if it did, it would re-enter
  // the initialization of the table's static variable, which is undefined.
  const TMenuEntry* item =
      Find(MainMenuTable(), [command](const TMenuEntry& e) { return e.command == command; });
  // There is no fallback for a command the main menu lacks. Whoever removes an item from the main
  // table must also remove or rewrite the pop-up entries that borrow from it.
  assert(item);
  return *item;
}

// A pop-up menu with the caption of the main menu's menu of that name.
TMenuEntry MenuLike(std::string_view name, std::string_view mainName,
                    std::vector<TMenuEntry> children) {
  // The comparison is by characters, not by address, so "mi_File" here matches the separate
  // literal in the main table. The search covers sub-menus as well, which means any named entry
  // could lend its caption.
  const TMenuEntry* menu =
      Find(MainMenuTable(), [mainName](const TMenuEntry& e) { return e.name == mainName; });
  assert(menu);
  // Only the caption is borrowed. The children come from the caller, so the pop-up's menu may be
  // shorter than its model, as the Run menu with its single item is.
  return Menu(name, menu->caption, std::move(children));
}

// The main menu's item for the command under the pop-up's own name: its caption, shortcut and
// hint.
TMenuEntry SameAs(std::string_view name, C command) {
  // A copy, because the main table is constant and its entry has to keep its own name. The command
  // comes along, so both items ask for the same action.
  TMenuEntry item = MainMenuItem(command);
  item.name = name;
  return item;
}

// The main menu's caption for the command, without its shortcut and hint.
TMenuEntry CaptionOf(std::string_view name, C command) {
  // Going through Item with its defaults drops the rest: C::FileOpen gives "開く(&O)..." with
  // neither "Ctrl+O" nor the hint.
  return Item(name, MainMenuItem(command).caption, command);
}

// The main menu's item for the command without its access key ("高速実行(&F)" gives
// "高速実行"), naming the main menu's shortcut; unnamed and without a hint. The item keeps the
// main caption too: the menu shows that caption's translation without its access key.
TMenuEntry WithoutAccessKey(C command) {
  // A reference is enough: the entry stays in the main table until the program ends, and the views
  // taken from it below point at literals.
  const TMenuEntry& main = MainMenuItem(command);
  std::string_view caption = main.caption;
  // Counted in bytes, as the view's size is. The bracket, "&", letter and bracket are one byte
  // each, whatever the length of the Japanese characters before them.
  constexpr std::size_t kAccessKeyLength = 4;  // "(&F)"
  // The size is tested first, so the subtraction cannot wrap below zero and some caption is left
  // over. In UTF-8 "高速実行(&F)" has 16 bytes, and the two at offset 12 are "(&". A caption such as
  // "検索(&F)..." does not qualify, because its access key is not at the very end.
  assert(caption.size() > kAccessKeyLength &&
         caption.substr(caption.size() - kAccessKeyLength, 2) == "(&");
  // Shortens this view only; the main caption keeps its full length. The characters after the new
  // end are still "(&F)" rather than a terminating zero, so the result must be read by its size
  // and never as a C string.
  caption.remove_suffix(kAccessKeyLength);
  // For C::RunFast this gives the caption "高速実行" with "F9". The shortcut is taken from the main
  // entry, so a key changed there changes here too.
  TMenuEntry item = Item({}, caption, command, main.shortcut);
  // The translation is filed under the full caption, and a translated text may carry its "&"
  // elsewhere, as "&Fast Run" does. The key therefore has to be dropped after translating, which
  // needs the untouched original.
  item.keyedCaption = main.caption;
  return item;
}

// Entries written out with Item differ from the main menu in wording or access key: printing gains
// "...", the printer setup uses R instead of T, and assembling R instead of A. Replacing them with
// CaptionOf would change what the user sees. The others follow the main table by themselves.
std::vector<TMenuEntry> BuildCodeEditorPopup() {
  return {
      MenuLike(
          "pmi_File", "mi_File",
          {
              Item("pmi_File_New", QT_TRANSLATE_NOOP("MainMenu", "新規作成(&N)"), C::FileNew),
              CaptionOf("pmi_File_Open", C::FileOpen),
              CaptionOf("pmi_File_Save", C::FileSave),
              CaptionOf("pmi_File_SaveAs", C::FileSaveAs),
              Separator(),
              Item("pmi_File_Print", QT_TRANSLATE_NOOP("MainMenu", "印刷(&P)..."), C::FilePrint),
              Item("pmi_File_PrinterSetup", QT_TRANSLATE_NOOP("MainMenu", "プリンタの設定(&R)..."),
                   C::FilePrinterSetup),
              Separator(),
              CaptionOf("pmi_File_Exit", C::FileExit),
          }),
      MenuLike("pmi_Edit", "mi_Edit",
               {
                   SameAs("pmi_Edit_Undo", C::EditUndo),
                   SameAs("pmi_Edit_Repeat", C::EditRepeat),
                   Separator(),
                   SameAs("pmi_Edit_Cut", C::EditCut),
                   SameAs("pmi_Edit_Copy", C::EditCopy),
                   SameAs("pmi_Edit_Paste", C::EditPaste),
                   Separator(),
                   SameAs("pmi_Edit_InsertFile", C::EditInsertFile),
                   Separator(),
                   SameAs("pmi_Edit_Find", C::EditFind),
                   SameAs("pmi_Edit_ExChange", C::EditReplace),
               }),
      MenuLike("pmi_Run", "mi_Run",
               {
                   Item("pmi_Run_Assemble", QT_TRANSLATE_NOOP("MainMenu", "アセンブル(&R)"),
                        C::RunAssemble),
               }),
  };
}

// The run commands keep the main menu's order and grouping. The two breakpoint entries are spelled
// out as aggregates because Item demands a command and they have none; a search by command
// therefore cannot find them. Their keys, F3 and Shift+F3, are not used in the main table. Any
// further command passed to WithoutAccessKey must have a main caption that ends in its access key.
std::vector<TMenuEntry> BuildCodeViewPopup() {
  return {
      WithoutAccessKey(C::RunFast),
      WithoutAccessKey(C::RunRun),
      WithoutAccessKey(C::RunTrace),
      WithoutAccessKey(C::RunToCursor),
      Separator(),
      WithoutAccessKey(C::RunPause),
      WithoutAccessKey(C::RunStop),
      Separator(),
      {{}, QT_TRANSLATE_NOOP("MainMenu", "ブレークポイントの設定"), std::nullopt, "F3", {}, {}, {}},
      // After the design's items: a breakpoint that stops only while its condition holds.
      {{}, kConditionalBreakpointCaption, std::nullopt, "Shift+F3", {}, {}, {}},
  };
}

}  // namespace

// A static inside the function is built on the first call, in a thread-safe way, and lives until
// the program ends. This avoids relying on the initialization order between source files and keeps
// pointers and references into the table valid.
const std::vector<TMenuEntry>& MainMenuTable() {
  static const std::vector<TMenuEntry> table = BuildMainMenu();
  return table;
}

// The first call also builds the main table if nobody has asked for it yet, so callers may ask for
// the tables in any order.
const std::vector<TMenuEntry>& CodeEditorPopupTable() {
  static const std::vector<TMenuEntry> table = BuildCodeEditorPopup();
  return table;
}

// Callers share one constant vector, as with the other tables; anything that varies at run time,
// such as a checked or disabled state, has to be kept outside it.
const std::vector<TMenuEntry>& CodeViewPopupTable() {
  static const std::vector<TMenuEntry> table = BuildCodeViewPopup();
  return table;
}
