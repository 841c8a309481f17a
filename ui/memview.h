#pragma once

#include <QWidget>
#include <optional>

#include "app/scroll_follow.h"
#include "app/views.h"

class QComboBox;
class QLabel;
class QTableView;
class QToolButton;
class TCometMachine;
class TListingModel;
class TMemViewModel;
class TOptions;
class TPrompts;
class TSettings;
class TUiContext;
class TWindowLinks;

// TForm_MemView: all 65,536 words of memory, 16 to a row, with the row's characters; the words
// that GR0 to GR4 and PC point at in their colour pairs. It can trace a register or a data label,
// keeping its word in view. Any number of viewers can be open; each takes the next index of the
// manager's list. A double click opens the rewrite dialog on the word; the button beside the
// trace box opens the colour dialog.
class TForm_MemView : public QWidget, public TMemoryViewerView {
  Q_OBJECT
 public:
  TForm_MemView(const TUiContext& context, TWindowLinks& links, TSettings* settings,
                TCometMachine& machine, TOptions& options, const TListingModel& listing,
                TPrompts& prompts);
  ~TForm_MemView() override;

  static constexpr int kHelpContext = 4047;
  static constexpr const char* kSection = "TForm_MemView";
  // The words a label trace covers at most: their texts, each with a space, fit 255 characters.
  static constexpr int kLabelRangeWords = 51;

  int Index() const { return index_; }
  QTableView* Grid() const { return stringGrid_MemView_; }
  const TMemViewModel& Model() const { return *model_; }
  QComboBox* TraceBox() const { return comboBox_TraceRegister_; }
  QToolButton* ColorButton() const { return speedButton1_; }
  int Trace() const { return trace_; }
  // The first visible data column (1 to 17) and the top row (1 to 4,096), as the grid counts.
  int LeftCol() const;
  int TopRow() const;
  // How many rows and data columns the grid shows whole.
  int VisibleRows() const;
  int VisibleColumns() const;
  // The smallest scroll that shows the word.
  void BringIntoView(TWord address);
  // -1 none, 0 to 5 a register, 6 and above the label of trace box item trace + 1.
  void SetTrace(int trace);
  // The trace box's items: "(なし)", the registers and the data labels of the listing.
  void FillTraceItems();
  // The double click on the current cell: the rewrite dialog in memory mode, modally.
  void OpenRewriteDialog();
  void OpenColorDialog();

  // TMemoryViewerView
  bool IsMinimized() const override { return isMinimized(); }
  std::string StatusText() const override;
  void SetStatusText(const std::string& text) override;
  void ShowChanges(const TViewChanges& changes) override;
  void Redraw() override;
  void BeginChangeMarking() override;
  void Hide() override;
  void ShowAndRebuild() override;

 protected:
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ScrollTo(int leftCol, int topRow);
  void UpdateCell(TWord address);
  void UpdateTraceView();
  void FollowTrace(bool follow);
  void ReturnToLabelLater();
  void ReadSettings();
  void WriteSettings() const;

  const TUiContext& context_;
  TWindowLinks& links_;
  TSettings* settings_;
  TCometMachine& machine_;
  TOptions& options_;
  const TListingModel& listing_;
  TPrompts& prompts_;
  TMemViewModel* model_;
  QTableView* stringGrid_MemView_;
  QLabel* panel_StatusBar_;
  QToolButton* speedButton1_;
  QComboBox* comboBox_TraceRegister_;
  int index_ = -1;
  int trace_ = -1;
  std::optional<TRegisterTrace> registerTrace_;
  bool following_ = false;     // the trace is in the manager's changes
  bool hidden_ = false;        // a fast run keeps the viewer hidden
  bool returnPosted_ = false;  // a label return is on its way
  int columnWidth_ = 0;
  int rowHeight_ = 0;
};
