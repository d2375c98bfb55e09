/*
 * Turns a restored settings backup into persistent-store key writes for a CSR unit reached over
 * USB. keysFor picks the ordered keys from the model id and, for version-dependent models, from
 * the backup's firmware version. keyValues names the backup settings each key carries, and
 * keyWords encodes those settings as 16-bit words. usbWriteBackValues joins the settings of every
 * key, while writeBackOverUsb checks each key's settings with restoresValue before writing its
 * words. Both functions walk the same key list, so the values they report line up with the order
 * of the writes.
 */
#include "pages/recognition/usb_write_back.h"

#include "pages/recognition/recognition_models.h"
#include "pages/recognition/usb_keys.h"

#include "device_data/archived_settings.h"
#include "device_data/fm_block.h"
#include "device_data/setting_words.h"
#include "device_link/bccmd.h"

#include <algorithm>
#include <vector>

namespace recognition {
namespace {

using device_data::ArchivedSetting;
using device_data::ORVABluetoothDeviceData;
using device_data::SettingValue;

constexpr int kMillisecondsPerSecond = 1000;  // the unit keeps the timeout in milliseconds

// Keeps only the low 16 bits, so out-of-range values wrap rather than fail: -1 becomes 0xFFFF and
// 70000 becomes 4464.
std::uint16_t word(int value) {
  return static_cast<std::uint16_t>(value & 0xFFFF);
}

// The timeout a unit is given, in seconds: within what the settings offer, so that its
// milliseconds never wrap in the word (3 to 60 s, 3000 to 60000 ms; the unit's own value always
// lies there, as recognition reads it).
int timeoutSeconds(int seconds) {
  const device_data::SettingRange& range =
      device_data::settingRange(ArchivedSetting::kAudioChannelTimeout);
  // std::clamp needs minimum <= maximum in the setting's range. A backup holding 90 s yields the
  // range maximum, and one holding 0 s yields the minimum.
  return std::clamp(seconds, range.minimum, range.maximum);
}

// The backup's values a key takes.
std::vector<SettingValue> keyValues(std::uint16_t key, const ORVABluetoothDeviceData& b) {
  // Each case must name the same settings that keyWords encodes for that key, so that the restore
  // check in writeBackOverUsb covers exactly what is written. Unknown keys carry nothing.
  switch (key) {
    case kPsKeySettingsWord:
      return device_data::settingsWordValues(b);
    case kPsKeyIntercomVox:
      return {{ArchivedSetting::kIntercomVOX}};
    case kPsKeyPhoneVox:
      return {{ArchivedSetting::kHandsfreeVOX}};
    case kPsKeyRadioTransmitGain:
      return {{ArchivedSetting::kRadioTransmitGain}};
    case kPsKeyAudioChannelTimeout:
      return {{ArchivedSetting::kAudioChannelTimeout}};
    case kPsKeyFmBlock:
      // The FM block covers kFmPresetCount presets, matching the count handed to fmBlockWords
      // below.
      return device_data::fmBlockValues(device_data::kFmPresetCount, true);
    default:
      return {};
  }
}

// The key's words: each value as the backup holds it (its low 16 bits), the timeout in
// milliseconds.
std::vector<std::uint16_t> keyWords(std::uint16_t key, const ORVABluetoothDeviceData& b) {
  switch (key) {
    case kPsKeySettingsWord:
      // The settings word key takes two words: the settings value, then a trailing zero word.
      return {word(static_cast<int>(device_data::getSettings40(b))), 0};
    case kPsKeyIntercomVox:
      return {word(b.intercomVOX())};
    case kPsKeyPhoneVox:
      return {word(b.handsfreeVOX())};
    case kPsKeyRadioTransmitGain:
      return {word(b.radioTransmitGain())};
    case kPsKeyAudioChannelTimeout:
      // The clamp runs before the multiplication, so the product stays within 16 bits. For
      // example, a backup holding 10 s is written as the word 10000.
      return {word(timeoutSeconds(b.audioChannelTimeout()) * kMillisecondsPerSecond)};
    case kPsKeyFmBlock:
      // The FM block's words are built from the presets plus the backup's magic code, cut to 16
      // bits.
      return device_data::fmBlockWords(b, device_data::kFmPresetCount, word(b.fmRadioMagicCode()));
    default:
      return {};
  }
}

// Models of the version-dependent group that also get the FM block. This list is only consulted
// inside that group's branch of keysFor.
constexpr int kFmVersionDependent[] = {0x5040, 0x5050};
// Models whose only key is the settings word.
constexpr int kSettingsWordGroup[] = {
    0x2010, 0x2011, 0x2020, 0x2110, 0x2120, 0x2210, 0x2310, 0x4010, 0x4020, 0x4021, 0x4030, 0x4040,
    0x4110, 0x4111, 0x4112, 0x4113, 0x4120, 0x4D05, 0x4D21, 0x4D35, 0x4D55, 0x4D75, 0x5011, 0x6000,
    0x6110, 0x6111, 0x6120, 0x6121, 0x6420, 0x6430, 0x6440, 0x6450, 0x6460, 0x6470, 0x6480, 0x6490};
// Models that take the settings word followed by the FM block.
constexpr int kSettingsWordAndFm[] = {0x4D15, 0x4D45, 0x4D65, 0x4D85};
// Models that take the radio transmit gain and the audio channel timeout, in that order.
constexpr int kGainAndTimeout[] = {0x5210};

// The keys written for the selected model, in order.
std::vector<std::uint16_t> keysFor(int model, const ORVABluetoothDeviceData& backup) {
  // The version-dependent test runs first, so a model listed there never reaches the fixed lists
  // below.
  if (isIn(kUsbVersionDependent, model)) {
    std::vector<std::uint16_t> keys;
    // A backup below version 4.0 gets the two VOX keys, in place of the settings word that version
    // 4.0 and later use.
    if (backup.compareVersionUpToMinorWithMajor(4, 0) < 0) {
      keys = {kPsKeyIntercomVox, kPsKeyPhoneVox};
    } else {
      keys = {kPsKeySettingsWord};
    }
    if (isIn(kFmVersionDependent, model)) keys.push_back(kPsKeyFmBlock);
    return keys;
  }
  if (isIn(kSettingsWordGroup, model)) return {kPsKeySettingsWord};
  if (isIn(kSettingsWordAndFm, model)) return {kPsKeySettingsWord, kPsKeyFmBlock};
  if (isIn(kGainAndTimeout, model)) return {kPsKeyRadioTransmitGain, kPsKeyAudioChannelTimeout};
  // An unlisted model gets no keys. usbWriteBackValues then returns an empty list, and
  // writeBackOverUsb writes nothing and returns both fields as 0.
  return {};
}

}  // namespace

std::vector<SettingValue> usbWriteBackValues(int deviceTarget,
                                             const ORVABluetoothDeviceData& backup) {
  std::vector<SettingValue> values;
  // Concatenates the settings key by key, in write order.
  for (std::uint16_t key : keysFor(deviceTarget, backup)) {
    const std::vector<SettingValue> taken = keyValues(key, backup);
    values.insert(values.end(), taken.begin(), taken.end());
  }
  return values;
}

UsbWriteBackResult writeBackOverUsb(int deviceTarget, const ORVABluetoothDeviceData& backup) {
  UsbWriteBackResult result;
  for (std::uint16_t key : keysFor(deviceTarget, backup)) {
    const std::vector<SettingValue> values = keyValues(key, backup);
    // all_of is true for a key with no values, so such a key would still be written.
    if (!std::ranges::all_of(
            values, [&](SettingValue v) { return device_data::restoresValue(backup, v); })) {
      // Only the first passed-over key is recorded; the later ones are skipped silently.
      if (result.leftOut == 0) result.leftOut = key;
      continue;
    }
    // A non-zero return counts as failure, and the loop stops, so later keys stay unwritten.
    // leftOut may already hold a key passed over before the failure.
    if (device_link::DeviceUsbSetPsKey(key, keyWords(key, backup)) != 0) {
      result.failed = key;
      return result;
    }
  }
  // Both fields at 0 means every key was written.
  return result;
}

}  // namespace recognition
