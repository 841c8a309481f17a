#pragma once

#include <optional>
#include <string>

#include "app/color.h"
#include "machine/machine_types.h"

enum class TConfirmAnswer { Yes, No, Cancel };
enum class TMessageIcon { None, Warning, Error };

// A file dialog as its caller sets it up. The filter lists the choices of file type as
// "description|pattern|description|pattern...".
struct TFileDialogRequest {
  std::string Folder;            // where the dialog starts; empty: the current folder
  std::string FileName;          // the name offered at first; a name with wildcards offers none
  std::string DefaultExtension;  // added to a chosen name that has no extension
  std::string Filter;
  bool ShowReadOnly = false;  // the open dialog's read-only box
  int HelpContext = 0;
};

struct TFileChoice {
  std::string FileName;
  bool ReadOnly = false;  // the user ticked the read-only box
};

// Every question and message to the user goes through here. The dialogs are modal: each call
// returns once the user has answered. Texts are UTF-8 unless a comment says cp932.
class TPrompts {
 public:
  virtual ~TPrompts() = default;

  // Information with an OK button.
  virtual void Information(const std::string& text) = 0;
  // Warning with Yes and No; true for Yes.
  virtual bool WarningYesNo(const std::string& text) = 0;
  // Error with OK and Help; Help opens the help topic with this context number.
  virtual void Error(const std::string& text, int helpContext) = 0;
  // Confirmation with Yes, No and Cancel; closing the box counts as Cancel.
  virtual TConfirmAnswer Confirm(const std::string& text) = 0;
  // A plain message box with a title, an OK button and an optional icon.
  virtual void MessageBox(const std::string& title, const std::string& text, TMessageIcon icon) = 0;
  virtual void Beep() = 0;

  // The COMET input dialog: the line the user typed (cp932, at most 255 bytes are used).
  virtual std::string ReadInputLine() = 0;
  // The I/O port panel for INPUT: starts from the given bits, returns what the user set.
  virtual TPortBits PortInput(int portNumber, const TPortBits& bits) = 0;
  // The I/O port panel for OUTPUT: shows the bits read-only.
  virtual void PortOutput(int portNumber, const TPortBits& bits) = 0;

  // The file dialogs: the chosen file, or nothing when the user cancels. A front end without
  // file dialogs cancels. The save dialog does not ask before a chosen file is replaced.
  virtual std::optional<TFileChoice> OpenFileDialog(const TFileDialogRequest&) {
    return std::nullopt;
  }
  virtual std::optional<TFileChoice> SaveFileDialog(const TFileDialogRequest&) {
    return std::nullopt;
  }
  // The colour chooser, opened on the given colour: the colour the user confirms, or nothing
  // when they cancel. A front end without one cancels.
  virtual std::optional<TColor> ChooseColor(TColor) { return std::nullopt; }
  // A one-line text dialog (UTF-8) with a title, a label and a starting text: the text the
  // user confirmed, or nothing when the user cancels. Its Help (a button, and F1) opens the help
  // topic of the context number. A front end without it cancels.
  virtual std::optional<std::string> AskText(const std::string& /*title*/,
                                             const std::string& /*label*/,
                                             const std::string& /*text*/, int /*helpContext*/) {
    return std::nullopt;
  }
};
