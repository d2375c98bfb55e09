// Device data record: identity, versions and settings of one headset.
#include "device_data/device_data.h"

#include "device_data/versions.h"

#include <algorithm>
#include <cstddef>

namespace device_data {
namespace {

// The eleven model ids that hold six FM presets. Exactly these eleven ids carry Fm::kSixPresets in
// the factory defaults table, so fmRadioPresetCount and applyFm agree on 6 for them. Adding a
// six-preset model means editing both lists.
constexpr std::array<int, 11> kSixPresetModels = {0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6026,
                                                  0x6028, 0x6030, 0x6032, 0x6034, 0x6036};

template <typename T, std::size_t N>
bool inRange(const std::array<T, N>&, int index) {
  // The sign test runs first, so a negative index never reaches the cast, where -1 would turn into
  // the largest size_t. Example: on the ten basic words, 9 passes while 10 and -1 fail.
  return index >= 0 && static_cast<std::size_t>(index) < N;
}

template <std::size_t N>
int wordAt(const std::array<int, N>& words, int index) {
  // An index out of range reads as 0, which a caller cannot tell apart from a stored 0.
  return inRange(words, index) ? words[static_cast<std::size_t>(index)] : 0;
}

template <std::size_t N>
void setWordAt(std::array<int, N>& words, int index, int value) {
  // An index out of range is dropped without any signal.
  if (inRange(words, index)) words[static_cast<std::size_t>(index)] = value;
}

// First non-zero difference of the first `count` words, or 0.
template <std::size_t N>
int compareWords(const std::array<int, N>& mine, const std::array<int, N>& other,
                 std::size_t count = N) {
  // Compares only min(count, N) pairs, so the camera comparison can pass 2 and leave words 2 and 3
  // out. Example: mine {5, 3} and other {5, 7} give 0 at index 0, then 3 minus 7 = -4 at index 1,
  // which is returned.
  for (std::size_t i = 0; i < count && i < N; ++i) {
    const int difference = wrappingDifference(mine[i], other[i]);
    if (difference != 0) return difference;
  }
  return 0;
}

}  // namespace

bool isSixPresetModel(int modelId) {
  // A linear search over the eleven ids. A new record has model 0, which is not listed, so it
  // counts 10 presets.
  return std::find(kSixPresetModels.begin(), kSixPresetModels.end(), modelId) !=
         kSixPresetModels.end();
}

void ORVABluetoothDeviceData::setDeviceVersionMajorMinor(int major_version, int minor_version) {
  deviceVersionMajor_ = major_version;
  deviceVersionMinor_ = minor_version;
}

void ORVABluetoothDeviceData::setDeviceVersion01MajorMinor(int major_version, int minor_version) {
  deviceVersionMajor01_ = major_version;
  deviceVersionMinor01_ = minor_version;
}

void ORVABluetoothDeviceData::setDeviceVersion02MajorMinor(int major_version, int minor_version) {
  deviceVersionMajor02_ = major_version;
  deviceVersionMinor02_ = minor_version;
}

int ORVABluetoothDeviceData::basicSettingTOVASK(int index) const {
  return wordAt(basicSettingTOVASK_, index);
}
// Writes the same ten-word array that basicSettingTOVASK reads: the names differ but the storage
// and indices are identical.
void ORVABluetoothDeviceData::setBasicSetting20At(int index, int value) {
  setWordAt(basicSettingTOVASK_, index, value);
}
int ORVABluetoothDeviceData::basicSettingDOVRINVOXSensitivityAt(int index) const {
  return wordAt(basicSettingDOVRINVOXSensitivity_, index);
}
void ORVABluetoothDeviceData::setBasicSettingDOVRINVOXSensitivity(int index, int value) {
  setWordAt(basicSettingDOVRINVOXSensitivity_, index, value);
}
int ORVABluetoothDeviceData::basicSettingHURROWSmartVolumeControlAt(int index) const {
  return wordAt(basicSettingHURROWSmartVolumeControl_, index);
}
void ORVABluetoothDeviceData::setBasicSettingHURROWSmartVolumeControl(int index, int value) {
  setWordAt(basicSettingHURROWSmartVolumeControl_, index, value);
}
int ORVABluetoothDeviceData::basicSettingHALMUNCameraAt(int index) const {
  return wordAt(basicSettingHALMUNCamera_, index);
}
void ORVABluetoothDeviceData::setBasicSettingHALMUNCamera(int index, int value) {
  setWordAt(basicSettingHALMUNCamera_, index, value);
}

void ORVABluetoothDeviceData::setFmRadioRegion(int v) {
  // Values outside 0..5 fall back to 0 instead of being kept: 5 is stored as 5, while 6 or -1 are
  // stored as 0.
  fmRadioRegion_ = (v >= 0 && v < kFmRegionCount) ? v : 0;
}

int ORVABluetoothDeviceData::fmRadioPresetsAt(int index) const {
  return wordAt(fmRadioPresets_, index);
}
void ORVABluetoothDeviceData::setFmRadioPresetsAt(int index, int value) {
  setWordAt(fmRadioPresets_, index, value);
}
int ORVABluetoothDeviceData::fmRadioPresetCount() const {
  // Decided by the stored model id, not by any argument, so deviceRecognized must be set before
  // code loops over the presets. copyFields and initializeSecondObjectWithDevice both rely on
  // this.
  return isSixPresetModel(deviceRecognized_) ? kSixPresetCount : kFmPresetCount;
}

const ORVABluetoothDeviceData::Text& ORVABluetoothDeviceData::speedDialAt(int index) const {
  // A function-level static gives out-of-range reads an absent text that outlives the call, so the
  // returned reference never dangles.
  static const Text kAbsent;
  return inRange(speedDial_, index) ? speedDial_[static_cast<std::size_t>(index)] : kAbsent;
}

void ORVABluetoothDeviceData::setSpeedDialAt(int index, const Text& text) {
  if (!inRange(speedDial_, index)) return;
  // value_or maps an absent text to the empty string, so after any set the entry is present. An
  // entry stays absent only if it was never set.
  speedDial_[static_cast<std::size_t>(index)] = text.value_or(std::string());
}

namespace {

// Which firmware versions the two selective copies take over.
enum class VersionCopy { None, AllModules, MainModuleOnly };

// The copy shared by copyWithSource and configureWithSource, field by field through the
// receiver's setters in this order. `archived` replaces the source's dateArchived when given.
void copyFields(ORVABluetoothDeviceData& to, const ORVABluetoothDeviceData& from,
                VersionCopy versions,
                const std::optional<ORVABluetoothDeviceData::Date>* archived) {
  to.setManagerVersionMajor(from.managerVersionMajor());
  to.setManagerVersionMinor(from.managerVersionMinor());
  to.setDeviceRecognized(from.deviceRecognized());
  to.setBdAddress(from.bdAddress());
  to.setDivisionZORAVIrazValue(from.divisionZORAVIrazValue());
  to.setLastSixBDAddress(from.lastSixBDAddress());
  to.setDeviceName(from.deviceName());
  // AllModules and MainModuleOnly both copy the main module's four numbers; only None leaves the
  // receiver's own main version in place.
  if (versions != VersionCopy::None) {
    to.setDeviceVersionMajorMinor(from.deviceVersionMajor(), from.deviceVersionMinor());
    to.setDeviceSecondaryVersionType(from.deviceSecondaryVersionType());
    to.setDeviceSecondaryVersion(from.deviceSecondaryVersion());
  }
  // Modules 01 and 02 are copied only for AllModules, which copyWithSource(source, true) and
  // defaultsOf use. A backup keeps the receiver's own values for them.
  if (versions == VersionCopy::AllModules) {
    to.setDeviceVersion01MajorMinor(from.deviceVersionMajor01(), from.deviceVersionMinor01());
    to.setDeviceSecondaryVersionType01(from.deviceSecondaryVersionType01());
    to.setDeviceSecondaryVersion01(from.deviceSecondaryVersion01());
    to.setDeviceVersion02MajorMinor(from.deviceVersionMajor02(), from.deviceVersionMinor02());
    to.setDeviceSecondaryVersionType02(from.deviceSecondaryVersionType02());
    to.setDeviceSecondaryVersion02(from.deviceSecondaryVersion02());
  }
  to.setDevicelanguagePackType(from.devicelanguagePackType());
  to.setDevicelanguagePackTypeVerMajor(from.devicelanguagePackTypeVerMajor());
  to.setDevicelanguagePackTypeVerMinor(from.devicelanguagePackTypeVerMinor());
  // A non-null pointer replaces the source's date; a null pointer takes the source's own date.
  to.setDateArchived(archived != nullptr ? *archived : from.dateArchived());

  to.setIntercomVOX(from.intercomVOX());
  to.setHandsfreeVOX(from.handsfreeVOX());
  to.setEdr(from.edr());
  to.setVoicePrompt(from.voicePrompt());
  to.setPlc(from.plc());
  to.setBitpoolRate(from.bitpoolRate());
  to.setMicrophoneBoost(from.microphoneBoost());
  to.setSidetone(from.sidetone());
  to.setAdvancedNoiseControl(from.advancedNoiseControl());
  to.setAutoGainControl(from.autoGainControl());
  to.setAudioBoost(from.audioBoost());
  to.setHdIntercom(from.hdIntercom());
  to.setFmStationGuide(from.fmStationGuide());
  to.setHdVoice(from.hdVoice());
  to.setAudioSourcePriority(from.audioSourcePriority());
  to.setAudioOverlay(from.audioOverlay());
  to.setAutoOnOff(from.autoOnOff());
  to.setAutoStartRecording(from.autoStartRecording());
  to.setSmartNaviSystem(from.smartNaviSystem());
  to.setRadioTransmitGain(from.radioTransmitGain());
  to.setAudioChannelTimeout(from.audioChannelTimeout());

  for (int i = 0; i < kBasicSettingWordCount; ++i) {
    to.setBasicSetting20At(i, from.basicSettingTOVASK(i));
  }
  for (int i = 0; i < kVoxSensitivityWordCount; ++i) {
    to.setBasicSettingDOVRINVOXSensitivity(i, from.basicSettingDOVRINVOXSensitivityAt(i));
  }
  for (int i = 0; i < kSmartVolumeWordCount; ++i) {
    to.setBasicSettingHURROWSmartVolumeControl(i, from.basicSettingHURROWSmartVolumeControlAt(i));
  }
  for (int i = 0; i < kCameraWordCount; ++i) {
    to.setBasicSettingHALMUNCamera(i, from.basicSettingHALMUNCameraAt(i));
  }

  to.setFmRadioRegion(from.fmRadioRegion());
  to.setFmRadioMagicCode(from.fmRadioMagicCode());
  to.setFmRadioCurrentFrequency(from.fmRadioCurrentFrequency());
  to.setFmRadioCurrentPreset(from.fmRadioCurrentPreset());
  // The receiver's model id has just been copied: it decides the preset count.
  for (int i = 0; i < to.fmRadioPresetCount(); ++i) {
    // Example: a receiver whose model is 0x6010 copies presets 0..5 only, even from a ten-preset
    // source. The source's presets 6..9 are never read.
    to.setFmRadioPresetsAt(i, from.fmRadioPresetsAt(i));
  }
  to.setFmRadioRDS(from.fmRadioRDS());
  // Goes through setSpeedDialAt, so an absent source entry arrives as the empty text. After a
  // copy, no speed-dial entry is absent.
  for (int i = 0; i < kSpeedDialCount; ++i) to.setSpeedDialAt(i, from.speedDialAt(i));
}

}  // namespace

void ORVABluetoothDeviceData::copyWithSource(const ORVABluetoothDeviceData& source, bool version) {
  // Besides saving work, the guard keeps a self copy from changing the record, because the
  // speed-dial loop would turn absent entries into empty text.
  if (&source == this) return;
  // With version false no firmware version is copied, the main module's included.
  copyFields(*this, source, version ? VersionCopy::AllModules : VersionCopy::None, nullptr);
}

void ORVABluetoothDeviceData::configureWithSource(const ORVABluetoothDeviceData& source) {
  configureWithSource(source, std::chrono::system_clock::now());
}

void ORVABluetoothDeviceData::configureWithSource(const ORVABluetoothDeviceData& source, Date now) {
  const std::optional<Date> archived = now;
  if (&source != this) copyFields(*this, source, VersionCopy::MainModuleOnly, &archived);
  // A backup records the manager version 1.1.
  setManagerVersionMajor(1);
  setManagerVersionMinor(1);
  // Repeated after the copy so that the self-source case, which skips copyFields, still records
  // the date.
  setDateArchived(archived);
}

namespace {

using Initializer = void (ORVABluetoothDeviceData::*)(int, int, int);

// A full copy of the source with one set of defaults for its model and main firmware applied.
ORVABluetoothDeviceData defaultsOf(const ORVABluetoothDeviceData& source, Initializer initialize) {
  // Starts as a new record, so the fields that copies never touch keep their initial values:
  // hasCameraWords23 true, valuesNotToRestore empty, and deviceBdAddress and the PSKey texts
  // absent.
  ORVABluetoothDeviceData defaults;
  // Copies all three modules first. An initializer that reads the record's stored main version, as
  // the four-part bands of initializeObjectWithDevice do, then sees the source's version.
  defaults.copyWithSource(source, true);
  (defaults.*initialize)(source.deviceRecognized(), source.deviceVersionMajor(),
                         source.deviceVersionMinor());
  return defaults;
}

}  // namespace

ORVABluetoothDeviceData ORVABluetoothDeviceData::makeDefaultDataWithSource(
    const ORVABluetoothDeviceData& source) {
  return defaultsOf(source, &ORVABluetoothDeviceData::initializeObjectWithDevice);
}

ORVABluetoothDeviceData ORVABluetoothDeviceData::makeDefaultSecondDataWithSource(
    const ORVABluetoothDeviceData& source) {
  // Only the region, the presets within the count and RDS are reset. The magic code, frequency and
  // current preset stay as copied from the source.
  return defaultsOf(source, &ORVABluetoothDeviceData::initializeSecondObjectWithDevice);
}

ORVABluetoothDeviceData ORVABluetoothDeviceData::makeDefaultSpeedDialDataWithSource(
    const ORVABluetoothDeviceData& source) {
  return defaultsOf(source, &ORVABluetoothDeviceData::initializeSpeedDialObjectWithDevice);
}

int ORVABluetoothDeviceData::compareBasicSettingTOVASKWith(
    const ORVABluetoothDeviceData& other) const {
  return compareWords(basicSettingTOVASK_, other.basicSettingTOVASK_);
}

int ORVABluetoothDeviceData::compareBasicSettingDOVRINVOXSensitivityWith(
    const ORVABluetoothDeviceData& other) const {
  return compareWords(basicSettingDOVRINVOXSensitivity_, other.basicSettingDOVRINVOXSensitivity_);
}

int ORVABluetoothDeviceData::compareBasicSettingHURROWSmartVolumeControlWith(
    const ORVABluetoothDeviceData& other) const {
  return compareWords(basicSettingHURROWSmartVolumeControl_,
                      other.basicSettingHURROWSmartVolumeControl_);
}

int ORVABluetoothDeviceData::compareBasicSettingHALMUNCameraWith(
    const ORVABluetoothDeviceData& other) const {
  // Camera words 2 and 3 exist from firmware 2.0 on.
  const std::size_t count = compareVersionUpToMinorWithMajor(2, 0) < 0 ? 2 : kCameraWordCount;
  // Only this record's firmware sets the count. Example: a record at 1.9 compares words 0 and 1
  // even if the other is at 2.0; at 2.0 or later it compares all four.
  return compareWords(basicSettingHALMUNCamera_, other.basicSettingHALMUNCamera_, count);
}

int ORVABluetoothDeviceData::compareVersionWithVersionMajor(int major_version, int minor_version,
                                                            int secondary_type,
                                                            int secondary_version) const {
  // The model test only decides the flag passed last to compareVersionMajor; the given version
  // carries no model id of its own.
  constexpr int kCameraModel = 0x3020;
  return compareVersionMajor(deviceVersionMajor_, deviceVersionMinor_, deviceSecondaryVersionType_,
                             deviceSecondaryVersion_, major_version, minor_version, secondary_type,
                             secondary_version, deviceRecognized_ == kCameraModel);
}

int ORVABluetoothDeviceData::compareVersionUpToMinorWithMajor(int major_version,
                                                              int minor_version) const {
  // The record's secondary type and version are not passed, so they play no part in this order.
  return compareVersionUpToMinorMajor(deviceVersionMajor_, deviceVersionMinor_, major_version,
                                      minor_version);
}

}  // namespace device_data
