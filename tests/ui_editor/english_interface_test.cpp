// The main window's menus, the code editor and the file dialogs' filters with the English
// interface installed (the whole program then speaks English).

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>

#include "editor_fixture.h"
#include "japanese_text.h"
#include "ui/interface_language.h"
#include "ui/main_menu.h"
#include "ui/menu_entry.h"
#include "ui/menu_tables.h"
#include "ui/qt_prompts.h"

namespace {

using C = TMainCommand;

// A text with a Japanese character: kana, kanji or a full-width form.
// The access key a caption marks ("Cu&t" gives 't'); none for a caption without one.
std::optional<QChar> AccessKey(const QString& caption) {
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != u'&') continue;
    if (caption[i + 1] != u'&') return caption[i + 1].toLower();
    ++i;
  }
  return std::nullopt;
}

// The captions of a menu, "-" for a separator.
QStringList Captions(const QMenu* menu) {
  QStringList captions;
  for (const QAction* a : menu->actions()) captions << (a->isSeparator() ? "-" : a->text());
  return captions;
}

}  // namespace

class EnglishInterfaceTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void menusAreEnglishWithUniqueAccessKeys_data();
  void menusAreEnglishWithUniqueAccessKeys();
  void codeViewPopupDropsTheAccessKeys();
  void repeatItemNamesTheLastCommand();
  void fileDialogFiltersKeepTheirPatterns();
  void editorTexts();

 private:
  std::unique_ptr<TEditorFixture> f_;
};

void EnglishInterfaceTest::initTestCase() {
  QVERIFY(InstallInterfaceLanguage(TInterfaceLanguage::English));
}

void EnglishInterfaceTest::menusAreEnglishWithUniqueAccessKeys_data() {
  QTest::addColumn<QString>("which");
  QTest::newRow("main menu") << "main";
  QTest::newRow("code editor pop-up") << "editor";
  QTest::newRow("code viewer pop-up") << "viewer";
}

// Every caption and hint of every menu (the bar, each menu and each sub-menu) is English, and
// no two items of one menu share an access key. The bar and the editor's pop-up give every item
// a key; the code viewer's pop-up names shortcuts instead.
void EnglishInterfaceTest::menusAreEnglishWithUniqueAccessKeys() {
  QFETCH(QString, which);
  f_ = std::make_unique<TEditorFixture>();
  f_->Start();
  QMenu viewerPopup;
  QList<const QObject*> menus;
  bool keyed = true;
  if (which == "main") {
    menus << f_->main->menuBar();
  } else if (which == "editor") {
    menus << f_->editor->findChild<QMenu*>(QStringLiteral("PopupMenu1"));
  } else {
    AddMenuEntries(&viewerPopup, CodeViewPopupTable(), TMenuKeys::Named, [](const TMenuEntry&) {});
    menus << &viewerPopup;
    keyed = false;
  }
  QVERIFY(menus.first());
  int items = 0;
  while (!menus.isEmpty()) {
    const QObject* menu = menus.takeFirst();
    const QList<QAction*> actions = qobject_cast<const QMenuBar*>(menu)
                                        ? qobject_cast<const QMenuBar*>(menu)->actions()
                                        : qobject_cast<const QMenu*>(menu)->actions();
    QSet<QChar> keys;
    for (const QAction* action : actions) {
      if (action->isSeparator()) continue;
      ++items;
      const QString caption = action->text();
      // The language menu names Japanese in Japanese.
      if (action->data().isValid() && action->data().toInt() == int(C::ViewLanguageJapanese))
        QCOMPARE(caption, QStringLiteral("日本語(&J)"));
      else
        QVERIFY2(!HasJapanese(caption), qPrintable(caption));
      QVERIFY2(!HasJapanese(action->statusTip()), qPrintable(action->statusTip()));
      const std::optional<QChar> key = AccessKey(caption);
      if (keyed) {
        QVERIFY2(key, qPrintable(caption));
        QVERIFY2(!keys.contains(*key), qPrintable(caption));
        keys << *key;
      } else {
        QVERIFY2(!key, qPrintable(caption));
      }
      if (action->menu()) menus << action->menu();
    }
  }
  QVERIFY(items > 5);
  f_.reset();
}

// The code viewer's run items are the main menu's English captions without their access keys.
void EnglishInterfaceTest::codeViewPopupDropsTheAccessKeys() {
  QMenu popup;
  std::vector<std::string_view> chosen;
  AddMenuEntries(&popup, CodeViewPopupTable(), TMenuKeys::Named,
                 [&chosen](const TMenuEntry& entry) { chosen.push_back(entry.caption); });
  QCOMPARE(Captions(&popup),
           QStringList({"Fast Run\tF9", "Run\tF8", "Trace\tF7", "Run to Cursor\tF6", "-",
                        "Pause Program\tF5", "End Program\tF4", "-", "Toggle Breakpoint\tF3",
                        "Conditional Breakpoint...\tShift+F3"}));
  // The viewer tells its items apart by the table's captions, which stay the source texts.
  popup.actions().last()->trigger();
  QCOMPARE(chosen, std::vector<std::string_view>{kConditionalBreakpointCaption});
}

// The Repeat item of both menus names the last clipboard command in English.
void EnglishInterfaceTest::repeatItemNamesTheLastCommand() {
  f_ = std::make_unique<TEditorFixture>();
  f_->Start();
  QAction* repeat = f_->editor->PopupAction(C::EditRepeat);
  QCOMPARE(repeat->text(), QStringLiteral("&Repeat <Command>"));
  QCOMPARE(f_->main->Menu()->Action(C::EditRepeat)->text(), QStringLiteral("&Repeat <Command>"));
  f_->Text()->setPlainText("ABCDEF");
  f_->Select(0, 2);
  f_->editor->PopupAction(C::EditCut)->trigger();
  QCOMPARE(repeat->text(), QStringLiteral("&Repeat Cut"));
  QCOMPARE(f_->main->Menu()->Action(C::EditRepeat)->text(), QStringLiteral("&Repeat Cut"));
  f_->editor->PopupAction(C::EditCopy)->trigger();
  QCOMPARE(repeat->text(), QStringLiteral("&Repeat Copy"));
  QCOMPARE(repeat->statusTip(), QStringLiteral("Copies the selected text to the clipboard."));
  f_.reset();
}

// The descriptions are English; the patterns the dialog filters by stay as they are.
void EnglishInterfaceTest::fileDialogFiltersKeepTheirPatterns() {
  f_ = std::make_unique<TEditorFixture>();
  f_->Start();
  f_->editor->OpenFile();
  QCOMPARE(f_->prompts.fileDialogs.size(), std::size_t{1});
  QCOMPARE(FileDialogNameFilters(f_->prompts.fileDialogs[0].Filter),
           QStringList({"CASL Source Files (*.CAS)", "Text Files (*.TXT)", "All Files (*)"}));
  // A description that names its pattern itself, as the output window's do.
  QCOMPARE(FileDialogNameFilters("出力ﾃｷｽﾄ(*.OUT)|*.OUT|すべてのﾌｧｲﾙ(*.*)|*.*"),
           QStringList({"Output Text (*.OUT)", "All Files (*)"}));
  f_.reset();
}

void EnglishInterfaceTest::editorTexts() {
  f_ = std::make_unique<TEditorFixture>();
  f_->Start();
  QVERIFY2(f_->editor->windowTitle().startsWith(QStringLiteral("Code Editor - ")),
           qPrintable(f_->editor->windowTitle()));
  f_->Text()->document()->setModified(true);
  f_->prompts.confirmAnswers.push_back(TConfirmAnswer::Cancel);
  QVERIFY(!f_->editor->CanClose());
  QCOMPARE(f_->prompts.asked.back(),
           std::string("confirm: 'NONAME.CAS' has been changed. Do you want to save it?"));
  f_.reset();
}

QTEST_MAIN(EnglishInterfaceTest)
#include "english_interface_test.moc"
