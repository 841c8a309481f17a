#include "ui/fixed_window.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QStyle>
#include <algorithm>

int CaptionWidth(const QWidget* window) {
  // Window managers draw captions in bold. The frame holds the window's icon and up to three
  // buttons beside the caption, each about a caption bar high, and some padding.
  QFont font = QApplication::font();
  font.setBold(true);
  const int bar = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
  return QFontMetrics(font).horizontalAdvance(window->windowTitle()) + 5 * bar;
}

void SetFixedFrame(QWidget* window, TFrameButtons buttons) {
  const Qt::WindowFlags kept =
      Qt::WindowType_Mask | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint;
  Qt::WindowFlags flags = (window->windowFlags() & kept) | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint;
  if (buttons == TFrameButtons::MinimizeAndClose) flags |= Qt::WindowMinimizeButtonHint;
  window->setWindowFlags(flags);

  const int caption = CaptionWidth(window);
  if (auto* box = qobject_cast<QMessageBox*>(window)) {
    // A message box fixes its own size to its texts whenever it is shown; a row as wide as the
    // caption keeps it from going narrower.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
      grid->addItem(new QSpacerItem(caption, 0), grid->rowCount(), 0, 1, grid->columnCount());
    return;
  }
  const QSize size = window->testAttribute(Qt::WA_Resized) ? window->size() : window->sizeHint();
  window->setFixedSize(std::max(size.width(), caption), size.height());
}
