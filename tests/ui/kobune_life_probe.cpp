// kobune as its main() runs it, with a hand for the tests of its start and end: it can type into
// the code editor and answer message boxes, and tells on standard output what it did and saw.
//   --probe-type=TEXT    once the code editor shows, types TEXT into it, then prints "typed"
//   --probe-answer=A,B   answers the message boxes in turn (yes, no or cancel; No once they
//                        are used up), printing "asked: TEXT" for each (line breaks as " | ");
//                        after each, prints the editor's "caption: ", "text: " (line breaks as
//                        " | "), "modified: 0|1" and "reported"
// Every other argument is kobune's.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTimer>
#include <QtTest>
#include <cstdio>
#include <deque>

#include "ui/editwin.h"
#include "ui/kobune_run.h"
#include "ui/start_options.h"

namespace {

void Print(const QString& line) {
  std::printf("%s\n", line.toUtf8().constData());
  std::fflush(stdout);
}

QString OneLine(QString text) {
  return text.replace(QChar('\n'), QStringLiteral(" | "));
}

TForm_CodeEdit* Editor() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* editor = qobject_cast<TForm_CodeEdit*>(window)) return editor;
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("kobune"));
  QString type;
  std::deque<QMessageBox::StandardButton> answers;
  QStringList arguments;
  for (const QString& argument : QApplication::arguments().mid(1)) {
    if (argument.startsWith(QStringLiteral("--probe-type="))) {
      type = argument.mid(13);
    } else if (argument.startsWith(QStringLiteral("--probe-answer="))) {
      for (const QString& answer : argument.mid(15).split(u',')) {
        answers.push_back(answer == QStringLiteral("yes")  ? QMessageBox::Yes
                          : answer == QStringLiteral("no") ? QMessageBox::No
                                                           : QMessageBox::Cancel);
      }
    } else {
      arguments << argument;
    }
  }
  bool report = false;
  QTimer hand;
  QObject::connect(&hand, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      Print(QStringLiteral("asked: ") + OneLine(box->text()));
      const QMessageBox::StandardButton answer =
          answers.empty() ? QMessageBox::No : answers.front();
      if (!answers.empty()) answers.pop_front();
      if (QAbstractButton* button = box->button(answer)) button->click();
      report = true;
      return;
    }
    TForm_CodeEdit* editor = Editor();
    if (report) {
      report = false;
      if (editor) {
        Print(QStringLiteral("caption: ") + editor->windowTitle());
        Print(QStringLiteral("text: ") + OneLine(editor->Editor()->toPlainText()));
        Print(QStringLiteral("modified: %1").arg(editor->Editor()->document()->isModified()));
      }
      Print(QStringLiteral("reported"));
    }
    if (!type.isEmpty() && editor && editor->isVisible()) {
      QTest::keyClicks(editor->Editor(), type);
      type.clear();
      Print(QStringLiteral("typed"));
    }
  });
  hand.start(50);
  return RunKobune(ParseStartOptions(arguments));
}
