// The record of one headset: identity, firmware versions of up to three modules, every setting
// the manager reads from or writes to the unit, the FM radio block and the speed-dial numbers.
//
// The record holds no device handles and does no input or output. Every per-model decision keys on
// its model id (`deviceRecognized`). It is a plain value: copying it with the copy constructor
// copies everything; `copyWithSource` and `configureWithSource` are the selective copies the pages
// use. The version parsing and comparison operations live in "device_data/versions.h", the factory
// defaults table in "device_data/factory_defaults.h".
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "device_data/setting_value.h"

namespace device_data {

// Number of elements of the record's arrays.
inline constexpr int kBasicSettingWordCount = 10;   // basicSettingTOVASK
inline constexpr int kVoxSensitivityWordCount = 2;  // basicSettingDOVRINVOXSensitivity
inline constexpr int kSmartVolumeWordCount = 2;     // basicSettingHURROWSmartVolumeControl
inline constexpr int kCameraWordCount = 4;          // basicSettingHALMUNCamera
inline constexpr int kFmPresetCount = 10;           // fmRadioPresets
inline constexpr int kSixPresetCount = 6;           // presets used by the six-preset models
inline constexpr int kSpeedDialCount = 3;           // speedDial
inline constexpr int kFmRegionCount = 6;            // fmRadioRegion 0..5
inline constexpr int kFmMagicCode = 0x56E9;         // marker word of a unit's FM block

// Models whose FM block holds 6 presets (every other model's holds 10).
bool isSixPresetModel(int modelId);

class ORVABluetoothDeviceData {
 public:
  using Date = std::chrono::system_clock::time_point;
  using Text = std::optional<std::string>;  // absent and empty are different values

  // A new record: every number 0, every text absent, no date.
  ORVABluetoothDeviceData() = default;

  // Compares every field (including the fields that are never copied or archived).
  bool operator==(const ORVABluetoothDeviceData&) const = default;

  // --- Identity -------------------------------------------------------------------------------
  int managerVersionMajor() const { return managerVersionMajor_; }
  void setManagerVersionMajor(int v) { managerVersionMajor_ = v; }
  int managerVersionMinor() const { return managerVersionMinor_; }
  void setManagerVersionMinor(int v) { managerVersionMinor_ = v; }
  int deviceRecognized() const { return deviceRecognized_; }
  void setDeviceRecognized(int v) { deviceRecognized_ = v; }
  const Text& bdAddress() const { return bdAddress_; }
  void setBdAddress(Text v) { bdAddress_ = std::move(v); }
  const Text& lastSixBDAddress() const { return lastSixBDAddress_; }
  void setLastSixBDAddress(Text v) { lastSixBDAddress_ = std::move(v); }
  const Text& deviceName() const { return deviceName_; }
  void setDeviceName(Text v) { deviceName_ = std::move(v); }

  // --- Firmware versions: main module, second module (01), third module (02) -----------------
  int deviceVersionMajor() const { return deviceVersionMajor_; }
  void setDeviceVersionMajor(int v) { deviceVersionMajor_ = v; }
  int deviceVersionMinor() const { return deviceVersionMinor_; }
  void setDeviceVersionMinor(int v) { deviceVersionMinor_ = v; }
  int deviceSecondaryVersionType() const { return deviceSecondaryVersionType_; }
  void setDeviceSecondaryVersionType(int v) { deviceSecondaryVersionType_ = v; }
  int deviceSecondaryVersion() const { return deviceSecondaryVersion_; }
  void setDeviceSecondaryVersion(int v) { deviceSecondaryVersion_ = v; }
  void setDeviceVersionMajorMinor(int major_version, int minor_version);

  int deviceVersionMajor01() const { return deviceVersionMajor01_; }
  void setDeviceVersionMajor01(int v) { deviceVersionMajor01_ = v; }
  int deviceVersionMinor01() const { return deviceVersionMinor01_; }
  void setDeviceVersionMinor01(int v) { deviceVersionMinor01_ = v; }
  int deviceSecondaryVersionType01() const { return deviceSecondaryVersionType01_; }
  void setDeviceSecondaryVersionType01(int v) { deviceSecondaryVersionType01_ = v; }
  int deviceSecondaryVersion01() const { return deviceSecondaryVersion01_; }
  void setDeviceSecondaryVersion01(int v) { deviceSecondaryVersion01_ = v; }
  void setDeviceVersion01MajorMinor(int major_version, int minor_version);

  int deviceVersionMajor02() const { return deviceVersionMajor02_; }
  void setDeviceVersionMajor02(int v) { deviceVersionMajor02_ = v; }
  int deviceVersionMinor02() const { return deviceVersionMinor02_; }
  void setDeviceVersionMinor02(int v) { deviceVersionMinor02_ = v; }
  int deviceSecondaryVersionType02() const { return deviceSecondaryVersionType02_; }
  void setDeviceSecondaryVersionType02(int v) { deviceSecondaryVersionType02_ = v; }
  int deviceSecondaryVersion02() const { return deviceSecondaryVersion02_; }
  void setDeviceSecondaryVersion02(int v) { deviceSecondaryVersion02_ = v; }
  void setDeviceVersion02MajorMinor(int major_version, int minor_version);

  // When the record was made into a settings backup.
  const std::optional<Date>& dateArchived() const { return dateArchived_; }
  void setDateArchived(std::optional<Date> v) { dateArchived_ = v; }

  // --- Settings (stored unchanged; 0 and 1 are the values in use) ----------------------------
  int intercomVOX() const { return intercomVOX_; }
  void setIntercomVOX(int v) { intercomVOX_ = v; }
  int handsfreeVOX() const { return handsfreeVOX_; }
  void setHandsfreeVOX(int v) { handsfreeVOX_ = v; }
  int edr() const { return edr_; }
  void setEdr(int v) { edr_ = v; }
  int voicePrompt() const { return voicePrompt_; }
  void setVoicePrompt(int v) { voicePrompt_ = v; }
  int plc() const { return plc_; }
  void setPlc(int v) { plc_ = v; }
  int bitpoolRate() const { return bitpoolRate_; }
  void setBitpoolRate(int v) { bitpoolRate_ = v; }
  int microphoneBoost() const { return microphoneBoost_; }
  void setMicrophoneBoost(int v) { microphoneBoost_ = v; }
  int sidetone() const { return sidetone_; }
  void setSidetone(int v) { sidetone_ = v; }
  int advancedNoiseControl() const { return advancedNoiseControl_; }
  void setAdvancedNoiseControl(int v) { advancedNoiseControl_ = v; }
  int autoGainControl() const { return autoGainControl_; }
  void setAutoGainControl(int v) { autoGainControl_ = v; }
  int audioBoost() const { return audioBoost_; }
  void setAudioBoost(int v) { audioBoost_ = v; }
  int autoStartRecording() const { return autoStartRecording_; }
  void setAutoStartRecording(int v) { autoStartRecording_ = v; }
  int hdIntercom() const { return hdIntercom_; }
  void setHdIntercom(int v) { hdIntercom_ = v; }
  int fmStationGuide() const { return fmStationGuide_; }
  void setFmStationGuide(int v) { fmStationGuide_ = v; }
  int hdVoice() const { return hdVoice_; }
  void setHdVoice(int v) { hdVoice_ = v; }
  int audioSourcePriority() const { return audioSourcePriority_; }
  void setAudioSourcePriority(int v) { audioSourcePriority_ = v; }
  int audioOverlay() const { return audioOverlay_; }
  void setAudioOverlay(int v) { audioOverlay_ = v; }
  int autoOnOff() const { return autoOnOff_; }
  void setAutoOnOff(int v) { autoOnOff_ = v; }
  int smartNaviSystem() const { return smartNaviSystem_; }
  void setSmartNaviSystem(int v) { smartNaviSystem_ = v; }
  // 12 to 17; the settings offer 12 Low, 15 Medium, 17 High.
  int radioTransmitGain() const { return radioTransmitGain_; }
  void setRadioTransmitGain(int v) { radioTransmitGain_ = v; }
  // Seconds; the settings accept 3 to 60.
  int audioChannelTimeout() const { return audioChannelTimeout_; }
  void setAudioChannelTimeout(int v) { audioChannelTimeout_ = v; }

  // --- Raw setting words (each holds a 16-bit value) -----------------------------------------
  // Indexed access: an index outside the array reads as 0 and is ignored on writing.
  int basicSettingTOVASK(int index) const;
  void setBasicSetting20At(int index, int value);
  // Second names of the raw-word accessors above (same storage, same index).
  int basicSettingPlovaneChannelAt(int index) const { return basicSettingTOVASK(index); }
  void setBasicSettingPlovaneChannel(int index, int value) { setBasicSetting20At(index, value); }
  int basicSettingPlovaneVolumeAt(int index) const { return basicSettingTOVASK(index); }
  void setBasicSettingPlovaneVolume(int index, int value) { setBasicSetting20At(index, value); }

  int basicSettingDOVRINVOXSensitivityAt(int index) const;
  void setBasicSettingDOVRINVOXSensitivity(int index, int value);
  int basicSettingHURROWSmartVolumeControlAt(int index) const;
  void setBasicSettingHURROWSmartVolumeControl(int index, int value);
  int basicSettingHALMUNCameraAt(int index) const;
  void setBasicSettingHALMUNCamera(int index, int value);

  // --- FM radio block ------------------------------------------------------------------------
  int fmRadioRegion() const { return fmRadioRegion_; }
  // Stores values outside 0..5 as 0.
  void setFmRadioRegion(int v);
  int fmRadioMagicCode() const { return fmRadioMagicCode_; }
  void setFmRadioMagicCode(int v) { fmRadioMagicCode_ = v; }
  // Units of 10 kHz, 0 = none.
  int fmRadioCurrentFrequency() const { return fmRadioCurrentFrequency_; }
  void setFmRadioCurrentFrequency(int v) { fmRadioCurrentFrequency_ = v; }
  int fmRadioCurrentPreset() const { return fmRadioCurrentPreset_; }
  void setFmRadioCurrentPreset(int v) { fmRadioCurrentPreset_ = v; }
  // Presets 0..9 in units of 10 kHz, 0 = empty.
  int fmRadioPresetsAt(int index) const;
  void setFmRadioPresetsAt(int index, int value);
  // Presets in use by this record's model: 6 or 10.
  int fmRadioPresetCount() const;
  int fmRadioRDS() const { return fmRadioRDS_; }
  void setFmRadioRDS(int v) { fmRadioRDS_ = v; }

  // --- Speed dial ----------------------------------------------------------------------------
  // Absent until set. An index outside 0..2 reads as absent.
  const Text& speedDialAt(int index) const;
  // Stores a copy of the text, or the empty text when it is absent or empty.
  void setSpeedDialAt(int index, const Text& text);

  // --- Further fields ------------------------------------------------------------------------
  // Variant value read from a model-0x4210 unit (0 when that read fails).
  int divisionZORAVIrazValue() const { return divisionZORAVIrazValue_; }
  void setDivisionZORAVIrazValue(int v) { divisionZORAVIrazValue_ = v; }
  int devicelanguagePackType() const { return devicelanguagePackType_; }
  void setDevicelanguagePackType(int v) { devicelanguagePackType_ = v; }
  int devicelanguagePackTypeVerMajor() const { return devicelanguagePackTypeVerMajor_; }
  void setDevicelanguagePackTypeVerMajor(int v) { devicelanguagePackTypeVerMajor_ = v; }
  int devicelanguagePackTypeVerMinor() const { return devicelanguagePackTypeVerMinor_; }
  void setDevicelanguagePackTypeVerMinor(int v) { devicelanguagePackTypeVerMinor_ = v; }
  const Text& deviceBdAddress() const { return deviceBdAddress_; }
  void setDeviceBdAddress(Text v) { deviceBdAddress_ = std::move(v); }
  const Text& devicePSKey() const { return devicePSKey_; }
  void setDevicePSKey(Text v) { devicePSKey_ = std::move(v); }
  const Text& devicePSKeyValue() const { return devicePSKeyValue_; }
  void setDevicePSKeyValue(Text v) { devicePSKeyValue_ = std::move(v); }

  // --- Copies --------------------------------------------------------------------------------
  // Copies the source field by field through this record's setters. Firmware versions of all
  // three modules only when `version` is true; presets 0..5 only for a six-preset model (6..9 of
  // this record stay); deviceBdAddress, devicePSKey and devicePSKeyValue never.
  void copyWithSource(const ORVABluetoothDeviceData& source, bool version);
  // Prepares this record as the settings backup of the source: manager version 1.1, the source's
  // main firmware version (second and third modules stay), dateArchived = now, the rest as
  // copyWithSource.
  void configureWithSource(const ORVABluetoothDeviceData& source);
  // The same with the moment of the backup given.
  void configureWithSource(const ORVABluetoothDeviceData& source, Date now);

  // A full copy of the source with the factory defaults of its model and main firmware applied.
  static ORVABluetoothDeviceData makeDefaultDataWithSource(const ORVABluetoothDeviceData& source);
  // The same with only the FM defaults applied.
  static ORVABluetoothDeviceData makeDefaultSecondDataWithSource(
      const ORVABluetoothDeviceData& source);
  // The same with only the speed-dial defaults applied.
  static ORVABluetoothDeviceData makeDefaultSpeedDialDataWithSource(
      const ORVABluetoothDeviceData& source);

  // --- Factory defaults (table in factory_defaults.cpp) --------------------------------------
  // Clears the 18 raw words, applies the defaults row of the model and firmware, and empties the
  // speed dial. Fields that the row does not name keep their values.
  void initializeObjectWithDevice(int modelId, int major_version, int minor_version);
  // FM defaults alone: region (1 for 0x4210 from 1.1, else 0), presets, RDS 0.
  void initializeSecondObjectWithDevice(int modelId, int major_version, int minor_version);
  // Sets the three speed-dial entries to the empty text.
  void initializeSpeedDialObjectWithDevice(int modelId, int major_version, int minor_version);

  // --- Comparisons with another record -------------------------------------------------------
  // The first non-zero difference (this record's word minus the other's, 32-bit wrap-around) in
  // index order, or 0.
  int compareBasicSettingTOVASKWith(const ORVABluetoothDeviceData& other) const;
  int compareBasicSettingDOVRINVOXSensitivityWith(const ORVABluetoothDeviceData& other) const;
  int compareBasicSettingHURROWSmartVolumeControlWith(const ORVABluetoothDeviceData& other) const;
  // Words 0 and 1 below main firmware 2.0, words 0 to 3 from 2.0.
  int compareBasicSettingHALMUNCameraWith(const ORVABluetoothDeviceData& other) const;

  // Whether camera words 2 and 3 hold the unit's values. Only a record decoded from a settings
  // backup that lacks them (an older backup) says no: restoring it must not write those words.
  // Copies leave this flag as it was.
  bool hasCameraWords23() const { return hasCameraWords23_; }
  void setHasCameraWords23(bool v) { hasCameraWords23_ = v; }

  // The values a restore of this record leaves out. Only a record read from an older settings
  // backup (one without a digest) names any: its values that the settings pages would not give.
  // Copies leave this list as it was.
  const std::vector<SettingValue>& valuesNotToRestore() const { return valuesNotToRestore_; }
  void setValuesNotToRestore(std::vector<SettingValue> v) { valuesNotToRestore_ = std::move(v); }

  // --- Version helpers on the main firmware --------------------------------------------------
  // Four-part order of the main firmware against the given version (negative: this is older);
  // model 0x3020 compares secondary type and version first.
  int compareVersionWithVersionMajor(int major_version, int minor_version, int secondary_type,
                                     int secondary_version) const;
  // Major/minor order of the main firmware against the given version.
  int compareVersionUpToMinorWithMajor(int major_version, int minor_version) const;

 private:
  int managerVersionMajor_ = 0;
  int managerVersionMinor_ = 0;
  int deviceRecognized_ = 0;
  Text bdAddress_;
  Text lastSixBDAddress_;
  Text deviceName_;
  int deviceVersionMajor_ = 0;
  int deviceVersionMinor_ = 0;
  int deviceSecondaryVersionType_ = 0;
  int deviceSecondaryVersion_ = 0;
  int deviceVersionMajor01_ = 0;
  int deviceVersionMinor01_ = 0;
  int deviceSecondaryVersionType01_ = 0;
  int deviceSecondaryVersion01_ = 0;
  int deviceVersionMajor02_ = 0;
  int deviceVersionMinor02_ = 0;
  int deviceSecondaryVersionType02_ = 0;
  int deviceSecondaryVersion02_ = 0;
  std::optional<Date> dateArchived_;
  int intercomVOX_ = 0;
  int handsfreeVOX_ = 0;
  int edr_ = 0;
  int voicePrompt_ = 0;
  int plc_ = 0;
  int bitpoolRate_ = 0;
  int microphoneBoost_ = 0;
  int sidetone_ = 0;
  int advancedNoiseControl_ = 0;
  int autoGainControl_ = 0;
  int audioBoost_ = 0;
  int autoStartRecording_ = 0;
  int hdIntercom_ = 0;
  int fmStationGuide_ = 0;
  int hdVoice_ = 0;
  int audioSourcePriority_ = 0;
  int audioOverlay_ = 0;
  int autoOnOff_ = 0;
  int smartNaviSystem_ = 0;
  int radioTransmitGain_ = 0;
  int audioChannelTimeout_ = 0;
  std::array<int, kBasicSettingWordCount> basicSettingTOVASK_{};
  std::array<int, kVoxSensitivityWordCount> basicSettingDOVRINVOXSensitivity_{};
  std::array<int, kSmartVolumeWordCount> basicSettingHURROWSmartVolumeControl_{};
  std::array<int, kCameraWordCount> basicSettingHALMUNCamera_{};
  bool hasCameraWords23_ = true;
  std::vector<SettingValue> valuesNotToRestore_;
  int fmRadioRegion_ = 0;
  int fmRadioMagicCode_ = 0;
  int fmRadioCurrentFrequency_ = 0;
  int fmRadioCurrentPreset_ = 0;
  std::array<int, kFmPresetCount> fmRadioPresets_{};
  int fmRadioRDS_ = 0;
  std::array<Text, kSpeedDialCount> speedDial_{};
  int divisionZORAVIrazValue_ = 0;
  int devicelanguagePackType_ = 0;
  int devicelanguagePackTypeVerMajor_ = 0;
  int devicelanguagePackTypeVerMinor_ = 0;
  Text deviceBdAddress_;
  Text devicePSKey_;
  Text devicePSKeyValue_;
};

}  // namespace device_data
