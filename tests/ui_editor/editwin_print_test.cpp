// Printing the editor's text, to a PDF file read back with pdftotext.

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include "editor_fixture.h"

// Each slot runs against its own editor, and a callback stands in for the print dialog, so a test
// decides both where the output goes and whether the user accepted.
class EditwinPrintTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();
  void everyLineOnThePages();
  void cancelledPrintPrintsNothing();
  void printerSetupUsesTheSamePrinter();

 private:
  QString PrintTo(const QString& name);
  std::unique_ptr<TEditorFixture> f_;
};

void EditwinPrintTest::init() {
  f_ = std::make_unique<TEditorFixture>();
  QVERIFY(f_->dir.isValid());
  f_->Start();
}

void EditwinPrintTest::cleanup() {
  f_.reset();
}

// The callback captures the path by value because it stays installed in the editor after this
// method returns. The returned path doesn't prove that a file was written; the caller checks that.
QString EditwinPrintTest::PrintTo(const QString& name) {
  const QString pdf = f_->dir.filePath(name);
  f_->editor->PrinterDialogs().Print = [pdf](QPrinter& printer, QWidget*) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    return true;
  };
  f_->editor->PrintFile();
  return pdf;
}

void EditwinPrintTest::everyLineOnThePages() {
  const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
  if (pdftotext.isEmpty()) QSKIP("pdftotext (poppler-utils) is not installed");
  QStringList lines;
  for (int n = 1; n <= 150; ++n)
    lines << QStringLiteral("LINE %1\tLD GR1,A ; ア").arg(n, 3, 10, QChar('0'));
  f_->Text()->setPlainText(lines.join(u'\n') + u'\n');
  const QString pdf = PrintTo("out.pdf");
  QVERIFY(QFile::exists(pdf));

  QProcess process;
  process.start(pdftotext, {"-layout", pdf, "-"});
  QVERIFY(process.waitForFinished(30000));
  QCOMPARE(process.exitCode(), 0);
  const QString text = QString::fromUtf8(process.readAllStandardOutput());
  // pdftotext ends each page with a form feed, so the empty piece after the last one is dropped.
  const QStringList pages = text.split(u'\f', Qt::SkipEmptyParts);
  QVERIFY2(pages.size() >= 2, qPrintable(QString::number(pages.size())));
  QStringList printed;
  for (const QString& page : pages) {
    for (QString line : page.split(u'\n')) {
      // Collapses the blanks that stand for the tab into one, so the comparison doesn't depend on
      // column widths.
      line = line.simplified();
      if (!line.isEmpty()) printed << line;
    }
  }
  // No header, footer or numbers: just the lines, in order, the tab a run of blanks.
  QCOMPARE(printed.size(), lines.size());
  for (int n = 0; n < lines.size(); ++n) {
    QCOMPARE(printed[n], QStringLiteral("LINE %1 LD GR1,A ; ア").arg(n + 1, 3, 10, QChar('0')));
  }
  QVERIFY(pages.first().simplified().startsWith("LINE 001"));
}

// The callback sets up the PDF before it refuses, so printing on regardless would leave a file
// behind.
void EditwinPrintTest::cancelledPrintPrintsNothing() {
  f_->Text()->setPlainText("LD");
  const QString pdf = f_->dir.filePath("none.pdf");
  f_->editor->PrinterDialogs().Print = [pdf](QPrinter& printer, QWidget*) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    return false;
  };
  f_->editor->PrintFile();
  QVERIFY(!QFile::exists(pdf));
}

void EditwinPrintTest::printerSetupUsesTheSamePrinter() {
  // Starts as null, so the comparison also fails if the setup callback never runs.
  QPrinter* seen = nullptr;
  f_->editor->PrinterDialogs().Setup = [&seen](QPrinter& printer, QWidget*) {
    seen = &printer;
    return true;
  };
  f_->main->Execute(TMainCommand::FilePrinterSetup);
  QCOMPARE(seen, &f_->editor->Printer());
}

QTEST_MAIN(EditwinPrintTest)
#include "editwin_print_test.moc"
