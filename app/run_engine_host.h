#pragma once

#include "app/event_pump.h"
#include "app/event_slice.h"
#include "app/prompts.h"
#include "app/run_result.h"
#include "app/source_document.h"
#include "app/window_factory.h"
#include "machine/machine_types.h"

class TCaseSession;

// What the run engine asks of the one that holds it (the application manager): the front end's
// services, the program's entry and source, the Assemble command, the elapsed-time display and
// the test case prepared for the run commands. The services may be null.
class TRunEngineHost {
 public:
  virtual TPrompts* Prompts() const = 0;
  virtual TWindowFactory* WindowFactory() const = 0;
  virtual TEventPump* EventPump() const = 0;
  virtual TRunObserver* RunObserver() const = 0;
  virtual const TClock& Clock() const = 0;

  // The register window and the memory viewers show every change since they last did.
  virtual void ShowChanges() = 0;
  // The Assemble command, which a run command from the initial state or after an edit needs
  // first; true on success.
  virtual bool Assemble() = 0;
  virtual TEditState GetEditState() const = 0;
  virtual bool ExtendedMode() const = 0;
  // Where the standard reset puts PC: the last successful assembly's entry.
  virtual TWord EntryAddress() const = 0;
  // A fast run or a run begins (the elapsed time shows) or ends.
  virtual void StartElapsedTime() = 0;
  virtual void StopElapsedTime() = 0;
  // The test case prepared for the run commands, null without one; EndCase ends it, reporting
  // its result when it has one.
  virtual TCaseSession* PreparedCase() = 0;
  virtual void EndCase() = 0;
  // The program has been made ready again: the next console line starts a run's output.
  virtual void ProgramMadeReady() = 0;

 protected:
  ~TRunEngineHost() = default;
};
