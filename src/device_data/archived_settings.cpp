#include "device_data/archived_settings.h"

#include <cstdio>

#include "device_data/setting_words.h"

namespace device_data {
namespace {

using enum ArchivedSetting;

constexpr int kSettingsWordBits = 16;

}  // namespace

std::string archiveKey(SettingValue value) {
  const ArchivedSettingRow& row = archivedSetting(value.setting);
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
  if (row.get != nullptr) return (record.*row.get)();
  if (row.getAt != nullptr) return (record.*row.getAt)(value.index);
  const auto& text = record.speedDialAt(value.index);
  return text ? static_cast<int>(text->size()) : 0;
}

bool settingValueFits(SettingValue value, int number, int region, bool written) {
  const SettingRange& range = settingRange(value.setting);
  if (number == 0 &&
      (range.zero == ZeroMeans::kEmpty || (range.zero == ZeroMeans::kUnset && !written))) {
    return true;
  }
  if (written && value.setting == kFmPresets) {
    const FmRegionLimits limits = fmRegionLimits(region);
    return number >= limits.minimum && number <= limits.maximum;
  }
  return number >= range.minimum && number <= range.maximum;
}

bool fitsForWriting(const ORVABluetoothDeviceData& record, SettingValue value) {
  return settingValueFits(value, settingValueOf(record, value), record.fmRadioRegion(), true);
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
  if (!carriesSecondSettingsWord(record)) return {};
  return {{kAutoStartRecording}};
}

std::vector<SettingValue> fmBlockValues(int presets, bool withMarker) {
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
