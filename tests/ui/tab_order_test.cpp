// Tab walks every dialog's controls in the order the user sees them: the fields and choices of
// the left-hand part from top to bottom, then the buttons. A group of radio buttons is one stop
// (the arrow keys move within it).

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/app_manager.h"
#include "scripted_prompts.h"
#include "ui/cometin.h"
#include "ui/environment.h"
#include "ui/form_opt.h"
#include "ui/memwrite.h"
#include "ui/qt_window_factory.h"
#include "ui/search_dialog.h"
#include "ui/ui_context.h"

namespace {

// A control as the test names it: its object name, or the caption of an unnamed button. A
// radio button stands for its group: the names of all its buttons, joined by "/".
QString NameOf(const QWidget* widget) {
  // QApplication::focusWidget() is null when nothing has the focus; the text then shows up in the
  // compared list.
  if (!widget) return QStringLiteral("(nothing)");
  const auto* button = qobject_cast<const QAbstractButton*>(widget);
  // Radio buttons are auto-exclusive by default, and Qt groups them by their parent, so without a
  // parent there is no group to name.
  if (button && button->autoExclusive() && button->parentWidget()) {
    QStringList group;
    // Only direct children count, so buttons inside a nested box form a group of their own. The
    // names follow the order of the parent's children.
    for (const QAbstractButton* b :
         button->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
      if (b->autoExclusive()) group << (b->objectName().isEmpty() ? b->text() : b->objectName());
    // Each button of a group gives the same name, so it does not matter which of them is checked
    // and takes the focus.
    return group.join(u'/');
  }
  if (!widget->objectName().isEmpty()) return widget->objectName();
  // The caption keeps its access-key mark, which is why the expected names below contain an
  // ampersand.
  if (button) return button->text();
  return QString::fromLatin1(widget->metaObject()->className());
}

// Searches at every depth and returns the first match, or null when there is none, which the
// caller has to check. For a group name that is the first button found.
QWidget* ControlNamed(QDialog& dialog, const QString& name) {
  for (QWidget* widget : dialog.findChildren<QWidget*>())
    if (NameOf(widget) == name) return widget;
  return nullptr;
}

// The dialogs as their openers make them; the search dialogs with a find text, so that the
// buttons that need one take part.
QDialog* SearchDialog(TSearchDialog::TKind kind) {
  // Made without a parent, so the caller owns the dialog and has to delete it.
  auto* dialog = new TSearchDialog(kind, nullptr);
  // Tab passes over disabled widgets, so buttons left disabled for lack of a text would be missing
  // from the walk.
  dialog->FindField()->setText("LD");
  return dialog;
}
// The unused parameters give every maker the same signature, so one test body can build any of the
// dialogs.
QDialog* FindDialog(const TUiContext&, TAppManager&, TPrompts&) {
  return SearchDialog(TSearchDialog::TKind::Find);
}
QDialog* ReplaceDialog(const TUiContext&, TAppManager&, TPrompts&) {
  return SearchDialog(TSearchDialog::TKind::Replace);
}
QDialog* OptionsDialog(const TUiContext& context, TAppManager& manager, TPrompts&) {
  return new TForm_Option(context, manager, nullptr);
}
QDialog* RegisterRewriteDialog(const TUiContext& context, TAppManager& manager, TPrompts& prompts) {
  auto* dialog = new TForm_MemReWrite(context, manager.Settings(), manager.Machine(), prompts);
  // This mode and the one in MemoryRewriteDialog show different first fields: ComboBox_Register
  // here, Edit_Address there. Both have a row for that reason.
  dialog->SetMode(false);
  dialog->ShowRegister(1);
  return dialog;
}
QDialog* MemoryRewriteDialog(const TUiContext& context, TAppManager& manager, TPrompts& prompts) {
  auto* dialog = new TForm_MemReWrite(context, manager.Settings(), manager.Machine(), prompts);
  dialog->SetMode(true);
  dialog->ShowAddress(0x1000);
  return dialog;
}
QDialog* InputDialog(const TUiContext& context, TAppManager& manager, TPrompts& prompts) {
  return new TForm_VMIn(context, prompts, nullptr, &manager.Links());
}

}  // namespace

using TMakeDialog = std::function<QDialog*(const TUiContext&, TAppManager&, TPrompts&)>;
// Needed for a std::function to be stored in a test data column.
Q_DECLARE_METATYPE(TMakeDialog)

class TabOrderTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();
  void tabFollowsWhatTheUserSees_data();
  void tabFollowsWhatTheUserSees();

 private:
  QTemporaryDir dir_;
  TScriptedPrompts prompts_;
  // Declared after the directory and the prompts it is built with, so it can never outlive them.
  std::unique_ptr<TEnvironment> environment_;
};

// Runs before each row, so each dialog gets a new environment. The directory belongs to the test
// object, so the rows share one settings file path.
void TabOrderTest::init() {
  environment_ = std::make_unique<TEnvironment>(
      TEnvironmentParts::With(dir_.filePath("kobune.ini").toStdString(), prompts_));
}

void TabOrderTest::cleanup() {
  // The dialog is a local of the test function and is already gone here, so it never outlives the
  // environment it was made from.
  environment_.reset();
}

void TabOrderTest::tabFollowsWhatTheUserSees_data() {
  QTest::addColumn<TMakeDialog>("make");
  QTest::addColumn<QStringList>("order");
  // Both search dialogs have these three stops in the same place, between their text fields and
  // their buttons.
  const QStringList findOptions = {"WholeWord", "MatchCase", "Up/Down"};
  const QStringList rewriteChoices = {"16進表記(&H)/10進表記(&D)/ 2進表記(&B)",
                                      "レジスタ(&R)/メモリ(&M)", "書き換え", "閉じる(&C)",
                                      "BitBtn_Help"};
  // The explicit TMakeDialog matters: a row value must have exactly the type of its column, and a
  // bare function name would be passed as a function pointer.
  QTest::newRow("find") << TMakeDialog(FindDialog)
                        << QStringList{"FindText"} + findOptions +
                               QStringList{"FindNext", "Cancel"};
  QTest::newRow("replace") << TMakeDialog(ReplaceDialog)
                           << QStringList{"FindText", "ReplaceText"} + findOptions +
                                  QStringList{"FindNext", "Replace", "ReplaceAll", "Cancel"};
  QTest::newRow("options") << TMakeDialog(OptionsDialog)
                           << QStringList{"CheckBox_ExtendedMode", "ComboBox_StartAddress",
                                          "BitBtn_OK", "BitBtn_Cancel", "BitBtn_Help"};
  QTest::newRow("rewrite a register")
      << TMakeDialog(RegisterRewriteDialog)
      << QStringList{"ComboBox_Register", "Edit_NewValue"} + rewriteChoices;
  QTest::newRow("rewrite a word") << TMakeDialog(MemoryRewriteDialog)
                                  << QStringList{"Edit_Address", "Edit_NewValue"} + rewriteChoices;
  QTest::newRow("COMET input") << TMakeDialog(InputDialog) << QStringList{"Edit_Input", "OK"};
}

void TabOrderTest::tabFollowsWhatTheUserSees() {
  QFETCH(TMakeDialog, make);
  QFETCH(QStringList, order);
  // The unique_ptr deletes the dialog even when a check below leaves the function early.
  std::unique_ptr<QDialog> dialog(make(environment_->Context(), environment_->Manager(), prompts_));
  dialog->show();
  // Keyboard focus is only real in the active window, so no key may be sent before this.
  QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
  QWidget* first = ControlNamed(*dialog, order.front());
  QVERIFY2(first, qPrintable(order.front()));
  // Starts from a known control, so the walk does not depend on where the dialog puts its initial
  // focus.
  first->setFocus(Qt::OtherFocusReason);
  // Round the chain once forwards, back to the first control, then once backwards.
  QStringList forwards{NameOf(QApplication::focusWidget())};
  // As many Tabs as there are stops, which gives one name more than that. For the options dialog,
  // five Tabs give six names, and the sixth must be the first control again.
  for (int i = 0; i < order.size(); ++i) {
    // The key goes to whichever control has the focus now, since the previous Tab has moved it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    forwards << NameOf(QApplication::focusWidget());
  }
  QStringList backwards{NameOf(QApplication::focusWidget())};
  for (int i = 0; i < order.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    // Prepending turns the backward walk round. In the find dialog the first Backtab goes from
    // FindText to Cancel, which lands just before the closing FindText, so the list reads in
    // forward order.
    backwards.prepend(NameOf(QApplication::focusWidget()));
  }
  QCOMPARE(forwards, order + QStringList{order.front()});
  // Both walks are held against the same list, so an extra, missing or swapped stop fails in
  // either direction.
  QCOMPARE(backwards, order + QStringList{order.front()});
}

QTEST_MAIN(TabOrderTest)
#include "tab_order_test.moc"
