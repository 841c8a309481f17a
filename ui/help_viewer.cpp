#include "ui/help_viewer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QSplitter>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWindow>

namespace {

QString TopicResource(int context) {
  return QStringLiteral(":/help/%1.html").arg(context);
}

QString KeywordResource(const QString& keyword) {
  return QStringLiteral(":/help/keyword/%1.html").arg(keyword);
}

// The text of a topic's <title>, which names it in the window caption and in the index.
QString TopicTitle(const QString& resource) {
  QFile file(resource);
  if (!file.open(QIODevice::ReadOnly)) return {};
  static const QRegularExpression title(QStringLiteral("<title>(.*?)</title>"),
                                        QRegularExpression::DotMatchesEverythingOption);
  const auto match = title.match(QString::fromUtf8(file.readAll()));
  return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

struct TTopic {
  QString title;
  QString resource;
};

// Every topic page that has a title, read once: the index is narrowed on every key typed into
// the search field.
const QList<TTopic>& Topics() {
  static const QList<TTopic> topics = [] {
    QList<TTopic> list;
    for (const QString& folder : {QStringLiteral(":/help/"), QStringLiteral(":/help/keyword/")}) {
      for (const QString& name : QDir(folder).entryList({QStringLiteral("*.html")})) {
        const QString resource = folder + name;
        if (QString title = TopicTitle(resource); !title.isEmpty())
          list.push_back({title, resource});
      }
    }
    return list;
  }();
  return topics;
}

}  // namespace

THelpViewer::THelpViewer(QWidget* parent)
    : QWidget(parent, Qt::Window),
      browser_(new QTextBrowser(this)),
      searchField_(new QLineEdit(this)),
      index_(new QListWidget(this)) {
  setObjectName(QStringLiteral("HelpViewer"));
  setAttribute(Qt::WA_QuitOnClose, false);
  resize(640, 480);
  browser_->setObjectName(QStringLiteral("HelpBrowser"));
  browser_->setOpenLinks(true);
  searchField_->setObjectName(QStringLiteral("HelpSearch"));
  searchField_->setPlaceholderText(QStringLiteral("キーワード"));
  searchField_->setClearButtonEnabled(true);
  index_->setObjectName(QStringLiteral("HelpIndex"));

  auto* side = new QWidget(this);
  auto* sideLayout = new QVBoxLayout(side);
  sideLayout->setContentsMargins(0, 0, 0, 0);
  sideLayout->addWidget(new QLabel(QStringLiteral("トピックの検索(&S)"), side));
  sideLayout->addWidget(searchField_);
  sideLayout->addWidget(index_);
  qobject_cast<QLabel*>(sideLayout->itemAt(0)->widget())->setBuddy(searchField_);

  auto* splitter = new QSplitter(this);
  splitter->addWidget(side);
  splitter->addWidget(browser_);
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({180, 460});
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(splitter);

  connect(searchField_, &QLineEdit::textChanged, this, &THelpViewer::FillIndex);
  connect(index_, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { Open(item->data(Qt::UserRole).toString()); });
  connect(searchField_, &QLineEdit::returnPressed, this, [this] {
    if (index_->count() > 0) Open(index_->item(0)->data(Qt::UserRole).toString());
  });
  connect(browser_, &QTextBrowser::sourceChanged, this,
          [this] { setWindowTitle(QStringLiteral("Tsumiki ヘルプ - ") + CurrentTitle()); });
  FillIndex({});
}

THelpViewer::~THelpViewer() = default;

void THelpViewer::Open(const QString& resource) {
  browser_->setSource(QUrl(QStringLiteral("qrc") + resource));
  Present();
}

void THelpViewer::Present() {
  FollowModalDialog();
  show();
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
  if (modal == this) modal = nullptr;
  QWidget* owner = modal ? modal : parentWidget() ? parentWidget()->window() : nullptr;
  winId();  // creates the native window, whose transient parent the modality rules read
  windowHandle()->setTransientParent(owner ? owner->windowHandle() : nullptr);
  if (modal) modal->installEventFilter(this);
}

bool THelpViewer::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Hide && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->isWindow()) {
    watched->removeEventFilter(this);
    FollowModalDialog();
  }
  return QWidget::eventFilter(watched, event);
}

void THelpViewer::ShowContents() {
  Open(QStringLiteral(":/help/contents.html"));
}

bool THelpViewer::ShowTopic(int context) {
  const QString resource = TopicResource(context);
  if (context > 0 && QFile::exists(resource)) {
    Open(resource);
    return true;
  }
  const QString made = topicSource_ ? topicSource_(context) : QString();
  if (made.isEmpty()) {
    ShowContents();
    return false;
  }
  browser_->setHtml(made);
  setWindowTitle(QStringLiteral("Tsumiki ヘルプ - ") + CurrentTitle());
  Present();
  return true;
}

bool THelpViewer::ShowKeyword(const QString& keyword) {
  const QString resource = KeywordResource(keyword);
  if (keyword.isEmpty() || !QFile::exists(resource)) return false;
  Open(resource);
  return true;
}

void THelpViewer::ShowSearch() {
  if (browser_->source().isEmpty())
    ShowContents();
  else
    Present();
  searchField_->setFocus();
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
  for (const TTopic& topic : Topics()) {
    if (!topic.title.contains(filter, Qt::CaseInsensitive)) continue;
    auto* item = new QListWidgetItem(topic.title, index_);
    item->setData(Qt::UserRole, topic.resource);
  }
  index_->sortItems();
}

int HelpContextOf(const QWidget* widget) {
  for (; widget; widget = widget->parentWidget()) {
    const QVariant context = widget->property("helpContext");
    if (context.isValid()) return context.toInt();
  }
  return 0;
}

void SetHelpContext(QWidget* widget, int context) {
  widget->setProperty("helpContext", context);
}
