#pragma once

// The main window's commands that the application manager carries out itself: the speed bar's
// Assemble button, announcing the registers, and the elapsed-time timer's tick.
class TProgramCommands {
 public:
  // Assembles the editor's text (or the source file) and loads the program; true on success.
  virtual bool Assemble() = 0;
  // Announces all seven registers to the windows that show them.
  virtual void RefreshRegisters() = 0;
  // The whole seconds since the run began, as status text.
  virtual void ShowElapsedTime() = 0;

 protected:
  ~TProgramCommands() = default;
};
