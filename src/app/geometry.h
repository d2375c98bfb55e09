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
inline constexpr Frame kStatusLine{190, 10, kPageSize.width(), 22};
inline constexpr Frame kStatusButton{190, 10, kPageSize.width(), 22};
// The five main buttons, top to bottom: selection, recognition, update, restore, settings.
inline constexpr Frame kMainButtons[5] = {{12, 330, 166, 32},
                                          {12, 290, 166, 32},
                                          {12, 250, 166, 32},
                                          {12, 210, 166, 32},
                                          {12, 170, 166, 32}};
inline constexpr Frame kAboutButton{12, 398, 52, 28};
inline constexpr Frame kLanguageButton{69, 398, 52, 28};
inline constexpr Frame kCloseButton{126, 398, 52, 28};
inline constexpr Frame kListTabsBox{560, 250, 152, 110};
}  // namespace window_frames

// Frames shared by the pages' bottom bars (bottom-left origin in the page view).
namespace page_frames {
inline constexpr Frame kBack{7, 7, 140, 19};
inline constexpr Frame kAction{185, 7, 155, 19};
inline constexpr Frame kNext{375, 7, 140, 19};
}  // namespace page_frames

}  // namespace app
