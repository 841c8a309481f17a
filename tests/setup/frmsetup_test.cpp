/*
 * Drives the real setup dialog with simulated clicks and keys and checks what it leaves behind:
 * its result, the files written below a test's own homes, and the messages sent to the scripted
 * prompts. Most tests go through Exec, which opens the dialog modally and runs a callback that
 * must end it. The manager, window factory and context are shared by all tests, so a test that
 * changes the context or the interface language puts it back; the prompts are renewed before each
 * row.
 */
#include "setup/frmsetup.h"

#include <unistd.h>

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include "app/app_manager.h"
#include "scripted_prompts.h"
#include "setup_homes.h"
#include "ui/help_viewer.h"
#include "ui/interface_language.h"
#include "ui/qt_window_factory.h"
#include "ui/ui_context.h"

// The setup dialog as the user meets it: its boxes choose the steps that OK runs; Cancel,
// Escape and closing run none; Help opens its topic beside it.
class FrmSetupTest : public QObject {
  Q_OBJECT
 private slots:
  // Qt Test calls this before every data row too, so the messages compared in a test come from
  // that row alone.
  void init() { prompts_ = TScriptedPrompts(); }
  void dialogAsDesigned();
  void okRunsTheTickedSteps_data();
  void okRunsTheTickedSteps();
  void cancelDoesNothing_data();
  void cancelDoesNothing();
  void helpOpensTheSetupTopicBesideTheDialog_data();
  void helpOpensTheSetupTopicBesideTheDialog();
  void everyFailedStepWarnsAndTheDialogCloses_data();
  void everyFailedStepWarnsAndTheDialogCloses();
  void programPathNotValidUtf8IsRefused_data();
  void programPathNotValidUtf8IsRefused();
  void englishTextsAndWarnings();

 private:
  // Runs the dialog modally, as setup mode does, and lets `user` act on it once it is open.
  int Exec(TForm_Setup& dialog, std::function<void(TForm_Setup&)> user) {
    // The timer can fire only once exec() runs its event loop, so the callback finds the dialog
    // open. The callback has to close the dialog, or exec() does not return.
    QTimer::singleShot(0, &dialog, [&dialog, user] { user(dialog); });
    return dialog.exec();
  }
  // Searches all descendants by object name and gives null when none of type T has it. Most
  // callers use the pointer straight away, so a renamed widget has to be renamed here as well.
  template <class T>
  static T* Find(const QWidget& dialog, const char* name) {
    return dialog.findChild<T*>(QString::fromLatin1(name));
  }

  // The order of these members matters: windows_ is built from manager_, and context_ from both.
  TAppManager manager_{std::nullopt};
  TQtWindowFactory windows_{manager_.Links()};
  TUiContext context_{windows_, manager_};
  TScriptedPrompts prompts_;
};

void FrmSetupTest::dialogAsDesigned() {
  TSetupHomes homes;
  TForm_Setup dialog(context_, prompts_, homes.places);
  QCOMPARE(dialog.objectName(), QStringLiteral("TForm_Setup"));
  QCOMPARE(dialog.windowTitle(), QStringLiteral("Tsumiki for Windows Setup"));
  QCOMPARE(Find<QLabel>(dialog, "Label1")->text(),
           QStringLiteral("Tsumiki for Windows のセットアップをおこないます。"));
  const auto* progman = Find<QCheckBox>(dialog, "CheckBox_InstProgman");
  const auto* fileman = Find<QCheckBox>(dialog, "CheckBox_InstFileman");
  QCOMPARE(progman->text(), QStringLiteral("プログラムマネージャーにグループを作成する(&P)"));
  QCOMPARE(fileman->text(), QStringLiteral("ファイルマネージャーに拡張子 \".CAS\" を登録する(&F)"));
  QVERIFY(progman->isChecked());
  QVERIFY(fileman->isChecked());
  for (const char* name : {"BitBtn_OK", "BitBtn_Cancel", "BitBtn_Help"})
    QVERIFY2(Find<QPushButton>(dialog, name), name);
  QCOMPARE(HelpContextOf(&dialog), 3001);

  // Shown without exec(), as no user acts here. The size and frame position are read only after
  // the window is exposed, when the layout has been applied.
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  // Equal minimum and maximum sizes mean that the user cannot resize the dialog.
  QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
  QVERIFY(dialog.width() >= 375 && dialog.height() >= 160);
  QVERIFY(!(dialog.windowFlags() & Qt::WindowMaximizeButtonHint));
  const QPoint middle = QGuiApplication::primaryScreen()->availableGeometry().center();
  // Centred, give or take the frame's few pixels.
  const QPoint off = dialog.frameGeometry().center() - middle;
  QVERIFY2(qAbs(off.x()) <= 2 && qAbs(off.y()) <= 2,
           qPrintable(QString::number(off.x()) + ", " + QString::number(off.y())));
}

// Each row names the boxes left ticked and the complete set of files that OK must then write.
void FrmSetupTest::okRunsTheTickedSteps_data() {
  QTest::addColumn<bool>("progman");
  QTest::addColumn<bool>("fileman");
  QTest::addColumn<QStringList>("files");
  QTest::newRow("both") << true << true << ProgramGroupFiles() + CasRegistrationFiles();
  QTest::newRow("program group") << true << false << ProgramGroupFiles();
  QTest::newRow(".CAS") << false << true << CasRegistrationFiles();
  // OK with both boxes cleared is still accepted; it just writes nothing.
  QTest::newRow("none") << false << false << QStringList();
}

void FrmSetupTest::okRunsTheTickedSteps() {
  QFETCH(bool, progman);
  QFETCH(bool, fileman);
  QFETCH(QStringList, files);
  TSetupHomes homes;
  TForm_Setup dialog(context_, prompts_, homes.places);
  const int result = Exec(dialog, [&](TForm_Setup& d) {
    // The boxes are ticked at first; a click clears one.
    if (!progman) QTest::mouseClick(Find<QCheckBox>(d, "CheckBox_InstProgman"), Qt::LeftButton);
    if (!fileman) QTest::mouseClick(Find<QCheckBox>(d, "CheckBox_InstFileman"), Qt::LeftButton);
    QTest::mouseClick(Find<QPushButton>(d, "BitBtn_OK"), Qt::LeftButton);
  });
  QCOMPARE(result, int(QDialog::Accepted));
  QVERIFY(!dialog.isVisible());
  // The comparison is of whole lists, order included. The two lists joined for the first row may
  // name a file twice, so the expected names are made unique and sorted first.
  files.removeDuplicates();
  files.sort();
  QCOMPARE(homes.Files().keys(), files);
  QCOMPARE(prompts_.asked, std::vector<std::string>());
}

void FrmSetupTest::cancelDoesNothing_data() {
  QTest::addColumn<QString>("how");
  QTest::newRow("Cancel") << "cancel";
  QTest::newRow("Escape") << "escape";
  QTest::newRow("close") << "close";
}

// All three ways out must give Rejected, and the empty list shows that no step left a file behind.
void FrmSetupTest::cancelDoesNothing() {
  QFETCH(QString, how);
  TSetupHomes homes;
  TForm_Setup dialog(context_, prompts_, homes.places);
  const int result = Exec(dialog, [&](TForm_Setup& d) {
    if (how == "cancel") QTest::mouseClick(Find<QPushButton>(d, "BitBtn_Cancel"), Qt::LeftButton);
    if (how == "escape") QTest::keyClick(&d, Qt::Key_Escape);
    if (how == "close") d.close();
  });
  QCOMPARE(result, int(QDialog::Rejected));
  QCOMPARE(homes.Files().keys(), QStringList());
}

void FrmSetupTest::helpOpensTheSetupTopicBesideTheDialog_data() {
  QTest::addColumn<bool>("key");
  QTest::newRow("Help") << false;
  QTest::newRow("F1") << true;
}

void FrmSetupTest::helpOpensTheSetupTopicBesideTheDialog() {
  QFETCH(bool, key);
  THelpViewer help;
  // The shared context holds only a pointer to this local viewer, so it is cleared again below,
  // before the viewer goes out of scope.
  context_.SetHelpViewer(&help);
  TSetupHomes homes;
  TForm_Setup dialog(context_, prompts_, homes.places);
  bool dialogOpen = false;
  Exec(dialog, [&](TForm_Setup& d) {
    if (key) {
      QVERIFY(QTest::qWaitForWindowActive(&d));
      // The key goes to a check box rather than to the dialog itself, so this covers help asked
      // for from a widget inside it.
      QTest::keyClick(Find<QCheckBox>(d, "CheckBox_InstFileman"), Qt::Key_F1);
    } else {
      QTest::mouseClick(Find<QPushButton>(d, "BitBtn_Help"), Qt::LeftButton);
    }
    // Noted before reject(), because the dialog is closed in any case once Exec returns. Opening
    // help must not have closed it.
    dialogOpen = d.isVisible();
    d.reject();
  });
  context_.SetHelpViewer(nullptr);
  QVERIFY(dialogOpen);
  QVERIFY(help.isVisible());
  QCOMPARE(help.CurrentTitle(), QStringLiteral("セットアップ"));
}

// The warnings of the two steps, in the order the steps run.
const std::string kGroupFailed =
    "message Tsumiki for Windows Setup: プログラムマネージャーへのグループ作成に失敗しました。 "
    "作者までお問い合わせ下さい。";
const std::string kRegistrationFailed =
    "message Tsumiki for Windows Setup: ファイルマネージャーへの登録作業に失敗しました。 "
    "作者までお問い合わせ下さい。";

// The fault is a kind and a path below the homes: "file" puts a plain file there, "folder" a
// folder, and "unwritable" a folder without write permission. The two flags say which step has to
// warn.
void FrmSetupTest::everyFailedStepWarnsAndTheDialogCloses_data() {
  QTest::addColumn<QString>("fault");
  QTest::addColumn<bool>("warnsGroup");
  QTest::addColumn<bool>("warnsRegistration");
  QTest::addColumn<QStringList>("written");  // files that the steps still wrote
  // A folder below a plain file cannot be made, not even by root.
  QTest::newRow("data folder is a file")
      << "file data" << true << true
      << QStringList{"config/menus/applications-merged/tsumiki.menu"};
  // Only the program group needs the menu folder, so the registration still succeeds and writes
  // mimeapps.list without a warning.
  QTest::newRow("menu folder is a file")
      << "file config/menus" << true << false
      << QStringList{"data/applications/tsumiki-kobune.desktop", "config/mimeapps.list"};
  // The reverse case: the group is complete, and the registration fails at its list but has still
  // written its own desktop entry.
  QTest::newRow("a folder in mimeapps.list's place")
      << "folder config/mimeapps.list" << false << true
      << QStringList{"config/menus/applications-merged/tsumiki.menu",
                     "data/applications/tsumiki-casl-source.desktop"};
  // Only where the user is not root, who writes into every folder.
  QTest::newRow("unwritable configuration folder")
      << "unwritable config" << true << true
      << QStringList{"data/applications/tsumiki-kobune.desktop",
                     "data/applications/tsumiki-casl-source.desktop"};
  QTest::newRow("unwritable data folder")
      << "unwritable data" << true << true
      << QStringList{"config/menus/applications-merged/tsumiki.menu"};
}

void FrmSetupTest::everyFailedStepWarnsAndTheDialogCloses() {
  QFETCH(QString, fault);
  QFETCH(bool, warnsGroup);
  QFETCH(bool, warnsRegistration);
  QFETCH(QStringList, written);
  // Cuts at the first blank only: "file config/menus" gives the kind "file" and the name
  // "config/menus".
  const QString how = fault.section(' ', 0, 0);
  const QString name = fault.section(' ', 1);
  if (how == "unwritable" && ::geteuid() == 0) QSKIP("root writes into every folder");
  TSetupHomes homes;
  const QString path = homes.Path(name);
  if (how == "file") homes.Write(name, "not a folder");
  if (how != "file") QVERIFY(QDir().mkpath(path));
  // Without write permission the folder can still be listed and entered, but nothing can be
  // created in it.
  if (how == "unwritable") QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner));
  TForm_Setup dialog(context_, prompts_, homes.places);
  const int result = Exec(dialog, [](TForm_Setup& d) {
    QTest::mouseClick(Find<QPushButton>(d, "BitBtn_OK"), Qt::LeftButton);
  });
  // Given back before the first comparison, because a failed one returns from the test at once.
  // Entries of a folder without write permission could not be removed afterwards.
  QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  QCOMPARE(result, int(QDialog::Accepted));
  // The group step runs first, so its warning is expected first; with both flags set the two must
  // come in this order.
  std::vector<std::string> warnings;
  if (warnsGroup) warnings.push_back(kGroupFailed);
  if (warnsRegistration) warnings.push_back(kRegistrationFailed);
  QCOMPARE(prompts_.asked, warnings);
  // One icon for each expected message, all of them warnings.
  QCOMPARE(prompts_.messageIcons,
           std::vector<TMessageIcon>(warnings.size(), TMessageIcon::Warning));
  // Each step went on past its failed file.
  const QStringList files = homes.Files().keys();
  // Checks only that these files are there; others may exist beside them.
  for (const QString& file : written) QVERIFY2(files.contains(file), qPrintable(file));
}

void FrmSetupTest::programPathNotValidUtf8IsRefused_data() {
  QTest::addColumn<bool>("progman");
  QTest::addColumn<bool>("fileman");
  QTest::newRow("both") << true << true;
  QTest::newRow("program group") << true << false;
  QTest::newRow(".CAS") << false << true;
}

// Qt gives no path for a program whose path is not valid UTF-8; no entry could start it.
void FrmSetupTest::programPathNotValidUtf8IsRefused() {
  QFETCH(bool, progman);
  QFETCH(bool, fileman);
  TSetupHomes homes(QString{});
  TForm_Setup dialog(context_, prompts_, homes.places);
  const int result = Exec(dialog, [&](TForm_Setup& d) {
    if (!progman) QTest::mouseClick(Find<QCheckBox>(d, "CheckBox_InstProgman"), Qt::LeftButton);
    if (!fileman) QTest::mouseClick(Find<QCheckBox>(d, "CheckBox_InstFileman"), Qt::LeftButton);
    QTest::mouseClick(Find<QPushButton>(d, "BitBtn_OK"), Qt::LeftButton);
  });
  QCOMPARE(result, int(QDialog::Accepted));
  // The same single message is expected in every row: with both boxes ticked it is not repeated
  // for each step, and neither step adds its own failure warning.
  QCOMPARE(prompts_.asked,
           std::vector<std::string>({"message Tsumiki for Windows Setup: Tsumiki のパス名が "
                                     "UTF-8 として正しくないため、登録できません。 名前が UTF-8 "
                                     "のフォルダーに移して、もう一度セットアップして下さい。"}));
  QCOMPARE(prompts_.messageIcons, std::vector<TMessageIcon>({TMessageIcon::Warning}));
  // The refusal comes before any writing, so not even part of an entry is left.
  QCOMPARE(homes.Files().keys(), QStringList());
}

// In English the dialog grows to its texts, and the warnings speak English too.
void FrmSetupTest::englishTextsAndWarnings() {
  // Has to come before the dialog is made, as its texts are compared right after construction.
  QVERIFY(InstallInterfaceLanguage(TInterfaceLanguage::English));
  TSetupHomes homes;
  // A plain file in place of the data folder makes both steps fail, so a single run shows both
  // warnings in English.
  homes.Write("data", "not a folder");
  TForm_Setup dialog(context_, prompts_, homes.places);
  QCOMPARE(Find<QLabel>(dialog, "Label1")->text(),
           QStringLiteral("This sets up Tsumiki for Windows."));
  const auto* progman = Find<QCheckBox>(dialog, "CheckBox_InstProgman");
  const auto* fileman = Find<QCheckBox>(dialog, "CheckBox_InstFileman");
  QCOMPARE(progman->text(), QStringLiteral("Create a group in the &program manager"));
  QCOMPARE(fileman->text(),
           QStringLiteral("Register the extension \".CAS\" with the &file manager"));
  const int result = Exec(dialog, [progman, fileman](TForm_Setup& d) {
    // A box narrower than its size hint would cut its text off. This is checked while the dialog
    // is open, when the layout has given the boxes their widths.
    for (const QCheckBox* box : {progman, fileman})
      QVERIFY(box->width() >= box->sizeHint().width());
    QTest::mouseClick(Find<QPushButton>(d, "BitBtn_OK"), Qt::LeftButton);
  });
  // Japanese is set again before the comparisons below, so that one that fails and returns does
  // not leave the whole program in English.
  InstallInterfaceLanguage(TInterfaceLanguage::Japanese);
  QCOMPARE(result, int(QDialog::Accepted));
  QCOMPARE(prompts_.asked,
           std::vector<std::string>({"message Tsumiki for Windows Setup: Creating the group in "
                                     "the program manager failed. Please contact the author.",
                                     "message Tsumiki for Windows Setup: Registering with the "
                                     "file manager failed. Please contact the author."}));
}

// The dialog is made of widgets, which need a QApplication; the guiless variant of this macro
// would not create one.
QTEST_MAIN(FrmSetupTest)
#include "frmsetup_test.moc"
