#pragma once

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/lsp_positions.h"
#include "machine/machine_types.h"

class TSourceAssist;

// The language server of kobune-cli lsp: it takes one JSON-RPC message body at a time and sends
// its answers and notifications through `send`. Bad input never ends it: a message that is not
// JSON, not a request or has unusable parameters gets the protocol's error, and the next
// message is read as usual.
class TLspServer {
 public:
  using TSend = std::function<void(const std::string& body)>;
  explicit TLspServer(TSend send);
  ~TLspServer();

  void Receive(std::string_view body);
  // A header the reader could not use: answered as a message that is not JSON.
  void ReceiveBadFrame(const std::string& problem);

  bool Exited() const { return exited_; }
  // What the process ends with: 0 after shutdown then exit, 1 for an exit without shutdown.
  int ExitCode() const { return shutdown_ ? 0 : 1; }

 private:
  struct TDocument {
    int Version = 0;
    std::vector<TLspLine> Lines;
    std::unique_ptr<TSourceAssist> Assist;
  };

  void Dispatch(const nlohmann::json& message);
  nlohmann::json Request(const std::string& method, const nlohmann::json& params);
  void Notification(const std::string& method, const nlohmann::json& params);
  void Send(const nlohmann::json& message);
  void SendError(const nlohmann::json& id, int code, const std::string& message);

  void Open(const std::string& uri, int version, std::string_view text);
  void Publish(const std::string& uri);
  TDocument* Find(const nlohmann::json& params);

  nlohmann::json Initialize(const nlohmann::json& params);
  nlohmann::json Hover(const TDocument& document, const nlohmann::json& params) const;
  nlohmann::json Definition(const std::string& uri, const TDocument& document,
                            const nlohmann::json& params) const;
  nlohmann::json References(const std::string& uri, const TDocument& document,
                            const nlohmann::json& params) const;
  nlohmann::json Completion(const TDocument& document) const;
  nlohmann::json Symbols(const TDocument& document) const;
  nlohmann::json SemanticTokens(const TDocument& document) const;
  nlohmann::json Formatting(const TDocument& document, const nlohmann::json& params) const;

  TSend send_;
  bool initialized_ = false;
  bool shutdown_ = false;
  bool exited_ = false;
  // The machine of initializationOptions; a first-line comment "; kobune-cli asm OPTIONS"
  // chooses for its own file.
  bool extended_ = false;
  std::optional<TWord> start_;
  std::map<std::string, TDocument> documents_;
};

// kobune-cli lsp: the server over the streams until exit or the end of the input; returns the
// exit status.
int LspCommand(std::FILE* in, std::FILE* out);
