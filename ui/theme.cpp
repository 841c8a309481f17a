/*
 * Turns a theme choice into the application-wide palette and keeps that choice in the settings as
 * a word. ApplyTheme records the theme in gTheme, ThemeIsDark resolves it, asking the session bus
 * in the case of Desktop, and SetDarkPalette installs the result. DesktopSchemeChanged later takes
 * the same last step, but only while gTheme is Desktop. A QApplication must exist before
 * ApplyTheme runs.
 */
#include "ui/theme.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <array>
#include <string_view>

#include "app/settings.h"
#include "ui/desktop_scheme_watcher.h"

namespace {

// The order follows TTheme: ThemeSetting casts an index to the enum and WriteThemeSetting indexes
// by it, so a new theme needs its name at the same place.
constexpr std::array<std::string_view, 3> kThemeNames = {"standard", "dark", "desktop"};

// The freedesktop settings portal's colour scheme: 0 no preference, 1 prefer dark, 2 prefer
// light. The answer comes wrapped in one or two variants, depending on the portal's version.
std::optional<int> PortalColorScheme() {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return std::nullopt;
  QDBusMessage call = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.portal.Desktop"),
      QStringLiteral("/org/freedesktop/portal/desktop"),
      QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("Read"));
  call << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme");
  // A desktop without the portal answers at once instead of starting one.
  call.setAutoStartService(false);
  // Blocks the caller for at most 500 ms; an error or a timeout comes back as a message of another
  // type and so reads as no answer.
  const QDBusMessage answer = bus.call(call, QDBus::Block, 500);
  if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().isEmpty())
    return std::nullopt;
  QVariant value = answer.arguments().first();
  while (value.canConvert<QDBusVariant>()) value = value.value<QDBusVariant>().variant();
  bool ok = false;
  const int scheme = value.toInt(&ok);
  if (!ok) return std::nullopt;
  return scheme;
}

// The theme applied last.
TTheme gTheme = TTheme::Standard;

// The dark palette, or the platform's palette as the program found it, before any theme
// replaced it (for the platform's palette nothing is set while it is the program's).
void SetDarkPalette(bool dark) {
  // Captured on the first call only, before either setPalette below, so that even a start in the
  // dark theme keeps the platform's colours to return to.
  static const QPalette platform = QApplication::palette();
  if (dark) {
    QApplication::setPalette(DarkPalette());
  } else if (QApplication::palette() != platform) {
    QApplication::setPalette(platform);
  }
}

}  // namespace

TTheme ThemeSetting(const TSettings* settings) {
  if (settings == nullptr) return TTheme::Standard;
  const std::string name = settings->ReadString(kThemeSection, kThemeKey, kThemeNames[0]);
  for (std::size_t k = 0; k < kThemeNames.size(); ++k) {
    // The match is exact: "dark" is found at k = 1 and gives TTheme::Dark, while "Dark" falls
    // through to Standard.
    if (name == kThemeNames[k]) return static_cast<TTheme>(k);
  }
  return TTheme::Standard;
}

void WriteThemeSetting(TSettings* settings, TTheme theme) {
  if (settings)
    settings->WriteString(kThemeSection, kThemeKey, kThemeNames[static_cast<int>(theme)]);
}

QPalette DarkPalette() {
  QPalette p;
  const QColor window(0x2d, 0x2d, 0x30);
  const QColor base(0x1e, 0x1e, 0x1e);
  const QColor text(0xe8, 0xe8, 0xe8);
  const QColor disabled(0x80, 0x80, 0x80);
  p.setColor(QPalette::Window, window);
  p.setColor(QPalette::WindowText, text);
  p.setColor(QPalette::Base, base);
  p.setColor(QPalette::AlternateBase, QColor(0x26, 0x26, 0x28));
  p.setColor(QPalette::ToolTipBase, QColor(0x3c, 0x3c, 0x3f));
  p.setColor(QPalette::ToolTipText, text);
  p.setColor(QPalette::PlaceholderText, disabled);
  p.setColor(QPalette::Text, text);
  p.setColor(QPalette::Button, QColor(0x3c, 0x3c, 0x3f));
  p.setColor(QPalette::ButtonText, text);
  p.setColor(QPalette::BrightText, QColor(0xff, 0x60, 0x60));
  p.setColor(QPalette::Light, QColor(0x55, 0x55, 0x58));
  p.setColor(QPalette::Midlight, QColor(0x48, 0x48, 0x4b));
  p.setColor(QPalette::Mid, QColor(0x30, 0x30, 0x33));
  p.setColor(QPalette::Dark, QColor(0x18, 0x18, 0x1a));
  p.setColor(QPalette::Shadow, QColor(0x0c, 0x0c, 0x0c));
  p.setColor(QPalette::Highlight, QColor(0x26, 0x4f, 0x78));
  p.setColor(QPalette::HighlightedText, Qt::white);
  p.setColor(QPalette::Link, QColor(0x6c, 0xb6, 0xff));
  p.setColor(QPalette::LinkVisited, QColor(0xc0, 0x9c, 0xff));
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                                   QPalette::HighlightedText}) {
    // The calls above name no group and so fill all of them; the disabled colours must come after,
    // or they would be overwritten.
    p.setColor(QPalette::Disabled, role, disabled);
  }
  p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x40, 0x40, 0x44));
  return p;
}

std::optional<bool> DesktopPrefersDark() {
  const std::optional<int> scheme = PortalColorScheme();
  if (!scheme || *scheme == 0) return std::nullopt;
  // 2 gives false, and so does any other nonzero value but 1.
  return *scheme == 1;
}

// For Desktop each call asks the bus afresh and may wait for it; no stated preference counts as
// not dark.
bool ThemeIsDark(TTheme theme) {
  return theme == TTheme::Dark ||
         (theme == TTheme::Desktop && DesktopPrefersDark().value_or(false));
}

void ApplyTheme(TTheme theme) {
  gTheme = theme;
  // The watcher is made once, belongs to qApp and stays when another theme is applied.
  if (theme == TTheme::Desktop) {
    // From the first time the program follows the desktop on, it hears of every change.
    static auto* watcher = new TDesktopSchemeWatcher(qApp);
    (void)watcher;
  }
  SetDarkPalette(ThemeIsDark(theme));
}

void DesktopSchemeChanged(int scheme) {
  if (gTheme == TTheme::Desktop) SetDarkPalette(scheme == 1);
}

bool IsDarkPalette(const QPalette& palette) {
  // The dark palette's base 0x1e has lightness 30 and counts as dark; a white base has 255 and
  // does not.
  return palette.color(QPalette::Base).lightness() < 128;
}
