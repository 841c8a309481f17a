// The COMET console: the input dialog for IN and the output window for OUT and the IN echo.
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QtTest>
#include <cerrno>
#include <cstring>

#include "app/cp932_codec.h"
#include "run_fixture.h"
#include "ui/cometin.h"
#include "ui/cometout.h"
#include "ui/qt_prompts.h"

namespace {

// IN of the line into BUF (length at LEN), then OUT of it again, then EXIT.
const QByteArray kEcho =
    "ECHO     START\r\n"
    "         IN      BUF,LEN\r\n"
    "         EXIT\r\n"
    "BUF      DS      90\r\n"
    "LEN      DC      #FFFF\r\n"
    "         END\r\n";

// Scripted prompts that read through the real dialog, as the Qt program does, and whose
// messages it shows.
struct TDialogPrompts : TScriptedPrompts {
  explicit TDialogPrompts(const TUiContext& context) : context_(context) {}
  std::string ReadInputLine() override { return TForm_VMIn::ReadLine(context_, *this); }
  const TUiContext& context_;
};

// Counts the raises of a window (none for a null window).
class TZOrderChanges : public QObject {
 public:
  explicit TZOrderChanges(QWidget* window) {
    if (window) window->installEventFilter(this);
  }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::ZOrderChange) ++count;
    return false;
  }
};

}  // namespace

class TConsoleTest : public QObject {
  Q_OBJECT
 private:
  // Made anew for each test and data row, so no output, file name or recorded prompt carries over.
  std::unique_ptr<TRunFixture> f_;

  // Null until something has been written, and again after the window was closed.
  TForm_VMOut* Output() const { return f_->windows.OutputWindow(); }
  // Searches the listing of the last assembly, so it is of use only after Assemble().
  // LastListingLine is itself a valid index, hence "<=". An unknown label gives 0, which looks
  // like an address.
  TWord Label(const char* name) const {
    const TListingModel& listing = f_->manager->Listing();
    for (int n = 0; n <= listing.LastListingLine; ++n)
      if (listing.LineLabel(n) == name) return listing.LineAddress(n);
    return 0;
  }
  // Answers the next input dialog: types the text, then ends it by the key or by closing.
  static void AnswerInput(const QString& text, bool close) {
    // Must be called before the dialog is opened: the timer fires only when an event loop runs,
    // which is the dialog's own loop while the caller is blocked. The arguments are captured by
    // value because this function has returned by then.
    QTimer::singleShot(0, [text, close] {
      auto* dialog = qobject_cast<TForm_VMIn*>(QApplication::activeModalWidget());
      if (!dialog) {
        // Some other dialog: closing it lets the test fail instead of waiting for ever.
        if (QWidget* other = QApplication::activeModalWidget()) other->close();
        return;
      }
      // keyClicks types Latin-1 only; other characters come as the input method would give them.
      if (text.toLatin1() == text.toUtf8()) {
        // Only ASCII text gets here: a character such as "é" is one byte in Latin-1 but two in
        // UTF-8, so the two forms differ as soon as one is present.
        QTest::keyClicks(dialog->InputEdit(), text);
      } else {
        dialog->InputEdit()->insert(text);
      }
      if (close) {
        dialog->close();
      } else {
        QTest::keyClick(dialog->InputEdit(), Qt::Key_Return);
      }
    });
  }

 private slots:
  void init() { f_ = std::make_unique<TRunFixture>(); }
  void cleanup() { f_.reset(); }

  void InputDialogReturnsWhatWasTyped_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("close");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("Enter") << "ABC" << false << QByteArray("ABC");
    QTest::newRow("closed") << "xyz" << true << QByteArray("xyz");
    QTest::newRow("empty") << "" << false << QByteArray();
    QTest::newRow("cut to 255 bytes") << QString(300, 'a') << false << QByteArray(255, 'a');
    QTest::newRow("kana in cp932")
        << "あい" << false << QByteArray::fromStdString(Utf8ToCp932("あい"));
  }
  void InputDialogReturnsWhatWasTyped() {
    QFETCH(QString, typed);
    QFETCH(bool, close);
    QFETCH(QByteArray, line);
    AnswerInput(typed, close);
    const std::string read =
        TForm_VMIn::ReadLine(*f_->context, f_->prompts, nullptr, &f_->manager->Links());
    QCOMPARE(QByteArray::fromStdString(read), line);
    QCOMPARE(f_->manager->Links().InputDialog(), nullptr);
  }

  // The program's prompts show the input dialog linked into the manager while it is open.
  void TheProgramsPromptsUseTheInputDialog() {
    TQtPrompts prompts(*f_->context);
    prompts.SetWindowLinks(&f_->manager->Links());
    const TWindowView* linked = nullptr;
    // Queued before the answer, so it looks at the link while the dialog is still open; the answer
    // then closes it.
    QTimer::singleShot(0, [this, &linked] { linked = f_->manager->Links().InputDialog(); });
    AnswerInput("ABC", false);
    QCOMPARE(prompts.ReadInputLine(), "ABC");
    // Only compared with null, since the dialog it pointed to has ended by now.
    QVERIFY(linked != nullptr);
    QCOMPARE(f_->manager->Links().InputDialog(), nullptr);
  }

  void InputDialogTexts() {
    TForm_VMIn dialog(*f_->context, f_->prompts);
    QCOMPARE(dialog.windowTitle(), "Comet計算機の入力");
    QVERIFY(dialog.findChild<QLabel*>());
    QCOMPARE(dialog.findChild<QLabel*>()->text(), "文字列を入力して下さい");
    QCOMPARE(dialog.InputEdit()->text(), "");
  }

  void InStoresAtMost80BytesAndEchoesAll_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");
    QTest::newRow("ABC") << "ABC" << 3;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("100 bytes") << QString(100, 'x') << 80;
  }
  void InStoresAtMost80BytesAndEchoesAll() {
    QFETCH(QString, typed);
    QFETCH(int, stored);
    TDialogPrompts prompts(*f_->context);
    f_->SetManagerPrompts(&prompts);
    QVERIFY(f_->Assemble("ECHO.CAS", kEcho));
    const TWord buf = Label("BUF");
    f_->manager->Machine().WriteWord(buf + stored, 0x7777);  // the word after the line
    AnswerInput(typed, false);
    f_->manager->RunCommand(TRunState::rsTrace);
    const TCometMachine& machine = f_->manager->Machine();
    QCOMPARE(machine.ReadWord(Label("LEN")), stored);
    for (int i = 0; i < stored; ++i) QCOMPARE(machine.ReadWord(buf + i), typed.at(i).unicode());
    QCOMPARE(machine.ReadWord(buf + stored), 0x7777);
    QVERIFY(Output());
    QCOMPARE(Output()->Lines(), QStringList{typed});
    f_->SetManagerPrompts(&f_->prompts);
  }

  void InputWithACharacterThatCp932LacksIsRefused_data() {
    QTest::addColumn<bool>("close");
    QTest::newRow("Enter") << false;
    QTest::newRow("closed") << true;
  }
  // The program would read a '?' for the é: the dialog names it as the save does, keeps the
  // line with the é selected, and ends once the line converts.
  void InputWithACharacterThatCp932LacksIsRefused() {
    QFETCH(bool, close);
    TDialogPrompts prompts(*f_->context);
    f_->SetManagerPrompts(&prompts);
    QVERIFY(f_->Assemble("ECHO.CAS", kEcho));
    prompts.asked.clear();
    std::vector<std::string> askedWhileOpen;
    QString textWhileOpen;
    QString selectedWhileOpen;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<TForm_VMIn*>(QApplication::activeModalWidget());
      if (!dialog) return;
      dialog->InputEdit()->insert(QStringLiteral("アcaf\u00e9!"));
      if (close) {
        dialog->close();
      } else {
        QTest::keyClick(dialog->InputEdit(), Qt::Key_Return);
      }
      askedWhileOpen = prompts.asked;
      textWhileOpen = dialog->InputEdit()->text();
      selectedWhileOpen = dialog->InputEdit()->selectedText();
      QVERIFY(dialog->isVisible());
      QTest::keyClick(dialog->InputEdit(), Qt::Key_E);  // typed over the selected é
      QTest::keyClick(dialog->InputEdit(), Qt::Key_Return);
    });
    f_->manager->RunCommand(TRunState::rsTrace);
    QCOMPARE(askedWhileOpen,
             std::vector<std::string>{"message Tsumiki for Windows: 1行6桁目の文字「\u00e9」"
                                      "(U+00E9) は Shift-JIS にない文字です。"});
    QCOMPARE(prompts.messageIcons, std::vector<TMessageIcon>{TMessageIcon::Error});
    QCOMPARE(textWhileOpen, QStringLiteral("アcaf\u00e9!"));
    QCOMPARE(selectedWhileOpen, QStringLiteral("\u00e9"));
    const std::string stored = Utf8ToCp932("アcafe!");
    const TCometMachine& machine = f_->manager->Machine();
    QCOMPARE(machine.ReadWord(Label("LEN")), stored.size());
    for (std::size_t i = 0; i < stored.size(); ++i)
      QCOMPARE(machine.ReadWord(Label("BUF") + static_cast<TWord>(i)),
               static_cast<unsigned char>(stored[i]));
    QCOMPARE(Output()->Lines(), QStringList{QStringLiteral("アcafe!")});
    f_->SetManagerPrompts(&f_->prompts);
  }

  void OutTurnsControlCharactersIntoSpaces() {
    QVERIFY(f_->Assemble("OUT.CAS",
                         "OUT      START\r\n"
                         "         OUT     TEXT,LEN\r\n"
                         "         OUT     TEXT,ZERO\r\n"
                         "         EXIT\r\n"
                         "TEXT     DC      #0048\r\n"
                         "         DC      #0009\r\n"
                         "         DC      #0169\r\n"
                         "LEN      DC      3\r\n"
                         "ZERO     DC      0\r\n"
                         "         END\r\n"));
    QCOMPARE(Output(), nullptr);  // created on the first output
    f_->manager->RunCommand(TRunState::rsRun);
    QVERIFY(Output());
    // Of the three words, #0048 is "H", #0009 is a tab and becomes a space, and #0169 shows only
    // its low byte #69, "i". The OUT of length 0 still writes a line, an empty one.
    QCOMPARE(Output()->Lines(), (QStringList{"H i", ""}));
    QCOMPARE(Output()->windowTitle(), "Comet計算機の出力");
    QVERIFY(Output()->Memo()->isReadOnly());
    // Output keeps growing across runs; a successful assembly empties it.
    f_->manager->RunCommand(TRunState::rsRun);
    // Two lines from each of the two runs.
    QCOMPARE(Output()->LineCount(), 4);
    f_->manager->RunCommand(TRunState::rsReady);
    QCOMPARE(Output()->LineCount(), 0);
  }

  // A run's first line brings the output window to the front, over the code viewer that the
  // user worked in since; the run's further lines leave the windows as they are.
  void EachRunBringsTheOutputWindowToTheFront() {
    QVERIFY(f_->Assemble("TWO.CAS",
                         "TWO      START\r\n"
                         "         OUT     TEXT,LEN\r\n"
                         "         OUT     TEXT,LEN\r\n"
                         "         EXIT\r\n"
                         "TEXT     DC      'AB'\r\n"
                         "LEN      DC      2\r\n"
                         "         END\r\n"));
    for (int run = 1; run <= 2; ++run) {
      f_->windows.CodeViewer()->raise();
      TZOrderChanges raised(f_->windows.OutputWindow());
      f_->manager->RunCommand(TRunState::rsRun);
      QVERIFY(Output());
      QCOMPARE(Output()->LineCount(), 2 * run);
      if (run == 2) QCOMPARE(raised.count, 1);  // the first run made the window, on top
    }
  }

  // The view follows the newest line while it is at the bottom, as a terminal does; scrolled
  // back, it stays where the user put it while the program goes on writing.
  void TheNewestLineComesIntoViewAtTheBottomOnly() {
    auto* out = f_->NewOutputWindow();
    QScrollBar* bar = out->Memo()->verticalScrollBar();
    // The events are processed after writing because the view follows in a later pass, not inside
    // AppendLine.
    const auto write = [out](int lines) {
      for (int i = 0; i < lines; ++i) out->AppendLine(std::to_string(i));
      QCoreApplication::processEvents();
    };
    write(200);
    // Makes sure there is something to scroll; with both values at 0 the comparisons below would
    // hold without any scrolling.
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), bar->maximum());
    QTest::keyClick(out->Memo(), Qt::Key_PageUp);
    const int back = bar->value();
    QVERIFY(back < bar->maximum());
    write(50);
    // The maximum has grown by the new lines, but the position must be the one the user left.
    QCOMPARE(bar->value(), back);
    // Pages down through the 50 new lines. The limit of ten pages ends the loop even if the bottom
    // is never reached.
    for (int page = 0; page < 10 && bar->value() < bar->maximum(); ++page)
      QTest::keyClick(out->Memo(), Qt::Key_PageDown);
    QCOMPARE(bar->value(), bar->maximum());
    write(50);
    QCOMPARE(bar->value(), bar->maximum());
    // Scrolled back before the pass that brings the newest line into view: the view stays too.
    out->AppendLine("last");
    // No events are processed between the append and this key, so the pass that follows the newest
    // line is still pending when the user scrolls away.
    QTest::keyClick(out->Memo(), Qt::Key_PageUp);
    const int moved = bar->value();
    QCoreApplication::processEvents();
    QCOMPARE(bar->value(), moved);
  }

  void ContextMenuNeedsALine() {
    auto* out = f_->NewOutputWindow();
    QMenu* menu = out->ContextMenu();
    QCOMPARE(menu->actions().size(), 2);
    QCOMPARE(menu->actions()[0]->text(), "ファイルに保存");
    QCOMPARE(menu->actions()[1]->text(), "クリップボードにコピー");
    QVERIFY(!out->SaveAction()->isEnabled());
    QVERIFY(!out->CopyAction()->isEnabled());
    out->AppendLine("");  // an empty line is a line
    // Asking for the menu is what brings its actions up to date, so it is asked for again after
    // the line was added.
    out->ContextMenu();
    QVERIFY(out->SaveAction()->isEnabled());
    QVERIFY(out->CopyAction()->isEnabled());
  }

  void CopyTakesTheSelection() {
    auto* out = f_->NewOutputWindow();
    out->AppendLine("first");
    out->AppendLine("second");
    QApplication::clipboard()->setText("before");
    out->ContextMenu();
    out->CopyAction()->trigger();  // nothing selected: the clipboard keeps its text
    QCOMPARE(QApplication::clipboard()->text(), "before");
    // textCursor() returns a copy, so the selection counts only after setTextCursor(). From the
    // end back to the start of the block it covers just the last line, "second".
    QTextCursor cursor = out->Memo()->textCursor();
    cursor.movePosition(QTextCursor::End);
    cursor.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
    out->Memo()->setTextCursor(cursor);
    out->CopyAction()->trigger();
    QCOMPARE(QApplication::clipboard()->text(), "second");
  }

  void SaveWritesTheLinesBesideTheSource() {
    f_->manager->SetFileName(f_->dir.filePath("prog.cas").toStdString());
    auto* out = f_->NewOutputWindow();
    out->AppendLine("Hello");
    out->AppendLine("");
    out->AppendLine(Utf8ToCp932("ＣＯＭＥＴ"));
    const std::string target = f_->dir.filePath("saved.OUT").toStdString();
    f_->prompts.saveAnswers.push_back(TFileChoice{target});
    out->ContextMenu();
    out->SaveAction()->trigger();
    QCOMPARE(f_->prompts.fileDialogs.size(), 1u);
    const TFileDialogRequest request = f_->prompts.fileDialogs.front();
    QCOMPARE(request.FileName, f_->dir.filePath("prog.OUT").toStdString());
    QCOMPARE(request.DefaultExtension, "OUT");
    QCOMPARE(request.Filter, "出力ﾃｷｽﾄ(*.OUT)|*.OUT|ﾃｷｽﾄﾌｧｲﾙ(*.TXT)|*.TXT|すべてのﾌｧｲﾙ(*.*)|*.*");
    QFile file(QString::fromStdString(target));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(),
             "Hello\r\n\r\n" + QByteArray::fromStdString(Utf8ToCp932("ＣＯＭＥＴ")) + "\r\n");
    // A file that cannot be created is reported; cancelling writes nothing.
    const std::string blocked = f_->dir.filePath("no/such/folder/x.OUT").toStdString();
    f_->prompts.saveAnswers.push_back(TFileChoice{blocked});
    f_->prompts.asked.clear();
    out->SaveToFile();
    QCOMPARE(f_->prompts.asked,
             (std::vector<std::string>{"save dialog: " + request.FileName,
                                       "message Tsumiki for Windows: ファイル " + blocked +
                                           " を作成できません\r" + std::strerror(ENOENT)}));
    out->SaveToFile();
    QCOMPARE(f_->prompts.asked.size(), 3u);
  }

  // The save dialog as the user meets it: every file type shows its pattern once, and the
  // offered name ends in ".OUT", also for a source that has no name yet.
  void SaveDialogOffersAnOutName_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("offered");
    QTest::newRow("named source") << "prog.cas"
                                  << "prog.OUT";
    QTest::newRow("unnamed source") << ""
                                    << "NONAME.OUT";
  }
  void SaveDialogOffersAnOutName() {
    QFETCH(QString, source);
    QFETCH(QString, offered);
    if (!source.isEmpty()) f_->manager->SetFileName(f_->dir.filePath(source).toStdString());
    // The real prompts instead of the scripted ones, so that a Qt file dialog opens and can be
    // inspected.
    TQtPrompts prompts(*f_->context);
    TForm_VMOut out(*f_->context, f_->manager->Links(), f_->manager->Settings(), *f_->manager,
                    prompts);
    out.AppendLine("Hello");
    QStringList filters;
    QString name;
    // Runs inside the dialog's event loop while SaveToFile is blocked, so capturing the locals by
    // reference is sound. Rejecting the dialog lets SaveToFile return without writing.
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      filters = dialog->nameFilters();
      if (!dialog->selectedFiles().isEmpty())
        name = QFileInfo(dialog->selectedFiles().constFirst()).fileName();
      dialog->reject();
    });
    out.SaveToFile();
    // The request's "*.*" reaches the dialog as "*", and the pattern already in each description
    // is not added a second time.
    QCOMPARE(filters, (QStringList{"出力ﾃｷｽﾄ(*.OUT)", "ﾃｷｽﾄﾌｧｲﾙ(*.TXT)", "すべてのﾌｧｲﾙ(*)"}));
    QCOMPARE(name, offered);
  }

  void RunawayOutputEndsTheRun() {
    // The program jumps back to its OUT for ever, so the run ends only when the window refuses a
    // line.
    QVERIFY(f_->Assemble("LOOP.CAS",
                         "LOOP     START\r\n"
                         "AGAIN    OUT     TEXT,LEN\r\n"
                         "         JMP     AGAIN\r\n"
                         "TEXT     DC      'x'\r\n"
                         "LEN      DC      1\r\n"
                         "         END\r\n"));
    f_->prompts.asked.clear();
    f_->manager->RunCommand(TRunState::rsFastRun);
    // The limit itself is still accepted; the line after it is the one refused.
    QCOMPARE(Output()->LineCount(), TForm_VMOut::kMaxLines);
    QCOMPARE(
        f_->prompts.asked,
        (std::vector<std::string>{"message COMET 計算機実行時エラー: 文字列の出力に失敗しました。 "
                                  "OUT命令の使い方をチェックして下さい。 ",
                                  "information: COMET計算機の実行を終了しました。"}));
    QCOMPARE(f_->manager->GetRunState(), TRunState::rsReady);
  }

  void ByteLimitRefusesLongLines() {
    TForm_VMOut out(*f_->context, f_->manager->Links(), f_->manager->Settings(), *f_->manager,
                    f_->prompts);
    // Lines this long reach the byte limit before the line limit, so the loop below tests the
    // former.
    const std::string line(255, 'y');
    int appended = 0;
    while (out.AppendLine(line)) ++appended;
    // Each line costs its 255 bytes plus 2 for the line end, 257 in all, and only whole lines
    // count: a limit of 1000 bytes would take 3.
    QCOMPARE(appended, static_cast<int>(TForm_VMOut::kMaxBytes / (line.size() + 2)));
    // The refused line leaves nothing behind in the window.
    QCOMPARE(out.LineCount(), appended);
  }

  void ClosingDestroysTheWindowAndItsText() {
    auto* out = f_->NewOutputWindow();
    out->AppendLine("old");
    QPointer<TForm_VMOut> watch(out);
    out->close();
    // close() only schedules the deletion; this carries it out now, so that the QPointer can show
    // it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!watch);
    QCOMPARE(f_->manager->Links().OutputWindow(), nullptr);
    // The default of -1 would come back if nothing had been stored, so a positive value shows that
    // closing wrote the window's place.
    QVERIFY(f_->manager->Settings()->Load().ReadInteger("TForm_VMOut", "PlaceNormalPos.Bottom",
                                                        -1) > 0);
    f_->manager->WriteConsoleLine("new");
    // The next line makes a new window, which holds that line alone and nothing of the old text.
    QCOMPARE(Output()->Lines(), QStringList{"new"});
  }
};

QTEST_MAIN(TConsoleTest)
#include "console_test.moc"
