/*
 * Builds the setup dialog and, on OK, hands the stored places and prompts to the ticked steps. The
 * constructor creates the widgets, connects buttons and F1, then fixes the size and centres the
 * window. The OK handler checks the program path once for both steps; they report their own
 * failures through the prompts, so the dialog gets no result back from them.
 */
#include "setup/frmsetup.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

#include "setup/cas_registration.h"
#include "setup/program_group.h"
#include "setup/setup_texts.h"
#include "setup/setup_warning.h"
#include "ui/fixed_window.h"
#include "ui/help_viewer.h"
#include "ui/ui_context.h"

TForm_Setup::TForm_Setup(const TUiContext& context, TPrompts& prompts, TDesktopPlaces places,
                         QWidget* parent)
    : QDialog(parent),
      prompts_(prompts),
      places_(std::move(places)),
      instProgman_(new QCheckBox(tr("プログラムマネージャーにグループを作成する(&P)"), this)),
      instFileman_(
          new QCheckBox(tr("ファイルマネージャーに拡張子 \".CAS\" を登録する(&F)"), this)) {
  setObjectName(QStringLiteral("TForm_Setup"));
  setWindowTitle(QString::fromUtf8(kSetupCaption));
  // The same topic number serves the window's help context and the help handler below.
  SetHelpContext(this, kHelpContext);
  auto* label = new QLabel(tr("Tsumiki for Windows のセットアップをおこないます。"), this);
  label->setObjectName(QStringLiteral("Label1"));
  instProgman_->setObjectName(QStringLiteral("CheckBox_InstProgman"));
  instFileman_->setObjectName(QStringLiteral("CheckBox_InstFileman"));
  instProgman_->setChecked(true);
  instFileman_->setChecked(true);
  // The dialog owns this box and the other widgets through their parent, so none is deleted by
  // hand.
  auto* buttons = new QDialogButtonBox(
      QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
  buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("BitBtn_OK"));
  buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("BitBtn_Cancel"));
  buttons->button(QDialogButtonBox::Help)->setObjectName(QStringLiteral("BitBtn_Help"));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(instProgman_);
  layout->addWidget(instFileman_);
  layout->addStretch();
  layout->addWidget(buttons);

  connect(buttons, &QDialogButtonBox::accepted, this, &TForm_Setup::BitBtn_OKClick);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // The context is captured by reference and used on each help request, so it must outlive the
  // dialog.
  const auto help = [&context] { context.ShowHelpTopic(kHelpContext); };
  connect(buttons, &QDialogButtonBox::helpRequested, this, help);
  // Setup mode has no main window, whose F1 opens a dialog's topic elsewhere.
  connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this, help);

  // The designed client size, or larger where the texts need more room in this font.
  setFixedSize(sizeHint().expandedTo(QSize(375, 160)));
  SetFixedFrame(this);
  // primaryScreen() is null when no screen is connected; the position is then left to the window
  // system. The size must be final before this step, since centring uses it: 375 by 160 in an
  // available area of 1920 by 1080 at the origin gives the top left corner (772, 460).
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect area = rect();
    area.moveCenter(screen->availableGeometry().center());
    move(area.topLeft());
  }
}

void TForm_Setup::BitBtn_OKClick() {
  const bool progman = instProgman_->isChecked();
  const bool fileman = instFileman_->isChecked();
  // Qt gives no path for a program whose path is not valid UTF-8, which desktop entries are
  // written in; every entry would start nothing.
  if ((progman || fileman) && places_.program.isEmpty()) {
    // One warning covers both steps, and neither is called. With both boxes clear this branch is
    // not reached, so OK just closes the dialog.
    ShowSetupWarning(prompts_,
                     tr("Tsumiki のパス名が UTF-8 として正しくないため、登録できません。 "
                        "名前が UTF-8 のフォルダーに移して、もう一度セットアップして下さい。"));
  } else {
    // The steps are independent: a failed program group does not keep the file type from being
    // registered.
    if (progman) CreateProgramGroup(places_, prompts_);
    if (fileman) RegisterCasFiles(places_, prompts_);
  }
  // Reached on every path, so the dialog closes after a warning too.
  accept();
}
