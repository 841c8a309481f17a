/*
 * Assembles a source through a CLI session and turns the outcome into text and an exit status.
 * AsmCommand runs the assembly first and then reads whatever it prints back from the session's
 * manager, so the order matters. With JSON, success and failure alike go to `out` as one object
 * built by AsmJson; without it, the listing goes to `out` and a failure gives one line on `err`.
 * The exit status follows the assembly alone, not the output format.
 */
#include "cli/asm_command.h"

#include "app/cp932_codec.h"
#include "assembler/listing_row.h"
#include "assembler/source_text.h"
#include "cli/asm_error_text.h"
#include "cli/cli_prompts.h"
#include "cli/cli_session.h"
#include "cli/json_writer.h"
#include "cli/listing_text.h"

namespace {

std::string AsmJson(const TAppManager& manager) {
  const TAsmError& error = manager.LastAsmError();
  TJsonWriter json;
  json.BeginObject();
  json.Key("ok").Bool(error.Code == 0);
  json.Key("extended").Bool(manager.ExtendedMode());
  json.Key("start").Number(manager.StartAddress());
  json.Key("entry").Number(manager.EntryAddress());
  WriteAsmError(json, error);
  json.Key("words").BeginArray();
  for (const TWord word : manager.ObjectCode()) json.Number(word);
  json.EndArray();
  json.Key("lines").BeginArray();
  for (const TAsmLineRecord& record : manager.ListingRecords()) {
    // The record gives the label's length, so its text is cut from the source line at column 1.
    // The bytes are CP932 and are converted below before they enter the JSON.
    const std::string label =
        FieldText(manager.SourceLines(), record.Line, TFieldPos(1, record.LabelLength));
    json.BeginObject();
    json.Key("line").Number(record.Line).Key("address").Number(record.Address);
    json.Key("opcode").Number(record.OpCode).Key("count").Number(record.WordCount);
    json.Key("label").String(Cp932ToUtf8(label));
    json.EndObject();
  }
  json.EndArray();
  json.EndObject();
  return json.Text();
}

}  // namespace

TExitStatus AsmCommand(const TCliOptions& options, TSourceLines lines, std::FILE* out,
                       std::FILE* err) {
  TConsoleOutput output;
  TListingViewer listing;
  TCliPrompts prompts(nullptr, false, err, {});
  // The session is given the address of `listing`, which is declared earlier and so is destroyed
  // after it.
  TCliSession session(options, std::move(lines), prompts, output, &listing);
  TAppManager& manager = session.Manager();
  const bool ok = manager.Assemble();

  if (options.Json) {
    std::fprintf(out, "%s\n", AsmJson(manager).c_str());
  } else if (ok) {
    // The rows as the listing build made them: nothing has changed the listing or the memory
    // since.
    const TListingModel& model = manager.Listing();
    for (int n = 0; n < static_cast<int>(model.Records.size()); ++n) {
      const std::string line = listing.Columns().Line(ListingRowOf(model, manager.Machine(), n));
      std::fprintf(out, "%s\n", Cp932ToUtf8(line).c_str());
    }
  } else {
    std::fprintf(err, "%s\n", AsmErrorLine(options.File, manager.LastAsmError()).c_str());
  }
  return ok ? TExitStatus::kOk : TExitStatus::kAssemblyError;
}
