// The Run menu's 実行を記録する: on by default, it switches the journal that back step needs,
// keeps the choice in the settings file for the next start, and changes nothing while a
// program runs.
#include <QAction>
#include <QtTest>

#include "app/settings.h"
#include "run_fixture.h"
#include "ui/formmain.h"
#include "ui/main_menu.h"

using C = TMainCommand;

class TJournalSwitchTest : public QObject {
  Q_OBJECT
 private:
  std::unique_ptr<TRunFixture> f_;
  std::unique_ptr<TForm_Main> NewMain() {
    return std::make_unique<TForm_Main>(*f_->context, MainWindowFaces(*f_->manager), f_->prompts,
                                        TMainWindowScreen{[] { return 1024; }});
  }

 private slots:
  void init() { f_ = std::make_unique<TRunFixture>(); }
  void cleanup() { f_.reset(); }

  void TheItemSwitchesTheJournalAndKeepsTheChoice() {
    auto main = NewMain();
    QAction* item = main->Menu()->Action(C::RunJournal);
    QVERIFY(item->isCheckable());
    QVERIFY(item->isChecked());
    QVERIFY(f_->manager->JournalEnabled());
    item->trigger();
    QVERIFY(!item->isChecked());
    QVERIFY(!f_->manager->JournalEnabled());
    QCOMPARE(f_->manager->Settings()->ReadInteger("Debugger", "Journal", -1), 0);
    // Back step has nothing to go back on: a beep.
    f_->prompts.asked.clear();
    QVERIFY(!f_->manager->StepBackCommand());
    QVERIFY(f_->prompts.asked == std::vector<std::string>{"beep"});
    // The next start finds it off.
    main = NewMain();
    QVERIFY(!main->Menu()->Action(C::RunJournal)->isChecked());
    QVERIFY(!f_->manager->JournalEnabled());
  }
};

QTEST_MAIN(TJournalSwitchTest)
#include "journal_switch_test.moc"
