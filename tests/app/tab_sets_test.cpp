/*
 * Tests app::SetTabDataInTabCount, which fills a TabSet's tab kinds and count from a model id,
 * firmware major and minor, and an FM value, and app::GetTabIndexWith, which finds a settings
 * mode's position among those tabs.
 */
#include "app/tab_sets.h"

#include "text/product_names.h"

#include <gtest/gtest.h>

#include <vector>

namespace app_test {
namespace {

using app::TabSet;

// Only the first tabCount entries are meaningful; slots past it are left as they were.
std::vector<int> kinds(const TabSet& set) {
  return {set.tabs.begin(), set.tabs.begin() + set.tabCount};
}

// Firmware and FM value can both change the result. For example, 0x4D10 at 4.2 gets only kind 1
// but at 4.3 also gets kind 2, and 0x3110 loses kind 3 with FM value 4 while keeping it with 3 or
// 0. Each call also resets tabIndexSelected from 2 to 0.
TEST(TabSets, ModelFirmwareAndFmRadioChooseTheTabs) {
  const struct {
    int model;
    int major;
    int minor;
    int fm;
    std::vector<int> tabs;
  } cases[] = {
      {0x4D10, 4, 2, 3, {1}},       {0x4D10, 4, 3, 3, {1, 2}},    {0x4D10, 3, 9, 3, {1}},
      {0x4D10, 5, 0, 3, {1, 2}},    {0x3110, 1, 0, 4, {1, 2}},    {0x3110, 1, 0, 3, {1, 2, 3}},
      {0x3110, 1, 0, 0, {1, 2, 3}}, {0x2030, 1, 0, 4, {1, 2, 3}}, {0x3070, 1, 0, 4, {1}},
      {0x3070, 1, 0, 3, {1, 3}},    {0x3142, 1, 0, 4, {1, 3}},    {0x4111, 1, 0, 3, {2}},
      {0x4D05, 1, 2, 3, {1}},       {0x4D05, 1, 3, 3, {1, 2}},    {0x4D15, 1, 2, 4, {1, 3}},
      {0x4D15, 2, 0, 4, {1, 2, 3}}, {0x5040, 4, 2, 3, {1, 3}},    {0x5050, 4, 10, 3, {1, 2, 3}},
      {0x2010, 9, 9, 3, {1}},       {0x6800, 1, 0, 3, {1, 2}},    {0x9999, 1, 0, 3, {}},
      {0x3010, 1, 0, 3, {}},
  };
  for (const auto& c : cases) {
    TabSet set;
    set.tabIndexSelected = 2;
    app::SetTabDataInTabCount(set, c.model, c.major, c.minor, c.fm);
    EXPECT_EQ(kinds(set), c.tabs) << std::hex << c.model << std::dec << " " << c.major << "."
                                  << c.minor << " fm " << c.fm;
    EXPECT_EQ(set.tabIndexSelected, 0);
  }
}

// A known model writes only its counted slots, leaving 9s behind, while an unknown model resets
// the whole set to a default TabSet.
TEST(TabSets, KindsPastTheCountStayAndUnknownModelsGetTheEmptySet) {
  TabSet set;
  set.tabs = {9, 9, 9};
  app::SetTabDataInTabCount(set, 0x2010, 1, 0, 3);
  EXPECT_EQ(set.tabs, (std::array<int, 3>{1, 9, 9}));
  app::SetTabDataInTabCount(set, 0x1234, 1, 0, 3);
  EXPECT_EQ(set, TabSet());
}

// Every model the tab-set table names is a model of the product-name table (a mistyped id
// would silently leave a model without settings tabs).
TEST(TabSets, EveryModelWithTabsIsAKnownProduct) {
  // Every 16-bit id is tried at version 9.9 with the FM tab shown. The count of 174 pins the
  // table's size, so adding or removing a model breaks it.
  int withTabs = 0;
  for (int model = 0; model <= 0xFFFF; ++model) {
    TabSet set;
    app::SetTabDataInTabCount(set, model, 9, 9, app::kFmRadioShown);
    if (set.tabCount > 0) {
      ++withTabs;
      EXPECT_TRUE(ui_text::vexa_product_name(model).has_value()) << std::hex << model;
    }
  }
  EXPECT_EQ(withTabs, 174);
}

// The index is a position in tabs, so it depends on which kinds precede the wanted one. A mode
// without a tab (6, 10), or a set lacking it, gives -1.
TEST(TabSets, TabIndexOfASettingsPage) {
  TabSet all;
  app::SetTabDataInTabCount(all, 0x3110, 1, 0, app::kFmRadioShown);
  TabSet basicAndFm;
  app::SetTabDataInTabCount(basicAndFm, 0x3142, 1, 0, app::kFmRadioShown);
  TabSet none;
  const struct {
    const TabSet* set;
    int mode;
    int index;
  } cases[] = {
      {&all, 7, 0},   {&all, 9, 1},         {&all, 8, 2},        {&all, 6, -1},
      {&all, 10, -1}, {&basicAndFm, 9, -1}, {&basicAndFm, 8, 1}, {&none, 7, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(app::GetTabIndexWith(*c.set, c.mode), c.index) << c.mode;
  }
}

}  // namespace
}  // namespace app_test
