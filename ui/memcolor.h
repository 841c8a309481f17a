#pragma once

#include <QDialog>
#include <array>

#include "app/manager_settings.h"

class QLabel;
class QPushButton;
class TOptions;
class TPrompts;
class TUiContext;
class TWindowLinks;

// TForm_MemViewColor: the seven colour pairs of the memory viewers, each as a preview panel with
// a text colour button and a background colour button. The colour chooser opens with the colour
// chosen last in this dialog (black at first). OK copies the panels' colours into the options
// and redraws every open viewer; Cancel changes nothing.
class TForm_MemViewColor : public QDialog {
  Q_OBJECT
 public:
  TForm_MemViewColor(const TUiContext& context, TWindowLinks& links, TOptions& options,
                     TPrompts& prompts, QWidget* parent = nullptr);

  static constexpr int kHelpContext = 4047;

  QLabel* Panel(int pair) const { return panels_.at(pair); }
  QPushButton* TextButton(int pair) const { return textButtons_.at(pair); }
  QPushButton* BackButton(int pair) const { return backButtons_.at(pair); }
  QPushButton* OkButton() const { return ok_; }
  QPushButton* CancelButton() const { return cancel_; }
  // The colours the panels show, as the settings keep them.
  TColor PanelTextColor(int pair) const { return text_.at(pair); }
  TColor PanelBackColor(int pair) const { return back_.at(pair); }

 private:
  void Choose(int pair, bool text);
  void ShowPanel(int pair);
  void CopyBack();

  TWindowLinks& links_;
  TOptions& options_;
  TPrompts& prompts_;
  TColorTable text_{};
  TColorTable back_{};
  TColor lastChosen_ = kBlack;
  std::array<QLabel*, kColorPairCount> panels_{};
  std::array<QPushButton*, kColorPairCount> textButtons_{};
  std::array<QPushButton*, kColorPairCount> backButtons_{};
  QPushButton* ok_;
  QPushButton* cancel_;
};
