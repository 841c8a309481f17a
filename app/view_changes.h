#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "machine/machine_host.h"
#include "machine/machine_types.h"

class TRegisterTrace;

// What the machine changed since the windows that follow it last showed it: the words written,
// 16 to a memory row, and the registers written. The manager's store and register
// notifications only mark them here, at a cost that does not grow with the number of windows;
// the windows then show all of them in one go (TAppManager::ShowChanges): once per screen
// frame during a run, at the next event pass otherwise, and at once whenever a run stops, so
// that every window shows the machine exactly whenever it can be looked at.
class TViewChanges {
 public:
  static constexpr int kRows = 4096;

  TViewChanges() = default;
  TViewChanges(const TViewChanges&) = delete;
  TViewChanges& operator=(const TViewChanges&) = delete;

  void WordWritten(TWord address) {
    rows_[address >> 4] |= static_cast<std::uint16_t>(1u << (address & 15u));
    words_ = true;
    Touch();
  }
  void RegisterWritten(int number) {
    registers_ |= 1u << number;
    Touch();
  }
  // Bit n for register n.
  void RegistersWritten(unsigned registers) {
    registers_ |= registers;
    Touch();
  }

  // The word marks themselves, for the machine to mark words in during a run of cycles;
  // WordsMarked then tells that it did.
  TStoreMarks& Marks() { return rows_; }
  void WordsMarked() {
    words_ = true;
    Touch();
  }

  bool Pending() const { return words_ || registers_ != 0; }
  bool AnyWordWritten() const { return words_; }
  // Bit k is set when the word row * 16 + k was written.
  std::uint16_t RowWords(int row) const { return rows_[static_cast<unsigned>(row) % kRows]; }
  bool RegisterPending(int number) const { return (registers_ >> number & 1u) != 0; }

  // The traces of the memory viewers that follow a register (see TRegisterTrace). A viewer
  // adds its trace while it follows a register and is in the manager's list.
  void AddTrace(TRegisterTrace* trace);
  void RemoveTrace(TRegisterTrace* trace);
  const std::vector<TRegisterTrace*>& Traces() const { return traces_; }
  // The traced registers as the machine follows them during a run of cycles: a report of the
  // row a trace brought into view last (of the word, where the viewer does not show whole
  // rows) moves nothing and is left out. Kept current with the traces and their viewers' sizes;
  // every trace's follow starts again at Clear, and so do the reports.
  TRegisterFollow& Follow() { return follow_; }
  void RefreshFollow();

  // Called whenever a trace comes or goes (the manager sets it).
  void SetOnTracesChanged(std::function<void()> onTracesChanged) {
    onTracesChanged_ = std::move(onTracesChanged);
  }
  // Called at the first change after the last showing, to arrange the next one (the manager
  // sets it).
  void SetOnFirstChange(std::function<void()> onFirstChange) {
    onFirstChange_ = std::move(onFirstChange);
  }
  // Shows the pending changes now (the manager sets it). A window calls ShowPending before it
  // changes what it shows by other means, so that a change made before comes first.
  void SetShow(std::function<void()> show) { show_ = std::move(show); }
  void ShowPending() {
    if (Pending() && show_) show_();
  }

  // Forgets the changes, once they are shown, and the moves of every trace.
  void Clear();

 private:
  void Touch() {
    if (announced_) return;
    announced_ = true;
    if (onFirstChange_) onFirstChange_();
  }

  TStoreMarks rows_{};
  bool words_ = false;
  unsigned registers_ = 0;
  bool announced_ = false;
  std::vector<TRegisterTrace*> traces_;
  TRegisterFollow follow_;
  std::function<void()> onTracesChanged_;
  std::function<void()> onFirstChange_;
  std::function<void()> show_;
};
