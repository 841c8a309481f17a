// run --load ADDR:FILE and --dump-file: memory from and to files.

#include <random>
#include <string>
#include <vector>

#include "cli_fixture.h"

namespace {

// LD GR1,DATA; EXIT at load address 0; DATA is the word at 4.
constexpr const char* kLoadData = "PROG START\n LD GR1,DATA\n EXIT\nDATA DC 5\n END\n";

std::string RandomBytes(std::size_t count) {
  std::mt19937 random(7);
  std::string bytes(count, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random() & 0xFF);
  return bytes;
}

// Loaded raw words come back byte for byte from a raw dump, and the program reads them.
TEST_F(CliTest, LoadAndRawDumpRoundTripExactly) {
  const std::string source = File("p.cas", kLoadData);
  const std::string words = RandomBytes(2 * 300);
  const std::string in = File("in.bin", words);
  const std::string out = Folder() + "/out.bin";
  const TCliRun run = RunCli({"run", "--json", "--load", "#100:" + in, "--load",
                              "4:" + File("data.bin", "\x12\x34"), "--dump", "#100:#22B",
                              "--dump-file", out, "--dump-format", "raw", source});
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(TTempFolder::Read(out), words);
  EXPECT_EQ(JsonOf(run)["registers"]["GR1"].Number, 0x1234);  // DATA as loaded
}

TEST_F(CliTest, DumpFileIsAHexDumpByDefault) {
  const std::string out = Folder() + "/dump.txt";
  const TCliRun run =
      RunCli({"run", "--dump", "2:4", "--dump-file", out, File("p.cas", kLoadData)});
  EXPECT_EQ(run.Status, 0) << run.Err;
  const std::string dump = TTempFolder::Read(out);
  EXPECT_EQ(dump.substr(dump.find('\n') + 1), "0000" + std::string(10, ' ') + " 9200 0000 0005\n");
}

// A file that cannot be loaded stops kobune-cli before the run with the reason, and no dump is
// written.
TEST_F(CliTest, BadLoadFilesAreRefusedBeforeTheRun) {
  const std::string source = File("p.cas", kLoadData);
  const std::string good = File("good.bin", "\x12\x34");
  struct TCase {
    std::string Load;
    int Status;
    std::string Message;
  };
  for (const TCase& c : std::vector<TCase>{
           {"0:" + Folder() + "/missing.bin", 66, "no such file"},
           {"0:" + Folder(), 66, "is a directory"},
           {"0:" + File("odd.bin", "abc"), 64, "length (3 bytes) is odd"},
           {"0:" + File("empty.bin", ""), 64, "the file is empty"},
           {"0:/dev/zero", 64, "more words than the 65536 that fit"},  // endless: read no further
           {"#FFFF:" + File("two.bin", "abcd"), 64, "more words than the 1 that fit"},
       }) {
    const std::string out = Folder() + "/never.txt";
    const TCliRun run = RunCli({"run", "--load", "0:" + good, "--load", c.Load, "--dump", "0:1",
                                "--dump-file", out, source});
    EXPECT_EQ(run.Status, c.Status) << c.Load;
    EXPECT_NE(run.Err.find(c.Message), std::string::npos) << run.Err;
    EXPECT_FALSE(std::filesystem::exists(out)) << c.Load;
  }
}

TEST_F(CliTest, UnwritableDumpFileIsReported) {
  const TCliRun run =
      RunCli({"run", "--dump", "0:1", "--dump-file", Folder(), File("p.cas", kLoadData)});
  EXPECT_EQ(run.Status, 73);
  EXPECT_NE(run.Err.find("--dump-file"), std::string::npos) << run.Err;
}

}  // namespace
