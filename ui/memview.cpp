#include "ui/memview.h"

#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/settings.h"
#include "app/view_changes.h"
#include "app/window_links.h"
#include "assembler/listing_model.h"
#include "assembler/operation_table.h"
#include "machine/comet_machine.h"
#include "ui/editor_text.h"
#include "ui/help_viewer.h"
#include "ui/memcolor.h"
#include "ui/memview_delegate.h"
#include "ui/memview_model.h"
#include "ui/memwrite.h"
#include "ui/placement.h"
#include "ui/qt_window_factory.h"
#include "ui/run_window_placement.h"
#include "ui/status_panel.h"
#include "ui/ui_context.h"

namespace {

// The grid's fixed-pitch font: a 16-pixel face gives the 19-pixel line of the design.
constexpr int kMemViewFontPixels = 16;
constexpr int kBottomPanelHeight = 41;
constexpr int kOptionPanelWidth = 209;

// The trace box's items before the first activation, and after it (full-width letters).
// The register names are translated too: in English both lists show "GR0" to "PC".
const char* const kFirstItems[] = {
    QT_TRANSLATE_NOOP("TForm_MemView", "(なし)"), "GR0", "GR1", "GR2", "GR3", "GR4", "PC"};
// Same order as kFirstItems, since a position in the box stands for a trace: position 0 is no
// trace, and a register sits one place after its number.
const char* const kItems[] = {
    QT_TRANSLATE_NOOP("TForm_MemView", "(なし)"), QT_TRANSLATE_NOOP("TForm_MemView", "ＧＲ０"),
    QT_TRANSLATE_NOOP("TForm_MemView", "ＧＲ１"), QT_TRANSLATE_NOOP("TForm_MemView", "ＧＲ２"),
    QT_TRANSLATE_NOOP("TForm_MemView", "ＧＲ３"), QT_TRANSLATE_NOOP("TForm_MemView", "ＧＲ４"),
    QT_TRANSLATE_NOOP("TForm_MemView", " ＰＣ ")};
constexpr int kRegisterItems = 7;  // "(なし)" and the six registers

const char* const kCaption = QT_TRANSLATE_NOOP("TForm_MemView", "メモリビュア");

// Upper-case hexadecimal filled up with zeros to four digits: 47 becomes "2F" and then "002F".
QString Hex4(TWord value) {
  return QString::number(value, 16).toUpper().rightJustified(4, QChar('0'));
}

void SetHint(QWidget* widget, const QString& hint) {
  widget->setToolTip(hint);
  widget->setStatusTip(hint);
}

}  // namespace

TForm_MemView::TForm_MemView(const TUiContext& context, TWindowLinks& links, TSettings* settings,
                             TCometMachine& machine, TOptions& options,
                             const TListingModel& listing, TPrompts& prompts)
    : context_(context),
      links_(links),
      settings_(settings),
      machine_(machine),
      options_(options),
      listing_(listing),
      prompts_(prompts),
      model_(new TMemViewModel(machine, options, this)),
      stringGrid_MemView_(new QTableView(this)),
      panel_StatusBar_(NewStatusPanel(QStringLiteral("Panel_StatusBar"), this)),
      speedButton1_(new QToolButton(this)),
      comboBox_TraceRegister_(new QComboBox(this)) {
  // Closing the window deletes it, which runs the destructor and so saves the placement and
  // settings. The viewer must therefore be made with new.
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("TForm_MemView"));
  setWindowTitle(QStringLiteral("MemoryViewer"));
  SetHelpContext(this, kHelpContext);
  model_->SetPalette(palette());
  model_->SetLabelReturn([this] { ReturnToLabelLater(); });

  // The grid: 16 words and the characters, the fixed row and column as headers.
  const QFont font = FixedPitchFont(kMemViewFontPixels);
  const QFontMetrics metrics(font);
  // The design's widths cut the last digit in fonts with side bearings; two pixels more on each
  // side show it whole.
  columnWidth_ = metrics.horizontalAdvance(QStringLiteral("ABCD")) + 4;
  // Sixteen sample characters, one for each word of a row.
  const int characterWidth = metrics.horizontalAdvance(QStringLiteral("_0123456789ABCDE")) + 4;
  rowHeight_ = metrics.height() + 2;
  QTableView* grid = stringGrid_MemView_;
  grid->setObjectName(QStringLiteral("StringGrid_MemView"));
  grid->setFont(font);
  grid->setModel(model_);
  grid->setItemDelegate(new TMemViewDelegate(grid));
  grid->setHorizontalHeader(new TFixedCellHeader(Qt::Horizontal, grid));
  grid->setVerticalHeader(new TFixedCellHeader(Qt::Vertical, grid));
  grid->setFrameShape(QFrame::NoFrame);
  grid->setShowGrid(false);  // the cells draw their own lines
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setWordWrap(false);
  grid->setCornerButtonEnabled(false);
  // Scrolling by item makes the scroll bar values row and column numbers. LeftCol, TopRow and
  // ScrollTo rely on this; with scrolling by pixel they would be wrong.
  grid->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  grid->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
  for (QHeaderView* header : {grid->horizontalHeader(), grid->verticalHeader()}) {
    header->setFont(font);
    // The style's own minimum could otherwise make the sections larger than the sizes set below.
    header->setMinimumSectionSize(1);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
  }
  // The default size is set before the character column gets its own, because setting it resizes
  // the existing fixed sections too.
  grid->horizontalHeader()->setDefaultSectionSize(columnWidth_);
  grid->horizontalHeader()->resizeSection(TMemViewModel::kCharacterColumn, characterWidth);
  grid->horizontalHeader()->setFixedHeight(rowHeight_);
  grid->verticalHeader()->setDefaultSectionSize(rowHeight_);
  grid->verticalHeader()->setFixedWidth(columnWidth_);
  connect(grid, &QTableView::doubleClicked, this, &TForm_MemView::OpenRewriteDialog);

  // The bottom panel: the status text, and the colour button and trace box on the right.
  auto* panel_Bottom = new QWidget(this);
  panel_Bottom->setObjectName(QStringLiteral("Panel_Bottom"));
  panel_Bottom->setFixedHeight(kBottomPanelHeight);
  auto* panel_Option = new QWidget(panel_Bottom);
  panel_Option->setObjectName(QStringLiteral("Panel_Option"));
  panel_Option->setFixedWidth(kOptionPanelWidth);
  speedButton1_->setParent(panel_Option);
  speedButton1_->setObjectName(QStringLiteral("SpeedButton1"));
  speedButton1_->setIcon(QIcon(QStringLiteral(":/speedbar/window_option.svg")));
  speedButton1_->setAutoRaise(true);
  SetHint(speedButton1_, tr("レジスタの表示色を設定できます"));
  connect(speedButton1_, &QToolButton::clicked, this, &TForm_MemView::OpenColorDialog);
  auto* label1 = new QLabel(tr("トレース"), panel_Option);
  label1->setObjectName(QStringLiteral("Label1"));
  SetHint(label1, tr("指定したレジスタが指すアドレスを常に表示します"));
  comboBox_TraceRegister_->setParent(panel_Option);
  comboBox_TraceRegister_->setObjectName(QStringLiteral("ComboBox_TraceRegister"));
  comboBox_TraceRegister_->setFont(font);
  SetHint(comboBox_TraceRegister_, tr("指定したレジスタ・ラベルが指すアドレスを常に表示します"));
  for (const char* item : kFirstItems) comboBox_TraceRegister_->addItem(tr(item));
  label1->setBuddy(comboBox_TraceRegister_);
  // Position 0 gives -1, no trace; position 1 gives 0, the first register. Qt sends activated only
  // when the user picks an item, so setCurrentIndex in this class changes no trace by itself.
  connect(comboBox_TraceRegister_, &QComboBox::activated, this,
          [this](int item) { SetTrace(item - 1); });
  comboBox_TraceRegister_->installEventFilter(this);
  grid->viewport()->installEventFilter(this);
  auto* option = new QHBoxLayout(panel_Option);
  option->setContentsMargins(2, 2, 2, 2);
  option->addWidget(speedButton1_);
  option->addWidget(label1);
  option->addWidget(comboBox_TraceRegister_, 1);
  auto* bottom = new QHBoxLayout(panel_Bottom);
  bottom->setContentsMargins(0, 0, 0, 0);
  bottom->setSpacing(0);
  bottom->addWidget(panel_StatusBar_, 1);
  bottom->addWidget(panel_Option);
  panel_StatusBar_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(grid, 1);
  layout->addWidget(panel_Bottom);

  // 1. The next index of the manager's list.
  index_ = links_.AddMemoryViewer(this);

  // 2. The first place: (n + 3) frames in and below the main window, as wide as all columns;
  // then the size limits and the saved placement.
  const TWindowMetrics m = SystemWindowMetrics(this);
  const QSize screen = QGuiApplication::primaryScreen()
                           ? QGuiApplication::primaryScreen()->geometry().size()
                           : QSize(1024, 768);
  const TSizeLimits limits =
      MemoryViewerLimits(m, screen, MainWindowBottom(context_), columnWidth_ + 1, rowHeight_ - 2,
                         characterWidth - 2);
  // Seventeen rows high: the header row and 16 rows of memory, plus the scroll bar and the bottom
  // panel. The frame is taken off the width because resize() sets the size without it.
  resize(limits.maxTrack.width() - 2 * m.frameWidth,
         rowHeight_ * 17 + m.hScrollHeight + kBottomPanelHeight);
  PlaceBelowMainWindowAt(this, context_, index_ + 3);
  ApplySizeLimits(this, limits);
  RestorePlacement(this, settings_, QString::fromLatin1(kSection));
  KeepBelowMaximizedMainWindow(this, context_);

  // 3. The cascade: one pass over the viewers opened before, in their order.
  const int step = m.frameHeight + m.captionHeight;
  // The position is read again in each round, so the steps add up. With a step of 30, a window at
  // (100, 100) and earlier viewers at (100, 100) and (130, 130), it moves to (130, 130) and then
  // to (160, 160). Sharing just one coordinate is enough for a move.
  for (const TForm_MemView* earlier : context_.Windows().MemoryViewers()) {
    if (earlier == this || earlier->Index() >= index_) continue;
    // Client positions: a window not shown yet has no frame to measure.
    const QPoint at = geometry().topLeft();
    const QPoint there = earlier->geometry().topLeft();
    if (there.y() == at.y() || there.x() == at.x()) setGeometry(geometry().translated(step, step));
  }

  // Showing comes before restoring the scroll position: a scroll bar limits its value to its
  // range, and the grid works that range out when it is laid out.
  show();
  // 5 to 7. The scroll position and the trace of the last viewer closed.
  ReadSettings();
}

// Saving comes first, while the grid and the trace still hold their state. The trace must then
// leave the shared changes, which were given a pointer to a member of this object, and the links
// must let go of the window itself.
TForm_MemView::~TForm_MemView() {
  SavePlacement(this, settings_, QString::fromLatin1(kSection));
  WriteSettings();
  FollowTrace(false);
  if (links_.ActiveWindow() == this) links_.SetActiveWindow(nullptr);
  links_.RemoveMemoryViewer(index_);
}

// Without settings an empty TIniFile supplies the defaults. Columns and rows count from 1, and a
// value out of range falls back to 1 instead of the nearest limit: a LeftCol of 17 in a grid of 16
// words reads as 1.
void TForm_MemView::ReadSettings() {
  const TIniFile ini = settings_ ? settings_->Load() : TIniFile();
  const std::string section = kSection;
  int left = ini.ReadInteger(section, "LeftCol", 1);
  int top = ini.ReadInteger(section, "TopRow", 1);
  if (left < 1 || left > TMemViewModel::kWords) left = 1;
  if (top < 1 || top > TMemViewModel::kRows) top = 1;
  ScrollTo(left, top);
  const int trace = ini.ReadInteger(section, "TraceRegister", -1);
  // A label trace is not restored: the listing may have changed since.
  if (trace >= kRegGR0 && trace <= kRegPC) {
    // The box is set before SetTrace runs, because SetTrace takes the register's name for the
    // window title from the box's current text.
    comboBox_TraceRegister_->setCurrentIndex(trace + 1);
    SetTrace(trace);
  } else {
    comboBox_TraceRegister_->setCurrentIndex(0);
    SetTrace(-1);
  }
}

void TForm_MemView::WriteSettings() const {
  if (!settings_) return;
  // Starts from the stored settings, so that saving keeps the entries that belong to others. A
  // label trace is written as its number too, but ReadSettings turns it into no trace.
  TIniFile ini = settings_->Load();
  const std::string section = kSection;
  ini.WriteInteger(section, "TraceRegister", trace_);
  ini.WriteInteger(section, "LeftCol", LeftCol());
  ini.WriteInteger(section, "TopRow", TopRow());
  settings_->Save(ini);
}

// The scroll bar counts from 0, while columns here count from 1, as the settings store them.
// TopRow does the same for rows, and ScrollTo takes the 1 off again.
int TForm_MemView::LeftCol() const {
  return stringGrid_MemView_->horizontalScrollBar()->value() + 1;
}

int TForm_MemView::TopRow() const {
  return stringGrid_MemView_->verticalScrollBar()->value() + 1;
}

// Counts whole rows: a height of 100 with rows of 21 gives 4. The result is at least 1, even while
// the grid has almost no height.
int TForm_MemView::VisibleRows() const {
  return std::max(1, stringGrid_MemView_->viewport()->height() / rowHeight_);
}

// Counts in word columns and stops at the number of words in a row, so the wider character column
// is never included.
int TForm_MemView::VisibleColumns() const {
  return std::clamp(stringGrid_MemView_->viewport()->width() / columnWidth_, 1,
                    TMemViewModel::kWords);
}

void TForm_MemView::ScrollTo(int leftCol, int topRow) {
  stringGrid_MemView_->horizontalScrollBar()->setValue(leftCol - 1);
  stringGrid_MemView_->verticalScrollBar()->setValue(topRow - 1);
}

// Uses a TGridFollow of its own for this single address, starting from the present position; the
// follow kept in registerTrace_ is not touched.
void TForm_MemView::BringIntoView(TWord address) {
  TGridFollow follow;
  follow.Bring(address, VisibleRows(), VisibleColumns());
  ScrollTo(follow.Columns.Apply(LeftCol()), follow.Rows.Apply(TopRow()));
}

// Asks for a repaint and does not paint at once. For a cell scrolled out of view the rectangle
// lies outside the viewport, so nothing is drawn.
void TForm_MemView::UpdateCell(TWord address) {
  QTableView* grid = stringGrid_MemView_;
  grid->viewport()->update(grid->visualRect(model_->IndexOf(address)));
}

void TForm_MemView::ShowChanges(const TViewChanges& changes) {
  // The scroll first, as the notifications asked for it: the moves of a traced register, or
  // the label return of the stores while a label is traced.
  if (registerTrace_ && registerTrace_->Follow().Moved()) {
    const TGridFollow& follow = registerTrace_->Follow();
    ScrollTo(follow.Columns.Apply(LeftCol()), follow.Rows.Apply(TopRow()));
  }
  if (trace_ >= TMemViewModel::kLabelTrace && changes.AnyWordWritten())
    BringIntoView(model_->RangeStart());
  // Then the cells on screen that changed; the others show memory when they come into view.
  QTableView* grid = stringGrid_MemView_;
  const int first = TopRow() - 1;
  // One row more than the whole rows that fit, for the partly visible row at the bottom. With row
  // index 10 at the top and 16 whole rows, the loop covers 10 to 26, or stops at the last row of
  // memory.
  const int last = std::min(TMemViewModel::kRows - 1, first + VisibleRows());
  for (int row = first; row <= last; ++row) {
    const unsigned words = changes.RowWords(row);
    if (words == 0) continue;
    // Bit k of the mask stands for word k of the row: in row 2, bit 3 set means address 2 * 16 + 3
    // = 35. The character column is repainted with any of them, as it shows the whole row.
    for (int k = 0; k < TMemViewModel::kWords; ++k)
      if ((words >> k & 1u) != 0) UpdateCell(static_cast<TWord>(row * TMemViewModel::kWords + k));
    grid->viewport()->update(
        grid->visualRect(model_->index(row, TMemViewModel::kCharacterColumn)));
  }
  // A register can change without a write to memory, so the cell it now points to may not be among
  // those repainted above.
  for (int n = kRegGR0; n <= kRegPC; ++n)
    if (changes.RegisterPending(n)) UpdateCell(machine_.GetRegister(n));
}

void TForm_MemView::BeginChangeMarking() {
  // The words the previous command changed lose their colour.
  for (const TWord address : model_->BeginChangeMarking()) UpdateCell(address);
}

void TForm_MemView::Redraw() {
  // Sets the palette again and repaints the whole visible grid, because a change of the colour
  // options can affect any cell. The colour dialog calls this after OK.
  model_->SetPalette(palette());
  stringGrid_MemView_->viewport()->update();
}

void TForm_MemView::Hide() {
  // The flag keeps a later resize from hooking the trace in again, since UpdateTraceView checks
  // it. The trace itself is kept, so that ShowAndRebuild can take it up again.
  hidden_ = true;
  FollowTrace(false);
  hide();
}

void TForm_MemView::ShowAndRebuild() {
  // Must be cleared before UpdateTraceView, which leaves the trace unhooked while the flag is set.
  hidden_ = false;
  UpdateTraceView();
  show();
  raise();
  model_->Rebuild();
  stringGrid_MemView_->viewport()->update();
  // The header is a widget with a viewport of its own, which an update of the grid's viewport does
  // not repaint.
  stringGrid_MemView_->verticalHeader()->viewport()->update();
}

std::string TForm_MemView::StatusText() const {
  return PanelText(*panel_StatusBar_);
}

void TForm_MemView::SetStatusText(const std::string& text) {
  SetPanelText(*panel_StatusBar_, text);
}

// A traced register's moves come from the manager's changes while the viewer is in its list.
void TForm_MemView::FollowTrace(bool follow) {
  // Does nothing without a register trace or when the state is already the one asked for, so a
  // trace is never added twice or removed twice. The changes get a pointer into the optional, so
  // the trace has to be taken out before registerTrace_ is reset.
  if (!registerTrace_ || follow == following_) return;
  if (follow)
    links_.Changes().AddTrace(&*registerTrace_);
  else
    links_.Changes().RemoveTrace(&*registerTrace_);
  following_ = follow;
}

void TForm_MemView::UpdateTraceView() {
  // The visible size is set before the trace is hooked in, so that the first move it receives is
  // measured against the real grid.
  if (registerTrace_) registerTrace_->SetVisible(VisibleRows(), VisibleColumns());
  FollowTrace(registerTrace_.has_value() && !hidden_);
}

void TForm_MemView::SetTrace(int trace) {
  // The changes made so far come first, with the trace they were made under.
  links_.Changes().ShowPending();
  // Unhooking comes before the reset; the other way round the shared changes would keep a pointer
  // to a destroyed trace.
  FollowTrace(false);
  registerTrace_.reset();
  trace_ = trace;
  const QString prefix = tr(kCaption) + QStringLiteral(" - ");
  if (trace >= kRegGR0 && trace <= kRegPC) {
    // From 1 to 0 is an empty range: a register trace has no label range to mark.
    model_->SetTrace(trace, 1, 0);
    registerTrace_.emplace(trace);
    UpdateTraceView();
    const TWord value = machine_.GetRegister(trace);
    BringIntoView(value);
    UpdateCell(value);
    setWindowTitle(prefix + comboBox_TraceRegister_->currentText());
  } else if (trace >= TMemViewModel::kLabelTrace) {
    // The listing line that FillTraceItems stored with the item, so the label must be the box's
    // current item when this runs.
    const int line = comboBox_TraceRegister_->currentData().toInt();
    const TWord start = listing_.LineAddress(line);
    const int count = std::min<int>(listing_.LineWordCount(line), kLabelRangeWords);
    // The end is inclusive: a start of 0020 with 5 words ends at 0024. A label with no words gets
    // its own address as the end, so the range still covers one word. Long areas are cut to
    // kLabelRangeWords first.
    const TWord end = count == 0 ? start : static_cast<TWord>(start + count - 1);
    model_->SetTrace(trace, start, end);
    // The end is brought into view first and the start last, so that the start wins when the grid
    // is too small for both.
    BringIntoView(end);
    BringIntoView(start);
    setWindowTitle(prefix + comboBox_TraceRegister_->currentText() + QStringLiteral(": (") +
                   Hex4(start) + QStringLiteral("-") + Hex4(end) + QStringLiteral(")"));
  } else {
    model_->SetTrace(TMemViewModel::kNoTrace, 1, 0);
    setWindowTitle(tr(kCaption));
  }
  stringGrid_MemView_->viewport()->update();
}

void TForm_MemView::FillTraceItems() {
  QComboBox* box = comboBox_TraceRegister_;
  QStringList texts;
  QVariantList lines;
  for (const char* item : kItems) {
    texts.append(tr(item));
    lines.append(QVariant());
  }
  for (int line = 0; line <= listing_.LastListingLine; ++line) {
    const std::uint8_t kind = listing_.LineKind(line);
    if (kind == kOpDC || kind == kOpDS) {
      texts.append(FromCp932(listing_.LineLabel(line)));
      lines.append(line);
    }
  }
  // The same items only take their new texts: clearing the box would also clear the item being
  // chosen in its open list, whose closing gives the box the focus (and a refill) again.
  bool sameItems = box->count() == texts.size();
  for (int item = 0; sameItems && item < box->count(); ++item)
    sameItems = box->itemData(item) == lines[item];
  if (sameItems) {
    for (int item = 0; item < box->count(); ++item)
      if (box->itemText(item) != texts[item]) box->setItemText(item, texts[item]);
    return;
  }
  const int selected = box->currentIndex();
  box->clear();
  for (qsizetype item = 0; item < texts.size(); ++item) box->addItem(texts[item], lines[item]);
  box->setCurrentIndex(selected);
}

void TForm_MemView::ReturnToLabelLater() {
  // The first showing of a cell happens while the grid paints; the grid scrolls after it.
  if (returnPosted_) return;
  // One paint can ask for the return several times; the flag lets a single call wait in the queue.
  returnPosted_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        returnPosted_ = false;
        // The trace is checked again because it may have changed while the call was waiting. With
        // this as its context object, Qt drops the call if the window is deleted first.
        if (trace_ >= TMemViewModel::kLabelTrace) BringIntoView(model_->RangeStart());
      },
      Qt::QueuedConnection);
}

void TForm_MemView::OpenRewriteDialog() {
  const QModelIndex cell = stringGrid_MemView_->currentIndex();
  // The character column stands for a whole row of words, so it has no single address to rewrite.
  if (!cell.isValid() || cell.column() == TMemViewModel::kCharacterColumn) return;
  TForm_MemReWrite dialog(context_, settings_, machine_, prompts_, this);
  dialog.SetMode(true);
  dialog.ShowAddress(TMemViewModel::AddressOf(cell));
  dialog.exec();
}

void TForm_MemView::OpenColorDialog() {
  TForm_MemViewColor dialog(context_, links_, options_, prompts_, this);
  dialog.exec();
}

void TForm_MemView::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    links_.SetActiveWindow(this);
    // The listing may have changed while another window was active, so the labels are read again
    // on activation, and also when the box gets the focus.
    FillTraceItems();
  } else if (event->type() == QEvent::PaletteChange) {
    model_->SetPalette(palette());
  }
  QWidget::changeEvent(event);
}

bool TForm_MemView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == comboBox_TraceRegister_ && event->type() == QEvent::FocusIn) FillTraceItems();
  // A trace counts the rows and columns the grid shows.
  if (watched == stringGrid_MemView_->viewport() && event->type() == QEvent::Resize)
    UpdateTraceView();
  // The events seen here are passed on, not swallowed, so the box still gets its focus and the
  // grid its new size.
  return QWidget::eventFilter(watched, event);
}
