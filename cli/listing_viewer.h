#pragma once

#include <string>
#include <vector>

#include "app/views.h"

// The code viewer of asm: it keeps the rows of the listing build for the terminal listing and
// shows nothing else. It has no cursor line and no breakpoints.
class TListingViewer : public TCodeViewerView {
 public:
  const std::vector<TListingRow>& Rows() const { return rows_; }

  bool IsMinimized() const override { return false; }
  std::string StatusText() const override { return {}; }
  void SetStatusText(const std::string&) override {}
  void ShowListing(const std::string&) override { rows_.clear(); }
  void AddListingRow(const TListingRow& row) override { rows_.push_back(row); }
  void MarkLine(int) override {}
  void BringLineIntoView(int) override {}
  int CursorLine() const override { return 0; }
  void SetRunModeText(const std::string&) override {}
  void AttachPopupMenu() override {}
  bool BreakpointFlag(int) const override { return false; }
  void SetBreakpointFlag(int, bool) override {}
  void SetBreakpointCondition(int, const std::string&) override {}

 private:
  std::vector<TListingRow> rows_;
};
