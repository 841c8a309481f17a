// The choice of the interface language: KOBUNE_LANG for one start before the setting, the
// setting [Appearance] Language, the View menu's choice written for the next start, and what
// installing a language gives the program's texts and the layers below the windows.
#include <QCoreApplication>
#include <QtTest>

#include "app/settings.h"
#include "machine/interface_text.h"
#include "main_window_fixture.h"
#include "ui/interface_language.h"
#include "ui/main_menu.h"

using C = TMainCommand;

class TInterfaceLanguageTest : public QObject {
  Q_OBJECT
 private slots:
  // Runs after every test and every data row, also after a failed one, so an installed English
  // translation cannot leak into the next.
  void cleanup() { InstallInterfaceLanguage(TInterfaceLanguage::Japanese); }

  void TheEnvironmentChoosesBeforeTheSetting_data() {
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QByteArray>("environment");  // "-": no variable
    QTest::addColumn<bool>("english");
    const QByteArray english = "[Appearance]\nLanguage=en\n";
    // With neither a variable nor a setting the answer is Japanese, the default.
    QTest::newRow("nothing") << QByteArray() << QByteArray("-") << false;
    QTest::newRow("setting en") << english << QByteArray("-") << true;
    QTest::newRow("setting EN is no value") << QByteArray("[Appearance]\nLanguage=EN\n")
                                            << QByteArray("-") << false;
    QTest::newRow("variable en") << QByteArray() << QByteArray("en") << true;
    // A locale name counts by its language part: "en_GB.UTF-8" is English, while "english" below
    // is not, although it starts with the same letters.
    QTest::newRow("English locale") << QByteArray() << QByteArray("en_GB.UTF-8") << true;
    QTest::newRow("ja over setting") << english << QByteArray("ja_JP.UTF-8") << false;
    QTest::newRow("unknown leaves the setting") << english << QByteArray("fr") << true;
    QTest::newRow("a word that starts with en") << QByteArray() << QByteArray("english") << false;
    // An empty variable is not the same input as a missing one, but it leaves the decision to the
    // setting too, here "en".
    QTest::newRow("empty variable") << english << QByteArray("") << true;
  }
  void TheEnvironmentChoosesBeforeTheSetting() {
    QFETCH(QByteArray, ini);
    QFETCH(QByteArray, environment);
    QFETCH(bool, english);
    TMainWindowFixture f;
    f.WriteIni(ini);
    TSettings settings(f.IniPath().toStdString());
    // A null pointer stands for a variable that is not set; the empty row still passes a pointer
    // to an empty string, so both cases are exercised.
    const char* variable = environment == "-" ? nullptr : environment.constData();
    QCOMPARE(ChooseInterfaceLanguage(variable, &settings) == TInterfaceLanguage::English, english);
    QCOMPARE(ChooseInterfaceLanguage(nullptr, nullptr), TInterfaceLanguage::Japanese);
  }

  void InstallingEnglishTranslatesEveryLayer() {
    // This is the lookup key as well as the Japanese text, so it has to match the source text in
    // the translation exactly.
    const char* message = "表示の言語は次に起動したときから切り替わります。";
    QVERIFY(InstallInterfaceLanguage(TInterfaceLanguage::English));
    QVERIFY(EnglishInterface());
    const QString english = QCoreApplication::translate("TForm_Main", message);
    // translate() returns the source text when it finds no entry, so being non-empty alone would
    // prove nothing.
    QVERIFY(!english.isEmpty() && english != QString::fromUtf8(message));
    // The layers without Qt look their texts up in the same translation.
    QCOMPARE(QString::fromStdString(InterfaceText("TForm_Main", message)), english);
    // A text without an entry comes back unchanged, not empty.
    QCOMPARE(InterfaceText("TForm_Main", "ない文"), std::string("ない文"));

    InstallInterfaceLanguage(TInterfaceLanguage::Japanese);
    QVERIFY(!EnglishInterface());
    QCOMPARE(QCoreApplication::translate("TForm_Main", message), QString::fromUtf8(message));
    QCOMPARE(InterfaceText("TForm_Main", message), std::string(message));
  }

  void TheViewMenuWritesTheChoiceForTheNextStart() {
    TMainWindowFixture f;
    f.WriteIni("[Appearance]\nTheme=dark\n");
    f.Start(1024);
    TMainMenu& menu = *f.window->Menu();
    // The ini file names no language, so the check mark is on the default.
    QVERIFY(menu.Action(C::ViewLanguageJapanese)->isChecked());
    QVERIFY(!menu.Action(C::ViewLanguageEnglish)->isChecked());

    menu.Action(C::ViewLanguageEnglish)->trigger();
    QVERIFY(menu.Action(C::ViewLanguageEnglish)->isChecked());
    QVERIFY(!menu.Action(C::ViewLanguageJapanese)->isChecked());
    QCOMPARE(f.prompts.asked, std::vector<std::string>{
                                  "information: 表示の言語は次に起動したときから切り替わります。"});
    // Writing the choice must leave the other settings of the same section as they were.
    QVERIFY(f.ReadIni().contains("Theme=dark"));
    QVERIFY(f.ReadIni().contains("Language=en"));
    // The texts of this start stay Japanese.
    QCOMPARE(menu.Action(C::ViewLanguageEnglish)->text(), QStringLiteral("English(&E)"));

    // Choosing the language already chosen says nothing.
    menu.Action(C::ViewLanguageEnglish)->trigger();
    // The count is still 1 from the first choice; the real change back to Japanese raises it to 2.
    QCOMPARE(f.prompts.asked.size(), 1u);
    menu.Action(C::ViewLanguageJapanese)->trigger();
    QCOMPARE(f.prompts.asked.size(), 2u);
    QVERIFY(f.ReadIni().contains("Language=ja"));
    f.Stop();

    // The next start shows the choice.
    f.WriteIni("[Appearance]\nLanguage=en\n");
    f.Start(1024);
    // Here the check mark must come from the ini file, as nothing has been chosen in this window.
    QVERIFY(f.window->Menu()->Action(C::ViewLanguageEnglish)->isChecked());
    f.Stop();
  }
};

QTEST_MAIN(TInterfaceLanguageTest)
#include "interface_language_test.moc"
