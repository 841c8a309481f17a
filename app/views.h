#pragma once

#include <optional>
#include <string>

#include "app/register_text.h"
#include "app/unconvertible_character.h"
#include "assembler/asm_types.h"
#include "assembler/listing_model.h"
#include "machine/machine_types.h"

// The windows as the application manager sees them. A front end's windows implement these
// interfaces and link themselves into the manager; a null link means the window is not open.
// Texts are UTF-8 unless a comment says cp932.

class TWindowView {
 public:
  virtual ~TWindowView() = default;
  virtual bool IsMinimized() const = 0;
};

// A window with a status panel of its own: the code editor, the code viewer, a memory viewer.
class TStatusWindowView : public TWindowView {
 public:
  virtual std::string StatusText() const = 0;
  virtual void SetStatusText(const std::string& text) = 0;
};

// The code viewer: the listing rows (through TListingSink), the mark of the next instruction,
// the cursor line, the run-mode panel and the breakpoint flags kept with the rows.
class TCodeViewerView : public TStatusWindowView, public TListingSink {
 public:
  // Row 0 does nothing; otherwise the row becomes the cursor line and is selected.
  virtual void MarkLine(int row) = 0;
  // Scrolls the row into view, then marks it.
  virtual void BringLineIntoView(int row) = 0;
  virtual int CursorLine() const = 0;
  virtual void SetRunModeText(const std::string& text) = 0;
  virtual void AttachPopupMenu() = 0;
  // Rows outside the listing carry no flag: reading gives false, writing does nothing.
  virtual bool BreakpointFlag(int row) const = 0;
  virtual void SetBreakpointFlag(int row, bool flag) = 0;
  // The condition of the row's breakpoint (UTF-8), empty for none: a breakpoint with one has a
  // mark of its own, with the condition as its tooltip.
  virtual void SetBreakpointCondition(int row, const std::string& text) = 0;
};

// The code editor. Positions are offsets into the text as cp932 bytes with CR LF between lines.
class TCodeEditorView : public TStatusWindowView {
 public:
  virtual TSourceLines Lines() const = 0;  // cp932
  // The first character of the text that cp932 lacks, which Lines() holds as a '?'; none when
  // the whole text converts (as it always does for lines that are cp932 already).
  virtual std::optional<TUnconvertibleCharacter> FirstUnconvertible() const { return std::nullopt; }
  virtual void SetSelection(int start, int length) = 0;
  virtual void SetFocus() = 0;
  // Loads the file (or starts an empty text for the empty name) and reports it to the manager
  // through TSourceDocument::SourceFileOpened.
  virtual void OpenFile(const std::string& fileName) = 0;
  virtual void SetEditModeText(const std::string& text) = 0;
};

class TViewChanges;

// A memory viewer. The manager's store and register notifications reach it in one go, as the
// changes since the last call.
class TMemoryViewerView : public TStatusWindowView {
 public:
  // Every written word's cell shows its value and its row's characters their bytes; the cells
  // that registers 0 to 5 point at now take their colours (the cells they pointed at before
  // were written as well, so they lose them); and the viewer makes the scroll moves that its
  // trace asks for.
  virtual void ShowChanges(const TViewChanges& changes) = 0;
  // The colour pairs changed: every cell is drawn again.
  virtual void Redraw() = 0;
  virtual void Hide() = 0;
  // Shows the viewer again in front and rebuilds every cell from memory, keeping the scroll
  // position.
  virtual void ShowAndRebuild() = 0;
  // A command that runs or undoes instructions begins: a viewer that marks changed words
  // marks, from now on, each word whose value differs from the one memory holds now.
  virtual void BeginChangeMarking() {}
};

class TRegisterView : public TWindowView {
 public:
  // Row 0 to 6 (GR0 to GR4, PC, FR).
  virtual void SetRegisterText(int row, const std::string& text) = 0;
  // Register `row` now holds `value`; the manager calls this when it shows the changes (see
  // TViewChanges) for every register written since it last did. The row shows RegisterText.
  virtual void RegisterChanged(int row, TWord value) {
    SetRegisterText(row, RegisterText(row, value));
  }
  // A command that runs or undoes instructions begins: a window that marks changed values
  // marks, from now on, each register whose value differs from the one it holds now.
  virtual void BeginChangeMarking() {}
  // Closing destroys the window.
  virtual void Close() = 0;
};

class TOutputView : public TWindowView {
 public:
  // Appends one line (cp932); false when the window has no room left for it.
  virtual bool AppendLine(const std::string& text) = 0;
  virtual void Clear() = 0;
  // Takes the newest line back (a step back over the instruction that wrote it); a window that
  // keeps no lines ignores it.
  virtual void RemoveLastLine() {}
  // Comes in front of the other windows, without taking the focus (a run's first line); a
  // window that is not shown ignores it.
  virtual void BringToFront() {}
};

class TInterruptPanelView : public TWindowView {
 public:
  // The lamps react to clicks only while enabled.
  virtual void SetLampsEnabled(bool enabled) = 0;
  virtual void MaskChanged(int line, int flag) = 0;
  virtual void RequestChanged(int line, int flag) = 0;
};

class TMainWindowView : public TWindowView {
 public:
  virtual std::string Caption() const = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  virtual bool StopCommandEnabled() const = 0;
  // Enables Stop, Pause, Trace, Run and Fast run and the Run menu items up to Reset.
  virtual void EnableRunCommands() = 0;
  // The memory viewer and register commands (button and menu item of each).
  virtual void SetViewerCommandsEnabled(bool enabled) = 0;
  virtual void SetInterruptButtonEnabled(bool enabled) = 0;
  // The elapsed-time display: a timer that calls TAppManager::ShowElapsedTime every period.
  virtual void StartElapsedTimer(int periodMilliseconds) = 0;
  virtual void StopElapsedTimer() = 0;
};
