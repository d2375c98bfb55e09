/*
 * Builds archive keys, lists every value, reads a value from a record, checks numbers and
 * speed-dial texts against the pages' ranges, and lists the values that the settings words and FM
 * blocks carry, all from the shared settings table. Each function finds its row through
 * archivedSetting. An array element is told apart from a single value by a row count above 1 and
 * the value's index.
 */
#include "device_data/archived_settings.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "device_data/setting_words.h"

namespace device_data {
namespace {

using enum ArchivedSetting;

// The number of bits settingsWordValues checks; a bit with no field adds nothing.
constexpr int kSettingsWordBits = 16;

}  // namespace

std::string archiveKey(SettingValue value) {
  const ArchivedSettingRow& row = archivedSetting(value.setting);
  // A single value uses the bare key. An array element appends index + 1 with at least two digits:
  // index 9 gives "10", and index 99 gives "100", which still fits the buffer.
  if (row.count == 1) return row.key;
  std::array<char, 8> digits{};
  std::snprintf(digits.data(), digits.size(), "%02d", value.index + 1);
  return std::string(row.key) + digits.data();
}

std::vector<SettingValue> everySettingValue() {
  std::vector<SettingValue> values;
  for (const ArchivedSettingRow& row : kArchivedSettings) {
    for (int i = 0; i < row.count; ++i) values.push_back({row.setting, i});
  }
  return values;
}

int settingValueOf(const ORVABluetoothDeviceData& record, SettingValue value) {
  const ArchivedSettingRow& row = archivedSetting(value.setting);
  // The row's members choose the accessor: the single getter, then the array getter, and otherwise
  // the speed dial. A speed-dial entry gives its text's length, or 0 when it has no text.
  if (row.get != nullptr) return (record.*row.get)();
  if (row.getAt != nullptr) return (record.*row.getAt)(value.index);
  const auto& text = record.speedDialAt(value.index);
  return text ? static_cast<int>(text->size()) : 0;
}

bool settingNumberFits(SettingValue value, int number) {
  const SettingRange& range = settingRange(value.setting);
  // Zero passes unchecked only for kEmpty ranges, such as an FM preset. A radio transmit gain must
  // lie in 12 to 17 and also be one of 12, 15 or 17.
  if (number == 0 && range.zero == ZeroMeans::kEmpty) return true;
  return number >= range.minimum && number <= range.maximum &&
         (range.only.empty() || std::ranges::find(range.only, number) != range.only.end());
}

bool speedDialTextFits(std::string_view text) {
  const SettingRange& range = settingRange(kSpeedDial);
  // cmp_less_equal compares the size_t length with the int maximum without a sign mix-up; an empty
  // text always fits.
  return std::cmp_less_equal(text.size(), range.maximum) &&
         text.find_first_not_of(range.characters) == std::string_view::npos;
}

bool restoresValue(const ORVABluetoothDeviceData& record, SettingValue value) {
  return std::ranges::find(record.valuesNotToRestore(), value) == record.valuesNotToRestore().end();
}

std::vector<SettingValue> settingsWordValues(const ORVABluetoothDeviceData& record) {
  std::vector<SettingValue> values;
  for (int bit = 0; bit < kSettingsWordBits; ++bit) {
    if (const auto field = settingsWordFieldAt(record, bit)) {
      values.push_back({archivedSettingOf(*field)});
    }
  }
  return values;
}

std::vector<SettingValue> secondSettingsWordValues(const ORVABluetoothDeviceData& record) {
  // The second word carries only auto-start recording, and nothing when the model has no second
  // word.
  if (!carriesSecondSettingsWord(record)) return {};
  return {{kAutoStartRecording}};
}

std::vector<SettingValue> fmBlockValues(int presets, bool withMarker) {
  // The order is the marker when asked, current frequency, current preset, each preset, RDS, then
  // region; with presets = 0 no preset values are added.
  std::vector<SettingValue> values;
  if (withMarker) values.push_back({kFmMarker});
  values.push_back({kFmCurrentFrequency});
  values.push_back({kFmCurrentPreset});
  for (int i = 0; i < presets; ++i) values.push_back({kFmPresets, i});
  values.push_back({kFmRds});
  values.push_back({kFmRegion});
  return values;
}

}  // namespace device_data
