/*
 * Edits copies of the memory viewers' colours and hands them back on OK. The constructor fills
 * text_ and back_ from the options and builds a row of controls for each pair; Choose changes a
 * copy and has ShowPanel recolour that preview. CopyBack is where the options are written, and it
 * redraws the viewers afterwards, so closing the dialog without OK just drops the copies.
 */
#include "ui/memcolor.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "app/options.h"
#include "app/prompts.h"
#include "app/window_links.h"
#include "ui/color_value.h"
#include "ui/fixed_window.h"
#include "ui/help_viewer.h"
#include "ui/placement.h"
#include "ui/ui_context.h"

namespace {

// The position is the pair number used with the options: 0 to 4 for GR0 to GR4, 5 for PC, 6 for
// the label. The macro only marks the texts for translation; tr() translates them when the panels
// are made.
const char* const kPanelCaptions[kColorPairCount] = {
    QT_TRANSLATE_NOOP("TForm_MemViewColor", "GR0 が指すアドレスの表示色"),
    QT_TRANSLATE_NOOP("TForm_MemViewColor", "GR1 が指すアドレスの表示色"),
    QT_TRANSLATE_NOOP("TForm_MemViewColor", "GR2 が指すアドレスの表示色"),
    QT_TRANSLATE_NOOP("TForm_MemViewColor", "GR3 が指すアドレスの表示色"),
    QT_TRANSLATE_NOOP("TForm_MemViewColor", "GR4 が指すアドレスの表示色"),
    QT_TRANSLATE_NOOP("TForm_MemViewColor", "PC が指すアドレスの表示色"),
    QT_TRANSLATE_NOOP("TForm_MemViewColor", "指定したラベルの表示色")};

}  // namespace

TForm_MemViewColor::TForm_MemViewColor(const TUiContext& context, TWindowLinks& links,
                                       TOptions& options, TPrompts& prompts, QWidget* parent)
    : QDialog(parent), links_(links), options_(options), prompts_(prompts) {
  setObjectName(QStringLiteral("TForm_MemViewColor"));
  setWindowTitle(tr("表示色設定"));
  SetHelpContext(this, kHelpContext);
  auto* grid = new QGridLayout(this);
  for (int pair = 0; pair < kColorPairCount; ++pair) {
    text_[pair] = options_.TextColor(pair);
    back_[pair] = options_.BackColor(pair);
    auto* panel = new QLabel(tr(kPanelCaptions[pair]), this);
    panel->setObjectName(QStringLiteral("Panel%1").arg(pair + 1));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // A label does not fill its own background by default, and without this the chosen background
    // colour would not show.
    panel->setAutoFillBackground(true);
    panel->setMargin(2);
    auto* text = new QPushButton(tr("文字色"), this);
    auto* back = new QPushButton(tr("背景色"), this);
    // Otherwise a focused colour button would become the dialog's default button and take the
    // Enter key from OK.
    for (QPushButton* button : {text, back}) button->setAutoDefault(false);
    connect(text, &QPushButton::clicked, this, [this, pair] { Choose(pair, true); });
    connect(back, &QPushButton::clicked, this, [this, pair] { Choose(pair, false); });
    grid->addWidget(panel, pair, 0);
    grid->addWidget(text, pair, 1);
    grid->addWidget(back, pair, 2);
    panels_[pair] = panel;
    textButtons_[pair] = text;
    backButtons_[pair] = back;
    // Needs panels_[pair] and both colours of the pair, so it comes last in the row.
    ShowPanel(pair);
  }
  ok_ = new QPushButton(QStringLiteral("OK"), this);
  ok_->setDefault(true);
  cancel_ = new QPushButton(tr("キャンセル"), this);
  cancel_->setAutoDefault(false);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  grid->addLayout(buttons, kColorPairCount, 0, 1, 3);
  connect(ok_, &QPushButton::clicked, this, [this] {
    CopyBack();
    accept();
  });
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

  // A fixed-size dialog near the bottom-right corner of the screen.
  setFixedSize(sizeHint());
  SetFixedFrame(this);
  PlaceClientNearScreenCorner(this, 2, 3);
  KeepBelowMaximizedMainWindow(this, context);
}

void TForm_MemViewColor::ShowPanel(int pair) {
  QLabel* panel = panels_[pair];
  QPalette colors = panel->palette();
  colors.setColor(QPalette::Window, ToQColor(back_[pair], palette()));
  colors.setColor(QPalette::WindowText, ToQColor(text_[pair], palette()));
  panel->setPalette(colors);
}

void TForm_MemViewColor::Choose(int pair, bool text) {
  // No value means that the chooser was cancelled: the pair and the colour offered next time both
  // stay.
  const std::optional<TColor> chosen = prompts_.ChooseColor(lastChosen_);
  if (!chosen) return;
  lastChosen_ = *chosen;
  (text ? text_ : back_)[pair] = *chosen;
  ShowPanel(pair);
}

void TForm_MemViewColor::CopyBack() {
  for (int pair = 0; pair < kColorPairCount; ++pair) {
    options_.SetTextColor(pair, text_[pair]);
    options_.SetBackColor(pair, back_[pair]);
  }
  // The redraw follows the loop above, so that viewers repaint with the complete set of new
  // colours.
  for (TMemoryViewerView* viewer : links_.MemoryViewers())
    if (viewer) viewer->Redraw();
}
