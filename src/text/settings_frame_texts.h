// Texts of the frame the three settings pages share: the reason a save failed naming the setting
// that could not be written, and the titles of the Save, Default, More-settings and Close buttons.
#pragma once

#include <string>
#include <string_view>

namespace ui_text {

// Items a settings save names when it fails: the unit's persistent-store keys of the settings.
enum SettingsItem : int {
  kItemEdr = 0x00EF,
  kItemDeviceSetting = 0x028E,
  kItemVoxIntercom = 0x0298,
  kItemVoxPhone = 0x0299,
  kItemFmRadioSetting = 0x029F,
  kItemAudioChannelTimeout = 0x02AA,
  kItemRadioTransmitGain = 0x02AC,
  kItemSpeedDialFirst = 0x2280,
  kItemSpeedDialLast = 0x2282,
};

// The title of an item in a UI language; empty for an item that has none.
std::string_view settingsItemTitle(int item, int language);

// "Cannot save %@" filled with the item's title.
std::string vexa_string_cannot_save_in(int item, int language);

// Titles of the pages' Save, Default and More-settings buttons.
std::string_view vexa_string_save_in(int language);
std::string_view vexa_string_default_in(int language);
std::string_view vexa_string_more_settings_in(int language);
// Title of the all-settings sheet's Close button.
std::string_view vexa_string_close_in(int language);

}  // namespace ui_text
