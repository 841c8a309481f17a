#pragma once

#include <QString>
#include <string>

// The commands of the code editor that the main window's File and Edit menus forward to. The
// code editor window (TCodeEditorWindow) implements them beside its TCodeEditorView.
class TCodeEditorCommands {
 public:
  virtual ~TCodeEditorCommands() = default;

  // Shows the program's current source file, unmodified, in an editor made again after the
  // last one was closed. The run state stays as it is: the program still comes from that file.
  // Without this the new, empty editor would still carry the file's name, and Save would
  // replace the file with the empty text.
  virtual void ShowSourceFile(const std::string& fileName) = 0;
  virtual void NewFile() = 0;
  // A new, unnamed text that holds the given program (a help page's example), as if it had been
  // typed: Save asks for a name. The current text may be saved first, as for NewFile.
  virtual void NewText(const QString& program) = 0;
  virtual void OpenFile() = 0;
  // Open with the file already chosen, as a later start of the program hands one over: the
  // save query, then the file, as Open takes the open dialog's choice.
  virtual void OpenChosenFile(const std::string& fileName) = 0;
  virtual void CloseFile() = 0;
  virtual void SaveFile() = 0;
  virtual void SaveFileAs() = 0;
  virtual void PrintFile() = 0;
  virtual void PrinterSetup() = 0;
  virtual void Undo() = 0;
  virtual void Cut() = 0;
  virtual void Copy() = 0;
  virtual void Paste() = 0;
  virtual void InsertFile() = 0;
  virtual void Find() = 0;
  virtual void Replace() = 0;
  // Colours the text by its syntax, or shows it plain.
  virtual void SetSyntaxColoring(bool on) = 0;
  // Asked when the main window is about to close: may ask to save; false keeps the program open.
  virtual bool CanClose() = 0;
};
