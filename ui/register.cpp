#include "ui/register.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/register_text.h"
#include "app/window_links.h"
#include "machine/comet_machine.h"
#include "ui/fixed_window.h"
#include "ui/help_viewer.h"
#include "ui/memwrite.h"
#include "ui/palette_follower.h"
#include "ui/placement.h"
#include "ui/run_window_placement.h"
#include "ui/status_panel.h"
#include "ui/ui_context.h"

namespace {

// A value cell with the change colour keeps it when selected, so that a change shows on every
// row; the selection is then a frame in the highlight colour (and the style's focus shading,
// which would cover the colour, is left out).
class TRegisterCellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const bool changed = index.data(Qt::BackgroundRole).canConvert<QBrush>() &&
                         index.data(Qt::BackgroundRole).value<QBrush>().style() != Qt::NoBrush;
    if (!changed || !option.state.testFlag(QStyle::State_Selected)) {
      QStyledItemDelegate::paint(painter, option, index);
      return;
    }
    QStyleOptionViewItem plain(option);
    plain.state.setFlag(QStyle::State_Selected, false);
    plain.state.setFlag(QStyle::State_HasFocus, false);
    QStyledItemDelegate::paint(painter, plain, index);
    painter->save();
    painter->setPen(QPen(option.palette.color(QPalette::Highlight), 2));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(QRectF(option.rect).adjusted(1, 1, -1, -1));
    painter->restore();
  }
};

QTableWidgetItem* Cell(const QString& text, bool fixed) {
  auto* item = new QTableWidgetItem(text);
  item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  if (fixed) {
    item->setFlags(Qt::ItemIsEnabled);
  } else {
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  }
  return item;
}

}  // namespace

TForm_VMRegister::TForm_VMRegister(const TUiContext& context, TWindowLinks& links,
                                   TSettings* settings, TCometMachine& machine, TPrompts& prompts)
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      context_(context),
      links_(links),
      settings_(settings),
      machine_(machine),
      prompts_(prompts),
      stringGrid_Register_(new QTableWidget(kRegisterCount, 2, this)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("TForm_VMRegister"));
  setWindowTitle(QStringLiteral("Register"));
  SetHelpContext(this, kHelpContext);
  links_.SetRegisterWindow(this);

  const QFont font = FixedSystemFont();
  QTableWidget* grid = stringGrid_Register_;
  grid->setObjectName(QStringLiteral("StringGrid_Register"));
  grid->setFont(font);
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setFrameShape(QFrame::NoFrame);
  for (int row = 0; row < kRegisterCount; ++row) {
    grid->setItem(row, 0, Cell(QString::fromLatin1(kMachineRegisterNames[row]), true));
    grid->setItem(row, 1, Cell(QString(), false));
  }
  // The names stand on the button face, also after the colour scheme changed.
  FollowPalette(this, [this, grid] {
    for (int row = 0; row < kRegisterCount; ++row)
      grid->item(row, 0)->setBackground(palette().button());
  });
  grid->setItemDelegateForColumn(1, new TRegisterCellDelegate(grid));
  grid->setCurrentCell(0, 1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(grid);

  // Two columns of "ABCDE" and seven rows, with one-pixel grid lines between and around them.
  const QFontMetrics metrics(font);
  const int w = metrics.horizontalAdvance(QStringLiteral("ABCDE"));
  const int h = metrics.height() + 2;
  grid->horizontalHeader()->setMinimumSectionSize(1);
  grid->verticalHeader()->setMinimumSectionSize(1);
  setFixedSize(2 * w + 3, kRegisterCount * h + 8);
  SetFixedFrame(this, TFrameButtons::MinimizeAndClose);  // wider where "Register" needs it
  // Both columns and all rows share the client area, which the window system may have made
  // larger than asked.
  grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  grid->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);

  // Right edge on the main window's right edge, top on its bottom edge; then the saved place.
  PlaceBelowMainWindowRight(this, context_);
  RestorePlacement(this, settings_, QString::fromLatin1(kPlacementSection));
  KeepBelowMaximizedMainWindow(this, context_);

  connect(grid, &QTableWidget::cellDoubleClicked, this, &TForm_VMRegister::OpenRewriteDialog);
  for (int row = 0; row < kRegisterCount; ++row)
    ShowText(row, RegisterText(row, machine_.GetRegister(row)));
  show();
}

TForm_VMRegister::~TForm_VMRegister() {
  SavePlacement(this, settings_, QString::fromLatin1(kPlacementSection));
  // A fast run may already have linked a newer register window.
  if (links_.RegisterWindow() == this) links_.SetRegisterWindow(nullptr);
}

QString TForm_VMRegister::ValueText(int row) const {
  // A register written since the changes were last shown already has its new value.
  if (row >= 0 && row < kRegisterCount && links_.Changes().RegisterPending(row))
    return QString::fromStdString(RegisterText(row, machine_.GetRegister(row)));
  const QTableWidgetItem* item = stringGrid_Register_->item(row, 1);
  return item ? item->text() : QString();
}

void TForm_VMRegister::SetRegisterText(int row, const std::string& text) {
  // The changes made before come first, so that the text stays.
  links_.Changes().ShowPending();
  ShowText(row, text);
}

void TForm_VMRegister::BeginChangeMarking() {
  for (int row = 0; row < kRegisterCount; ++row) baseline_[row] = machine_.GetRegister(row);
  marking_ = true;
  for (int row = 0; row < kRegisterCount; ++row) MarkRow(row);
}

bool TForm_VMRegister::RowMarkedChanged(int row) const {
  const QTableWidgetItem* item = stringGrid_Register_->item(row, 1);
  return item && item->background().color() == QColor::fromRgba(kChangedColor);
}

void TForm_VMRegister::MarkRow(int row) {
  QTableWidgetItem* item = stringGrid_Register_->item(row, 1);
  if (!item || !marking_) return;
  const bool changed = machine_.GetRegister(row) != baseline_[row];
  item->setBackground(changed ? QBrush(QColor::fromRgba(kChangedColor)) : QBrush());
  // Dark text on the light amber, on the dark colour scheme too.
  item->setForeground(changed ? QBrush(Qt::black) : QBrush());
}

void TForm_VMRegister::RegisterChanged(int row, TWord value) {
  ShowText(row, RegisterText(row, value));
}

void TForm_VMRegister::ShowText(int row, const std::string& text) {
  if (QTableWidgetItem* item = stringGrid_Register_->item(row, 1))
    item->setText(QString::fromStdString(text));
  if (row >= 0 && row < kRegisterCount) MarkRow(row);
}

void TForm_VMRegister::OpenRewriteDialog() {
  const int row = std::max(0, stringGrid_Register_->currentRow());
  TForm_MemReWrite dialog(context_, settings_, machine_, prompts_, this);
  dialog.SetMode(false);
  dialog.ShowRegister(row);
  dialog.exec();
}
