/*
 * Serves the language server protocol for assembler sources held in memory. LspCommand reads
 * frames and passes each body to Receive, which parses it; Dispatch checks the envelope and hands
 * it to Request or Notification. Opening or changing a text rebuilds its entry in documents_, the
 * split lines together with a TSourceAssist over their cp932 bytes, and publishes diagnostics. The
 * requests query that entry and translate between its byte columns and the client's UTF-16
 * positions. An initialize has to come before the other requests, and whether shutdown came before
 * exit decides the exit status.
 */
#include "cli/lsp_server.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/app_texts.h"
#include "app/cp932_codec.h"
#include "app/source_assist.h"
#include "app/unconvertible_character.h"
#include "cli/cli_options.h"
#include "cli/lsp_framing.h"

using nlohmann::json;

namespace {

// JSON-RPC's and the protocol's error codes.
constexpr int kParseError = -32700;
constexpr int kInvalidRequest = -32600;
constexpr int kMethodNotFound = -32601;
constexpr int kInvalidParams = -32602;
constexpr int kInternalError = -32603;
constexpr int kServerNotInitialized = -32002;

// The token types in the order of the editor's colour classes (TSyntaxClass).
const char* const kTokenTypes[] = {"label",  "keyword", "invalid",  "register",
                                   "number", "string",  "variable", "comment"};

// The requests the server answers.
const std::string_view kRequests[] = {"initialize",
                                      "shutdown",
                                      "textDocument/hover",
                                      "textDocument/definition",
                                      "textDocument/references",
                                      "textDocument/completion",
                                      "textDocument/documentSymbol",
                                      "textDocument/semanticTokens/full",
                                      "textDocument/formatting"};

// The load address without --start, as kobune-cli asm has it.
constexpr TWord kExtendedStartAddress = 0x1000;

constexpr std::string_view kOptionsComment = "; kobune-cli asm";

// The machine a first-line comment "; kobune-cli asm OPTIONS" asks for, as the golden files
// write it; nullopt without one or for options the command refuses.
std::optional<TCliOptions> CommentOptions(const std::vector<TLspLine>& lines) {
  // The comment counts only at the very start of the first line; a blank before the semicolon
  // already makes it an ordinary comment.
  if (lines.empty() || !lines.front().Cp932().starts_with(kOptionsComment)) return std::nullopt;
  std::vector<std::string> args = {"asm"};
  std::istringstream words(lines.front().Cp932().substr(kOptionsComment.size()));
  for (std::string word; words >> word;) args.push_back(word);
  // The words are parsed as a complete asm command line, so the comment obeys the command's own
  // rules: "asm" first, then the words split at white space, then "-" as the last argument.
  args.push_back("-");
  try {
    return ParseCommandLine(args);
  } catch (const ECommandLine&) {
    return std::nullopt;
  }
}

// Lines count from zero on both sides and pass through unchanged; only the column is translated.
// After one two-byte cp932 character, byte column 2 becomes character 1.
json Position(const TLspLine& line, int lineIndex, int byteColumn) {
  return {{"line", lineIndex}, {"character", line.Utf16Column(byteColumn)}};
}

// Start and length are in cp932 bytes and the end is exclusive. Both ends are translated
// separately because a length in bytes is not one in UTF-16 units: two two-byte characters are 4
// bytes but 2 units.
json Range(const TLspLine& line, int lineIndex, int start, int length) {
  return {{"start", Position(line, lineIndex, start)},
          {"end", Position(line, lineIndex, start + length)}};
}

// The character of a well-formed UTF-8 text at a byte offset, for the message that names it.
TUnconvertibleCharacter UnconvertibleAt(const std::string& utf8, std::size_t at, int line,
                                        int column) {
  // The offset must lie inside the text and on the first byte of a character, since the length is
  // read from that byte.
  const unsigned char lead = static_cast<unsigned char>(utf8[at]);
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  TUnconvertibleCharacter found;
  // The message counts lines and columns from one, the callers from zero. The column is one of
  // cp932 bytes, not of the UTF-8 offset.
  found.Line = line + 1;
  found.Column = column + 1;
  found.Character = utf8.substr(at, length);
  // The mask keeps the payload bits of the lead byte, and each following byte adds six more. For
  // E2 82 AC the length is 3 and the mask 0x0F, which gives 2, then 0x82, then 0x20AC.
  found.Code = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t k = 1; k < found.Character.size(); ++k) {
    found.Code = (found.Code << 6) | (static_cast<unsigned char>(found.Character[k]) & 0x3F);
  }
  return found;
}

}  // namespace

TLspServer::TLspServer(TSend send) : send_(std::move(send)) {}
// Defaulted here and not in the header, because destroying the documents needs the complete
// TSourceAssist, which the header only declares.
TLspServer::~TLspServer() = default;

void TLspServer::Send(const json& message) {
  // Text the client sent is well-formed UTF-8; what the assembler says of it is converted from
  // cp932. Whatever slipped through is replaced rather than ending the server.
  send_(message.dump(-1, ' ', false, json::error_handler_t::replace));
}

void TLspServer::SendError(const json& id, int code, const std::string& message) {
  Send({{"jsonrpc", "2.0"}, {"id", id}, {"error", {{"code", code}, {"message", message}}}});
}

void TLspServer::ReceiveBadFrame(const std::string& problem) {
  // The id is null because no id could be read from a message that never arrived whole.
  SendError(nullptr, kParseError, problem);
}

void TLspServer::Receive(std::string_view body) {
  json message;
  try {
    message = json::parse(body);
  } catch (const json::exception& error) {
    SendError(nullptr, kParseError, error.what());
    return;
  }
  Dispatch(message);
}

void TLspServer::Dispatch(const json& message) {
  // The order of the tests matters: indexing a const json object with a key it lacks is undefined,
  // so contains has to come first. An id that is null, a fraction or an object does not count as
  // one.
  const bool hasId = message.is_object() && message.contains("id") &&
                     (message["id"].is_number_integer() || message["id"].is_string());
  const json id = hasId ? message["id"] : json(nullptr);
  if (!message.is_object() || !message.contains("method") || !message["method"].is_string()) {
    // An answer to a request of ours (the server sends none) needs nothing; anything else is
    // not a request.
    if (message.is_object() && hasId && (message.contains("result") || message.contains("error"))) {
      return;
    }
    SendError(id, kInvalidRequest, "not a request or notification");
    return;
  }
  const std::string method = message["method"];
  // Missing params become an empty object, so a handler that needs a member fails in at() with a
  // json exception, which is answered as invalid parameters.
  const json params = message.contains("params") ? message["params"] : json::object();
  if (!hasId) {
    // Without an id the message is a notification and gets no answer. One with an id of the wrong
    // type was meant as a request, so it is answered, with a null id since its own cannot be
    // echoed.
    if (message.contains("id")) {
      SendError(nullptr, kInvalidRequest, "an id must be a number or a string");
      return;
    }
    try {
      Notification(method, params);
    } catch (const std::exception&) {
      // A notification has no answer; one with unusable parameters changes nothing.
    }
    return;
  }
  // The state is tested before the method name: ahead of initialize even an unknown method is told
  // that the server is not initialized, and after shutdown each request, known or not, is refused.
  if (!initialized_ && method != "initialize") {
    SendError(id, kServerNotInitialized, "the server is not initialized");
    return;
  }
  if (shutdown_) {
    SendError(id, kInvalidRequest, "the server is shut down");
    return;
  }
  // Request relies on this test, since its last line takes whatever is left for formatting. A new
  // request needs an entry in kRequests as well as a branch there.
  if (std::find(std::begin(kRequests), std::end(kRequests), method) == std::end(kRequests)) {
    SendError(id, kMethodNotFound, "unknown method " + method);
    return;
  }
  try {
    // The result is complete before anything is sent, so a handler that throws leads to one error
    // answer and not to a half-made result.
    json result = Request(method, params);
    Send({{"jsonrpc", "2.0"}, {"id", id}, {"result", std::move(result)}});
  } catch (const json::exception& error) {
    SendError(id, kInvalidParams, error.what());
  } catch (const std::bad_alloc&) {
    SendError(id, kInternalError, "not enough memory");
  }
}

json TLspServer::Request(const std::string& method, const json& params) {
  if (method == "initialize") return Initialize(params);
  if (method == "shutdown") {
    shutdown_ = true;
    return nullptr;
  }
  TDocument* document = Find(params);
  // A document that is not open gives a null result, not an error. Parameters without a
  // textDocument or uri make Find throw instead, which Dispatch answers as invalid.
  if (!document) return nullptr;
  const std::string uri = params.at("textDocument").at("uri");
  if (method == "textDocument/hover") return Hover(*document, params);
  if (method == "textDocument/definition") return Definition(uri, *document, params);
  if (method == "textDocument/references") return References(uri, *document, params);
  if (method == "textDocument/completion") return Completion(*document);
  if (method == "textDocument/documentSymbol") return Symbols(*document);
  if (method == "textDocument/semanticTokens/full") return SemanticTokens(*document);
  return Formatting(*document, params);
}

void TLspServer::Notification(const std::string& method, const json& params) {
  // An exit is obeyed in every state, even before initialize, so it is tested ahead of the branch
  // that drops notifications. It only sets the flag; LspCommand leaves its loop on seeing it.
  if (method == "exit") {
    exited_ = true;
  } else if (method == "initialized" || !initialized_ || shutdown_) {
    // Nothing to do; before initialize and after shutdown notifications are dropped.
  } else if (method == "textDocument/didOpen") {
    const json& item = params.at("textDocument");
    Open(item.at("uri"), item.value("version", 0), item.at("text").get<std::string>());
  } else if (method == "textDocument/didChange") {
    const std::string uri = params.at("textDocument").at("uri");
    const json& changes = params.at("contentChanges");
    // The server asks for the whole text on every change: the last change carries it. A client
    // that sends a part instead is not followed.
    if (!changes.is_array() || changes.empty() || changes.back().contains("range")) return;
    Open(uri, params.at("textDocument").value("version", 0),
         changes.back().at("text").get<std::string>());
  } else if (method == "textDocument/didClose") {
    const std::string uri = params.at("textDocument").at("uri");
    // The empty list takes away the diagnostics the client still shows for the file. Nothing is
    // sent for a file that was not open.
    if (documents_.erase(uri) > 0) {
      Send({{"jsonrpc", "2.0"},
            {"method", "textDocument/publishDiagnostics"},
            {"params", {{"uri", uri}, {"diagnostics", json::array()}}}});
    }
  }
}

json TLspServer::Initialize(const json& params) {
  initialized_ = true;
  if (params.is_object() && params.contains("initializationOptions") &&
      params["initializationOptions"].is_object()) {
    const json& options = params["initializationOptions"];
    // An option of the wrong type is passed over and the default stays; it does not make
    // initialize fail.
    if (options.contains("extended") && options["extended"].is_boolean()) {
      extended_ = options["extended"];
    }
    // The range is tested on the 64-bit value, before narrowing, so that 0x10000 is ignored and
    // does not wrap to 0. Negative numbers and fractions are no unsigned integers and are ignored
    // too.
    if (options.contains("start") && options["start"].is_number_unsigned() &&
        options["start"].get<std::uint64_t>() <= 0xFFFF) {
      start_ = static_cast<TWord>(options["start"].get<unsigned>());
    }
  }
  json legend = {{"tokenTypes", json::array()}, {"tokenModifiers", json::array()}};
  // The legend's order is what gives the numbers in SemanticTokens their meaning: a token's type
  // is an index into this list.
  for (const char* type : kTokenTypes) legend["tokenTypes"].push_back(type);
  // Only what Request and Notification handle may be announced here. The encoding has to stay
  // utf-16, the unit TLspLine computes, and a change of 1 asks for the whole text each time.
  return {{"capabilities",
           {{"positionEncoding", "utf-16"},
            {"textDocumentSync", {{"openClose", true}, {"change", 1}}},
            {"hoverProvider", true},
            {"definitionProvider", true},
            {"referencesProvider", true},
            {"completionProvider", json::object()},
            {"documentSymbolProvider", true},
            {"semanticTokensProvider", {{"legend", legend}, {"full", true}}},
            {"documentFormattingProvider", true}}},
          {"serverInfo", {{"name", "kobune-cli"}}}};
}

void TLspServer::Open(const std::string& uri, int version, std::string_view text) {
  // Creates the entry for a new file or reuses that of a known one; either way the version, lines
  // and assist are all replaced.
  TDocument& document = documents_[uri];
  document.Version = version;
  document.Lines = SplitClientText(text);
  TSourceLines lines;
  lines.reserve(document.Lines.size());
  // The assist gets one cp932 line for each document line, in the same order, so a line number
  // from it indexes document.Lines directly.
  for (const TLspLine& line : document.Lines) lines.push_back(line.Cp932());
  bool extended = extended_;
  std::optional<TWord> start = start_;
  // The comment's options replace both values together; they are not mixed with those from
  // initialize.
  if (const std::optional<TCliOptions> options = CommentOptions(document.Lines)) {
    extended = options->Extended;
    start = options->Start;
  }
  // An explicit start wins; without one the extended machine loads at 0x1000 and the other at 0.
  const TWord address = start.value_or(extended ? kExtendedStartAddress : 0);
  document.Assist = std::make_unique<TSourceAssist>(std::move(lines), extended, address);
  // Publish has to come last, since it looks the entry up again and asks its assist for the error.
  Publish(uri);
}

// Sends at most one diagnostic: the first character cp932 lacks or, if there is none, the
// assembler's error. The file must already be in documents_, as at() throws otherwise.
void TLspServer::Publish(const std::string& uri) {
  const TDocument& document = documents_.at(uri);
  json diagnostics = json::array();
  const auto add = [&](int line, int start, int end, std::optional<int> code,
                       const std::string& message) {
    const TLspLine& text = document.Lines[line];
    json diagnostic = {
        {"range", {{"start", Position(text, line, start)}, {"end", Position(text, line, end)}}},
        {"severity", 1},
        {"source", "kobune-cli"},
        {"message", message}};
    if (code) diagnostic["code"] = *code;
    diagnostics.push_back(std::move(diagnostic));
  };
  // A character cp932 lacks would reach the assembler as '?': kobune refuses to assemble such a
  // text, and the server tells it as kobune does, before anything the assembler says.
  for (int n = 0; n < static_cast<int>(document.Lines.size()) && diagnostics.empty(); ++n) {
    const TLspLine& line = document.Lines[n];
    const std::optional<std::size_t> at = FirstUnconvertibleInCp932(line.Utf8());
    if (!at) continue;
    // The offset found is one in UTF-8 bytes, so the text before it is converted to get the cp932
    // column: after one kana, offset 3 becomes column 2. The lacking character is a single '?' in
    // cp932, hence the end at column + 1.
    const int column = static_cast<int>(Utf8ToCp932(line.Utf8().substr(0, *at)).size());
    add(n, column, column + 1, std::nullopt,
        UnconvertibleCharacterText(UnconvertibleAt(line.Utf8(), *at, n, column)));
  }
  if (diagnostics.empty()) {
    if (const std::optional<TSourceDiagnostic> error = document.Assist->Diagnostic()) {
      const int line = error->Range.Line;
      if (line < static_cast<int>(document.Lines.size())) {
        add(line, error->Range.Start, error->Range.Start + error->Range.Length, error->Code,
            error->Message);
      } else {
        // A source without statements: the error stands at the end of the text.
        const int last = static_cast<int>(document.Lines.size()) - 1;
        // Start and end are the same, so the range is empty and marks the point behind the last
        // character.
        const int end = static_cast<int>(document.Lines[last].Cp932().size());
        add(last, end, end, error->Code, error->Message);
      }
    }
  }
  // This goes out even with an empty list, which is how an error shown for an earlier text
  // disappears once it is corrected.
  Send({{"jsonrpc", "2.0"},
        {"method", "textDocument/publishDiagnostics"},
        {"params", {{"uri", uri}, {"version", document.Version}, {"diagnostics", diagnostics}}}});
}

// The pointer leads into the map and stays valid until that file is closed; other files coming and
// going do not move it.
TLspServer::TDocument* TLspServer::Find(const json& params) {
  const auto found = documents_.find(params.at("textDocument").at("uri").get<std::string>());
  return found == documents_.end() ? nullptr : &found->second;
}

namespace {

// The line and byte column of a request's position; nullopt for a line the text lacks.
std::optional<std::pair<int, int>> BytePosition(const std::vector<TLspLine>& lines,
                                                const json& params) {
  const json& position = params.at("position");
  const int line = position.at("line").get<int>();
  const int character = position.at("character").get<int>();
  // Only the line is checked against the text. A character past the end of its line is no error,
  // because ByteColumn stops at the line's end.
  if (line < 0 || line >= static_cast<int>(lines.size()) || character < 0) return std::nullopt;
  return std::pair{line, lines[line].ByteColumn(character)};
}

json Location(const std::string& uri, const std::vector<TLspLine>& lines,
              const TSourceRange& range) {
  // The range's line indexes the lines unchecked, so the range must come from the assist built
  // over these same lines.
  return {{"uri", uri}, {"range", Range(lines[range.Line], range.Line, range.Start, range.Length)}};
}

// LSP's kinds.
constexpr int kCompletionKeyword = 14;
constexpr int kCompletionVariable = 6;
constexpr int kCompletionReference = 18;
constexpr int kSymbolModule = 2;
constexpr int kSymbolNamespace = 3;
constexpr int kSymbolConstant = 14;

json SymbolJson(const std::vector<TLspLine>& lines, const TSourceSymbol& symbol) {
  // The range covers whole lines, from the start of the first to the end of the last, while
  // selectionRange covers just the name. The protocol wants the second to lie within the first.
  // Children are converted by recursion.
  const TLspLine& last = lines[symbol.LastLine];
  json range = {{"start", {{"line", symbol.FirstLine}, {"character", 0}}},
                {"end", Position(last, symbol.LastLine, static_cast<int>(last.Cp932().size()))}};
  const int kind = symbol.Kind == TSymbolKind::Program   ? kSymbolModule
                   : symbol.Kind == TSymbolKind::Section ? kSymbolNamespace
                                                         : kSymbolConstant;
  json children = json::array();
  for (const TSourceSymbol& child : symbol.Children) children.push_back(SymbolJson(lines, child));
  const TSourceRange& name = symbol.NameRange;
  return {{"name", symbol.Name},
          {"kind", kind},
          {"range", range},
          {"selectionRange", Range(lines[name.Line], name.Line, name.Start, name.Length)},
          {"children", children}};
}

}  // namespace

json TLspServer::Hover(const TDocument& document, const json& params) const {
  const auto position = BytePosition(document.Lines, params);
  if (!position) return nullptr;
  const std::string text = document.Assist->Hover(position->first, position->second);
  if (text.empty()) return nullptr;
  json hover = {{"contents", {{"kind", "markdown"}, {"value", text}}}};
  // The range tells the client which word the text belongs to; without a span at the position the
  // answer simply lacks it.
  if (const std::optional<TSyntaxSpan> span =
          document.Assist->SpanAt(position->first, position->second)) {
    hover["range"] =
        Range(document.Lines[position->first], position->first, span->Start, span->Length);
  }
  return hover;
}

json TLspServer::Definition(const std::string& uri, const TDocument& document,
                            const json& params) const {
  const auto position = BytePosition(document.Lines, params);
  if (!position) return nullptr;
  const std::optional<TSourceRange> found =
      document.Assist->Definition(position->first, position->second);
  if (!found) return nullptr;
  return Location(uri, document.Lines, *found);
}

json TLspServer::References(const std::string& uri, const TDocument& document,
                            const json& params) const {
  const auto position = BytePosition(document.Lines, params);
  if (!position) return nullptr;
  // A client that sends no context, or one without includeDeclaration, gets the definition among
  // the references.
  bool withDefinition = true;
  if (params.contains("context")) {
    withDefinition = params["context"].value("includeDeclaration", true);
  }
  json found = json::array();
  for (const TSourceRange& range :
       document.Assist->References(position->first, position->second, withDefinition)) {
    found.push_back(Location(uri, document.Lines, range));
  }
  return found;
}

// The list does not depend on the cursor: the client gets all completions and narrows them itself.
// isIncomplete is false so that it need not ask again while the user types.
json TLspServer::Completion(const TDocument& document) const {
  json items = json::array();
  for (const TCompletion& item : document.Assist->Completions()) {
    const int kind = item.Kind == TCompletionKind::Operation  ? kCompletionKeyword
                     : item.Kind == TCompletionKind::Register ? kCompletionVariable
                                                              : kCompletionReference;
    items.push_back({{"label", item.Text}, {"kind", kind}});
  }
  return {{"isIncomplete", false}, {"items", items}};
}

json TLspServer::Symbols(const TDocument& document) const {
  json symbols = json::array();
  for (const TSourceSymbol& symbol : document.Assist->Symbols()) {
    symbols.push_back(SymbolJson(document.Lines, symbol));
  }
  return symbols;
}

json TLspServer::SemanticTokens(const TDocument& document) const {
  json data = json::array();
  int previousLine = 0;
  int previousStart = 0;
  const TSourceLines& lines = document.Assist->Lines();
  for (int n = 0; n < static_cast<int>(lines.size()); ++n) {
    const TLspLine& line = document.Lines[n];
    for (const TSyntaxSpan& span : SyntaxSpans(lines[n], document.Assist->Extended())) {
      const int start = line.Utf16Column(span.Start);
      const int length = line.Utf16Column(span.Start + span.Length) - start;
      // A skipped span leaves previousLine and previousStart alone, since the next difference
      // counts from the last token actually sent.
      if (length <= 0) continue;
      data.push_back(n - previousLine);
      data.push_back(n == previousLine ? start - previousStart : start);
      data.push_back(length);
      // The class value is sent as the type index, so TSyntaxClass and kTokenTypes must keep the
      // same order.
      data.push_back(static_cast<int>(span.Class));
      data.push_back(0);
      previousLine = n;
      previousStart = start;
    }
  }
  return {{"data", data}};
}

json TLspServer::Formatting(const TDocument& document, const json& params) const {
  bool spaces = false;
  if (params.contains("options")) spaces = params["options"].value("insertSpaces", false);
  json edits = json::array();
  for (int n = 0; n < static_cast<int>(document.Lines.size()); ++n) {
    const TLspLine& line = document.Lines[n];
    // A line with a character cp932 lacks is left alone: its '?' would replace the character.
    if (FirstUnconvertibleInCp932(line.Utf8())) continue;
    const std::string formatted =
        TSourceAssist::FormatLine(line.Cp932(), document.Assist->Extended(), spaces);
    // Unchanged lines get no edit, so a text already in form gives an empty list.
    if (formatted == line.Cp932()) continue;
    // The edit replaces the line's whole text but not its line break, so the client's line ends
    // survive and line numbers do not shift between edits.
    edits.push_back({{"range", Range(line, n, 0, static_cast<int>(line.Cp932().size()))},
                     {"newText", Cp932ToUtf8(formatted)}});
  }
  return edits;
}

int LspCommand(std::FILE* in, std::FILE* out) {
  TLspServer server([out](const std::string& body) {
    const std::string frame = LspFrame(body);
    std::fwrite(frame.data(), 1, frame.size(), out);
    // Without the flush an answer could stay in the buffer while the loop waits for input and the
    // client waits for the answer.
    std::fflush(out);
  });
  TLspFrameReader reader(in);
  std::string body;
  std::string problem;
  // The flag is tested before each read, so nothing after an exit is read and the loop does not
  // block waiting for more. If the input ends first, the status still depends on whether shutdown
  // was received.
  while (!server.Exited()) {
    const TLspFrameReader::TResult result = reader.Next(body, problem);
    if (result == TLspFrameReader::TResult::End) break;
    if (result == TLspFrameReader::TResult::Bad) {
      server.ReceiveBadFrame(problem);
    } else {
      server.Receive(body);
    }
  }
  return server.ExitCode();
}
