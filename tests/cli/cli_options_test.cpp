/*
 * Checks the command line parser with two tables. An accepted argument list must give a whole
 * expected TCliOptions, and a refused one must throw ECommandLine with a given phrase in its
 * message. The expected options start from Asm or Run and are altered by With, so a row names just
 * what differs from the defaults. A separate test holds ParseCommandLine and ParseTestCommandLine
 * to the same shortened quote of an overlong unknown option.
 */
#include "cli/cli_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/port_bits_text.h"
#include "cli/test_options.h"

namespace {

using TArgs = std::vector<std::string>;

// Sets the file alone, so the asm rows also rely on the default Command being the one that "asm"
// gives.
TCliOptions Asm(std::string file) {
  TCliOptions options;
  options.File = std::move(file);
  return options;
}

// Starts from Asm so that both commands share the same defaults and differ in Command only.
TCliOptions Run(std::string file) {
  TCliOptions options = Asm(std::move(file));
  options.Command = TCliCommand::kRun;
  return options;
}

// Expected is compared as a whole: an option that Args leaves out has to keep its default value.
struct TAccepted {
  TArgs Args;
  TCliOptions Expected;
};

class AcceptedCommandLine : public testing::TestWithParam<TAccepted> {};

TEST_P(AcceptedCommandLine, GivesTheOptions) {
  // An ECommandLine thrown here is not caught by the test, so GoogleTest reports the row as
  // failed.
  EXPECT_EQ(ParseCommandLine(GetParam().Args), GetParam().Expected);
}

// Works on its own copy of the options. The change has to take its parameter by reference, as the
// lambdas in the table do; taken by value, its edits would be lost.
TCliOptions With(TCliOptions options, auto change) {
  change(options);
  return options;
}

// Worked values: "0X1f" is 16 + 15 = 31, while "#FfFf" and "65535" both reach the top address
// 0xFFFF. The count 18446744073709551615 is the largest that 64 bits hold. In the row that repeats
// --max-steps and --input, the later "0" replaces "5", and the later "-" has to leave InputFile
// equal to its default.
INSTANTIATE_TEST_SUITE_P(
    Table, AcceptedCommandLine,
    testing::Values(
        TAccepted{{"asm", "a.cas"}, Asm("a.cas")}, TAccepted{{"run", "-"}, Run("-")},
        // The extended mode changes the default load address, wherever --extended stands.
        TAccepted{{"asm", "a.cas", "--extended"},
                  With(Asm("a.cas"), [](auto& o) { o.Extended = true, o.Start = 0x1000; })},
        TAccepted{{"asm", "--start", "0", "--extended", "a.cas"},
                  With(Asm("a.cas"), [](auto& o) { o.Extended = true, o.Start = 0; })},
        // Address forms: decimal with leading zeros, 0x and # in either case, the bounds.
        TAccepted{{"asm", "--start", "007", "a"}, With(Asm("a"), [](auto& o) { o.Start = 7; })},
        TAccepted{{"asm", "--start", "0X1f", "a"}, With(Asm("a"), [](auto& o) { o.Start = 31; })},
        TAccepted{{"asm", "--start", "#FfFf", "a"},
                  With(Asm("a"), [](auto& o) { o.Start = 0xFFFF; })},
        TAccepted{{"asm", "--start", "65535", "a"},
                  With(Asm("a"), [](auto& o) { o.Start = 0xFFFF; })},
        // An option given twice takes its last value.
        TAccepted{{"asm", "--start", "1", "a", "--start", "2", "--json", "--json"},
                  With(Asm("a"), [](auto& o) { o.Start = 2, o.Json = true; })},
        TAccepted{
            {"run", "--max-steps", "5", "a", "--max-steps", "0", "--input", "x", "--input", "-"},
            With(Run("a"), [](auto& o) { o.MaxSteps = 0; })},
        TAccepted{{"run", "--max-steps", "18446744073709551615", "a"},
                  With(Run("a"), [](auto& o) { o.MaxSteps = UINT64_MAX; })},
        TAccepted{{"run", "a", "--input", "in.txt", "--dump", "0:1", "--dump", "65535:#0"},
                  With(Run("a"),
                       [](auto& o) {
                         o.InputFile = "in.txt";
                         // The second --dump replaces "0:1" entirely. Its bounds mix decimal and
                         // hexadecimal, and the first may lie above the second: 65535 to 0 is
                         // accepted here, whereas the refused table rejects such a range together
                         // with --dump-file.
                         o.Dump = TMemoryRange{0xFFFF, 0};
                       })},
        // Memory to and from files: --load accumulates, a file name may hold a colon.
        TAccepted{{"run", "--dump", "#10:#1F", "--dump-file", "d.txt", "--load", "#100:w.bin",
                   "--load", "0:c:w", "--dump-format", "raw", "a"},
                  With(Run("a"),
                       [](auto& o) {
                         // Both ends belong to the range, so #10:#1F covers 16 words.
                         o.Dump = TMemoryRange{0x10, 0x1F};
                         o.DumpFile = "d.txt";
                         o.DumpRaw = true;
                         // The text is split at its first colon: "0:c:w" gives address 0 and the
                         // file name "c:w". The entries stay in command-line order.
                         o.Loads = {{0x100, "w.bin"}, {0, "c:w"}};
                       })},
        // --request and --port-input accumulate in command-line order.
        TAccepted{{"run", "--request", "7@0", "a", "--request", "0@018", "--request", "7@0",
                   "--port-input", "8001:0", "--port-input", "abcd:1"},
                  With(Run("a"), [](auto& o) {
                    // "0@018" gives 18, so a leading zero does not switch to octal. The repeated
                    // "7@0" stays in the list twice, unlike a repeated --start, whose last value
                    // wins.
                    o.Requests = {{7, 0}, {0, 18}, {7, 0}};
                    // The expected bits come from ParsePortBits itself, so this row checks order
                    // and that "abcd:1" equals "ABCD:1", not how the digits are decoded. The
                    // results are dereferenced unchecked, so both texts have to be well formed.
                    o.PortInputs = {*ParsePortBits("8001:0"), *ParsePortBits("ABCD:1")};
                  })}));

// MessagePart is searched for anywhere in the message, which leaves the wording around it free. An
// empty part would match every message, so a row needs a real phrase.
struct TRefused {
  TArgs Args;
  std::string MessagePart;
};

class RefusedCommandLine : public testing::TestWithParam<TRefused> {};

TEST_P(RefusedCommandLine, SaysWhy) {
  try {
    ParseCommandLine(GetParam().Args);
    // Reached only when the parser did not throw. FAIL returns from the test body, and an
    // exception of another type passes the handler below and fails the row too.
    FAIL() << "accepted";
  } catch (const ECommandLine& error) {
    EXPECT_NE(std::string(error.what()).find(GetParam().MessagePart), std::string::npos)
        << error.what();
  }
}

// An unknown word of any length is quoted with its first characters only.
TEST(CommandLineTest, AHugeUnknownWordIsQuotedCut) {
  // 100,002 characters in total, counting the two dashes.
  const std::string word = "--" + std::string(100000, 'x');
  // The quote keeps the first 64 characters, two dashes and 62 x, and puts the ellipsis inside the
  // closing quote mark.
  const std::string quoted = "'--" + std::string(62, 'x') + "…'";
  // The unary plus turns each lambda into a plain function pointer. Two lambdas have two distinct
  // types, and the braced list would not compile without a common one.
  for (const auto& parse : {+[](const std::string& arg) {
                              ParseCommandLine({"asm", arg, "a"});
                            },
                            +[](const std::string& arg) {
                              // This parser gets its arguments without a command word in front.
                              ParseTestCommandLine({arg, "a"});
                            }}) {
    try {
      parse(word);
      // Unlike FAIL, this does not leave the test, so the second parser is still tried after the
      // first one fails.
      ADD_FAILURE() << "accepted";
    } catch (const ECommandLine& error) {
      // Compares the full message, so no further part of the long word can appear after the cut.
      EXPECT_EQ(std::string(error.what()), "unknown option " + quoted);
    }
  }
}

// Several rows fix which complaint wins. A lone "a.cas" is read as the command, and "-" counts as
// a FILE, so "a" with "-" makes two. The word after an option is its value even with a leading
// dash: "-1" is a bad address, not an unknown option. Numbers too large for 64 bits are out of
// range rather than malformed; 18446744073709551616 is one above the limit. Texts split at the
// first separator, so "3@1@2" fails on the count "1@2" and "1:2:3" on the address "2:3".
INSTANTIATE_TEST_SUITE_P(
    Table, RefusedCommandLine,
    testing::Values(TRefused{{}, "no command"}, TRefused{{"link", "a"}, "unknown command 'link'"},
                    TRefused{{"a.cas"}, "unknown command"}, TRefused{{"asm"}, "no FILE"},
                    TRefused{{"run", "--json"}, "no FILE"},
                    TRefused{{"asm", "a", "b"}, "more than one FILE"},
                    TRefused{{"asm", "a", "-"}, "more than one FILE"},
                    TRefused{{"asm", "--bogus", "a"}, "unknown option '--bogus'"},
                    TRefused{{"asm", "-x", "a"}, "unknown option '-x'"},
                    TRefused{{"asm", "--start=1", "a"}, "unknown option"},
                    TRefused{{"asm", "a", "--start"}, "'--start' needs a value"},
                    TRefused{{"run", "a", "--request"}, "needs a value"},
                    // Options of run given to asm.
                    TRefused{{"asm", "--input", "x", "a"}, "'--input' belongs to the command run"},
                    TRefused{{"asm", "a", "--max-steps", "1"}, "belongs to the command run"},
                    TRefused{{"asm", "a", "--request", "1@1"}, "belongs to the command run"},
                    TRefused{{"asm", "a", "--port-input", "0000:0"}, "belongs to the command run"},
                    TRefused{{"asm", "a", "--dump", "0:1"}, "belongs to the command run"},
                    // Addresses.
                    TRefused{{"asm", "--start", "65536", "a"}, "out of range (0 to 65535)"},
                    TRefused{{"asm", "--start", "0x10000", "a"}, "out of range"},
                    TRefused{{"asm", "--start", "99999999999999999999999", "a"}, "out of range"},
                    TRefused{{"asm", "--start", "-1", "a"}, "is not an address"},
                    TRefused{{"asm", "--start", "+1", "a"}, "is not an address"},
                    TRefused{{"asm", "--start", " 1", "a"}, "is not an address"},
                    TRefused{{"asm", "--start", "", "a"}, "is not an address"},
                    TRefused{{"asm", "--start", "0x", "a"}, "is not an address"},
                    TRefused{{"asm", "--start", "#", "a"}, "is not an address"},
                    TRefused{{"asm", "--start", "1a", "a"}, "is not an address"},
                    TRefused{{"asm", "--start", "#0x1", "a"}, "is not an address"},
                    TRefused{{"asm", "--start", "0x1G", "a"}, "is not an address"},
                    // Counts are decimal only.
                    TRefused{{"run", "--max-steps", "0x10", "a"}, "is not a decimal count"},
                    TRefused{{"run", "--max-steps", "-1", "a"}, "is not a decimal count"},
                    TRefused{{"run", "--max-steps", "18446744073709551616", "a"}, "out of range"},
                    // Requests.
                    TRefused{{"run", "--request", "8@0", "a"}, "line '8' is out of range (0 to 7)"},
                    TRefused{{"run", "--request", "3", "a"}, "is not K@N"},
                    TRefused{{"run", "--request", "@5", "a"}, "is not an interrupt line"},
                    TRefused{{"run", "--request", "3@", "a"}, "is not a decimal count"},
                    TRefused{{"run", "--request", "3@-1", "a"}, "is not a decimal count"},
                    TRefused{{"run", "--request", "3@1@2", "a"}, "is not a decimal count"},
                    // Port bits.
                    TRefused{{"run", "--port-input", "0003", "a"}, "is not 4 hexadecimal digits"},
                    TRefused{{"run", "--port-input", "0003:2", "a"}, "is not 4 hexadecimal digits"},
                    TRefused{{"run", "--port-input", "003:1", "a"}, "is not 4 hexadecimal digits"},
                    TRefused{{"run", "--port-input", "00003:1", "a"},
                             "is not 4 hexadecimal digits"},
                    TRefused{{"run", "--port-input", "00g3:1", "a"}, "is not 4 hexadecimal digits"},
                    TRefused{{"run", "--port-input", "+003:1", "a"}, "is not 4 hexadecimal digits"},
                    // Dump ranges.
                    TRefused{{"run", "--dump", "5", "a"}, "is not A:B"},
                    TRefused{{"run", "--dump", "1:65536", "a"}, "out of range"},
                    TRefused{{"run", "--dump", ":3", "a"}, "is not an address"},
                    TRefused{{"run", "--dump", "1:2:3", "a"}, "is not an address"},
                    // Memory files.
                    TRefused{{"run", "--dump-file", "d", "a"}, "--dump-file needs --dump"},
                    TRefused{{"run", "--dump", "#FFF0:#F", "--dump-file", "d", "a"},
                             "wraps past #FFFF"},
                    TRefused{{"run", "--dump-format", "bin", "a"}, "neither hex nor raw"},
                    TRefused{{"run", "--load", "w.bin", "a"}, "is not ADDR:FILE"},
                    TRefused{{"run", "--load", "5:", "a"}, "is not ADDR:FILE"},
                    TRefused{{"run", "--load", "65536:w", "a"}, "out of range"},
                    TRefused{{"asm", "--load", "0:w", "a"}, "belongs to the command run"}));

}  // namespace
