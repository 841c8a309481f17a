#pragma once

#include <QTextBrowser>

class TCourseLinks;

// The help's page view. A picture NAME.svg shows as NAME-dark.svg on a dark palette, where there is
// one, so that the course's drawings read on both schemes. A page lists exercises with a mark for each,
//   <span class="progress" data-exercise="ID"></span>
// which shows "✓ 合格" once the student has passed the exercise; the marks are read whenever a
// page is laid out (Refresh lays the shown page out again).
class TCourseBrowser : public QTextBrowser {
  Q_OBJECT
 public:
  using QTextBrowser::QTextBrowser;

  void SetCourseLinks(const TCourseLinks* links) { links_ = links; }
  // Lays the shown page out again, at the same place, when it has marks.
  void Refresh();

  QVariant loadResource(int type, const QUrl& name) override;

 private:
  const TCourseLinks* links_ = nullptr;
  bool marked_ = false;  // whether the shown page has marks
};
