#include "ui/help_viewer.h"

#include <QApplication>
#include <algorithm>
#include <utility>
#include <QFile>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include "ui/course_browser.h"
#include "ui/course_links.h"
#include "ui/help_pages.h"
#include "ui/interface_language.h"
#include "ui/palette_follower.h"
#include "ui/theme.h"

namespace {

QString TopicResource(int context) {
  return QStringLiteral(":/help/%1.html").arg(context);
}

QString KeywordResource(const QString& keyword) {
  return QStringLiteral(":/help/keyword/%1.html").arg(keyword);
}

struct TIndexEntry {
  QString text;
  QString resource;
};

// The keyword index: every page under its title and under each of its keywords, except a keyword
// that the title begins with (the title's entry stands for it). A keyword that several pages
// carry is shown with the page's title, so that the entries can be told apart. One index for
// each interface language, of the pages that it shows.
const QList<TIndexEntry>& IndexEntries() {
  const auto entries = [] {
    // Counted over all the pages before any entry is made, since whether a keyword needs its
    // page's title depends on pages that may come later.
    QHash<QString, int> pagesOf;
    for (const THelpPage& page : InterfaceHelpPages())
      for (const QString& keyword : page.keywords) ++pagesOf[keyword];
    QList<TIndexEntry> list;
    for (const THelpPage& page : InterfaceHelpPages()) {
      list.push_back({page.title, page.resource});
      for (const QString& keyword : page.keywords) {
        // A page titled "GR ..." with the keyword GR gets no second entry for it; its title
        // already sorts and filters under those letters.
        if (page.title.startsWith(keyword)) continue;
        list.push_back({pagesOf.value(keyword) > 1
                            ? THelpViewer::tr("%1（%2）").arg(keyword, page.title)
                            : keyword,
                        page.resource});
      }
    }
    return list;
  };
  static const QList<TIndexEntry> japanese = entries();
  if (!EnglishInterface()) return japanese;
  static const QList<TIndexEntry> english = entries();
  return english;
}

// Builds one tab around a field and list that the caller made. Adding them to the layout makes
// them children of the tab, whatever parent they had before. The buddy makes the label's shortcut,
// such as Alt+K, move the focus to the field.
QWidget* SearchTab(QWidget* parent, const QString& label, QLineEdit* field, QListWidget* list) {
  auto* tab = new QWidget(parent);
  auto* layout = new QVBoxLayout(tab);
  layout->setContentsMargins(2, 4, 2, 2);
  auto* caption = new QLabel(label, tab);
  caption->setBuddy(field);
  layout->addWidget(caption);
  layout->addWidget(field);
  layout->addWidget(list);
  field->setClearButtonEnabled(true);
  return tab;
}

QColor Mixed(const QColor& a, const QColor& b, double share) {
  const auto channel = [share](int x, int y) { return qRound(x + (y - x) * share); };
  return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()),
                channel(a.blue(), b.blue()));
}

// The colours of the pages' example blocks, from the viewer's palette, so that they read on the
// light and on the dark scheme: a program on a shade of the page's background, an output on a
// warm tint of it, the register states in a blue that stands out from the text. On a light
// palette these are the colours the pages have always had.
QString PageStyleSheet(const QPalette& palette) {
  const QColor base = palette.color(QPalette::Base);
  const bool dark = IsDarkPalette(palette);
  const QColor program = Mixed(base, palette.color(QPalette::Text), 0.06);
  const QColor output =
      dark ? Mixed(base, QColor(0xb5, 0x89, 0x00), 0.16) : QColor(0xfd, 0xf6, 0xe3);
  const QColor state = dark ? QColor(0x8a, 0xb4, 0xf8) : QColor(0x20, 0x4a, 0x87);
  return QStringLiteral(
             "pre.program { background-color: %1; } pre.output { background-color: %2; } "
             "p.state { color: %3; }")
      .arg(program.name(), output.name(), state.name());
}

QToolButton* BarButton(QWidget* parent, const char* name, const QString& text) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QLatin1String(name));
  button->setText(text);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  return button;
}

}  // namespace

THelpViewer::THelpViewer(QWidget* parent)
    : QWidget(parent, Qt::Window),
      browser_(new TCourseBrowser(this)),
      back_(BarButton(this, "HelpBack", tr("← 戻る"))),
      forward_(BarButton(this, "HelpForward", tr("進む →"))),
      tabs_(new QTabWidget(this)),
      searchField_(new QLineEdit(this)),
      index_(new QListWidget(this)),
      textField_(new QLineEdit(this)),
      results_(new QListWidget(this)) {
  setObjectName(QStringLiteral("HelpViewer"));
  setAttribute(Qt::WA_QuitOnClose, false);
  resize(760, 560);
  browser_->setObjectName(QStringLiteral("HelpBrowser"));
  // Links are followed here: example links open the editor, the others move the page.
  browser_->setOpenLinks(false);
  searchField_->setObjectName(QStringLiteral("HelpSearch"));
  searchField_->setPlaceholderText(tr("キーワード"));
  index_->setObjectName(QStringLiteral("HelpIndex"));
  textField_->setObjectName(QStringLiteral("HelpTextSearch"));
  textField_->setPlaceholderText(tr("探す語（空白で区切って複数）"));
  results_->setObjectName(QStringLiteral("HelpResults"));
  tabs_->setObjectName(QStringLiteral("HelpTabs"));
  tabs_->addTab(SearchTab(tabs_, tr("キーワードの入力(&K)"), searchField_, index_),
                tr("キーワード"));
  tabs_->addTab(SearchTab(tabs_, tr("本文の検索(&F)"), textField_, results_), tr("検索"));

  auto* contents = BarButton(this, "HelpContentsButton", tr("目次"));
  back_->setToolTip(tr("前に見たページへ (Alt+←)"));
  forward_->setToolTip(tr("戻る前のページへ (Alt+→)"));
  back_->setEnabled(false);
  forward_->setEnabled(false);
  auto* bar = new QHBoxLayout;
  bar->addWidget(contents);
  bar->addWidget(back_);
  bar->addWidget(forward_);
  bar->addStretch();

  auto* splitter = new QSplitter(this);
  splitter->addWidget(tabs_);
  splitter->addWidget(browser_);
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({200, 560});
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addLayout(bar);
  layout->addWidget(splitter);

  // The page's styles follow the colour scheme; the page shown is laid out again in them.
  FollowPalette(browser_, [this] {
    browser_->document()->setDefaultStyleSheet(PageStyleSheet(browser_->palette()));
    if (browser_->source().isEmpty()) return;
    const int scrolled = browser_->verticalScrollBar()->value();
    browser_->reload();
    browser_->verticalScrollBar()->setValue(scrolled);
  });

  connect(contents, &QToolButton::clicked, this, &THelpViewer::ShowContents);
  connect(back_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
  connect(browser_, &QTextBrowser::backwardAvailable, back_, &QToolButton::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QToolButton::setEnabled);
  connect(browser_, &QTextBrowser::anchorClicked, this, &THelpViewer::Follow);
  connect(searchField_, &QLineEdit::textChanged, this, &THelpViewer::FillIndex);
  connect(index_, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { Open(item->data(Qt::UserRole).toString()); });
  connect(searchField_, &QLineEdit::returnPressed, this, [this] {
    if (index_->count() > 0) Open(index_->item(0)->data(Qt::UserRole).toString());
  });
  connect(textField_, &QLineEdit::textChanged, this, &THelpViewer::FillResults);
  connect(results_, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { OpenResult(results_->row(item)); });
  connect(textField_, &QLineEdit::returnPressed, this, [this] { OpenResult(0); });
  connect(browser_, &QTextBrowser::sourceChanged, this,
          [this] { setWindowTitle(tr("Tsumiki ヘルプ - ") + CurrentTitle()); });
  FillIndex({});
}

THelpViewer::~THelpViewer() = default;

void THelpViewer::Open(const QString& resource) {
  // The path already begins with a colon: "qrc" and ":/help/1000.html" make "qrc:/help/1000.html".
  browser_->setSource(QUrl(QStringLiteral("qrc") + InterfaceHelpResource(resource)));
  Present();
}

void THelpViewer::Follow(const QUrl& url) {
  if (url.scheme() == QLatin1String(kHelpExampleScheme)) {
    const QString html = HelpPageHtml(HelpResourceOf(browser_->source()));
    const QString program = HelpExampleProgram(html, url.path());
    if (program.isEmpty() || !exampleOpener_) return;
    if (courseLinks_ && HelpExampleNeedsExtendedMachine(html, url.path()))
      courseLinks_->UseExtendedMachine();
    exampleOpener_(program);
    return;
  }
  if (FollowCourseLink(url)) return;
  if (!HelpResourceOf(url).isEmpty()) browser_->setSource(InterfaceHelpUrl(url));
}

void THelpViewer::SetCourseLinks(TCourseLinks* links) {
  courseLinks_ = links;
  browser_->SetCourseLinks(links);
}

bool THelpViewer::FollowCourseLink(const QUrl& url) {
  const QString scheme = url.scheme();
  if (scheme != QLatin1String(kHelpExerciseScheme) && scheme != QLatin1String(kHelpAnswerScheme) &&
      scheme != QLatin1String(kHelpProgressScheme))
    return false;
  if (!courseLinks_) return true;
  if (scheme == QLatin1String(kHelpExerciseScheme))
    courseLinks_->OpenExercise(url.path());
  else if (scheme == QLatin1String(kHelpAnswerScheme))
    courseLinks_->OpenAnswer(url.path());
  else if (url.path() == QLatin1String("reset") && courseLinks_->ResetProgress())
    browser_->Refresh();
  return true;
}

// A student comes back to the help after a run of the test cases: the marks of the exercises
// passed are read again.
void THelpViewer::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) browser_->Refresh();
  QWidget::changeEvent(event);
}

void THelpViewer::Present() {
  // Comes before show, so that the window first appears with the right owner and can take input
  // beside an open dialog.
  FollowModalDialog();
  show();
  // Clears just the minimized bit, so that a maximized window comes back maximized.
  setWindowState(windowState() & ~Qt::WindowMinimized);
  raise();
  activateWindow();
}

// A modal dialog takes the input from every window but its own. While one is open, the help
// is made a window of the dialog (its transient window), so that its links, its scrolling and
// its search take input beside the dialog; when the dialog goes, the help goes back to the
// next modal dialog or to the window that owns it.
void THelpViewer::FollowModalDialog() {
  QWidget* modal = QApplication::activeModalWidget();
  // A window cannot be its own transient parent, so a modal help window falls back to the owner
  // below.
  if (modal == this) modal = nullptr;
  QWidget* owner = modal ? modal : parentWidget() ? parentWidget()->window() : nullptr;
  winId();  // creates the native window, whose transient parent the modality rules read
  // A null handle clears the relation and leaves the help an independent window.
  windowHandle()->setTransientParent(owner ? owner->windowHandle() : nullptr);
  // Waits for the dialog to hide. Installing the same filter again does not add a second one, so
  // repeated calls for one dialog do no harm.
  if (modal) modal->installEventFilter(this);
}

bool THelpViewer::eventFilter(QObject* watched, QEvent* event) {
  // The type is tested before the cast, because a filter may be given any QObject.
  if (event->type() == QEvent::Hide && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->isWindow()) {
    // The filter has done its work for this showing; if the dialog is shown again, the next
    // Present puts it back.
    watched->removeEventFilter(this);
    FollowModalDialog();
  }
  // The event is passed on rather than consumed, so the dialog still handles its own hiding.
  return QWidget::eventFilter(watched, event);
}

void THelpViewer::ShowContents() {
  Open(QStringLiteral(":/help/contents.html"));
}

bool THelpViewer::ShowTopic(int context) {
  const QString resource = TopicResource(context);
  // Tests the page under its number, 1000 as ":/help/1000.html"; Open then swaps in the English
  // page if there is one. The 0 that HelpContextOf gives for no context ends at the contents.
  if (context <= 0 || !QFile::exists(resource)) {
    ShowContents();
    return false;
  }
  Open(resource);
  return true;
}

bool THelpViewer::ShowKeyword(const QString& keyword) {
  const QString resource = KeywordResource(keyword);
  if (keyword.isEmpty() || !QFile::exists(resource)) return false;
  Open(resource);
  return true;
}

void THelpViewer::ShowSearch() {
  // Before the first page is loaded the browser would be blank, so the contents are shown; later
  // the page being read stays. Both ways show the window before the field takes the focus.
  if (browser_->source().isEmpty())
    ShowContents();
  else
    Present();
  tabs_->setCurrentIndex(0);
  searchField_->setFocus();
  // With the old text selected, typing replaces it.
  searchField_->selectAll();
}

void THelpViewer::ShowHelpOnHelp() {
  Open(QStringLiteral(":/help/helponhelp.html"));
}

QString THelpViewer::CurrentTitle() const {
  return browser_->documentTitle();
}

void THelpViewer::FillIndex(const QString& filter) {
  index_->clear();
  for (const TIndexEntry& entry : IndexEntries()) {
    // An empty filter is contained in every text, so it lists the whole index.
    if (!entry.text.contains(filter, Qt::CaseInsensitive)) continue;
    // The item joins the list as it is made and belongs to it; clear() above deletes the earlier
    // ones.
    auto* item = new QListWidgetItem(entry.text, index_);
    item->setData(Qt::UserRole, entry.resource);
  }
  index_->sortItems();
}

// The pages whose text holds every word typed, in any case; those whose title holds the first
// word come first.
void THelpViewer::FillResults(const QString& words) {
  results_->clear();
  const QStringList wanted = words.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  // Without a word the list stays empty; the ranking below also needs a first word to exist.
  if (wanted.isEmpty()) return;
  // Pointers are enough here, as the page lists are static and outlive the search.
  QList<const THelpPage*> found;
  for (const THelpPage& page : InterfaceHelpPages()) {
    // The line break keeps a word from matching across the end of the title and the start of the
    // text.
    const QString text = page.title + QLatin1Char('\n') + page.text;
    const bool all = std::all_of(wanted.begin(), wanted.end(), [&text](const QString& word) {
      return text.contains(word, Qt::CaseInsensitive);
    });
    if (all) found.push_back(&page);
  }
  const auto rank = [&wanted](const THelpPage* page) {
    // False sorts before true, so the negated test puts title matches first; within each group the
    // titles decide. For "GR LD" a page titled "GR" comes before one that has GR in its text
    // alone.
    return std::make_pair(!page->title.contains(wanted.first(), Qt::CaseInsensitive), page->title);
  };
  std::sort(found.begin(), found.end(),
            [&rank](const THelpPage* a, const THelpPage* b) { return rank(a) < rank(b); });
  for (const THelpPage* page : found) {
    auto* item = new QListWidgetItem(page->title, results_);
    item->setData(Qt::UserRole, page->resource);
  }
}

// Opens a page of the results with the first place of the first word selected.
void THelpViewer::OpenResult(int row) {
  QListWidgetItem* item = results_->item(row);
  // Return in the search field asks for row 0 even when nothing was found, and item() then gives
  // null.
  if (!item) return;
  // Must come before find, which searches the document that the browser holds at that moment.
  Open(item->data(Qt::UserRole).toString());
  const QStringList wanted = textField_->text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
  if (!wanted.isEmpty()) browser_->find(wanted.first());
}

int HelpContextOf(const QWidget* widget) {
  for (; widget; widget = widget->parentWidget()) {
    const QVariant context = widget->property("helpContext");
    // Tests whether the property is set, not its value: a widget with context 0 ends the climb and
    // hides the number of its parents.
    if (context.isValid()) return context.toInt();
  }
  return 0;
}

void SetHelpContext(QWidget* widget, int context) {
  // Also answers for the child widgets that set no context of their own.
  widget->setProperty("helpContext", context);
}
