// Settings tab sets: which settings pages (tabs) a headset model offers, in which order.
//
// A tab set is a count of 0 to 3 tabs, the tab kinds in order and the index of the tab shown. The
// main controller keeps one for the recognized unit; the restore page keeps one for the backup it
// shows.
#pragma once

#include <array>

namespace app {

// Tab kinds; 0 is no tab.
enum TabKind : int {
  kTabNone = 0,
  kTabBasic = 1,      // basic settings, mode 7
  kTabSpeedDial = 2,  // speed dial, mode 9
  kTabFmRadio = 3,    // FM radio, mode 8
};

// FM radio visibility that recognition reads from a unit: 3 the unit has an FM radio, 4 it has
// none.
inline constexpr int kFmRadioShown = 3;
inline constexpr int kFmRadioHidden = 4;

struct TabSet {
  int tabCount = 0;
  std::array<int, 3> tabs{};
  int tabIndexSelected = 0;

  friend bool operator==(const TabSet&, const TabSet&) = default;
};

// The empty set: no tabs, kinds 0, the first index selected.
void SetTabDataDefaultInTabCount(TabSet& set);

// The tab set of model `device` with firmware `verMajor`.`verMinor`; `fmRadioShowAndHide` is the
// unit's FM radio visibility. A model without settings tabs gets the empty set. Kinds past the
// count are left as they were.
void SetTabDataInTabCount(TabSet& set, int device, int verMajor, int verMinor,
                          int fmRadioShowAndHide);

// The settings page (mode 7 basic, 8 FM radio, 9 speed dial) of a tab kind; 0 for no kind.
int modeOfTabKind(int kind);

// The index of the tab that shows page `mode` (7, 8 or 9) in `set`, or -1.
int GetTabIndexWith(const TabSet& set, int mode);

}  // namespace app
