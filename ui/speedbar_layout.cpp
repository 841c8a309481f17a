/*
 * Turns screen measurements and the table's order of buttons and gaps into the speed bar's size
 * and pixel positions.
 */
#include "ui/speedbar_layout.h"

#include <algorithm>

#include "ui/speedbar_table.h"

namespace {

int UsableWidth(const TSpeedBarScreen& screen) {
  return screen.screenWidth - 2 * screen.frameWidth;
}

}  // namespace

int AutomaticSpeedBarSize(const TSpeedBarScreen& screen) {
  const int w = UsableWidth(screen);
  if (w >= 0 && w <= 680) return 16;
  if (w >= 681 && w <= 864) return 24;
  return 32;
}

bool SpeedBarSizeAccepted(int v, const TSpeedBarScreen& screen) {
  const int w = UsableWidth(screen);
  // The width limits mirror the automatic choice: 24 needs 681 usable pixels, 32 needs 865.
  return std::ranges::find(kSpeedBarSizes, v) != std::end(kSpeedBarSizes) &&
         (v <= 16 || w >= 681) && (v <= 24 || w >= 865) && v + 4 >= screen.menuHeight;
}

int ValidSpeedBarSize(std::optional<int> v, const TSpeedBarScreen& screen) {
  if (v && SpeedBarSizeAccepted(*v, screen)) return *v;
  return AutomaticSpeedBarSize(screen);
}

std::vector<TSpeedButtonPlace> SpeedButtonPlaces(int s) {
  std::vector<TSpeedButtonPlace> places;
  int x = 2;
  const auto& table = SpeedBarTable();
  for (int i = 0; i < kSpeedBarEntryCount; ++i) {
    if (table[i].IsGap()) {
      x += 10;
      continue;
    }
    places.push_back({i, x, 2, s + 4});
    // The step is one less than the side of s + 4: at s = 16 the first buttons start at 2 and 21.
    x += s + 3;
  }
  return places;
}

int SpeedBarClientHeight(int s) {
  return s + 8;
}

int SpeedBarMinimumClientWidth(int s, int frameWidth) {
  // The 124 is 23 * 3 for the steps, 50 for five gaps, 2 on the left, 1 for the last button's full
  // side and 2 on the right.
  return 23 * s + 124 + 2 * frameWidth;
}
