#include "device_data/device_archive.h"

#include <array>
#include <charconv>
#include <cstdio>

#include "device_data/versions.h"

namespace device_data {
namespace {

using Record = ORVABluetoothDeviceData;

struct IntKey {
  const char* key;
  int (Record::*get)() const;
  void (Record::*set)(int);
};

// Keys 10 to 30, in archive order.
constexpr std::array kSettingKeys{
    IntKey{"keyIntercomVOX", &Record::intercomVOX, &Record::setIntercomVOX},
    IntKey{"keyHandsfreeVOX", &Record::handsfreeVOX, &Record::setHandsfreeVOX},
    IntKey{"keyEDR", &Record::edr, &Record::setEdr},
    IntKey{"keyVoicePrompt", &Record::voicePrompt, &Record::setVoicePrompt},
    IntKey{"keyPLC", &Record::plc, &Record::setPlc},
    IntKey{"keyBitpoolRate", &Record::bitpoolRate, &Record::setBitpoolRate},
    IntKey{"keyMicrophoneBoost", &Record::microphoneBoost, &Record::setMicrophoneBoost},
    IntKey{"keySidetone", &Record::sidetone, &Record::setSidetone},
    IntKey{"keyAdvancedNoiseControl", &Record::advancedNoiseControl,
           &Record::setAdvancedNoiseControl},
    IntKey{"keyAutoGainControl", &Record::autoGainControl, &Record::setAutoGainControl},
    IntKey{"keyAudioBoost", &Record::audioBoost, &Record::setAudioBoost},
    IntKey{"keyHDIntercom", &Record::hdIntercom, &Record::setHdIntercom},
    IntKey{"keyFMStationGuide", &Record::fmStationGuide, &Record::setFmStationGuide},
    IntKey{"keyHDVoice", &Record::hdVoice, &Record::setHdVoice},
    IntKey{"keyAudioSourcePriority", &Record::audioSourcePriority, &Record::setAudioSourcePriority},
    IntKey{"keyAudioOverlay", &Record::audioOverlay, &Record::setAudioOverlay},
    IntKey{"keyAutoOnOff", &Record::autoOnOff, &Record::setAutoOnOff},
    IntKey{"keyAutoStartRecording", &Record::autoStartRecording, &Record::setAutoStartRecording},
    IntKey{"keySmartNaviSystem", &Record::smartNaviSystem, &Record::setSmartNaviSystem},
    IntKey{"keyRadioTransmitGain", &Record::radioTransmitGain, &Record::setRadioTransmitGain},
    IntKey{"keyAudioChannelTimeout", &Record::audioChannelTimeout, &Record::setAudioChannelTimeout},
};

// The FM keys around the presets. The region is set through the record's limit.
constexpr std::array kFmKeys{
    IntKey{"keyFMRadioRegion", &Record::fmRadioRegion, &Record::setFmRadioRegion},
    IntKey{"keyFMRadioMagicCode", &Record::fmRadioMagicCode, &Record::setFmRadioMagicCode},
    IntKey{"keyFMRadioCurrentFrequency", &Record::fmRadioCurrentFrequency,
           &Record::setFmRadioCurrentFrequency},
    IntKey{"keyFMRadioCurrentPreset", &Record::fmRadioCurrentPreset,
           &Record::setFmRadioCurrentPreset},
};
constexpr IntKey kFmRdsKey{"keyFMRadioRDS", &Record::fmRadioRDS, &Record::setFmRadioRDS};

struct ArrayKey {
  const char* key;
  int count;
  int (Record::*get)(int) const;
  void (Record::*set)(int, int);
};

// Keys 31 to 48 and the presets.
constexpr std::array kWordArrays{
    ArrayKey{"keyBasicSettingTOVASK", kBasicSettingWordCount, &Record::basicSettingTOVASK,
             &Record::setBasicSetting20At},
    ArrayKey{"keyBasicSettingDOVRINVOXSensitivity", kVoxSensitivityWordCount,
             &Record::basicSettingDOVRINVOXSensitivityAt,
             &Record::setBasicSettingDOVRINVOXSensitivity},
    ArrayKey{"keyBasicSettingHURROWSmartVolumeControl", kSmartVolumeWordCount,
             &Record::basicSettingHURROWSmartVolumeControlAt,
             &Record::setBasicSettingHURROWSmartVolumeControl},
    ArrayKey{"keyBasicSettingHALMUNCamera", kCameraWordCount, &Record::basicSettingHALMUNCameraAt,
             &Record::setBasicSettingHALMUNCamera},
};
constexpr ArrayKey kPresetKeys{"keyFMRadioPreset", kFmPresetCount, &Record::fmRadioPresetsAt,
                               &Record::setFmRadioPresetsAt};
constexpr const char* kCameraKey = "keyBasicSettingHALMUNCamera";
constexpr const char* kSpeedDialKey = "keySpeedDial";

// "key" followed by the element's index plus 1 as two digits.
std::string elementKey(const char* key, int index) {
  std::array<char, 8> digits{};
  std::snprintf(digits.data(), digits.size(), "%02d", index + 1);
  return std::string(key) + digits.data();
}

void encodeInts(KeyedArchive& archive, const Record& record, std::span<const IntKey> keys) {
  for (const IntKey& k : keys) archive.encodeInt(k.key, (record.*k.get)());
}
void encodeArray(KeyedArchive& archive, const Record& record, const ArrayKey& array) {
  for (int i = 0; i < array.count; ++i) {
    archive.encodeInt(elementKey(array.key, i), (record.*array.get)(i));
  }
}
void decodeInts(const KeyedArchive& archive, Record& record, std::span<const IntKey> keys) {
  for (const IntKey& k : keys) (record.*k.set)(archive.decodeInt(k.key));
}
void decodeArray(const KeyedArchive& archive, Record& record, const ArrayKey& array) {
  for (int i = 0; i < array.count; ++i) {
    (record.*array.set)(i, archive.decodeInt(elementKey(array.key, i)));
  }
}

// Reads a major/minor pair, or the legacy float key holding major.minor (a missing float reads
// as 0.0 and gives 0.0).
void decodeVersion(const KeyedArchive& archive, const char* majorKey, const char* minorKey,
                   const char* legacyKey, Record& record, void (Record::*setMajor)(int),
                   void (Record::*setMinor)(int)) {
  int major = 0;
  int minor = 0;
  if (archive.contains(majorKey)) {
    major = archive.decodeInt(majorKey);
    minor = archive.decodeInt(minorKey);
  } else {
    // One decimal, with a point whatever the process locale (the largest double has 309 digits).
    std::array<char, 330> text{};
    std::to_chars(text.data(), text.data() + text.size() - 1, archive.decodeFloat(legacyKey),
                  std::chars_format::fixed, 1);
    getVersionFromString(text.data(), major, minor);  // an unreadable number leaves 0.0
  }
  (record.*setMajor)(major);
  (record.*setMinor)(minor);
}

}  // namespace

KeyedArchive encodeDeviceData(const Record& record) {
  KeyedArchive archive{std::string(kDeviceDataClassName)};
  archive.encodeInt("keyManagerVersionMajor", record.managerVersionMajor());
  archive.encodeInt("keyManagerVersionMinor", record.managerVersionMinor());
  archive.encodeInt("keyDeviceRecognized", record.deviceRecognized());
  archive.encodeText("keyDeviceName", record.deviceName());
  archive.encodeInt("keyDeviceVersionMajor", record.deviceVersionMajor());
  archive.encodeInt("keyDeviceVersionMinor", record.deviceVersionMinor());
  archive.encodeInt("keyDeviceSecondaryVersionType", record.deviceSecondaryVersionType());
  archive.encodeInt("keyDeviceSecondaryVersion", record.deviceSecondaryVersion());
  archive.encodeDate("keyDateArchived", record.dateArchived());
  encodeInts(archive, record, kSettingKeys);
  for (const ArrayKey& array : kWordArrays) encodeArray(archive, record, array);
  encodeInts(archive, record, kFmKeys);
  encodeArray(archive, record, kPresetKeys);  // all ten, also for six-preset models
  encodeInts(archive, record, std::span(&kFmRdsKey, 1));
  for (int i = 0; i < kSpeedDialCount; ++i) {
    archive.encodeText(elementKey(kSpeedDialKey, i), record.speedDialAt(i));
  }
  return archive;
}

Record decodeDeviceData(const KeyedArchive& archive) {
  Record record;
  decodeVersion(archive, "keyManagerVersionMajor", "keyManagerVersionMinor", "keyManagerVersion",
                record, &Record::setManagerVersionMajor, &Record::setManagerVersionMinor);
  record.setDeviceRecognized(archive.decodeInt("keyDeviceRecognized"));
  record.setDeviceName(archive.decodeText("keyDeviceName"));
  decodeVersion(archive, "keyDeviceVersionMajor", "keyDeviceVersionMinor", "keyDeviceVersion",
                record, &Record::setDeviceVersionMajor, &Record::setDeviceVersionMinor);
  record.setDeviceSecondaryVersionType(archive.decodeInt("keyDeviceSecondaryVersionType"));
  record.setDeviceSecondaryVersion(archive.decodeInt("keyDeviceSecondaryVersion"));
  record.setDateArchived(archive.decodeDate("keyDateArchived"));
  decodeInts(archive, record, kSettingKeys);
  for (const ArrayKey& array : kWordArrays) decodeArray(archive, record, array);
  // Backups written before camera words 2 and 3 were archived do not carry them.
  record.setHasCameraWords23(archive.contains(elementKey(kCameraKey, 2)) &&
                             archive.contains(elementKey(kCameraKey, 3)));
  decodeInts(archive, record, kFmKeys);
  decodeArray(archive, record, kPresetKeys);
  decodeInts(archive, record, std::span(&kFmRdsKey, 1));
  for (int i = 0; i < kSpeedDialCount; ++i) {
    // A missing key leaves the entry absent rather than the empty text.
    if (auto text = archive.decodeText(elementKey(kSpeedDialKey, i))) {
      record.setSpeedDialAt(i, text);
    }
  }
  return record;
}

std::vector<std::string> deviceDataArchiveKeys() {
  Record complete;
  complete.setDeviceName("");
  complete.setDateArchived(ORVABluetoothDeviceData::Date{});
  for (int i = 0; i < kSpeedDialCount; ++i) complete.setSpeedDialAt(i, "");
  return encodeDeviceData(complete).keys();
}

ArchiveWriteResult writeDeviceDataArchive(const std::filesystem::path& path, const Record& record) {
  return writeKeyedArchive(path, encodeDeviceData(record));
}

DeviceDataReadResult readDeviceDataArchive(const std::filesystem::path& path) {
  ArchiveReadResult read = readKeyedArchive(path, kDeviceDataClassName);
  DeviceDataReadResult result;
  result.status = read.status;
  result.error = std::move(read.error);
  if (read.ok()) result.record = decodeDeviceData(read.archive);
  return result;
}

}  // namespace device_data
