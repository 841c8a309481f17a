// Qt's own texts in the running program: the standard buttons of message boxes and dialogs and
// the file dialog come out in Japanese beside the program's Japanese texts, while the texts the
// program gives its own buttons stay as they are.
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

#include "program_session.h"
#include "ui/form_opt.h"
#include "ui/qt_translations.h"

using namespace program_session;

namespace {

using C = TMainCommand;

// The texts come back in the order of the list, not of the box's layout. Each listed button must
// have been added to the box, since button() gives null for one that was not.
QStringList ButtonTexts(const QMessageBox& box, const QList<QMessageBox::StandardButton>& which) {
  QStringList texts;
  for (QMessageBox::StandardButton button : which) texts << box.button(button)->text();
  return texts;
}

// A dialog without a button box, or without this button, gives an empty text, so the later
// comparison fails instead of a null pointer being followed.
QString ButtonText(QWidget* dialog, QDialogButtonBox::StandardButton which) {
  const auto* buttons = dialog->findChild<QDialogButtonBox*>();
  return buttons && buttons->button(which) ? buttons->button(which)->text() : QString();
}

const QList<QMessageBox::StandardButton> kStandardButtons = {
    QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel, QMessageBox::Ok, QMessageBox::Help};

}  // namespace

class TProgramTextsTest : public QObject {
  Q_OBJECT
 private slots:
  // The steps only gather texts; they are compared after Run returns, because a failed QCOMPARE
  // inside a lambda leaves just that lambda and could leave a dialog open.
  void qtTextsAreJapanese() {
    TProgramSession session;
    QVERIFY(session.IsValid());
    const QString source = session.Write("PROGRAM.CAS", "PGM      START\r\n         END\r\n");
    QStringList messageButtons, optionButtons;
    QString openButton;
    const TProgramRun run = session.Run({source}, [&](QObject* context, TForm_Main& main) {
      // Never shown: the standard buttons have their texts once the box is built.
      QMessageBox box(QMessageBox::Question, "", "",
                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel | QMessageBox::Ok |
                          QMessageBox::Help);
      messageButtons = ButtonTexts(box, kStandardButtons);

      // Queued before Execute, which stays in the dialog's own event loop until the queued action
      // rejects it.
      When(
          context, [] { return Modal<TForm_Option>() != nullptr; },
          [&] {
            for (auto which :
                 {QDialogButtonBox::Ok, QDialogButtonBox::Cancel, QDialogButtonBox::Help})
              optionButtons << ButtonText(Modal<TForm_Option>(), which);
            Modal<TForm_Option>()->reject();
          });
      main.Execute(C::ViewOption);

      When(
          context, [] { return Modal<QFileDialog>() != nullptr; },
          [&] {
            openButton = ButtonText(Modal<QFileDialog>(), QDialogButtonBox::Open);
            Modal<QFileDialog>()->reject();
          });
      main.Execute(C::FileOpen);
      // Ends the program's event loop; otherwise the hang guard would end it and set hung.
      main.close();
    });
    QVERIFY(!run.hung);
    // text() keeps the mnemonic, hence (&Y). "OK" reads the same in English, so the other buttons
    // prove the translation.
    QCOMPARE(messageButtons, (QStringList{"はい(&Y)", "いいえ(&N)", "キャンセル", "OK", "ヘルプ"}));
    QCOMPARE(optionButtons, (QStringList{"OK", "キャンセル", "ヘルプ"}));
    QCOMPARE(openButton, QStringLiteral("開く(&O)"));
  }

  // Without Qt's translation the program goes on with Qt's English texts.
  void aMissingTranslationLeavesQtsTexts() {
    // A fresh folder holds no translation file, so loading fails and the translator stays empty.
    QTemporaryDir empty;
    QTranslator translator;
    QVERIFY(!LoadQtTranslations(translator, empty.path()));
    QVERIFY(translator.isEmpty());
  }
};

QTEST_MAIN(TProgramTextsTest)
#include "program_texts_test.moc"
