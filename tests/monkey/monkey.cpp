#include "monkey.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QInputMethodEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/app_manager.h"

char gMonkeyState[512] = "before the first event";

namespace {

struct TKey {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};

// What a student presses: the program's commands (function keys, with Shift and Ctrl), the
// editor's and the dialogs' keys, and letters with and without Ctrl and Alt.
const std::vector<TKey>& Keys() {
  static const std::vector<TKey> keys = [] {
    std::vector<TKey> list;
    for (int f = Qt::Key_F1; f <= Qt::Key_F12; ++f) {
      list.push_back({Qt::Key(f), Qt::NoModifier});
      list.push_back({Qt::Key(f), Qt::NoModifier});
      list.push_back({Qt::Key(f), Qt::ShiftModifier});
      list.push_back({Qt::Key(f), Qt::ControlModifier});
    }
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab, Qt::Key_Backtab,
                        Qt::Key_Space, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Insert,
                        Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Left,
                        Qt::Key_Right, Qt::Key_Up, Qt::Key_Down})
      for (Qt::KeyboardModifiers modifiers :
           {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier),
            Qt::KeyboardModifiers(Qt::ControlModifier)})
        list.push_back({key, modifiers});
    for (int letter = Qt::Key_A; letter <= Qt::Key_Z; ++letter) {
      list.push_back({Qt::Key(letter), Qt::NoModifier});
      list.push_back({Qt::Key(letter), Qt::ControlModifier});
      list.push_back({Qt::Key(letter), Qt::AltModifier});
    }
    for (int digit = Qt::Key_0; digit <= Qt::Key_9; ++digit)
      list.push_back({Qt::Key(digit), Qt::NoModifier});
    return list;
  }();
  return keys;
}

// Text a student types: lines of programs right and wrong, numbers, Japanese, line breaks.
const std::vector<QString>& Texts() {
  static const std::vector<QString> texts = {"MAIN     START\n",
                                             "         LD      GR1,DATA\n",
                                             "         ADD     GR1,ONE\n",
                                             "LOOP     JMP     LOOP\n",
                                             "         OUT     MSG,LEN\n",
                                             "         IN      BUF,LEN\n",
                                             "         EXIT\n",
                                             "         END\n",
                                             "DATA     DC      #FFFF\n",
                                             "MSG      DC      'ok'\n",
                                             "LEN      DC      2\n",
                                             "BUF      DS      256\n",
                                             "         SVC     1\n",
                                             "ONE      DC      1\n",
                                             "         LEA     GR1,1,GR1\n",
                                             "\n",
                                             "\n\n",
                                             ";comment\n",
                                             "GR1",
                                             "=#",
                                             "'",
                                             ",",
                                             "12",
                                             "-5",
                                             "#7FFF",
                                             "65536",
                                             "あいう",
                                             "ﾃｽﾄ",
                                             "漢字ＡＢ",
                                             "\t",
                                             "     ",
                                             "A B C",
                                             "==",
                                             "ZZZZZZZZZZZZZZZZZZZZ",
                                             "1:2",
                                             "GR1>3"};
  return texts;
}

// The windows a user can reach now, in a fixed order.
std::vector<QWidget*> ReachableWindows() {
  std::vector<QWidget*> windows;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    // Dialogs that belong to a window (find and replace, the run windows' dialogs) are windows
    // of their own too.
    if (!window->isVisible()) continue;
    const Qt::WindowType type = window->windowType();
    if (type != Qt::Window && type != Qt::Dialog) continue;
    windows.push_back(window);
  }
  std::sort(windows.begin(), windows.end(), [](QWidget* left, QWidget* right) {
    const auto key = [](QWidget* w) {
      return std::make_pair(QString::fromLatin1(w->metaObject()->className()),
                            w->objectName() + w->windowTitle());
    };
    return key(left) < key(right);
  });
  return windows;
}

// The widgets of a window a click can reach, in the order Qt keeps its children.
std::vector<QWidget*> ClickableWidgets(QWidget* window) {
  std::vector<QWidget*> widgets{window};
  for (QWidget* child : window->findChildren<QWidget*>())
    if (child->isVisible() && child->isEnabled() && child->window() == window &&
        !qobject_cast<QMenu*>(child))
      widgets.push_back(child);
  return widgets;
}

void CollectActions(QWidget* owner, bool runMenuOnly, std::vector<QAction*>& actions) {
  for (QAction* action : owner->actions()) {
    if (action->isSeparator() || !action->isVisible()) continue;
    if (QMenu* menu = action->menu()) {
      CollectActions(menu, runMenuOnly, actions);
      continue;
    }
    if (runMenuOnly && !action->objectName().startsWith(QLatin1String("mi_Run"))) continue;
    if (action->isEnabled()) actions.push_back(action);
  }
}

// The widget of the window that has the key, or would have it once the window is active.
QWidget* FocusOf(QWidget* window) {
  QWidget* focus = QApplication::focusWidget();
  if (focus && focus->window() == window) return focus;
  focus = window->focusWidget();
  return focus ? focus : window;
}

// A character that is not on the keyboard comes from the input method, as Japanese does.
void CommitText(QWidget* target, const QString& text) {
  QInputMethodEvent event;
  event.setCommitString(text);
  QApplication::sendEvent(target, &event);
}

// The program's Exit command and button end a session; three times in four the monkey leaves
// them alone, so that a session lives long enough to get somewhere.
bool EndsSession(const QString& name, std::uint32_t draw) {
  return name.contains(QLatin1String("Exit")) && (draw >> 24) % 4 != 0;
}

QString Describe(const QWidget* widget) {
  if (!widget) return QStringLiteral("(none)");
  return QString::fromLatin1(widget->metaObject()->className()) + '"' + widget->objectName() + '"';
}

}  // namespace

TMonkey::TMonkey(unsigned seed, TLimits limits, bool trace)
    : random_(seed), limits_(limits), trace_(trace), start_(std::chrono::steady_clock::now()) {}

bool TMonkey::LimitReached() const {
  if (limits_.events != 0 && events_ >= limits_.events) return true;
  return limits_.time.count() != 0 && std::chrono::steady_clock::now() - start_ >= limits_.time;
}

bool TMonkey::RunSession(TAppManager& manager, QWidget& mainWindow) {
  QObject session;
  session_ = &session;
  manager_ = &manager;
  mainWindow_ = &mainWindow;
  finishing_ = false;
  QTimer::singleShot(0, &session, [this] { Step(); });
  QApplication::exec();
  session_ = nullptr;
  manager_ = nullptr;
  return !LimitReached();
}

void TMonkey::Note(const QString& event) {
  std::snprintf(gMonkeyState, sizeof gMonkeyState, "event %llu (run state %d): %s",
                static_cast<unsigned long long>(events_.load()),
                manager_ ? int(manager_->GetRunState()) : -1, event.toUtf8().constData());
  if (trace_) std::fprintf(stderr, "monkey: %s\n", gMonkeyState);
}

void TMonkey::Step() {
  // The next step first: the event may open a modal dialog or start a run, whose event loop
  // then takes the next steps.
  QTimer::singleShot(0, session_, [this] { Step(); });
  if (finishing_ || LimitReached()) {
    // As the main window's close does: a run ends after its instruction, and every event loop
    // ends, again on each pass until the outermost has returned.
    finishing_ = true;
    manager_->SetShuttingDown(true);
    QCoreApplication::exit(0);
    return;
  }
  const std::uint32_t kind = random_() % 100;
  const std::uint32_t a = random_(), b = random_(), c = random_(), d = random_();
  ++events_;
  if (!followUps_.isEmpty()) {
    TriggerMainCommand(followUps_.takeFirst());
    return;
  }
  const auto state = static_cast<std::size_t>(manager_->GetRunState());
  if (state < statesSeen_.size()) ++statesSeen_[state];
  Send(kind, a, b, c, d);
}

QWidget* TMonkey::Target(std::uint32_t a) const {
  if (QWidget* popup = QApplication::activePopupWidget()) return popup;
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  const std::vector<QWidget*> windows = ReachableWindows();
  if (windows.empty()) return mainWindow_.data();
  return windows[a % windows.size()];
}

void TMonkey::Send(std::uint32_t kind, std::uint32_t a, std::uint32_t b, std::uint32_t c,
                   std::uint32_t d) {
  QWidget* window = Target(a);
  if (!window) return;
  // A user facing a modal dialog they cannot make sense of closes it in the end.
  if (QWidget* modal = QApplication::activeModalWidget(); modal && modal == modal_.data()) {
    if (++modalEvents_ > 200) kind = 99;
  } else {
    modal_ = modal;
    modalEvents_ = 0;
  }
  if (!window->isActiveWindow() && window->isWindow()) {
    window->activateWindow();
  }
  if (kind < 28) {
    PressKey(window, b);
  } else if (kind < 48) {
    Click(window, b, c, d);
  } else if (kind < 60) {
    TriggerMenuCommand(window, b, false);
  } else if (kind < 72) {
    TriggerMenuCommand(window, b, true);
  } else if (kind < 82) {
    OpenProgram(b);
  } else if (kind < 94) {
    TypeText(window, b, c);
  } else {
    CloseWindow(window, b);
  }
}

void TMonkey::PressKey(QWidget* window, std::uint32_t a) {
  const TKey& key = Keys()[a % Keys().size()];
  QPointer<QWidget> target = FocusOf(window);
  Note(QStringLiteral("key %1 modifiers %2 to %3")
           .arg(QKeySequence(key.key).toString())
           .arg(int(key.modifiers))
           .arg(Describe(target)));
  QTest::keyPress(target.data(), key.key, key.modifiers);
  if (target) QTest::keyRelease(target.data(), key.key, key.modifiers);
}

void TMonkey::Click(QWidget* window, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const std::vector<QWidget*> widgets = ClickableWidgets(window);
  QPointer<QWidget> target = widgets[a % widgets.size()];
  if (EndsSession(target->objectName(), c)) return;
  const QSize size = target->size();
  // A place in proportion to the size, so that a window laid out a little later gets a click on
  // the same part of it.
  const QPoint at(int((b & 0xFFFF) * std::int64_t(size.width()) / 0x10000),
                  int((b >> 16) * std::int64_t(size.height()) / 0x10000));
  const unsigned how = c % 20;
  const Qt::MouseButton button = how < 15 ? Qt::LeftButton : Qt::RightButton;
  Note(QStringLiteral("%1 at %2,%3 on %4")
           .arg(how < 15   ? "click"
                : how < 19 ? "right click"
                           : "double click")
           .arg(at.x())
           .arg(at.y())
           .arg(Describe(target)));
  if (auto* button_ = qobject_cast<QAbstractButton*>(target.data()); button_ && how < 5) {
    // A button's own middle, where a user aims.
    QTest::mouseClick(button_, Qt::LeftButton);
    return;
  }
  QTest::mousePress(target.data(), button, Qt::NoModifier, at);
  if (target) QTest::mouseRelease(target.data(), button, Qt::NoModifier, at);
  if (how == 19 && target) QTest::mouseDClick(target.data(), Qt::LeftButton, Qt::NoModifier, at);
}

void TMonkey::TriggerMenuCommand(QWidget* window, std::uint32_t a, bool runMenuOnly) {
  // The menus of the window, else the main window's (the commands a user reaches there).
  QWidget* owner = window;
  if (QApplication::activeModalWidget() == nullptr &&
      QApplication::activePopupWidget() == nullptr) {
    auto* mainWindow = qobject_cast<QMainWindow*>(window);
    if (!mainWindow || !mainWindow->menuWidget()) owner = mainWindow_.data();
    if (auto* withMenu = qobject_cast<QMainWindow*>(owner)) owner = withMenu->menuBar();
  }
  if (!owner) return;
  std::vector<QAction*> actions;
  CollectActions(owner, runMenuOnly, actions);
  if (actions.empty()) return;
  QPointer<QAction> action = actions[a % actions.size()];
  if (EndsSession(action->objectName(), a)) return;
  Note(QStringLiteral("command %1 \"%2\"").arg(action->objectName(), action->text()));
  action->trigger();
}

bool TMonkey::TriggerMainCommand(const QString& name) {
  // Not while a modal dialog or a pop-up menu has the input: a user could not reach the main
  // window's menu either.
  if (!mainWindow_ || QApplication::activeModalWidget() || QApplication::activePopupWidget())
    return false;
  QPointer<QAction> action = mainWindow_->findChild<QAction*>(name);
  if (!action || !action->isEnabled()) return false;
  Note(QStringLiteral("command %1 \"%2\"").arg(name, action->text()));
  action->trigger();
  return true;
}

void TMonkey::OpenProgram(std::uint32_t a) {
  // What a student does most: File, Open (the prompts choose the program), Assemble and a run
  // command, as the next two events.
  static const char* const runs[] = {"mi_Run_Run", "mi_Run_Fast", "mi_Run_Trace", "mi_Run_ToCursor",
                                     "mi_Run_Tests"};
  if (!TriggerMainCommand(QStringLiteral("mi_File_Open"))) return;
  followUps_ = {QStringLiteral("mi_Run_Assemble"), QString::fromLatin1(runs[a % std::size(runs)])};
}

void TMonkey::TypeText(QWidget* window, std::uint32_t a, std::uint32_t b) {
  QPointer<QWidget> target = FocusOf(window);
  QString text;
  if (a % 4 == 0) {
    // Characters at random from the printable ASCII range.
    std::mt19937 characters(b);
    const int length = int(b % 12) + 1;
    for (int i = 0; i < length; ++i) text += QChar(char(' ' + characters() % 95));
  } else {
    text = Texts()[b % Texts().size()];
  }
  Note(QStringLiteral("type \"%1\" to %2").arg(text, Describe(target)));
  for (const QChar character : text) {
    if (!target) return;
    if (character == '\n')
      QTest::keyClick(target.data(), Qt::Key_Return);
    else if (character == '\t')
      QTest::keyClick(target.data(), Qt::Key_Tab);
    else if (character.unicode() < 0x80)
      QTest::keyClicks(target.data(), QString(character));
    else
      CommitText(target.data(), QString(character));
  }
}

void TMonkey::CloseWindow(QWidget* window, std::uint32_t a) {
  if (auto* popup = qobject_cast<QMenu*>(window)) {
    Note(QStringLiteral("close pop-up menu"));
    popup->close();
    return;
  }
  if (auto* dialog = qobject_cast<QDialog*>(window)) {
    Note(QStringLiteral("close dialog %1").arg(Describe(dialog)));
    dialog->reject();
    return;
  }
  // The main window's close ends the session; less often than the others.
  if (window == mainWindow_.data() && a % 16 != 0) return;
  Note(QStringLiteral("close window %1").arg(Describe(window)));
  window->close();
}
