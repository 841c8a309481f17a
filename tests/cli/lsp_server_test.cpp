// The language server's requests and notifications as recorded exchanges: a message in, the
// exact answer out.

#include "cli/lsp_server.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "assembler/asm_error_code.h"
#include "cli/lsp_positions.h"

using nlohmann::json;

namespace {

// Drives TLspServer in memory, with no process and no message framing: a test hands Receive one
// JSON body, and the callback given to the server collects whatever it sends back. The fixture's
// helpers build the protocol messages around a single document uri, so a test reads as a series of
// exchanges. Order matters, because the server refuses requests before initialize and again after
// shutdown. The last test leaves the server out and checks the column and line mapping that the
// positions rest on.
constexpr const char* kUri = "file:///w/loop.cas";

// A program with an error on its last statement line, a Japanese comment and a Japanese string.
const std::string kText =
    "LOOP\tSTART\n"                              // 0
    "\tLD\tGR1,A\t; \xE3\x81\x82\xE3\x81\x84\n"  // 1: ; あい
    "\tJNZ\tLOOP\n"                              // 2
    "A\tDC\t'\xE3\x81\x82'\n"                    // 3: 'あ'
    "\tJMP\tNONE\n"                              // 4
    "\tEND\n";                                   // 5

// GoogleTest builds a new fixture for each TEST_F, so every test begins with a server that has not
// been initialized and has to call Start before it opens a document.
class LspServerTest : public ::testing::Test {
 protected:
  // The callback parses each body as it arrives, so the tests compare JSON values, and neither
  // member order nor spacing counts.
  LspServerTest()
      : server_([this](const std::string& body) { sent_.push_back(json::parse(body)); }) {}

  // The messages the server sent for one message of the client.
  std::vector<json> Exchange(const json& message) {
    // Clearing first limits the result to the messages this one call caused. They have to arrive
    // before Receive returns, as nothing here waits for them.
    sent_.clear();
    server_.Receive(message.dump());
    return sent_;
  }
  // Takes the raw text because some bodies cannot be built as a json value: cut-off JSON has none,
  // and dump() throws on a string that is not UTF-8.
  std::vector<json> ExchangeText(const std::string& body) {
    sent_.clear();
    server_.Receive(body);
    return sent_;
  }
  // For messages that must get exactly one reply. The check is an EXPECT because ASSERT macros
  // need a function returning void; with no reply the caller gets a null value instead of front()
  // of an empty vector.
  json Answer(const json& message) {
    const std::vector<json> answers = Exchange(message);
    EXPECT_EQ(answers.size(), 1u) << message.dump();
    return answers.empty() ? json() : answers.front();
  }
  void Start(const json& options = nullptr) {
    json params = {{"capabilities", json::object()}};
    // Without options the member is left out altogether, rather than sent as null.
    if (!options.is_null()) params["initializationOptions"] = options;
    Answer({{"jsonrpc", "2.0"}, {"id", 0}, {"method", "initialize"}, {"params", params}});
    Exchange({{"jsonrpc", "2.0"}, {"method", "initialized"}, {"params", json::object()}});
  }
  // Returns what the server publishes for the document. The uri is fixed, so a second Open in the
  // same test gives new text for the same document, and the diagnostics returned are those of the
  // new text.
  std::vector<json> Open(const std::string& text, int version = 1) {
    return Exchange(
        {{"jsonrpc", "2.0"},
         {"method", "textDocument/didOpen"},
         {"params",
          {{"textDocument",
            {{"uri", kUri}, {"languageId", "casl"}, {"version", version}, {"text", text}}}}}});
  }
  // Takes params by value because it adds textDocument to them, replacing any that the caller set.
  // A request about another document therefore has to be written out in full, as the
  // UnknownDocument case does.
  static json Request(int id, const std::string& method, json params) {
    params["textDocument"] = {{"uri", kUri}};
    return {{"jsonrpc", "2.0"}, {"id", id}, {"method", method}, {"params", params}};
  }
  static json At(int line, int character) { return {{"line", line}, {"character", character}}; }
  // A range within one line; the end is exclusive. NONE in "\tJMP\tNONE" fills columns 5 to 8, so
  // its span is 5 to 9.
  static json Span(int line, int from, int to) {
    return {{"start", At(line, from)}, {"end", At(line, to)}};
  }

  // Declared before sent_ and so constructed before it: the callback writes to sent_ and must not
  // run until the fixture is complete.
  TLspServer server_;
  std::vector<json> sent_;
};

TEST_F(LspServerTest, PublishesTheFirstErrorOnOpenAndOnEveryChange) {
  Start();
  const std::vector<json> opened = Open(kText);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], json::parse(R"({"jsonrpc":"2.0","method":"textDocument/publishDiagnostics",
      "params":{"uri":"file:///w/loop.cas","version":1,"diagnostics":[{"code":64,"severity":1,
      "source":"kobune-cli","message":"ラベルが見つかりません",
      "range":{"start":{"line":4,"character":5},"end":{"line":4,"character":9}}}]}})"));

  // The change has no range, which in the protocol makes its text the whole new document. The new
  // program has no error, so an empty list must replace the earlier diagnostic.
  const std::vector<json> changed =
      Exchange({{"jsonrpc", "2.0"},
                {"method", "textDocument/didChange"},
                {"params",
                 {{"textDocument", {{"uri", kUri}, {"version", 2}}},
                  {"contentChanges", {{{"text", "P\tSTART\n\tRET\n\tEND\n"}}}}}}});
  ASSERT_EQ(changed.size(), 1u);
  EXPECT_EQ(changed[0]["params"]["version"], 2);
  EXPECT_EQ(changed[0]["params"]["diagnostics"], json::array());

  // A character that cp932 lacks is told as kobune tells it, at its UTF-16 position.
  const std::vector<json> emoji = Open("X\tDC\t'\xF0\x9F\x98\x80'\n\tEND\n", 3);
  ASSERT_EQ(emoji.size(), 1u);
  const json& diagnostic = emoji[0]["params"]["diagnostics"][0];
  // The quote is at column 5 and the emoji is a surrogate pair, so it takes columns 6 and 7 and
  // the range ends at 8. The message counts from one and names column 7.
  EXPECT_EQ(diagnostic["range"], Span(0, 6, 8));
  EXPECT_EQ(diagnostic["message"],
            "1行7桁目の文字「\xF0\x9F\x98\x80」(U+1F600) は Shift-JIS にない文字です。");

  // Closing publishes an empty list, so that the client does not keep showing errors of a closed
  // document.
  const std::vector<json> closed = Exchange({{"jsonrpc", "2.0"},
                                             {"method", "textDocument/didClose"},
                                             {"params", {{"textDocument", {{"uri", kUri}}}}}});
  ASSERT_EQ(closed.size(), 1u);
  EXPECT_EQ(closed[0]["params"]["diagnostics"], json::array());
}

TEST_F(LspServerTest, TheMachineComesFromTheOptionsOrTheFirstLine) {
  const std::string text = "P\tSTART\n\tNOP\n\tRET\n\tEND\n";
  // The option holds for the first text, which has no comment line of its own. In the second, the
  // first line outranks the option, though the server is still the same.
  Start({{"extended", true}});
  EXPECT_EQ(Open(text)[0]["params"]["diagnostics"], json::array());
  // The golden files' comment asks for the standard machine here: NOP is refused.
  const std::vector<json> standard = Open("; kobune-cli asm --start 16\n" + text);
  EXPECT_EQ(standard[0]["params"]["diagnostics"][0]["code"], aeExtendedOperation);
}

// kText does not assemble, since NONE is undefined, yet these requests are still answered from its
// lines. The cases share one server and one open document.
TEST_F(LspServerTest, AnswersRequestsAsRecorded) {
  Start();
  Open(kText);
  const char* const hoverLoop = R"({"contents":{"kind":"markdown","value":
      "**ラベル `LOOP`**\n\n番地はアセンブルできたときに示します  \n1 行目で定義\n\n```casl\nLOOP\tSTART\n```"},
      "range":{"start":{"line":2,"character":5},"end":{"line":2,"character":9}}})";
  struct TCase {
    const char* Name;
    json Request;
    json Result;
  } cases[] = {
      {"DefinitionOfAUse",
       Request(1, "textDocument/definition", {{"position", At(2, 6)}}),
       {{"uri", kUri}, {"range", Span(0, 0, 4)}}},
      {"DefinitionAfterJapanese",
       Request(2, "textDocument/definition", {{"position", At(1, 8)}}),
       {{"uri", kUri}, {"range", Span(3, 0, 1)}}},
      {"NoDefinitionOfAMnemonic", Request(3, "textDocument/definition", {{"position", At(2, 2)}}),
       nullptr},
      {"References",
       Request(4, "textDocument/references",
               {{"position", At(3, 0)}, {"context", {{"includeDeclaration", true}}}}),
       json::array(
           {{{"uri", kUri}, {"range", Span(1, 8, 9)}}, {{"uri", kUri}, {"range", Span(3, 0, 1)}}})},
      {"HoverOnALabel", Request(5, "textDocument/hover", {{"position", At(2, 7)}}),
       json::parse(hoverLoop)},
      {"HoverOnAComment", Request(6, "textDocument/hover", {{"position", At(1, 12)}}), nullptr},
      {"HoverPastTheText", Request(7, "textDocument/hover", {{"position", At(99, 0)}}), nullptr},
      {"Symbols", Request(8, "textDocument/documentSymbol", json::object()),
       json::parse(R"([{"name":"LOOP","kind":2,"range":{"start":{"line":0,"character":0},
           "end":{"line":5,"character":4}},"selectionRange":{"start":{"line":0,"character":0},
           "end":{"line":0,"character":4}},"children":[{"name":"A","kind":14,
           "range":{"start":{"line":3,"character":0},"end":{"line":3,"character":8}},
           "selectionRange":{"start":{"line":3,"character":0},"end":{"line":3,"character":1}},
           "children":[]}]}])")},
      // Line 1 (tab LD tab GR1,A tab ; あい): the comment is three UTF-16 units long, not five
      // bytes; line 3's string 'あ' three units.
      {"SemanticTokens",
       Request(9, "textDocument/semanticTokens/full", json::object()),
       {{"data", {0, 0, 4, 0, 0, 0, 5, 5, 1, 0,                                // LOOP START
                  1, 1, 2, 1, 0, 0, 3, 3, 3, 0, 0, 4, 1, 6, 0, 0, 2, 4, 7, 0,  // LD GR1,A ;あい
                  1, 1, 3, 1, 0, 0, 4, 4, 6, 0,                                // JNZ LOOP
                  1, 0, 1, 0, 0, 0, 2, 2, 1, 0, 0, 3, 3, 5, 0,                 // A DC 'あ'
                  1, 1, 3, 1, 0, 0, 4, 4, 6, 0,                                // JMP NONE
                  1, 1, 3, 1, 0}}}},                                           // END
      {"FormattingLeavesTheLayout",
       Request(10, "textDocument/formatting",
               {{"options", {{"tabSize", 8}, {"insertSpaces", false}}}}),
       json::array()},
      {"UnknownDocument",
       {{"jsonrpc", "2.0"},
        {"id", 11},
        {"method", "textDocument/hover"},
        {"params", {{"textDocument", {{"uri", "file:///other.cas"}}}, {"position", At(0, 0)}}}},
       nullptr},
  };
  for (const TCase& c : cases) {
    const json answer = Answer(c.Request);
    EXPECT_EQ(answer["id"], c.Request["id"]) << c.Name;
    EXPECT_EQ(answer["result"], c.Result) << c.Name << "\n" << answer.dump();
  }
}

TEST_F(LspServerTest, CompletesAndFormats) {
  Start();
  Open("MAIN START\n LD GR1,X ;load\nX DC 1\n END\n");
  const json completion = Answer(Request(1, "textDocument/completion", {{"position", At(1, 1)}}));
  std::vector<std::string> labels;
  for (const json& item : completion["result"]["items"]) labels.push_back(item["label"]);
  EXPECT_EQ(labels.size(), 30u + 5u + 2u);
  EXPECT_EQ(labels.front(), "LD");
  EXPECT_EQ(labels.back(), "X");

  const json formatted = Answer(Request(2, "textDocument/formatting",
                                        {{"options", {{"tabSize", 4}, {"insertSpaces", true}}}}));
  ASSERT_EQ(formatted["result"].size(), 4u);
  // The edit replaces the whole line: " LD GR1,X ;load" is 15 units long. The operation moves to
  // column 8, the operand to 16 and the comment to 24, so a tabSize of 4 does not narrow the
  // columns; insertSpaces makes the filling blanks.
  EXPECT_EQ(formatted["result"][1],
            json({{"range", Span(1, 0, 15)}, {"newText", "        LD      GR1,X   ;load"}}));
}

TEST_F(LspServerTest, BadMessagesGetTheProtocolsErrorAndTheServerGoesOn) {
  // Before initialize.
  EXPECT_EQ(Answer(Request(1, "textDocument/hover", {{"position", At(0, 0)}}))["error"]["code"],
            -32002);
  Start();
  Open(kText);
  // The id is null where none can be read, because the body does not parse or is not an object.
  // Otherwise it comes back with its own type, so "six" stays a string.
  struct TCase {
    const char* Name;
    std::string Body;
    json Id;
    int Code;
  } cases[] = {
      {"NotJson", "{\"jsonrpc\":\"2.0\",\"id\":", nullptr, -32700},
      {"InvalidUtf8", "{\"jsonrpc\":\"2.0\",\"id\":3,\"method\":\"x\xFF\"}", nullptr, -32700},
      {"NotAnObject", "[1,2]", nullptr, -32600},
      {"NoMethod", "{\"jsonrpc\":\"2.0\",\"id\":4}", 4, -32600},
      {"UnknownMethod", "{\"jsonrpc\":\"2.0\",\"id\":5,\"method\":\"workspace/foo\"}", 5, -32601},
      {"NoPosition",
       "{\"jsonrpc\":\"2.0\",\"id\":\"six\",\"method\":\"textDocument/hover\",\"params\":"
       "{\"textDocument\":{\"uri\":\"file:///w/loop.cas\"}}}",
       "six", -32602},
      {"PositionNotANumber",
       "{\"jsonrpc\":\"2.0\",\"id\":7,\"method\":\"textDocument/definition\",\"params\":"
       "{\"textDocument\":{\"uri\":\"file:///w/loop.cas\"},\"position\":{\"line\":\"a\","
       "\"character\":0}}}",
       7, -32602},
  };
  for (const TCase& c : cases) {
    const std::vector<json> answers = ExchangeText(c.Body);
    ASSERT_EQ(answers.size(), 1u) << c.Name;
    EXPECT_EQ(answers[0]["id"], c.Id) << c.Name;
    EXPECT_EQ(answers[0]["error"]["code"], c.Code) << c.Name << "\n" << answers[0].dump();
  }
  // A notification with unusable parameters and an unknown one get no answer.
  EXPECT_TRUE(ExchangeText("{\"jsonrpc\":\"2.0\",\"method\":\"textDocument/didOpen\"}").empty());
  EXPECT_TRUE(ExchangeText("{\"jsonrpc\":\"2.0\",\"method\":\"$/cancelRequest\"}").empty());
  // The server still answers.
  EXPECT_EQ(
      Answer(Request(8, "textDocument/definition", {{"position", At(2, 6)}}))["result"]["range"],
      Span(0, 0, 4));

  // From here the order counts: after shutdown a further request is refused, but Exited() stays
  // false until the exit notification. The exit code is 0 because shutdown came first.
  EXPECT_EQ(Answer({{"jsonrpc", "2.0"}, {"id", 9}, {"method", "shutdown"}})["result"], nullptr);
  EXPECT_EQ(Answer(Request(10, "textDocument/hover", {{"position", At(0, 0)}}))["error"]["code"],
            -32600);
  EXPECT_FALSE(server_.Exited());
  EXPECT_TRUE(Exchange({{"jsonrpc", "2.0"}, {"method", "exit"}}).empty());
  EXPECT_TRUE(server_.Exited());
  EXPECT_EQ(server_.ExitCode(), 0);
}

TEST(LspLineTest, MapsCp932BytesToUtf16Units) {
  // ' あ 😀 x ': cp932 1, 2, 1 ('?'), 1, 1 bytes; UTF-16 1, 1, 2, 1, 1 units.
  const TLspLine line("'\xE3\x81\x82\xF0\x9F\x98\x80x'");
  EXPECT_EQ(line.Cp932().size(), 6u);
  // Byte 2 is the second half of あ and maps back to its start, unit 1. Byte 3 is the '?' standing
  // for the emoji, which takes units 2 and 3, so byte 4 maps to unit 4. A column past the end,
  // such as 60, gives the line's length, 6.
  struct TCase {
    int Byte, Utf16;
  } toUtf16[] = {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 4}, {5, 5}, {6, 6}, {60, 6}};
  for (const TCase& c : toUtf16) EXPECT_EQ(line.Utf16Column(c.Byte), c.Utf16) << c.Byte;
  // The same pairs read the other way. Unit 3, the middle of the surrogate pair, maps to byte 3
  // just as unit 2 does.
  const TCase toBytes[] = {{0, 0}, {1, 1}, {3, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {6, 60}};
  for (const TCase& c : toBytes) EXPECT_EQ(line.ByteColumn(c.Utf16), c.Byte) << c.Utf16;

  // CR LF is one break, while a lone CR or LF is a break too. Counting CR LF twice would give six
  // lines, and dropping the blank line would give four.
  const std::vector<TLspLine> lines = SplitClientText("a\r\nb\rc\n\nd");
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[2].Utf8(), "c");
  EXPECT_EQ(lines[3].Utf8(), "");
}

}  // namespace
