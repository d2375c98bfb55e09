// Frames of the window and its pages.
//
// Layout frames are written as x, y, width, height in points with the origin at the bottom left of
// the containing view (a larger y is higher), as the page layouts give them; Qt places widgets
// from the top left, so every frame goes through frameFromBottomLeft.
#pragma once

#include <QRect>
#include <QSize>

namespace app {

struct Frame {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// The Qt geometry of `frame` inside a container `containerHeight` points high.
constexpr QRect frameFromBottomLeft(int containerHeight, const Frame& frame) {
  return QRect(frame.x, containerHeight - frame.y - frame.height, frame.width, frame.height);
}

// The main window's content (fixed size) and the detail box that holds one page view.
inline constexpr QSize kWindowSize{720, 440};
inline constexpr QSize kPageSize{522, 272};

// Frames of the main window (bottom-left origin in the window's content view).
namespace window_frames {
inline constexpr Frame kManagerImage{0, 0, 720, 440};
inline constexpr Frame kDetailBox{190, 40, kPageSize.width(), kPageSize.height()};
inline constexpr Frame kDetailTitle{190, 362, kPageSize.width(), 18};
// The status line has room for two lines: a long status wraps instead of being cut.
inline constexpr Frame kStatusLine{190, 4, kPageSize.width(), 32};
inline constexpr Frame kStatusButton{190, 4, kPageSize.width(), 32};
// The five main buttons, top to bottom: selection, recognition, update, restore, settings. They
// are high enough for a title of three lines in the smallest fitted font.
inline constexpr Frame kMainButtons[5] = {{12, 340, 166, 36},
                                          {12, 298, 166, 36},
                                          {12, 256, 166, 36},
                                          {12, 214, 166, 36},
                                          {12, 172, 166, 36}};
inline constexpr Frame kAboutButton{12, 398, 52, 28};
inline constexpr Frame kLanguageButton{69, 398, 52, 28};
inline constexpr Frame kCloseButton{126, 398, 52, 28};
// Shortcut labels: under the three small buttons, and the key that shows or hides the labels.
inline constexpr Frame kShortcutsAbout{12, 382, 52, 14};
inline constexpr Frame kShortcutsLanguageManager{69, 382, 52, 14};
inline constexpr Frame kShortcutsClose{126, 382, 52, 14};
inline constexpr Frame kShortcutsKeys{560, 404, 152, 16};
// Page header of a settings page with several tabs: two labels on the detail title's band, a
// background behind each and a line under them. A shown (selected) label is 18 high and takes
// the page colour; the other is 15 high on the title's black.
inline constexpr int kHeaderSelectedY = 362;
inline constexpr int kHeaderSelectedHeight = 18;
inline constexpr int kHeaderOtherY = 365;
inline constexpr int kHeaderOtherHeight = 15;
inline constexpr Frame kHeaderFirst{194, kHeaderSelectedY, 156, kHeaderSelectedHeight};
inline constexpr Frame kHeaderSecond{354, kHeaderSelectedY, 156, kHeaderSelectedHeight};
inline constexpr Frame kHeaderBottomLine{190, 360, kPageSize.width(), 2};
// The drop-down list of tabs, under the header's second label: one row per tab.
inline constexpr int kListTabRowHeight = 30;
inline constexpr Frame kListTabsBox{354, 360 - 3 * kListTabRowHeight, 180, 3 * kListTabRowHeight};
// The recognized-device panel under the main buttons: picture, product line, version line.
inline constexpr Frame kProductImage{12, 62, 166, 100};
inline constexpr Frame kProductLine{12, 38, 166, 22};
inline constexpr Frame kVersionLine{12, 14, 166, 22};
}  // namespace window_frames

// Frames shared by the pages' bottom bars (bottom-left origin in the page view).
namespace page_frames {
inline constexpr Frame kBack{7, 7, 140, 19};
inline constexpr Frame kAction{185, 7, 155, 19};
inline constexpr Frame kNext{375, 7, 140, 19};
}  // namespace page_frames

}  // namespace app
