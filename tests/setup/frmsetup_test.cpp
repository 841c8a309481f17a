#include "setup/frmsetup.h"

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
  void init() { prompts_ = TScriptedPrompts(); }
  void dialogAsDesigned();
  void okRunsTheTickedSteps_data();
  void okRunsTheTickedSteps();
  void cancelDoesNothing_data();
  void cancelDoesNothing();
  void helpOpensTheSetupTopicBesideTheDialog_data();
  void helpOpensTheSetupTopicBesideTheDialog();
  void failedRegistrationWarnsAndTheDialogCloses();
  void englishTextsAndWarning();

 private:
  // Runs the dialog modally, as setup mode does, and lets `user` act on it once it is open.
  int Exec(TForm_Setup& dialog, std::function<void(TForm_Setup&)> user) {
    QTimer::singleShot(0, &dialog, [&dialog, user] { user(dialog); });
    return dialog.exec();
  }
  template <class T>
  static T* Find(const QWidget& dialog, const char* name) {
    return dialog.findChild<T*>(QString::fromLatin1(name));
  }

  TAppManager manager_{std::nullopt};
  TQtWindowFactory windows_;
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

  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
  QVERIFY(dialog.width() >= 375 && dialog.height() >= 160);
  QVERIFY(!(dialog.windowFlags() & Qt::WindowMaximizeButtonHint));
  const QPoint middle = QGuiApplication::primaryScreen()->availableGeometry().center();
  // Centred, give or take the frame's few pixels.
  const QPoint off = dialog.frameGeometry().center() - middle;
  QVERIFY2(qAbs(off.x()) <= 2 && qAbs(off.y()) <= 2,
           qPrintable(QString::number(off.x()) + ", " + QString::number(off.y())));
}

void FrmSetupTest::okRunsTheTickedSteps_data() {
  QTest::addColumn<bool>("progman");
  QTest::addColumn<bool>("fileman");
  QTest::addColumn<QStringList>("files");
  QTest::newRow("both") << true << true << ProgramGroupFiles() + CasRegistrationFiles();
  QTest::newRow("program group") << true << false << ProgramGroupFiles();
  QTest::newRow(".CAS") << false << true << CasRegistrationFiles();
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
  context_.SetHelpViewer(&help);
  TSetupHomes homes;
  TForm_Setup dialog(context_, prompts_, homes.places);
  bool dialogOpen = false;
  Exec(dialog, [&](TForm_Setup& d) {
    if (key) {
      QVERIFY(QTest::qWaitForWindowActive(&d));
      QTest::keyClick(Find<QCheckBox>(d, "CheckBox_InstFileman"), Qt::Key_F1);
    } else {
      QTest::mouseClick(Find<QPushButton>(d, "BitBtn_Help"), Qt::LeftButton);
    }
    dialogOpen = d.isVisible();
    d.reject();
  });
  context_.SetHelpViewer(nullptr);
  QVERIFY(dialogOpen);
  QVERIFY(help.isVisible());
  QCOMPARE(help.CurrentTitle(), QStringLiteral("セットアップ"));
}

void FrmSetupTest::failedRegistrationWarnsAndTheDialogCloses() {
  TSetupHomes homes;
  homes.Write("data", "not a folder");
  TForm_Setup dialog(context_, prompts_, homes.places);
  const int result = Exec(dialog, [](TForm_Setup& d) {
    QTest::mouseClick(Find<QPushButton>(d, "BitBtn_OK"), Qt::LeftButton);
  });
  QCOMPARE(result, int(QDialog::Accepted));
  QCOMPARE(prompts_.asked,
           std::vector<std::string>({"message Tsumiki for Windows Setup: "
                                     "ファイルマネージャーへの登録作業に失敗しました。 "
                                     "作者までお問い合わせ下さい。"}));
}

// In English the dialog grows to its texts, and the warning speaks English too.
void FrmSetupTest::englishTextsAndWarning() {
  QVERIFY(InstallInterfaceLanguage(TInterfaceLanguage::English));
  TSetupHomes homes;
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
    for (const QCheckBox* box : {progman, fileman})
      QVERIFY(box->width() >= box->sizeHint().width());
    QTest::mouseClick(Find<QPushButton>(d, "BitBtn_OK"), Qt::LeftButton);
  });
  InstallInterfaceLanguage(TInterfaceLanguage::Japanese);
  QCOMPARE(result, int(QDialog::Accepted));
  QCOMPARE(prompts_.asked,
           std::vector<std::string>({"message Tsumiki for Windows Setup: Registering with the "
                                     "file manager failed. Please contact the author."}));
}

QTEST_MAIN(FrmSetupTest)
#include "frmsetup_test.moc"
