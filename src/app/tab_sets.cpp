/*
 * Maps a headset model number to its settings tab set through a fixed rule table, and maps tabs
 * back to settings pages. SetTabDataInTabCount finds the model's group with ruleOf. It then
 * appends the basic, speed-dial and FM radio tabs in that order, as the group, the unit's firmware
 * and its FM radio visibility allow. GetTabIndexWith walks the resulting kinds through
 * modeOfTabKind to find the tab that shows a page.
 */
#include "app/tab_sets.h"

#include "device_data/versions.h"

#include <algorithm>
#include <initializer_list>

namespace app {

namespace {

// With kAboveFirmware the tab is offered only when compareVersionUpToMinorMajor of the unit's
// firmware against aboveMajor.aboveMinor is positive.
enum class SpeedDial { kNo, kYes, kAboveFirmware };
// With kUnlessHidden the tab is offered unless the unit reports kFmRadioHidden.
enum class FmRadio { kNo, kUnlessHidden, kYes };

// One group of models that share a tab set: whether they have the basic tab, when the speed-dial
// tab is offered (always, never, or above a firmware major.minor), when the FM radio tab is.
struct TabRule {
  bool basic;
  SpeedDial speedDial;
  int aboveMajor;
  int aboveMinor;
  FmRadio fmRadio;
  std::initializer_list<int> models;
};

// ruleOf returns the first group that lists a model; a model listed in no group gets the empty tab
// set. aboveMajor and aboveMinor are read only for kAboveFirmware groups.
const TabRule kTabRules[] = {
    {true,
     SpeedDial::kNo,
     0,
     0,
     FmRadio::kNo,
     {0x2010, 0x2011, 0x2110, 0x2120, 0x2210, 0x2310, 0x3080, 0x3152, 0x4010, 0x4020, 0x4021,
      0x4030, 0x4040, 0x5210, 0x6310}},
    {true, SpeedDial::kYes, 0, 0, FmRadio::kNo, {0x2020, 0x3300, 0x4110, 0x4113, 0x4120, 0x4D06,
                                                 0x4D75, 0x5011, 0x5410, 0x6000, 0x6020, 0x6022,
                                                 0x6024, 0x6036, 0x6110, 0x6111, 0x6120, 0x6121,
                                                 0x6420, 0x6430, 0x6440, 0x6450, 0x6470, 0x6500,
                                                 0x6510, 0x6800}},
    {true,
     SpeedDial::kYes,
     0,
     0,
     FmRadio::kUnlessHidden,
     {0x3032, 0x3050, 0x3110, 0x3211, 0x3340, 0x4210, 0x5412, 0x5418, 0x5424, 0x5426, 0x5428,
      0x5430, 0x5432, 0x5434, 0x5520, 0x5530, 0x5534, 0x5570, 0x5590}},
    {true,
     SpeedDial::kYes,
     0,
     0,
     FmRadio::kYes,
     {0x2030, 0x3030, 0x3040, 0x3060, 0x3112, 0x3114, 0x3116, 0x3118, 0x3132, 0x3134, 0x3140,
      0x3146, 0x3148, 0x3156, 0x3170, 0x3210, 0x3212, 0x3213, 0x3216, 0x3232, 0x3240, 0x3260,
      0x3264, 0x3310, 0x3320, 0x3330, 0x4050, 0x4310, 0x4330, 0x4410, 0x4430, 0x4510, 0x4530,
      0x4610, 0x4D16, 0x4D85, 0x4D86, 0x5414, 0x5416, 0x5420, 0x5510, 0x5522, 0x5524, 0x5526,
      0x5532, 0x5536, 0x5550, 0x5564, 0x5576, 0x5580, 0x5610, 0x5611, 0x5612, 0x5620, 0x5621,
      0x5622, 0x5623, 0x5710, 0x5720, 0x5910, 0x5920, 0x6010, 0x6012, 0x6014, 0x6016, 0x6018,
      0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6112, 0x6114, 0x6210, 0x6400}},
    {true,
     SpeedDial::kNo,
     0,
     0,
     FmRadio::kUnlessHidden,
     {0x3070, 0x3124, 0x3126, 0x3128, 0x3144, 0x3150}},
    {true, SpeedDial::kNo, 0, 0, FmRadio::kYes, {0x3142, 0x5560, 0x5562}},
    {false,
     SpeedDial::kYes,
     0,
     0,
     FmRadio::kNo,
     {0x4111, 0x4112, 0x6460, 0x6461, 0x6480, 0x6481, 0x6490, 0x6491, 0x6600, 0x6700}},
    {true, SpeedDial::kAboveFirmware, 1, 2, FmRadio::kNo, {0x4D05, 0x4D35, 0x4D55}},
    {true, SpeedDial::kAboveFirmware, 1, 2, FmRadio::kYes, {0x4D15, 0x4D45, 0x4D65}},
    {true,
     SpeedDial::kAboveFirmware,
     4,
     2,
     FmRadio::kNo,
     {0x4D10, 0x4D20, 0x4D30, 0x4D40, 0x4D50, 0x5010, 0x5020, 0x5030, 0x5060, 0x5061, 0x5070,
      0x5080}},
    {true, SpeedDial::kAboveFirmware, 4, 2, FmRadio::kYes, {0x5040, 0x5050}},
};

// This is a linear search over every group; it returns null for a model in no group.
const TabRule* ruleOf(int device) {
  for (const TabRule& rule : kTabRules) {
    if (std::find(rule.models.begin(), rule.models.end(), device) != rule.models.end()) {
      return &rule;
    }
  }
  return nullptr;
}

}  // namespace

void SetTabDataDefaultInTabCount(TabSet& set) {
  set = TabSet();
}

void SetTabDataInTabCount(TabSet& set, int device, int verMajor, int verMinor,
                          int fmRadioShowAndHide) {
  const TabRule* rule = ruleOf(device);
  if (rule == nullptr) {
    SetTabDataDefaultInTabCount(set);
    return;
  }
  int count = 0;
  // Each call fills the next slot; at most three adds run, one per kind, which matches the three
  // slots of tabs.
  auto add = [&](int kind) { set.tabs[static_cast<std::size_t>(count++)] = kind; };
  if (rule->basic) {
    add(kTabBasic);
  }
  // For example, model 0x4D05 is offered the speed-dial tab only when its firmware compares above
  // 1.2, and model 0x5040 only above 4.2.
  if (rule->speedDial == SpeedDial::kYes ||
      (rule->speedDial == SpeedDial::kAboveFirmware &&
       device_data::compareVersionUpToMinorMajor(verMajor, verMinor, rule->aboveMajor,
                                                 rule->aboveMinor) > 0)) {
    add(kTabSpeedDial);
  }
  if (rule->fmRadio == FmRadio::kYes ||
      (rule->fmRadio == FmRadio::kUnlessHidden && fmRadioShowAndHide != kFmRadioHidden)) {
    add(kTabFmRadio);
  }
  // Worked example: model 0x3070 with FM radio visibility 3 gets the basic and FM radio tabs, so
  // the count is 2 and the first two kinds are 1 and 3.
  set.tabCount = count;
  // The selection always goes back to the first tab.
  set.tabIndexSelected = 0;
}

int modeOfTabKind(int kind) {
  switch (kind) {
    case kTabBasic:
      return 7;
    case kTabFmRadio:
      return 8;
    case kTabSpeedDial:
      return 9;
    default:
      return 0;
  }
}

int GetTabIndexWith(const TabSet& set, int mode) {
  // Only pages 7 to 9 have tabs, and an empty set has none.
  if (mode < 7 || mode > 9 || set.tabCount < 1) {
    return -1;
  }
  // A tabCount above 3 is clamped to the array size so the loop stays within tabs; for example,
  // for the set with kinds 1 and 3, mode 8 gives index 1.
  const int count = std::min(set.tabCount, static_cast<int>(set.tabs.size()));
  for (int i = 0; i < count; ++i) {
    if (modeOfTabKind(set.tabs[static_cast<std::size_t>(i)]) == mode) {
      return i;
    }
  }
  return -1;
}

}  // namespace app
