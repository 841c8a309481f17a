#pragma once

#include <string>

#include "app/views.h"
#include "cli/listing_text.h"

// The code viewer of asm: it measures the columns of the rows the listing build shows it and
// keeps nothing else, since a million rows would take more memory than the whole assembly (the
// terminal listing makes them again, a row at a time). It has no cursor line and no breakpoints.
class TListingViewer : public TCodeViewerView {
 public:
  const TListingColumns& Columns() const { return columns_; }

  bool IsMinimized() const override { return false; }
  std::string StatusText() const override { return {}; }
  void SetStatusText(const std::string&) override {}
  void ShowListing(const std::string&) override { columns_ = {}; }
  void AddListingRow(const TListingRow& row) override { columns_.Widen(row); }
  void MarkLine(int) override {}
  void BringLineIntoView(int) override {}
  int CursorLine() const override { return 0; }
  void SetRunModeText(const std::string&) override {}
  void AttachPopupMenu() override {}
  bool BreakpointFlag(int) const override { return false; }
  void SetBreakpointFlag(int, bool) override {}
  void SetBreakpointCondition(int, const std::string&) override {}

 private:
  TListingColumns columns_;
};
