#pragma once

#include <QWidget>

#include "app/views.h"

class QLabel;
class QMenu;
class QAction;
class QTableView;
class TCodeViewModel;
class TRunControl;
class TSettings;
class TUiContext;
class TWindowLinks;

// TForm_CodeView: the listing of the last successful assembly, one row per source line, with
// the mark of the next instruction and the breakpoints. Run control moves its mark, reads its
// cursor line and keeps the breakpoint flags in its rows; its pop-up menu gives the run
// commands (which go to the main window through the context) and the breakpoint toggle. Closing
// it only minimizes it; destroying it leaves the program in the initial run state.
class TForm_CodeView : public QWidget, public TCodeViewerView {
  Q_OBJECT
 public:
  TForm_CodeView(const TUiContext& context, TWindowLinks& links, TSettings* settings,
                 TRunControl& runControl);
  ~TForm_CodeView() override;

  static constexpr int kHelpContext = 4045;
  static constexpr const char* kPlacementSection = "TForm_CodeView";

  QTableView* Grid() const { return stringGrid_CodeView_; }
  const TCodeViewModel& Model() const { return *model_; }
  QString RunModeText() const;
  // The pop-up menu, once run control has attached it; null before.
  QMenu* PopupMenu() const { return attached_ ? popupMenu1_ : nullptr; }
  QAction* PopupAction(int item) const;
  // The viewer row shown at the top of the grid, and how many rows fit fully.
  int TopRow() const;
  int VisibleRows() const;
  // F3: toggles the breakpoint of the cursor line (a beep without one) and redraws.
  void ToggleBreakpoint();
  // Shift+F3: asks for the condition of the cursor line's breakpoint and sets it.
  void EditBreakpointCondition();

  // TCodeViewerView
  bool IsMinimized() const override { return isMinimized(); }
  std::string StatusText() const override;
  void SetStatusText(const std::string& text) override;
  void ShowListing(const std::string& caption) override;
  void AddListingRow(const TListingRow& row) override;
  void MarkLine(int row) override;
  void BringLineIntoView(int row) override;
  int CursorLine() const override { return cursorLine_; }
  void SetRunModeText(const std::string& text) override;
  void AttachPopupMenu() override;
  bool BreakpointFlag(int row) const override;
  void SetBreakpointFlag(int row, bool flag) override;
  void SetBreakpointCondition(int row, const std::string& text) override;

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildPopupMenu();

  const TUiContext& context_;
  TWindowLinks& links_;
  TSettings* settings_;
  TRunControl& runControl_;
  TCodeViewModel* model_;
  QTableView* stringGrid_CodeView_;
  QLabel* panel_RunMode_;
  QLabel* panel_StatusBar_;
  QMenu* popupMenu1_;
  bool attached_ = false;
  int cursorLine_ = 0;
};
