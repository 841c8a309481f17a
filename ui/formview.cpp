#include "ui/formview.h"

#include <QAction>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <QtMath>
#include <algorithm>

#include "app/cp932_codec.h"
#include "app/run_control.h"
#include "app/window_links.h"
#include "ui/formview_delegate.h"
#include "ui/formview_model.h"
#include "ui/formview_scroll.h"
#include "ui/help_viewer.h"
#include "ui/main_command.h"
#include "ui/menu_entry.h"
#include "ui/menu_tables.h"
#include "ui/placement.h"
#include "ui/run_window_placement.h"
#include "ui/status_panel.h"
#include "ui/ui_context.h"

namespace {

// The width of a text column at first: its header was designed for a font of half-width
// characters in which a full-width character takes two, and the column holds as many
// half-width characters as the header's cp932 bytes, and one more (for the drawing margin).
// In the grid's own font that is as many "X" as those bytes and one more, and at least room
// for that many characters between the margins the cell's drawing leaves, so that a label of
// six characters or the operand "GR1,POWERS,GR2" shows whole whatever width the font gives
// its Japanese characters. A Qt column also holds its grid line.
int DesignedColumnWidth(const QTableView& grid, int column) {
  const QFontMetricsF metrics(grid.font());
  auto width = [&](const QString& text) { return qCeil(metrics.horizontalAdvance(text)); };
  // The space the cell's drawing leaves on either side of its text.
  const int margin = grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1;
  const int line = grid.showGrid() ? 1 : 0;
  const int cells = static_cast<int>(
      Utf8ToCp932(TCodeViewModel::DesignedHeaderText(column).toStdString()).size());
  const int designed =
      std::max(width(QString(cells + 1, u'X')), width(QString(cells, u'X')) + 2 * margin);
  const int translated = width(TCodeViewModel::HeaderText(column) + "X") + 2 * margin;
  return std::max(designed, translated) + line;
}

}  // namespace

TForm_CodeView::TForm_CodeView(const TUiContext& context, TWindowLinks& links, TSettings* settings,
                               TRunControl& runControl)
    : context_(context),
      links_(links),
      settings_(settings),
      runControl_(runControl),
      model_(new TCodeViewModel([this] { return runControl_.NextInstructionLine(); }, this)),
      stringGrid_CodeView_(new QTableView(this)),
      panel_RunMode_(NewStatusPanel(QStringLiteral("Panel_RunMode"), this)),
      panel_StatusBar_(NewStatusPanel(QStringLiteral("Panel_StatusBar"), this)),
      popupMenu1_(new QMenu(this)) {
  setObjectName(QStringLiteral("TForm_CodeView"));
  setWindowTitle(tr("コードビュアー"));
  SetHelpContext(this, kHelpContext);
  links_.SetCodeViewer(this);

  // Below the main window; then the saved place.
  PlaceBelowMainWindow(this, context_, settings_, 1, QSize(720, 360),
                       QString::fromLatin1(kPlacementSection));

  QTableView* grid = stringGrid_CodeView_;
  grid->setObjectName(QStringLiteral("StringGrid_CodeView"));
  grid->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  grid->setModel(model_);
  grid->setItemDelegate(new TCodeViewDelegate(grid));
  grid->setFrameShape(QFrame::NoFrame);
  grid->setShowGrid(true);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setWordWrap(false);
  grid->setContextMenuPolicy(Qt::NoContextMenu);
  grid->verticalHeader()->hide();
  const int rowHeight = QFontMetrics(grid->font()).height() + 4;
  grid->verticalHeader()->setMinimumSectionSize(1);
  grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid->verticalHeader()->setDefaultSectionSize(rowHeight);
  QHeaderView* header = grid->horizontalHeader();
  header->setFont(grid->font());
  header->setSectionsClickable(false);
  header->setHighlightSections(false);
  header->setMinimumSectionSize(1);
  header->setSectionResizeMode(QHeaderView::Interactive);
  header->setSectionResizeMode(0, QHeaderView::Fixed);
  header->setFixedHeight(rowHeight);
  // A square picture cell, columns 1 to 6 as wide as DesignedColumnWidth until the user drags
  // a header border (wider where the translated header needs it); the comment column takes
  // the rest of the width whenever the window, the listing or another column changes.
  header->resizeSection(0, rowHeight);
  for (int c = 1; c <= 6; ++c) header->resizeSection(c, DesignedColumnWidth(*grid, c));
  header->setStretchLastSection(true);
  // The cursor line is the row the user selects (by mouse or keyboard). Taking the focus only
  // moves the view's current cell without selecting, and selects no line.
  connect(grid->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this](const QItemSelection& selected) {
            if (!selected.isEmpty()) cursorLine_ = selected.indexes().front().row() + 1;
          });

  const int textHeight = QFontMetrics(font()).height();
  auto* panel_Bottom = new QWidget(this);
  auto* bottom = new QHBoxLayout(panel_Bottom);
  bottom->setContentsMargins(0, 0, 0, 0);
  bottom->setSpacing(0);
  bottom->addWidget(panel_RunMode_);
  bottom->addWidget(panel_StatusBar_, 1);
  panel_Bottom->setFixedHeight(textHeight + 4 + 4 * panel_RunMode_->frameWidth());
  panel_RunMode_->setAlignment(Qt::AlignCenter);
  QStringList runStates;
  for (const TRunState state : kRunStates) runStates << QString::fromUtf8(RunStateText(state));
  panel_RunMode_->setFixedWidth(StatusPanelWidth(
      *panel_RunMode_, 5 * textHeight + 4 * panel_RunMode_->frameWidth(), runStates));
  panel_StatusBar_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(grid, 1);
  layout->addWidget(panel_Bottom);

  BuildPopupMenu();
  MarkLine(1);
  show();
}

TForm_CodeView::~TForm_CodeView() {
  // Run control is reset first, while the viewer is still registered and its child widgets exist,
  // so calls back into the view still find it whole. Run control, the links and the context must
  // therefore outlive this window.
  runControl_.RunCommand(TRunState::rsInitial);
  SavePlacement(this, settings_, QString::fromLatin1(kPlacementSection));
  if (links_.ActiveWindow() == this) links_.SetActiveWindow(nullptr);
  if (links_.CodeViewer() == this) links_.SetCodeViewer(nullptr);
}

void TForm_CodeView::BuildPopupMenu() {
  // The run keys belong to the main window's menu, which takes them in every window, so the
  // items only name them. The run commands are the main window's, or run control's while there
  // is no main window.
  AddMenuEntries(popupMenu1_, CodeViewPopupTable(), TMenuKeys::Named,
                 [this](const TMenuEntry& entry) {
                   // An entry with a command goes to the context. One without is told apart by its
                   // caption, and whatever is left toggles the breakpoint, so a new table entry
                   // without a command needs its own branch here.
                   if (entry.command)
                     context_.Execute(*entry.command);
                   else if (entry.caption == kConditionalBreakpointCaption)
                     EditBreakpointCondition();
                   else
                     ToggleBreakpoint();
                 });
  connect(stringGrid_CodeView_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) {
            // For a scroll area the position is relative to the viewport, not to the grid with its
            // header, so it is the viewport that maps it to the screen.
            popupMenu1_->popup(stringGrid_CodeView_->viewport()->mapToGlobal(at));
          });
}

QAction* TForm_CodeView::PopupAction(int item) const {
  const QList<QAction*> actions = popupMenu1_->actions();
  // Counts from 0 in menu order, and any separators count too, since Qt keeps them as actions. An
  // index out of range gives null.
  return item >= 0 && item < actions.size() ? actions[item] : nullptr;
}

void TForm_CodeView::AttachPopupMenu() {
  // A second call would add the keys again, and Qt triggers neither of two actions that share a
  // shortcut in one window.
  if (attached_) return;
  attached_ = true;
  stringGrid_CodeView_->setContextMenuPolicy(Qt::CustomContextMenu);
  // F3 is the viewer's own key; the run keys come from the main window's menu.
  auto* breakpointKey = new QAction(this);
  breakpointKey->setShortcut(Qt::Key_F3);
  breakpointKey->setShortcutContext(Qt::WindowShortcut);
  connect(breakpointKey, &QAction::triggered, this, &TForm_CodeView::ToggleBreakpoint);
  addAction(breakpointKey);
  auto* conditionKey = new QAction(this);
  conditionKey->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3));
  conditionKey->setShortcutContext(Qt::WindowShortcut);
  connect(conditionKey, &QAction::triggered, this, &TForm_CodeView::EditBreakpointCondition);
  addAction(conditionKey);
}

void TForm_CodeView::EditBreakpointCondition() {
  // Run control picks the line through CursorLine and stores its flags in the rows; the whole
  // viewport is redrawn because this method does not know what changed.
  runControl_.BreakpointConditionCommand();
  stringGrid_CodeView_->viewport()->update();
}

void TForm_CodeView::ToggleBreakpoint() {
  runControl_.BreakpointCommand();
  stringGrid_CodeView_->viewport()->update();
}

QString TForm_CodeView::RunModeText() const {
  return panel_RunMode_->text();
}

std::string TForm_CodeView::StatusText() const {
  return PanelText(*panel_StatusBar_);
}

void TForm_CodeView::SetStatusText(const std::string& text) {
  SetPanelText(*panel_StatusBar_, text);
}

void TForm_CodeView::SetRunModeText(const std::string& text) {
  SetPanelText(*panel_RunMode_, text);
}

void TForm_CodeView::ShowListing(const std::string& caption) {
  // show() alone would leave a minimized window minimized.
  if (isMinimized()) showNormal();
  show();
  raise();
  setWindowTitle(QString::fromStdString(caption));
  model_->ClearRows();
  // Reset after the rows are cleared, so no line of the previous listing remains as the cursor
  // line.
  cursorLine_ = 0;
}

void TForm_CodeView::AddListingRow(const TListingRow& row) {
  model_->AddRow(row);
}

void TForm_CodeView::SetBreakpointCondition(int row, const std::string& text) {
  model_->SetBreakpointCondition(row, QString::fromStdString(text));
}

bool TForm_CodeView::BreakpointFlag(int row) const {
  return model_->Breakpoint(row);
}

void TForm_CodeView::SetBreakpointFlag(int row, bool flag) {
  model_->SetBreakpoint(row, flag);
}

int TForm_CodeView::TopRow() const {
  // Takes the scroll bar value as a row index, which holds while the view scrolls by items: value
  // 9 means row 10 is on top.
  return stringGrid_CodeView_->verticalScrollBar()->value() + 1;
}

int TForm_CodeView::VisibleRows() const {
  const int rowHeight = stringGrid_CodeView_->verticalHeader()->defaultSectionSize();
  // A partly visible row is not counted: 250 pixels at 20 per row give 12. The result is at least
  // 1, even when the viewport is lower than a row.
  return std::max(1, stringGrid_CodeView_->viewport()->height() / rowHeight);
}

void TForm_CodeView::MarkLine(int row) {
  // The next-instruction mark follows the PC whenever run control marks a line.
  model_->MarksChanged();
  // Row 0 means no line: the marks are refreshed, but the cursor line and the selection stay.
  if (row == 0) return;
  cursorLine_ = row;
  // A row past the end still becomes the cursor line, but there is nothing to select.
  if (row > model_->rowCount()) return;
  // Marking selects without scrolling; BringLineIntoView does the scrolling.
  QScrollBar* bar = stringGrid_CodeView_->verticalScrollBar();
  // Making a row current can scroll the view to it, so the position is saved here and put back
  // afterwards. The selection handler also runs in between and stores the same cursor line again.
  const int top = bar->value();
  stringGrid_CodeView_->selectionModel()->setCurrentIndex(
      model_->index(row - 1, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  bar->setValue(top);
}

void TForm_CodeView::BringLineIntoView(int row) {
  // One past the last line, as lines count from 1: a listing of 100 rows gives 101.
  const int rowCount = model_->rowCount() + 1;
  const int top = TopRowForLine(row, TopRow(), VisibleRows(), rowCount);
  // Scrolling comes before marking because MarkLine keeps the scroll position it finds. A top line
  // of 10 becomes scroll value 9.
  stringGrid_CodeView_->verticalScrollBar()->setValue(top - 1);
  MarkLine(row);
}

void TForm_CodeView::changeEvent(QEvent* event) {
  // This event comes both when the window gains activation and when it loses it; only the gain is
  // recorded, so the link keeps naming the viewer until something else changes it.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) links_.SetActiveWindow(this);
  QWidget::changeEvent(event);
}

void TForm_CodeView::closeEvent(QCloseEvent* event) {
  // Ignoring the event keeps the window with its listing, breakpoints and link; ShowListing later
  // restores it from the minimized state.
  event->ignore();
  showMinimized();
}
