// kobune-cli lsp as a client runs it: framed messages on standard input, framed answers on
// standard output, and the exit status the protocol asks for. Bad frames, invalid bytes and a
// 1 MB line do not end it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/cli_process.h"

namespace {

std::string Frame(const std::string& body) {
  return "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

// The bodies of the framed messages of the output, in order; a frame that does not parse ends
// the list with "<bad frame>".
std::vector<std::string> Bodies(const std::string& out) {
  std::vector<std::string> bodies;
  for (std::size_t at = 0; at < out.size();) {
    const std::string header = "Content-Length: ";
    const std::size_t end = out.find("\r\n\r\n", at);
    if (out.compare(at, header.size(), header) != 0 || end == std::string::npos) {
      bodies.push_back("<bad frame>");
      break;
    }
    const std::size_t length = std::stoul(out.substr(at + header.size(), end - at));
    bodies.push_back(out.substr(end + 4, length));
    at = end + 4 + length;
  }
  return bodies;
}

const std::string kInitialize =
    Frame(R"({"jsonrpc":"2.0","id":1,"method":"initialize","params":{"capabilities":{}}})");
const std::string kShutdownExit = Frame(R"({"jsonrpc":"2.0","id":99,"method":"shutdown"})") +
                                  Frame(R"({"jsonrpc":"2.0","method":"exit"})");

std::string OpenFrame(const std::string& text) {
  return Frame(R"({"jsonrpc":"2.0","method":"textDocument/didOpen","params":{"textDocument":)"
               R"({"uri":"file:///a.cas","languageId":"casl","version":1,"text":")" +
               text + R"("}}})");
}
const std::string kDefinition =
    Frame(R"({"jsonrpc":"2.0","id":2,"method":"textDocument/definition","params":)"
          R"({"textDocument":{"uri":"file:///a.cas"},"position":{"line":1,"character":6}}})");

TEST(LspProcessTest, BadFramesAndLargeInputGetAnswersAndTheServerGoesOn) {
  const std::string longComment = std::string(1 << 20, 'x');
  const std::string input =
      kInitialize + "Content-Type: text/plain\r\n\r\n" +              // no Content-Length
      "Content-Length: twelve\r\n\r\n" +                              // not a number
      Frame("{\"jsonrpc\":\"2.0\",\"id\":7,\"method\":\"x\xFE\"}") +  // not UTF-8
      "\r\n" +                                                        // a stray line break
      OpenFrame("L\\tSTART\\n\\tJMP\\tL ;" + longComment + "\\n\\tEND\\n") + kDefinition +
      kShutdownExit;
  const TCliRun run = RunCli({"lsp"}, input);
  EXPECT_EQ(run.Status, 0) << run.Err;
  const std::vector<std::string> bodies = Bodies(run.Out);
  ASSERT_EQ(bodies.size(), 7u) << run.Out.substr(0, 2000);
  EXPECT_NE(bodies[0].find("\"capabilities\""), std::string::npos);
  for (int k = 1; k <= 3; ++k) {
    EXPECT_NE(bodies[k].find("\"code\":-32700"), std::string::npos) << bodies[k];
    EXPECT_NE(bodies[k].find("\"id\":null"), std::string::npos) << bodies[k];
  }
  EXPECT_NE(bodies[4].find("\"diagnostics\":[]"), std::string::npos) << bodies[4].substr(0, 500);
  EXPECT_EQ(bodies[5],
            R"({"id":2,"jsonrpc":"2.0","result":{"range":{"end":{"character":1,"line":0},)"
            R"("start":{"character":0,"line":0}},"uri":"file:///a.cas"}})");
  EXPECT_EQ(bodies[6], R"({"id":99,"jsonrpc":"2.0","result":null})");
}

TEST(LspProcessTest, EndsAsTheProtocolSays) {
  struct TCase {
    const char* Name;
    std::string Input;
    int Status;
  } cases[] = {
      {"ShutdownThenExit", kInitialize + kShutdownExit, 0},
      {"ExitWithoutShutdown", kInitialize + Frame(R"({"jsonrpc":"2.0","method":"exit"})"), 1},
      {"InputEndsWithoutExit", kInitialize, 1},
      {"CutOffInTheBody", kInitialize + "Content-Length: 100\r\n\r\n{\"jsonrpc\"", 1},
  };
  for (const TCase& c : cases) {
    const TCliRun run = RunCli({"lsp"}, c.Input);
    EXPECT_EQ(run.Status, c.Status) << c.Name << ": " << run.Err;
    EXPECT_EQ(run.Err, "") << c.Name;
  }
  // The transport option many clients add is the one the server has.
  const TCliRun stdio = RunCli({"lsp", "--stdio"}, kInitialize + kShutdownExit);
  EXPECT_EQ(stdio.Status, 0) << stdio.Err;
  const TCliRun socket = RunCli({"lsp", "--socket=9000"});
  EXPECT_EQ(socket.Status, 64);
  EXPECT_EQ(socket.Err,
            "kobune-cli: lsp takes no argument but --stdio: '--socket=9000'\n"
            "       kobune-cli lsp [--stdio]\n");
}

}  // namespace
