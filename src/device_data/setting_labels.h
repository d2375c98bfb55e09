// Labels that the settings pages and the main window take from the device data: the three radio
// transmit gain labels and the labels and keyboard shortcuts of the three settings tabs, in the
// 13 UI languages (0 English, 1 French, 2 German, 3 Italian, 4 Japanese, 5 Korean, 6 Spanish,
// 7 Dutch, 8 Russian, 9 Chinese, 10 Finnish, 11 Czech, 12 Polish).
#pragma once

#include <optional>
#include <string_view>

namespace device_data {

inline constexpr int kUiLanguageCount = 13;

// Radio transmit gain to label index (`getIndexFromRTG:`): 12 is 0 (Low), 17 is 2 (High), every
// other value 1 (Medium).
int getIndexFromRTG(int gain);

// The gain's label (`getRTGStringFromRTG:In:`); a language outside 0..12 gives English.
std::string_view getRTGStringFromRTG(int gain, int language);

// Settings tab kinds.
enum TabKind { kTabBasic = 1, kTabSpeedDial = 2, kTabFmRadio = 3 };

// Modifier mask of a tab's keyboard shortcut: Shift plus Command.
inline constexpr unsigned kModifierShift = 0x20000;
inline constexpr unsigned kModifierCommand = 0x100000;

struct KeyEquivalent {
  std::string_view key;  // "B", "S" or "F"
  unsigned modifiers = 0;
};

// The tab's label (`getTabText:With:In:SetEquivalentTo:`): the short label ("[S][C]-B") when
// `shortLabel` is set, else the label in `language`. A language outside 0..12 or an unknown tab
// kind gives none and leaves `equivalent` untouched; otherwise `equivalent`, when given, receives
// the tab's key with Shift plus Command, for the window to put on its menu item.
std::optional<std::string_view> getTabText(int kind, bool shortLabel, int language,
                                           KeyEquivalent* equivalent = nullptr);

}  // namespace device_data
