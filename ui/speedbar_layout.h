#pragma once

#include <optional>
#include <vector>

// What the speed bar's size depends on, measured by the caller so that tests can choose it.
struct TSpeedBarScreen {
  int screenWidth = 0;
  int frameWidth = 0;  // width of a window's sizing frame
  int menuHeight = 0;  // height of the main window's menu bar
};

// Where one button of the speed bar goes, in the bar's own coordinates.
struct TSpeedButtonPlace {
  int entry = 0;  // index into SpeedBarTable()
  int left = 0;
  int top = 0;
  int side = 0;  // width and height
};

inline constexpr int kSpeedBarSizes[] = {16, 24, 32};

// The size the screen suggests: larger bars for wider screens.
int AutomaticSpeedBarSize(const TSpeedBarScreen& screen);

// Whether the screen can take a bar of size v (16, 24 or 32 only).
bool SpeedBarSizeAccepted(int v, const TSpeedBarScreen& screen);

// The stored or requested size if the screen can take it, otherwise the automatic size. A
// missing value counts as not accepted.
int ValidSpeedBarSize(std::optional<int> v, const TSpeedBarScreen& screen);

// The button places of a bar of size s: gaps of 10 pixels, neighbouring buttons sharing one
// pixel column.
std::vector<TSpeedButtonPlace> SpeedButtonPlaces(int s);

// The bar's client height and the client width below which its buttons do not fit.
int SpeedBarClientHeight(int s);
int SpeedBarMinimumClientWidth(int s, int frameWidth);
