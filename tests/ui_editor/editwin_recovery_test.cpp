// The code editor's recovery copy: it follows a modified text, goes once the text is saved or
// let go, keeps a text that an end from outside took, and a restored text saves to its file.
#include <QtTest>

#include "app/recovery_copy.h"
#include "editor_fixture.h"
#include "ui/text_recovery.h"

class EditwinRecoveryTest : public QObject {
  Q_OBJECT
 private:
  std::unique_ptr<TEditorFixture> f_;
  std::string copy_;
  std::string file_;

  TTextRecovery& Recovery() const { return *f_->editor->Recovery(); }
  bool CopyThere() const { return std::filesystem::exists(copy_); }
  // A key typed, and the copy's delay over.
  void TypeAndWait(const QString& text) {
    QTest::keyClicks(f_->Text(), text);
    QVERIFY(Recovery().Timer().isActive());
    Recovery().Timer().start(0);
    QTRY_VERIFY(CopyThere());
  }

 private slots:
  void init() {
    f_ = std::make_unique<TEditorFixture>();
    f_->Start();
    copy_ = f_->Path("state/copy");
    file_ = f_->Write("a.cas", "A START\r\n END\r\n");
    f_->editor->KeepRecoveryCopies(copy_);
    f_->editor->OpenFile(file_);
  }
  void cleanup() { f_.reset(); }

  void theCopyHoldsTheTextUntilItIsSaved() {
    QVERIFY(!Recovery().Timer().isActive());  // loading is no change of the user's
    TypeAndWait("X");
    const std::optional<TRecoveryCopy> copy = ReadRecoveryCopy(copy_);
    QVERIFY(copy);
    QCOMPARE(copy->FileName, file_);
    QCOMPARE(copy->Text, std::string("XA START\n END\n"));
    f_->editor->SaveFile();
    QVERIFY(!CopyThere());
  }

  // The save query's answers: No lets the text go, Cancel keeps it and its copy.
  void theSaveQueryDecides_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("kept");
    QTest::newRow("no") << int(TConfirmAnswer::No) << false;
    QTest::newRow("cancel") << int(TConfirmAnswer::Cancel) << true;
  }
  void theSaveQueryDecides() {
    QFETCH(int, answer);
    QFETCH(bool, kept);
    TypeAndWait("X");
    f_->prompts.confirmAnswers = {static_cast<TConfirmAnswer>(answer)};
    f_->editor->close();
    TEditorFixture::DeleteClosedWindows();
    QCOMPARE(CopyThere(), kept);
    QCOMPARE(f_->Read(file_), QByteArray("A START\r\n END\r\n"));
  }

  void aTextKeptForAnEndClosesUnasked() {
    QTest::keyClicks(f_->Text(), "X");
    Recovery().KeepNow();
    QVERIFY(CopyThere());
    QVERIFY(f_->editor->CanClose());
    QCOMPARE(f_->prompts.asked, std::vector<std::string>{});
    // A change after it is asked about again.
    QTest::keyClicks(f_->Text(), "Y");
    QVERIFY(!f_->editor->CanClose());
    QCOMPARE(f_->prompts.asked.size(), std::size_t{1});
  }

  void aRestoredTextIsModifiedAndSavesToItsFile() {
    f_->editor->NewFile();
    f_->editor->RestoreText(file_, QStringLiteral("B START\n END\n"));
    QCOMPARE(f_->editor->windowTitle(), "コードエディタ - " + QString::fromStdString(file_));
    QVERIFY(f_->Text()->document()->isModified());
    QCOMPARE(f_->manager->GetEditState(), TEditState::esModified);
    QCOMPARE(f_->manager->FileName(), file_);
    f_->editor->SaveFile();
    QCOMPARE(f_->Read(file_), QByteArray("B START\r\n END\r\n"));
    QCOMPARE(f_->prompts.asked, std::vector<std::string>{});
  }
};

QTEST_MAIN(EditwinRecoveryTest)
#include "editwin_recovery_test.moc"
