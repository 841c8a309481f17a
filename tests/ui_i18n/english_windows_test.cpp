// The English interface as a student sees it: every window and dialog of the program made in
// English, every text they show walked — captions, labels, buttons, group titles, menus and
// pop-up menus, hints, tab and column titles, combo box items, placeholders, accessible names —
// and the messages of an assembly with an error, an assembly and a run to the end. None may
// hold a Japanese character; the language menu's "日本語" is the one name kept as it is.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/app_manager.h"
#include "japanese_text.h"
#include "scripted_prompts.h"
#include "setup/frmsetup.h"
#include "ui/cometin.h"
#include "ui/cometout.h"
#include "ui/editwin.h"
#include "ui/environment.h"
#include "ui/form_opt.h"
#include "ui/formmain.h"
#include "ui/formport.h"
#include "ui/formview.h"
#include "ui/help_viewer.h"
#include "ui/interface_language.h"
#include "ui/main_menu.h"
#include "ui/memcolor.h"
#include "ui/memwrite.h"
#include "ui/qt_window_factory.h"
#include "ui/run_speed.h"
#include "ui/run_windows.h"
#include "ui/test_results.h"
#include "ui/title.h"
#include "ui/ui_context.h"

namespace {

using C = TMainCommand;

// Japanese, but for the language menu's own name of the language.
bool ShowsJapanese(const QString& text) {
  // The exemption is for the whole text: one that starts with "日本語" or holds "(日本語)" passes
  // whatever else it contains.
  return HasJapanese(text) && !text.startsWith(QStringLiteral("日本語")) &&
         !text.contains(QStringLiteral("(日本語)"));
}

// Every text a widget shows, with where it is shown.
class TTextWalk {
 public:
  // Grows over the whole walk; a test passes when it is still empty and prints it joined by line
  // breaks when it is not.
  QStringList found;

  // Collects instead of failing at once, so one run reports all the Japanese texts a walk meets
  // and not just the first.
  void Check(const QString& where, const QString& text) {
    if (ShowsJapanese(text)) found << where + QStringLiteral(": ") + text;
  }

  void Actions(const QString& where, const QList<QAction*>& actions) {
    for (QAction* action : actions) {
      const QString at = where + QStringLiteral(" > ") + action->text();
      Check(at, action->text());
      Check(at + QStringLiteral(" (hint)"), action->statusTip());
      if (action->toolTip() != action->text())
        Check(at + QStringLiteral(" (tip)"), action->toolTip());
      if (QMenu* menu = action->menu()) Actions(at, menu->actions());
    }
  }

  // Checks what the widget itself shows, then calls itself for its children, so a call on a window
  // covers the whole tree below it.
  void Widget(QWidget* w) {
    // The class name is part of the place because many widgets have no object name, and a finding
    // would be hard to locate without it.
    const QString where = w->window()->objectName() + QStringLiteral("/") +
                          QString::fromLatin1(w->metaObject()->className()) + QStringLiteral(" ") +
                          w->objectName();
    if (w->isWindow()) Check(where + QStringLiteral(" caption"), w->windowTitle());
    Check(where + QStringLiteral(" tip"), w->toolTip());
    Check(where + QStringLiteral(" hint"), w->statusTip());
    Check(where + QStringLiteral(" accessible"), w->accessibleName());
    Check(where + QStringLiteral(" description"), w->accessibleDescription());
    // qobject_cast gives null for a widget of another class, so each of these lines acts only on
    // its own kind and the classes derived from it.
    if (auto* label = qobject_cast<QLabel*>(w)) Check(where, label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(w)) Check(where, button->text());
    if (auto* group = qobject_cast<QGroupBox*>(w)) Check(where, group->title());
    if (auto* edit = qobject_cast<QLineEdit*>(w)) Check(where, edit->placeholderText());
    // The number between prefix and suffix is no translated text and is left out.
    if (auto* spin = qobject_cast<QSpinBox*>(w)) Check(where, spin->prefix() + spin->suffix());
    // Goes through the whole list, since only the current item is visible while the box is closed.
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
      for (int k = 0; k < combo->count(); ++k) Check(where, combo->itemText(k));
    }
    if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
      for (int k = 0; k < tabs->count(); ++k) Check(where, tabs->tabText(k));
    }
    // A view may have no model yet. Only the column titles are read here; cells can hold the
    // student's own data, so the listing's texts are checked separately in the session test.
    if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->model()) {
      QAbstractItemModel* model = view->model();
      for (int k = 0; k < model->columnCount(); ++k)
        Check(where + QStringLiteral(" column"), model->headerData(k, Qt::Horizontal).toString());
    }
    if (auto* bar = qobject_cast<QMenuBar*>(w)) Actions(where, bar->actions());
    if (auto* menu = qobject_cast<QMenu*>(w)) Actions(where, menu->actions());
    // Direct children only, because the recursion does the rest. A search through all descendants
    // would visit deeper widgets once for every ancestor.
    for (QWidget* child : w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
      Widget(child);
  }
};

const QByteArray kWrongProgram =
    "PGM      START\r\n         LDX      GR1,A\r\n         EXIT\r\n"
    "A        DC       1\r\n         END\r\n";
// Writes "アイウ" (Shift-JIS): the program's output is the same whatever the interface language.
const QByteArray kProgram =
    "PGM      START\r\n         OUT      A,N\r\n         EXIT\r\n"
    "A        DC       '\x83\x41\x83\x43\x83\x45'\r\nN        DC       6\r\n"
    "B        DS       2\r\n         END\r\n";

}  // namespace

class TEnglishWindowsTest : public QObject {
  Q_OBJECT
 private:
  QTemporaryDir dir_;
  TScriptedPrompts prompts_;
  std::unique_ptr<TEnvironment> environment_;
  TAppManager* manager_ = nullptr;
  TForm_Main* main_ = nullptr;

  TQtWindowFactory& Windows() const { return environment_->Windows(); }

  // Returns the full path. The file is closed, and so flushed, when the function ends, before the
  // caller can open it.
  QString Write(const QString& name, const QByteArray& text) const {
    QFile file(dir_.filePath(name));
    file.open(QIODevice::WriteOnly);
    file.write(text);
    return file.fileName();
  }

 private slots:
  void initTestCase() {
    QVERIFY(InstallInterfaceLanguage(TInterfaceLanguage::English));
    TEnvironmentParts parts =
        TEnvironmentParts::With(dir_.filePath("kobune.ini").toStdString(), prompts_);
    parts.eventSlice = std::chrono::nanoseconds(0);
    environment_ = std::make_unique<TEnvironment>(std::move(parts));
    manager_ = &environment_->Manager();
    manager_->SetExtendedMode(true);
    main_ = &environment_->MakeMainWindow();
    main_->show();
  }
  void cleanupTestCase() {
    DestroyOtherWindows(main_);
    main_ = nullptr;
    manager_ = nullptr;
    environment_.reset();
    InstallInterfaceLanguage(TInterfaceLanguage::Japanese);
  }

  void TheMessagesOfASessionAreEnglish() {
    manager_->SourceFileOpened(Write(QStringLiteral("WRONG.CAS"), kWrongProgram).toStdString());
    manager_->RunCommand(TRunState::rsReady);
    // The error opened the editor on the program; the corrected program is opened in it.
    QVERIFY(Windows().CodeEditor());
    static_cast<TCodeEditorView*>(Windows().CodeEditor())
        ->OpenFile(Write(QStringLiteral("GOOD.CAS"), kProgram).toStdString());
    manager_->RunCommand(TRunState::rsReady);
    manager_->RunCommand(TRunState::rsRun);
    QVERIFY(prompts_.asked.size() >= 3);
    QVERIFY(Windows().OutputWindow());
    QCOMPARE(Windows().OutputWindow()->Lines(), QStringList{QStringLiteral("アイウ")});
    TTextWalk walk;
    for (const std::string& text : prompts_.asked)
      walk.Check(QStringLiteral("message"), QString::fromStdString(text));
    walk.Check(QStringLiteral("main caption"), main_->windowTitle());
    // The listing's own texts (a DS line's object code); the program's texts are cp932 data.
    QVERIFY(Windows().CodeViewer());
    const QAbstractItemModel* listing =
        dynamic_cast<QWidget*>(Windows().CodeViewer())->findChild<QAbstractItemView*>()->model();
    for (int row = 0; row < listing->rowCount(); ++row)
      walk.Check(QStringLiteral("listing"), listing->index(row, 3).data().toString());
    QVERIFY(listing->match(listing->index(0, 3), Qt::DisplayRole, QStringLiteral("0000 × 2 words"))
                .size() == 1);
    QVERIFY2(walk.found.isEmpty(), qPrintable(walk.found.join(QLatin1Char('\n'))));
  }

  void EveryWindowShowsEnglish() {
    // The windows of the View menu, as the student opens them.
    for (C c : {C::ViewCodeEdit, C::ViewCodeView, C::ViewOutput, C::ViewRegister, C::ViewMemView,
                C::ViewInterrupt})
      main_->Menu()->Action(c)->trigger();
    QCoreApplication::processEvents();
    if (auto* editor = dynamic_cast<TForm_CodeEdit*>(Windows().CodeEditor())) {
      editor->Find();
      editor->Replace();
    }
    // The dialogs, made as their commands make them.
    TForm_Option options(environment_->Context(), *manager_, main_);
    TForm_RunSpeed speed(manager_->Engine(), main_);
    TForm_MemReWrite rewrite(environment_->Context(), manager_->Settings(), manager_->Machine(),
                             prompts_, main_);
    TForm_MemViewColor colours(environment_->Context(), manager_->Links(), *manager_, prompts_,
                               main_);
    TForm_IOPort port(environment_->Context(), main_);
    port.ShowPort(200, {});
    TForm_VMIn input(environment_->Context(), prompts_, main_);
    TForm_TestResults results(MainWindowFaces(*manager_).TestCases(), main_);
    TForm_Setup setup(environment_->Context(), prompts_, TDesktopPlaces::Current(), main_);
    THelpViewer help;
    help.ShowContents();
    TForm_Title title;

    TTextWalk walk;
    for (QWidget* window : QApplication::topLevelWidgets()) walk.Widget(window);
    QVERIFY2(walk.found.isEmpty(), qPrintable(walk.found.join(QLatin1Char('\n'))));
  }
};

QTEST_MAIN(TEnglishWindowsTest)
#include "english_windows_test.moc"
