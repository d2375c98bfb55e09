/*
 * Turns radio transmit gains and settings tab kinds into labels. getRTGStringFromRTG picks a row
 * of kGainLabels by UI language, falling back to row 0, and a column through getIndexFromRTG.
 * getTabText looks up kTabs by kind, fills in the shortcut key with Shift plus Command, then
 * returns the short label or the localized title.
 */
#include "device_data/setting_labels.h"

#include "text/settings_texts.h"

#include <array>

namespace device_data {
namespace {

using Row3 = std::array<std::string_view, 3>;

// Rows follow the UI language numbering; columns follow the gain index: 0 Low, 1 Medium, 2 High.
constexpr std::array<Row3, kUiLanguageCount> kGainLabels{{
    {"Low", "Medium", "High"},
    {"Faible", "Moyen", "Élevé"},
    {"Niedrig", "Mittel", "Hoch"},
    {"Basso", "Medio", "Alto"},
    {"低", "中", "高"},
    {"낮음", "보통", "높음"},
    {"Baja", "Media", "Alta"},
    {"Laag", "Gemiddeld", "Hoog"},
    {"Низкий", "Средний", "высокий"},
    {"低", "中", "高"},
    {"Matala", "Keskisuuri", "Korkea"},
    {"Nízká", "Střední", "Vysoká"},
    {"Niskie", "Średnie", "Wysokie"},
}};

struct Tab {
  ui_text::LocalizedTitle label;  // the settings pages' title of the same name
  std::string_view key;
  std::string_view shortLabel;
};

// Indexed by tab kind less 1.
constexpr std::array<Tab, 3> kTabs{{
    {ui_text::LocalizedTitle::kBasic, "B", "[S][C]-B"},
    {ui_text::LocalizedTitle::kSpeedDial, "S", "[S][C]-S"},
    {ui_text::LocalizedTitle::kFmRadio, "F", "[S][C]-F"},
}};

bool isUiLanguage(int language) {
  return language >= 0 && language < kUiLanguageCount;
}

}  // namespace

int getIndexFromRTG(int gain) {
  if (gain == 12) return 0;
  if (gain == 17) return 2;
  return 1;
}

// Example: gain 17 in language 2 reads row 2, column 2, giving "Hoch"; language 20 reads row 0
// instead.
std::string_view getRTGStringFromRTG(int gain, int language) {
  const int row = isUiLanguage(language) ? language : 0;
  return kGainLabels[static_cast<std::size_t>(row)]
                    [static_cast<std::size_t>(getIndexFromRTG(gain))];
}

std::optional<std::string_view> getTabText(int kind, bool shortLabel, int language,
                                           KeyEquivalent* equivalent) {
  // The check comes before any lookup, so kind 0 or 4 never indexes kTabs and leaves `equivalent`
  // untouched.
  if (!isUiLanguage(language) || kind < kTabBasic || kind > kTabFmRadio) return std::nullopt;
  const Tab& tab = kTabs[static_cast<std::size_t>(kind - 1)];
  if (equivalent != nullptr) *equivalent = {tab.key, kModifierShift | kModifierCommand};
  if (shortLabel) return tab.shortLabel;
  return ui_text::localizedTitle(tab.label, language);
}

}  // namespace device_data
