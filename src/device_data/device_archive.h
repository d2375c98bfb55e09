// The keyed archive of a device record: the content of a settings backup.
//
// Keys are "key" and the field's name with an initial capital ("keyEDR", "keyPLC",
// "keyHDIntercom", "keyHDVoice", "keyFMStationGuide" and the "keyFMRadio..." keys spelled so);
// array elements add the element's index plus 1 as two digits ("keyBasicSettingTOVASK01").
// Camera words 2 and 3 are archived too ("keyBasicSettingHALMUNCamera03" and "...04"); a backup
// without them decodes with `hasCameraWords23()` false, so a restore leaves those words alone.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "device_data/device_data.h"
#include "device_data/keyed_archive.h"

namespace device_data {

inline constexpr std::string_view kDeviceDataClassName = "ORVABluetoothDeviceData";

// `encodeWithCoder:`: the record's values in key order. An absent text or date writes no key.
KeyedArchive encodeDeviceData(const ORVABluetoothDeviceData& record);

// `initWithCoder:`: never fails. A missing int key reads as 0, a missing text or date as absent
// (a missing speed-dial key leaves the entry absent); the legacy float keys "keyManagerVersion"
// and "keyDeviceVersion" stand in for missing major/minor keys. The FM region goes through the
// record's 0..5 limit.
ORVABluetoothDeviceData decodeDeviceData(const KeyedArchive& archive);

// The keys encodeDeviceData writes for a record whose texts and date are all present, in order.
std::vector<std::string> deviceDataArchiveKeys();

// A settings backup file.
ArchiveWriteResult writeDeviceDataArchive(const std::filesystem::path& path,
                                          const ORVABluetoothDeviceData& record);

struct DeviceDataReadResult {
  ArchiveReadStatus status = ArchiveReadStatus::kCannotRead;
  std::string error;
  std::optional<ORVABluetoothDeviceData> record;  // set when status is kOk

  bool ok() const { return status == ArchiveReadStatus::kOk; }
};
DeviceDataReadResult readDeviceDataArchive(const std::filesystem::path& path);

}  // namespace device_data
