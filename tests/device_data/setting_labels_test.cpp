/*
 * Tests the label lookups for transmit gain and for the settings tabs. Gain values map to one of
 * three indexes, and each index has a label in each of thirteen languages. Each tab kind has a
 * long label per language, a shortcut key with a fixed modifier mask, and one short label. Every
 * test is table-driven, so a new language needs a new table row and a larger loop bound of 13.
 */
#include "device_data/setting_labels.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

namespace device_data {
namespace {

TEST(TransmitGain, IndexAndLabelsInEveryLanguage) {
  // Only 12 maps to index 0 and only 17 maps to index 2. Every other listed value maps to 1,
  // including 11 and 18 just outside that span, 0, and negatives. For example, gain 15 gives 1.
  const std::pair<int, int> indexes[] = {{12, 0}, {13, 1}, {15, 1}, {16, 1}, {17, 2},
                                         {11, 1}, {18, 1}, {0, 1},  {-5, 1}};
  for (auto [gain, index] : indexes) EXPECT_EQ(getIndexFromRTG(gain), index) << gain;

  // Rows are indexed by language number 0 to 12. Columns follow getIndexFromRTG, so gains 12, 15
  // and 17 pick columns 0, 1 and 2. Two rows hold the same text.
  const std::array<std::array<const char*, 3>, 13> labels{{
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
  for (int language = 0; language < 13; ++language) {
    EXPECT_EQ(getRTGStringFromRTG(12, language), labels[language][0]) << language;
    EXPECT_EQ(getRTGStringFromRTG(15, language), labels[language][1]) << language;
    EXPECT_EQ(getRTGStringFromRTG(17, language), labels[language][2]) << language;
  }
  // A negative language falls back to the same first-row text as a language past the end of the
  // table.
  EXPECT_EQ(getRTGStringFromRTG(17, 13), "High");  // unknown language: English
  EXPECT_EQ(getRTGStringFromRTG(12, -1), "Low");
}

TEST(SettingsTabs, LabelsKeysAndShortLabels) {
  struct Tab {
    int kind;
    std::array<const char*, 13> labels;
    const char* key;
    const char* shortLabel;
  };
  // Within a tab, the key and short label are the same in every language; only the long label
  // varies.
  const Tab tabs[] = {
      {kTabBasic,
       {"Basic", "Basique", "Basic", "Base", "基本", "기본", "Básico", "Basis", "Основной", "基本",
        "Perus", "Základní", "Podstawowe"},
       "B",
       "[S][C]-B"},
      {kTabSpeedDial,
       {"Speed Dial", "Appel Rapide", "Kurzwahl", "Chiamata Rapida", "Speedダイヤル",
        "스피드 다이얼", "Marcación Rápida", "Snelkeuze", "Быстрый Набор", "快速拨号",
        "Pikavalinta", "Rychlé vytáčení", "Szybkie wybieranie"},
       "S",
       "[S][C]-S"},
      {kTabFmRadio,
       {"FM Radio", "Radio FM", "UKW-Radio", "Radio FM", "FMラジオ", "FM 라디오", "Radio FM",
        "FM-radio", "FM-радио", "FM 广播", "Radio", "FM rádio", "Radio FM"},
       "F",
       "[S][C]-F"},
  };
  for (const Tab& tab : tabs) {
    for (int language = 0; language < 13; ++language) {
      SCOPED_TRACE(testing::Message() << "kind " << tab.kind << " language " << language);
      KeyEquivalent equivalent;
      // The long form writes the tab's shortcut through the KeyEquivalent pointer as it returns
      // the label.
      EXPECT_EQ(getTabText(tab.kind, false, language, &equivalent), tab.labels[language]);
      EXPECT_EQ(equivalent.key, tab.key);
      // The modifier mask is the same fixed value for every tab and every language.
      EXPECT_EQ(equivalent.modifiers, 0x120000u);
      // The short form is called without a KeyEquivalent, so the pointer argument must be optional
      // for this call.
      EXPECT_EQ(getTabText(tab.kind, true, language), tab.shortLabel);
    }
  }
}

TEST(SettingsTabs, UnknownKindOrLanguageGivesNoneAndLeavesTheShortcut) {
  // Languages 13 and -1 are refused here, together with kinds 0, 4 and -1. Unlike the gain labels,
  // an unknown language gives no value instead of a fallback.
  const std::pair<int, int> refused[] = {{2, 13}, {2, -1}, {0, 0}, {4, 0}, {-1, 3}};
  for (auto [kind, language] : refused) {
    // The struct starts at "X" and 7 so the checks below can show that a refused lookup never
    // writes it, in either the long or the short form.
    KeyEquivalent equivalent{"X", 7};
    EXPECT_FALSE(getTabText(kind, false, language, &equivalent).has_value());
    EXPECT_FALSE(getTabText(kind, true, language, &equivalent).has_value());
    EXPECT_EQ(equivalent.key, "X");
    EXPECT_EQ(equivalent.modifiers, 7u);
  }
}

}  // namespace
}  // namespace device_data
