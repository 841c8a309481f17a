#pragma once

#include <string>

#include "app/run_state.h"

// The program's source as the manager keeps it: the file it comes from, the edit state, and the
// position of an assembler error that the first key typed collapses the selection onto. The code
// editor keeps them up to date; the output window names its file after the source. The
// application manager implements it (source_document.cpp).
class TSourceDocument {
 public:
  virtual const std::string& FileName() const = 0;
  virtual void SetFileName(std::string fileName) = 0;
  virtual TEditState GetEditState() const = 0;
  // Shows the state in the code editor's edit-mode panel as well.
  virtual void SetEditState(TEditState state) = 0;
  virtual int ErrorPosition() const = 0;
  virtual void SetErrorPosition(int position) = 0;
  // The code editor has loaded (or saved) the file: records the name and sets the run state
  // and the edit state. A run in progress ends.
  virtual void SourceFileOpened(const std::string& fileName) = 0;

 protected:
  ~TSourceDocument() = default;
};
