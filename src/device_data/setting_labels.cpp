#include "device_data/setting_labels.h"

#include <array>

namespace device_data {
namespace {

using Row3 = std::array<std::string_view, 3>;
using Row13 = std::array<std::string_view, kUiLanguageCount>;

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
  Row13 labels;
  std::string_view key;
  std::string_view shortLabel;
};

// Indexed by tab kind less 1.
constexpr std::array<Tab, 3> kTabs{{
    {{"Basic", "Basique", "Basic", "Base", "基本", "기본", "Básico", "Basis", "Основной", "基本",
      "Perus", "Základní", "Podstawowe"},
     "B",
     "[S][C]-B"},
    {{"Speed Dial", "Appel Rapide", "Kurzwahl", "Chiamata Rapida", "Speedダイヤル", "스피드 다이얼",
      "Marcación Rápida", "Snelkeuze", "Быстрый Набор", "快速拨号", "Pikavalinta",
      "Rychlé vytáčení", "Szybkie wybieranie"},
     "S",
     "[S][C]-S"},
    {{"FM Radio", "Radio FM", "UKW-Radio", "Radio FM", "FMラジオ", "FM 라디오", "Radio FM",
      "FM-radio", "FM-радио", "FM 广播", "Radio", "FM rádio", "Radio FM"},
     "F",
     "[S][C]-F"},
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

std::string_view getRTGStringFromRTG(int gain, int language) {
  const int row = isUiLanguage(language) ? language : 0;
  return kGainLabels[static_cast<std::size_t>(row)]
                    [static_cast<std::size_t>(getIndexFromRTG(gain))];
}

std::optional<std::string_view> getTabText(int kind, bool shortLabel, int language,
                                           KeyEquivalent* equivalent) {
  if (!isUiLanguage(language) || kind < kTabBasic || kind > kTabFmRadio) return std::nullopt;
  const Tab& tab = kTabs[static_cast<std::size_t>(kind - 1)];
  if (equivalent != nullptr) *equivalent = {tab.key, kModifierShift | kModifierCommand};
  if (shortLabel) return tab.shortLabel;
  return tab.labels[static_cast<std::size_t>(language)];
}

}  // namespace device_data
