/*
 * Assembles one fixed program on the first call and returns the same manager on each later one.
 * Callers therefore share its state, and must undo changes such as a breakpoint before the next
 * input.
 */
#include "fuzz/listed_program.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "app/console_output.h"
#include "app/script_prompts.h"
#include "app/source_file.h"
#include "cli/cli_session.h"

namespace {

constexpr std::string_view kSource =
    "MAIN    START   BEGIN\n"
    "        SECT    DATA\n"
    "BUF     DS      4\n"
    "LEN     DC      8\n"
    "ONE     DC      1\n"
    "STK     SECT    STACK\n"
    "        DS      16\n"
    "NONE    SECT    DATA\n"
    "        SECT    CODE\n"
    "BEGIN   LD      GR1,LEN\n"
    "LOOP    SUB     GR1,ONE\n"
    "        JNZ     LOOP\n"
    "        EXIT\n"
    "        END\n"
    "SUB     START\n"
    "LOW1    RET\n"
    "        END\n";

class TSilentPrompts : public TScriptPrompts {
 public:
  TSilentPrompts() : TScriptPrompts({}) {}
  std::string ReadInputLine() override { return {}; }
};

}  // namespace

TAppManager& ListedProgram() {
  static TSilentPrompts prompts;
  static TConsoleOutput output;
  // Never deleted, so no session destructor runs at exit.
  static TCliSession* session = [] {
    TCliOptions options;
    options.Extended = true;
    options.Start = 0x2000;
    auto* made = new TCliSession(options, SplitSourceText(kSource), prompts, output, nullptr);
    made->Manager().RunCommand(TRunState::rsReady);
    // Aborts here, since otherwise each input would run against a program without labels.
    if (made->Manager().LastAsmError().Code != 0) {
      std::fprintf(stderr, "the listed program does not assemble\n");
      std::abort();
    }
    return made;
  }();
  return session->Manager();
}
