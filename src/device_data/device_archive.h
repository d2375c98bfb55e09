// The keyed archive of a device record: the content of a settings backup.
//
// Keys are "key" and the field's name with an initial capital ("keyEDR", "keyPLC",
// "keyHDIntercom", "keyHDVoice", "keyFMStationGuide" and the "keyFMRadio..." keys spelled so);
// array elements add the element's index plus 1 as two digits ("keyBasicSettingTOVASK01").
// Camera words 2 and 3 are archived too ("keyBasicSettingHALMUNCamera03" and "...04"); a backup
// without them decodes with `hasCameraWords23()` false, so a restore leaves those words alone.
//
// A settings backup file also carries a digest of its values ("keySettingsDigest"), an extra key
// that readers without it pass over. It is the SHA-256 (lowercase hex text) of this serialisation:
// the bytes "settings-digest-1" and a 0 byte; then, for each key that encodeDeviceData writes
// except "keyDateArchived" (a date, not a setting), in that order: the key's bytes, a 0 byte and
// the value as stored: 0 when the key is missing, 1 and the 4 bytes of an int (big-endian, two's
// complement), 2 and the 8 bytes of a float (IEEE 754, big-endian), 3 and the text's byte count (4
// bytes, big-endian) and its UTF-8 bytes, 4 and the 8 bytes of a date (milliseconds since 1970,
// big-endian), 5 and one byte 0 or 1 for a boolean. A version that archives more keys must take a
// new first text and still check digests of this one over these keys.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "device_data/archived_settings.h"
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

inline constexpr std::string_view kSettingsDigestKey = "keySettingsDigest";

// The digest of an archive's values, as described above (empty when it cannot be computed).
std::string settingsDigest(const KeyedArchive& archive);

// What a settings backup file holds: the record's values and their digest.
KeyedArchive encodeSettingsBackup(const ORVABluetoothDeviceData& record);

// A settings backup file (encodeSettingsBackup).
ArchiveWriteResult writeDeviceDataArchive(const std::filesystem::path& path,
                                          const ORVABluetoothDeviceData& record);

struct DeviceDataReadResult {
  ArchiveReadStatus status = ArchiveReadStatus::kCannotRead;
  std::string error;
  std::optional<ORVABluetoothDeviceData> record;  // set when status is kOk
  KeyedArchive archive;                           // the values as stored (kOk)

  bool ok() const { return status == ArchiveReadStatus::kOk; }
};
// The file decoded as it stands (`initWithCoder:`).
DeviceDataReadResult readDeviceDataArchive(const std::filesystem::path& path);

// Why an archive cannot serve as a settings backup, or empty: a key that no backup holds (one
// encodeDeviceData does not write, other than the legacy version floats and the digest), a digest
// that does not match its values, or a value of the settings table stored as another kind. A
// damaged key name, the digest's above all, thus never passes for an older backup.
std::string settingsBackupFault(const KeyedArchive& archive);

// The values of the settings table that the archive holds outside the ranges the settings pages
// give (archived_settings.h), in archive order.
std::vector<SettingValue> valuesOutsideTheirRanges(const KeyedArchive& archive);

// A settings backup read for a restore: readDeviceDataArchive, and cannot-read when
// settingsBackupFault finds a fault. A backup whose digest matches is the unit's as it was: every
// value is restored as stored. A backup without a digest (an older one) gives a record whose
// valuesNotToRestore are its values outside their ranges.
DeviceDataReadResult readSettingsBackup(const std::filesystem::path& path);

// The first of `values` that the archive does not hold (missing, or stored as another kind), or
// none.
std::optional<SettingValue> firstValueNotHeld(const KeyedArchive& archive,
                                              std::span<const SettingValue> values);

}  // namespace device_data
