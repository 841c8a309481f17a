#pragma once

#include <QWidget>
#include <functional>

class QLineEdit;
class TCourseBrowser;
class TCourseLinks;
class QListWidget;
class QTabWidget;
class QTextBrowser;
class QToolButton;
class QUrl;

// The program's help: HTML pages kept as resources, keyed by the context numbers that the
// windows and the assembler errors carry, and by keyword ("GR", the mnemonics). Beside the page
// it has back, forward and contents buttons, an index of the pages' keywords and a search over
// the text of every page. The main window owns the one viewer; every other window reaches it
// through the ui context (TUiContext).
class THelpViewer : public QWidget {
  Q_OBJECT
 public:
  explicit THelpViewer(QWidget* parent = nullptr);
  ~THelpViewer() override;

  void ShowContents();
  // False when there is no page for the number; the viewer then shows the contents.
  bool ShowTopic(int context);
  // False when there is no page for the keyword; nothing is shown then.
  bool ShowKeyword(const QString& keyword);
  // The keyword index with its field focused.
  void ShowSearch();
  void ShowHelpOnHelp();

  // What a page's example link does with the example's program text (the main window opens it
  // as a new text in the code editor). Without one the links do nothing.
  using TExampleOpener = std::function<void(const QString& program)>;
  void SetExampleOpener(TExampleOpener opener) { exampleOpener_ = std::move(opener); }
  // What the course's links do (example:ID of the extended machine, exercise:ID, answer:ID,
  // progress:reset) and what marks the exercises passed. Without them those links do nothing.
  void SetCourseLinks(TCourseLinks* links);

  QString CurrentTitle() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void Open(const QString& resource);
  void Follow(const QUrl& url);
  bool FollowCourseLink(const QUrl& url);
  void Present();
  void FollowModalDialog();
  void FillIndex(const QString& filter);
  void FillResults(const QString& words);
  void OpenResult(int row);

  TCourseBrowser* browser_;
  QToolButton* back_;
  QToolButton* forward_;
  QTabWidget* tabs_;
  QLineEdit* searchField_;
  QListWidget* index_;
  QLineEdit* textField_;
  QListWidget* results_;
  TExampleOpener exampleOpener_;
  TCourseLinks* courseLinks_ = nullptr;
};

// The help context of a widget: the "helpContext" property of the widget or of the nearest
// parent that has one; 0 for none.
int HelpContextOf(const QWidget* widget);
void SetHelpContext(QWidget* widget, int context);
