#pragma once

#include <QDialog>

#include "ui/text_search.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// What the find and replace dialogs hand to the editor when a button is pressed.
struct TSearchRequest {
  QString FindText;
  QString ReplaceText;
  TSearchOptions Options;
  bool Replace = false;     // the Replace button
  bool ReplaceAll = false;  // the Replace All button
};

// The modeless find dialog ("検索") and replace dialog ("置換"). They keep their texts and options
// from one use to the next; a new dialog searches downwards. Find Next and the replace buttons
// stay disabled while the find text is empty.
class TSearchDialog : public QDialog {
  Q_OBJECT
 public:
  enum class TKind { Find, Replace };

  TSearchDialog(TKind kind, QWidget* parent);

  TKind Kind() const { return kind_; }
  TSearchRequest Request() const;
  // Shows the dialog, or brings it to the front when it is open already.
  void Present();

  QLineEdit* FindField() const { return findText_; }
  QLineEdit* ReplaceField() const { return replaceText_; }

  // The find text holds at most this many bytes once in cp932.
  static constexpr int kMaxTextBytes = 255;

 signals:
  void FindNext();
  void ReplaceClicked(bool all);

 private:
  void EnableButtons();

  TKind kind_;
  QLineEdit* findText_;
  QLineEdit* replaceText_ = nullptr;
  QCheckBox* wholeWord_;
  QCheckBox* matchCase_;
  QRadioButton* up_;
  QRadioButton* down_;
  QPushButton* findNext_;
  QPushButton* replace_ = nullptr;
  QPushButton* replaceAll_ = nullptr;
};

// The cp932 bytes of a dialog text, cut to whole characters within the byte limit.
std::string SearchTextBytes(const QString& text);
