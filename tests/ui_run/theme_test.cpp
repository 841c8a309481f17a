// The colour schemes: the setting's values, the dark palette given to the whole program and the
// platform's palette given back exactly, and the windows whose own colours come from the palette
// following a change while they are open: the output window's text (black on the standard
// scheme, as designed), the code viewer's next-instruction arrow, the editor's syntax colours,
// the help pages' example blocks.
#include <cmath>

#include <QApplication>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>
#include <QtTest>

#include "app/settings.h"
#include "run_fixture.h"
#include "ui/casl_highlighter.h"
#include "ui/editwin.h"
#include "ui/formmain.h"
#include "ui/formview.h"
#include "ui/help_pages.h"
#include "ui/help_viewer.h"
#include "ui/main_menu.h"
#include "ui/desktop_scheme_watcher.h"
#include "ui/theme.h"

namespace {

// The tests below rely on this layout: the first line opens with the label PGM, whose colour is
// read from the editor, and LD stands on the second line, which is row 1 of the code viewer.
const QByteArray kProgram = "PGM    START\r\n       LD     GR1,A\r\n       EXIT\r\n"
                            "A      DC     1\r\n       END\r\n";

// Whether some pixel of the area has the colour (give or take the edges' antialiasing).
bool Shows(const QImage& image, const QRect& area, const QColor& colour) {
  // QRect's bottom and right are the last pixels inside the area, so both loops include them. The
  // three channel differences are added up: against black, (7,7,7) gives 21 and matches, while
  // (8,8,8) gives 24 and does not.
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (qAbs(c.red() - colour.red()) + qAbs(c.green() - colour.green()) +
              qAbs(c.blue() - colour.blue()) < 24)
        return true;
    }
  }
  return false;
}

// The contrast of two colours, from 1 (none) to 21 (black on white), as the accessibility
// guidelines of the web reckon it; 4.5 is their least for body text.
double Contrast(const QColor& a, const QColor& b) {
  const auto luminance = [](const QColor& c) {
    const auto linear = [](double v) {
      return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
  };
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colours a text browser paints a fragment in: its own, or the palette's text or link colour;
// on its block's background, or the palette's base.
QColor Ink(const QTextBrowser* browser, const QTextCharFormat& format) {
  if (format.foreground().style() != Qt::NoBrush) return format.foreground().color();
  return browser->palette().color(format.isAnchor() ? QPalette::Link : QPalette::Text);
}
QColor Paper(const QTextBrowser* browser, const QTextBlock& block) {
  const QBrush background = block.blockFormat().background();
  return background.style() != Qt::NoBrush ? background.color()
                                           : browser->palette().color(QPalette::Base);
}

// The text of the shown page that reads worst, with its contrast.
std::pair<double, QString> LeastContrast(const QTextBrowser* browser) {
  std::pair<double, QString> least{21.0, QString()};
  for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (fragment.text().trimmed().isEmpty()) continue;
      const double contrast = Contrast(Ink(browser, fragment.charFormat()), Paper(browser, block));
      if (contrast < least.first) least = {contrast, fragment.text().left(40)};
    }
  }
  return least;
}

// The first block of the shown page whose text holds `text`.
QTextBlock BlockWith(const QTextBrowser* browser, const QString& text) {
  for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next())
    if (block.text().contains(text)) return block;
  return {};
}

// The palette reaches the widgets by posted events, at the next event pass.
void Apply(TTheme theme) {
  ApplyTheme(theme);
  QCoreApplication::processEvents();
}

}  // namespace

class TThemeTest : public QObject {
  Q_OBJECT
 private:
  std::unique_ptr<TRunFixture> f_;
  // Taken once before any case applies a theme, so it is the look that the standard scheme must
  // restore exactly.
  QPalette platform_;

 private slots:
  void initTestCase() { platform_ = QApplication::palette(); }
  void init() { f_ = std::make_unique<TRunFixture>(); }
  // The palette belongs to the application and outlives the fixture, so a case that ended dark
  // would make the next one start dark.
  void cleanup() {
    f_.reset();
    Apply(TTheme::Standard);
  }

  void TheSettingNamesTheScheme_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("theme");
    QTest::newRow("no key") << QByteArray() << int(TTheme::Standard);
    QTest::newRow("dark") << QByteArray("[Appearance]\nTheme=dark\n") << int(TTheme::Dark);
    QTest::newRow("desktop") << QByteArray("[Appearance]\nTheme=desktop\n") << int(TTheme::Desktop);
    // The value is matched with its case: "Dark" is not "dark" and falls back to the standard
    // scheme, as a missing key does.
    QTest::newRow("unknown") << QByteArray("[Appearance]\nTheme=Dark\n") << int(TTheme::Standard);
  }
  void TheSettingNamesTheScheme() {
    QFETCH(QByteArray, file);
    QFETCH(int, theme);
    TSettings settings(f_->Write("theme.ini", file).toStdString());
    QCOMPARE(int(ThemeSetting(&settings)), theme);
    // Written over whatever the row's file held, then read back through the same settings object.
    WriteThemeSetting(&settings, TTheme::Desktop);
    QCOMPARE(ThemeSetting(&settings), TTheme::Desktop);
    // Without settings there is no choice to read, and the standard scheme is the answer.
    QCOMPARE(ThemeSetting(nullptr), TTheme::Standard);
  }

  void TheDesktopSchemeIsFollowedWhileRunning() {
    Apply(TTheme::Desktop);
    // The steps below need a light start: on a desktop that is dark already, the palette would not
    // be the platform's here.
    if (IsDarkPalette(QApplication::palette())) QSKIP("this desktop prefers dark already");
    TDesktopSchemeWatcher watcher;
    const QString appearance = QStringLiteral("org.freedesktop.appearance");
    const QString scheme = QStringLiteral("color-scheme");
    // Hands the watcher a signal built here, straight through its slot, so no desktop portal has
    // to send one. The event pass then lets the palette change arrive before the next check.
    const auto announce = [&](const QString& key, uint value) {
      QDBusMessage signal = QDBusMessage::createSignal(
          QStringLiteral("/org/freedesktop/portal/desktop"),
          QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("SettingChanged"));
      // The arguments are the setting's namespace, its key and its value, with the value wrapped
      // in a D-Bus variant as the portal sends it.
      signal << appearance << key << QVariant::fromValue(QDBusVariant(value));
      watcher.SettingChanged(signal);
      QCoreApplication::processEvents();
    };
    announce(scheme, 1);
    QCOMPARE(QApplication::palette().color(QPalette::Base), DarkPalette().color(QPalette::Base));
    // The value 2 would turn the palette light if it came under color-scheme, so staying dark
    // shows that the key is checked.
    announce(QStringLiteral("accent-color"), 2);  // another setting changes nothing
    QVERIFY(IsDarkPalette(QApplication::palette()));
    announce(scheme, 2);
    QCOMPARE(QApplication::palette(), platform_);
    // Dark first, so that the 0 after it has something to undo; from the light palette left by the
    // 2 it would prove nothing.
    announce(scheme, 1);
    announce(scheme, 0);  // no preference: the standard look
    QCOMPARE(QApplication::palette(), platform_);

    // Another theme chosen, the desktop's changes are not followed.
    Apply(TTheme::Standard);
    // Each of these two announcements asks for the opposite of the chosen theme, so following it
    // would show in the palette.
    announce(scheme, 1);
    QCOMPARE(QApplication::palette(), platform_);
    Apply(TTheme::Dark);
    announce(scheme, 2);
    QVERIFY(IsDarkPalette(QApplication::palette()));
  }

  void TheStandardSchemeGivesThePlatformsPaletteBack() {
    // Standard is applied here before this case has gone dark, so giving the palette back must
    // also work when nothing was replaced.
    Apply(TTheme::Standard);
    QCOMPARE(QApplication::palette(), platform_);
    Apply(TTheme::Dark);
    QVERIFY(IsDarkPalette(QApplication::palette()));
    QCOMPARE(QApplication::palette().color(QPalette::Base), DarkPalette().color(QPalette::Base));
    Apply(TTheme::Standard);
    QCOMPARE(QApplication::palette(), platform_);
    // Guards the checks above: if the platform's own palette counted as dark, they could not tell
    // the two schemes apart.
    QVERIFY(!IsDarkPalette(platform_));
  }

  void TheViewMenuChoosesAndKeepsTheScheme() {
    using C = TMainCommand;
    const auto newMain = [this] {
      return std::make_unique<TForm_Main>(*f_->context, MainWindowFaces(*f_->manager), f_->prompts,
                                          TMainWindowScreen{[] { return 1024; }});
    };
    auto main = newMain();
    const auto item = [&main](C c) { return main->Menu()->Action(c); };
    QVERIFY(item(C::ViewThemeStandard)->isChecked());
    item(C::ViewThemeDark)->trigger();
    QCoreApplication::processEvents();
    QVERIFY(item(C::ViewThemeDark)->isChecked());
    QVERIFY(!item(C::ViewThemeStandard)->isChecked());
    QVERIFY(IsDarkPalette(QApplication::palette()));
    QCOMPARE(f_->manager->Settings()->ReadString("Appearance", "Theme", ""), "dark");
    // The next start finds the choice.
    main = newMain();
    QVERIFY(item(C::ViewThemeDark)->isChecked());
    item(C::ViewThemeStandard)->trigger();
    QCOMPARE(QApplication::palette(), platform_);
    QCOMPARE(f_->manager->Settings()->ReadString("Appearance", "Theme", ""), "standard");
  }

  void TheOutputWindowsTextFollows() {
    QPlainTextEdit* memo = f_->NewOutputWindow()->Memo();
    QCOMPARE(memo->palette().color(QPalette::Text), QColor(Qt::black));
    Apply(TTheme::Dark);
    QCOMPARE(memo->palette().color(QPalette::Text), DarkPalette().color(QPalette::Text));
    QCOMPARE(memo->palette().color(QPalette::Base), DarkPalette().color(QPalette::Base));
    Apply(TTheme::Standard);
    QCOMPARE(memo->palette().color(QPalette::Text), QColor(Qt::black));
    // Only the text is fixed to black on the standard scheme; the background is the platform's.
    QCOMPARE(memo->palette().color(QPalette::Base), platform_.color(QPalette::Base));
  }

  void TheRegisterNamesStayOnTheButtonFace() {
    QTableWidget* grid = f_->NewRegisterWindow()->findChild<QTableWidget*>();
    QVERIFY(grid);
    QCOMPARE(grid->item(0, 0)->background().color(), platform_.color(QPalette::Button));
    Apply(TTheme::Dark);
    // Another row than before the change, so the dark colour is not tested on the first row alone.
    QCOMPARE(grid->item(6, 0)->background().color(), DarkPalette().color(QPalette::Button));
  }

  void TheNextInstructionArrowTakesTheTextColour() {
    QVERIFY(f_->Assemble("PGM.CAS", kProgram));
    TForm_CodeView* viewer = f_->windows.CodeViewer();
    QVERIFY(viewer);
    viewer->show();
    QTableView* grid = viewer->Grid();
    const auto arrowCell = [grid] {
      // The entry line (LD) carries the arrow.
      return grid->visualRect(grid->model()->index(1, 0)).adjusted(2, 2, -2, -2);
    };
    for (const TTheme theme : {TTheme::Standard, TTheme::Dark}) {
      Apply(theme);
      const QImage image = grid->viewport()->grab().toImage();
      // On the text's colour, or on the selection's where the line is selected.
      const bool selected = grid->selectionModel()->isSelected(grid->model()->index(1, 0));
      // The selection is looked up on each pass, since the expected colour depends on it.
      const QColor text =
          grid->palette().color(selected ? QPalette::HighlightedText : QPalette::Text);
      QVERIFY2(Shows(image, arrowCell(), text), qPrintable(text.name()));
    }
    // An unselected line's arrow on the dark scheme: light, not black.
    grid->clearSelection();
    const QImage image = grid->viewport()->grab().toImage();
    QVERIFY(Shows(image, arrowCell(), DarkPalette().color(QPalette::Text)));
    // This also needs the cell's background to be at least 24 away from black in summed channels,
    // or the background itself would match.
    QVERIFY(!Shows(image, arrowCell(), Qt::black));
  }

  // The help pages' programs, outputs and register states stand out from the page and read on
  // either scheme, on the page shown when the scheme changes and on every page opened after.
  void TheHelpPagesReadOnEitherScheme() {
    THelpViewer viewer;
    auto* browser = viewer.findChild<QTextBrowser*>("HelpBrowser");
    QVERIFY(viewer.ShowKeyword(QStringLiteral("SUB")));
    for (const TTheme theme : {TTheme::Dark, TTheme::Standard, TTheme::Dark}) {
      Apply(theme);
      const QPalette palette = browser->palette();
      const QTextBlock program = BlockWith(browser, QStringLiteral("SUB     GR1,THREE"));
      const QTextBlock state = BlockWith(browser, QStringLiteral("GR1 = FFFF"));
      QVERIFY(program.isValid() && state.isValid());
      QVERIFY(Paper(browser, program) != palette.color(QPalette::Base));
      QVERIFY(Ink(browser, state.begin().fragment().charFormat()) != palette.color(QPalette::Text));
      const auto [least, where] = LeastContrast(browser);
      QVERIFY2(least >= 4.5, qPrintable(QStringLiteral("%1: %2").arg(least).arg(where)));
    }
    for (const TTheme theme : {TTheme::Standard, TTheme::Dark}) {
      Apply(theme);
      for (const THelpPage& page : HelpPages()) {
        browser->setSource(QUrl(QStringLiteral("qrc") + page.resource));
        const auto [least, where] = LeastContrast(browser);
        QVERIFY2(least >= 4.5,
                 qPrintable(QStringLiteral("%1: %2: %3").arg(page.resource).arg(least).arg(where)));
      }
    }
    // The output blocks too: a page with one, on the dark scheme.
    browser->setSource(QUrl(QStringLiteral("qrc:/help/course-first.html")));
    QTextBlock output = browser->document()->begin();
    while (output.isValid() && output.text().trimmed() != u"Hello world")
      output = output.next();
    QVERIFY(output.isValid());
    QVERIFY(Paper(browser, output) != browser->palette().color(QPalette::Base));
    QVERIFY(Paper(browser, output) != Paper(browser, BlockWith(browser, QStringLiteral("EXIT"))));
  }

  void TheEditorsSyntaxColoursFollow() {
    TForm_CodeEdit* editor = f_->NewCodeEditor();
    editor->OpenFile(f_->Write("PGM.CAS", kProgram).toStdString());
    const auto labelColour = [editor] {
      const QTextBlock first = editor->Editor()->document()->firstBlock();
      return first.layout()->formats().first().format.foreground().color();
    };
    const auto label = [](const QPalette& palette) {
      return SyntaxFormats(palette)[int(TSyntaxClass::Label)].foreground().color();
    };
    QCOMPARE(labelColour(), label(platform_));
    Apply(TTheme::Dark);
    QCOMPARE(labelColour(), label(DarkPalette()));
    QVERIFY(label(DarkPalette()) != label(platform_));
    // The selection keeps its colours in an inactive window on the new scheme too.
    const QPalette text = editor->Editor()->palette();
    QCOMPARE(text.color(QPalette::Inactive, QPalette::Highlight),
             DarkPalette().color(QPalette::Active, QPalette::Highlight));
  }
};

QTEST_MAIN(TThemeTest)
#include "theme_test.moc"
