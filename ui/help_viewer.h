#pragma once

#include <QWidget>
#include <functional>

class QLineEdit;
class QListWidget;
class QTextBrowser;

// The program's help: HTML topics kept as resources, keyed by the context numbers that the
// windows and the assembler errors carry, and by keyword ("GR", the mnemonics). The main window
// owns the one viewer; every other window reaches it through the ui context (TUiContext).
class THelpViewer : public QWidget {
  Q_OBJECT
 public:
  explicit THelpViewer(QWidget* parent = nullptr);
  ~THelpViewer() override;

  void ShowContents();
  // False when there is no topic for the number; the viewer then shows the contents.
  bool ShowTopic(int context);
  // Topics made at run time for the numbers that have no page of their own (the assembler
  // errors): the HTML of the topic, or empty for none.
  using TTopicSource = std::function<QString(int context)>;
  void SetTopicSource(TTopicSource source) { topicSource_ = std::move(source); }
  // False when there is no topic for the keyword; nothing is shown then.
  bool ShowKeyword(const QString& keyword);
  // The list of every topic with a field that narrows it as the user types.
  void ShowSearch();
  void ShowHelpOnHelp();

  QString CurrentTitle() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Open(const QString& resource);
  void Present();
  void FollowModalDialog();
  void FillIndex(const QString& filter);

  QTextBrowser* browser_;
  QLineEdit* searchField_;
  QListWidget* index_;
  TTopicSource topicSource_;
};

// The help context of a widget: the "helpContext" property of the widget or of the nearest
// parent that has one; 0 for none.
int HelpContextOf(const QWidget* widget);
void SetHelpContext(QWidget* widget, int context);
