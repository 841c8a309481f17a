/*
 * Fills a folder with the sources that the random run opens and returns their paths. The examples
 * and their test cases are copied first, then a table of generated programs is written out beside
 * them. Files ending in .tests are left out of the returned list: they are found through the base
 * name they share with a source, as ECHO.tests with ECHO.CAS.
 */
#include "monkey_programs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

// Three instructions 2000 times over make 6000 lines, 6005 with START, EXIT, the two DC lines and
// END. Run through to EXIT, it leaves 2000 in DATA.
QByteArray LongProgram() {
  QByteArray text = "LONG     START\r\n";
  for (int i = 0; i < 2000; ++i)
    text +=
        "         LD      GR1,DATA\r\n         ADD     GR1,ONE\r\n         ST      GR1,DATA\r\n";
  text += "         EXIT\r\nDATA     DC      0\r\nONE      DC      1\r\n         END\r\n";
  return text;
}

}  // namespace

QStringList WriteMonkeyPrograms(const QString& examples, const QString& folder) {
  QStringList sources;
  const QDir from(examples);
  for (const QFileInfo& entry : from.entryInfoList({"*.cas", "*.tests"}, QDir::Files, QDir::Name)) {
    const QString copy = folder + '/' + entry.fileName();
    QFile::copy(entry.filePath(), copy);
    // QFile::copy carries the permissions over, so a read-only example would otherwise give a copy
    // that cannot be written to.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    if (entry.suffix() == QLatin1String("cas")) sources << copy;
  }
  // BYTES.CAS states its length, 9, because it starts with a zero byte: taken as a plain literal
  // it would end there and be empty.
  const struct {
    const char* name;
    QByteArray text;
  } generated[] = {
      {"LOOP.CAS", "LOOP     START\r\nAGAIN    JMP     AGAIN\r\n         END\r\n"},
      {"COUNTUP.CAS",
       "COUNT    START\r\n         LEA     GR1,0\r\nNEXT     LEA     GR1,1,GR1\r\n"
       "         ST      GR1,N\r\n         OUT     TEXT,LEN\r\n         JMP     NEXT\r\n"
       "N        DS      1\r\nTEXT     DC      'tick'\r\nLEN      DC      4\r\n         END\r\n"},
      {"ECHO.CAS",
       "ECHO     START\r\nAGAIN    IN      BUF,LEN\r\n         OUT     BUF,LEN\r\n"
       "         LD      GR1,LEN\r\n         CPA     GR1,ZERO\r\n         JNZ     AGAIN\r\n"
       "         EXIT\r\nBUF      DS      80\r\nLEN      DS      1\r\nZERO     DC      0\r\n"
       "         END\r\n"},
      {"CALLS.CAS",
       "DEEP     START\r\n         CALL    SUB\r\n         EXIT\r\nSUB      PUSH    0,GR1\r\n"
       "         CALL    SUB\r\n         RET\r\n         END\r\n"},
      {"STORES.CAS",
       "STORE    START\r\n         LEA     GR1,0\r\nNEXT     ST      GR1,AREA,GR1\r\n"
       "         LEA     GR1,1,GR1\r\n         JMP     NEXT\r\nAREA     DS      1\r\n"
       "         END\r\n"},
      {"ERRORS.CAS",
       "BAD      START\r\n         LD      GR9,X\r\n  NOPE\r\nX        DC  #FFFFF\r\n"},
      {"EMPTY.CAS", ""},
      {"ECHO.tests",
       "max-steps 5000\ncase two lines\n< one\n< \n> one\n> one\n\ncase none\n< \n> \n"},
      {"LOOP.tests", "max-steps 1000\ncase never ends\n> done\n"},
      {"BYTES.CAS", QByteArray("\x00\xff\xfe\x81\x40\r\x1a\n\x80", 9)},
      {"LONG.CAS", LongProgram()},
  };
  for (const auto& program : generated) {
    Write(folder + '/' + program.name, program.text);
    if (QByteArray(program.name).endsWith(".CAS")) sources << folder + '/' + program.name;
  }
  return sources;
}
