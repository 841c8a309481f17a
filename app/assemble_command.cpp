// The Assemble command: the source of the editor (or of the file) in, a loaded program and its
// listing out, or the first error selected in the editor.

#include "app/app_manager.h"
#include "app/app_texts.h"
#include "app/error_selection.h"
#include "app/source_file.h"
#include "assembler/casl_assembler.h"
#include "assembler/error_messages.h"
#include "assembler/listing_build.h"
#include "assembler/source_text.h"

bool TAppManager::Assemble() {
  if (IsRunInProgress(GetRunState()) &&
      !(prompts_ && prompts_->WarningYesNo(InterfaceText("AppTexts", kAssembleWhileRunningText)))) {
    return false;
  }
  sourceLines_.clear();
  listingRecords_.clear();
  objectCode_.clear();
  lastAsmError_ = {};
  std::optional<TSourceLines> source = TakeSource();
  if (!source) return false;
  sourceLines_ = std::move(*source);
  ApplyEndOfSource(sourceLines_);

  // The entry address changes only with a successful assembly: after a failure the previous
  // program stays loaded, and its resets must still go to its own entry.
  TWord entry = startAddress_;
  TCaslAssembler assembler;
  lastAsmError_ = assembler.AssembleSource(sourceLines_, extendedMode_, entry);
  listingRecords_ = assembler.Records();
  if (lastAsmError_.Code != 0) {
    ShowAssembleError(lastAsmError_);
    return false;
  }

  entryAddress_ = entry;
  listing_.Records = listingRecords_;
  listing_.SourceLines = sourceLines_;
  objectCode_ = assembler.ObjectCode();
  BuildListing(listing_, machine_, objectCode_, startAddress_, extendedMode_, fileName_, *this);
  engine_.ListingReplaced();
  SetEditState(TEditState::esEditing);
  SetRunState(TRunState::rsReady);
  ResetProgram();
  if (prompts_) prompts_->Information(InterfaceText("AppTexts", kAssembledText));
  return true;
}

std::optional<TSourceLines> TAppManager::TakeSource() {
  if (TCodeEditorView* editor = links_.CodeEditor()) {
    // The lines would hold a '?' where the student wrote the character: the program would run
    // with data that is not in the text.
    if (const std::optional<TUnconvertibleCharacter> found = editor->FirstUnconvertible()) {
      ShowUnconvertibleCharacter(*editor, *found);
      return std::nullopt;
    }
    return editor->Lines();
  }
  if (!fileName_.empty()) {
    TSourceFile file = ReadSourceFile(fileName_);
    switch (file.Status) {
      case TFileReadStatus::Ok: return std::move(file.Lines);
      case TFileReadStatus::Unreadable:
        if (prompts_) {
          prompts_->MessageBox(std::string(kAppTitle), CannotOpenFileText(fileName_),
                               TMessageIcon::Error);
        }
        return std::nullopt;
      case TFileReadStatus::Missing:
      case TFileReadStatus::Directory: break;
    }
  }
  if (windowFactory_) links_.SetCodeEditor(windowFactory_->CreateCodeEditor());
  return TSourceLines{};
}

void TAppManager::ShowAssembleError(const TAsmError& error) {
  if (!links_.CodeEditor() && windowFactory_) {
    links_.SetCodeEditor(windowFactory_->CreateCodeEditor());
    if (TCodeEditorView* editor = links_.CodeEditor()) editor->OpenFile(fileName_);
  }
  const TTextSelection selection =
      ErrorSelection(links_.CodeEditor() ? links_.CodeEditor()->Lines() : sourceLines_, error);
  errorPosition_ = selection.Start;
  if (TCodeEditorView* editor = links_.CodeEditor()) {
    editor->SetSelection(selection.Start, selection.Length);
  }
  const std::string message = InterfaceText("AsmError", AsmErrorMessage(error.Code));
  if (prompts_) {
    prompts_->Error(AssembleErrorText(error.Line + 1, message), AsmErrorHelpContext(error.Code));
  }
  if (TCodeEditorView* editor = links_.CodeEditor()) editor->SetFocus();
  links_.SetStatusText(message);
}

// Shown as an assembler error is, with the character selected.
void TAppManager::ShowUnconvertibleCharacter(TCodeEditorView& editor,
                                             const TUnconvertibleCharacter& found) {
  const TTextSelection selection = CharacterSelection(editor.Lines(), found.Line - 1, found.Column);
  errorPosition_ = selection.Start;
  editor.SetSelection(selection.Start, selection.Length);
  const std::string message = UnconvertibleCharacterText(found);
  if (prompts_) {
    prompts_->MessageBox(std::string(kAppTitle), AssembleErrorText(found.Line, message),
                         TMessageIcon::Error);
  }
  editor.SetFocus();
  links_.SetStatusText(message);
}
