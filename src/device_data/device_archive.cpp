#include "device_data/device_archive.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdio>
#include <map>
#include <set>
#include <type_traits>
#include <variant>

#include "device_data/versions.h"

namespace device_data {
namespace {

using Record = ORVABluetoothDeviceData;

constexpr std::string_view kDateKey = "keyDateArchived";
constexpr int kSpeedDialRow = static_cast<int>(ArchivedSetting::kSpeedDial);

// The int rows of the settings table (every row before the speed dial).
std::span<const ArchivedSettingRow> intRows() {
  return std::span(kArchivedSettings).first(static_cast<std::size_t>(kSpeedDialRow));
}

void encodeRow(KeyedArchive& archive, const Record& record, const ArchivedSettingRow& row) {
  for (int i = 0; i < row.count; ++i) {
    const SettingValue value{row.setting, i};
    archive.encodeInt(archiveKey(value), settingValueOf(record, value));
  }
}
void decodeRow(const KeyedArchive& archive, Record& record, const ArchivedSettingRow& row) {
  for (int i = 0; i < row.count; ++i) {
    const int number = archive.decodeInt(archiveKey({row.setting, i}));
    if (row.set != nullptr) {
      (record.*row.set)(number);
    } else {
      (record.*row.setAt)(i, number);
    }
  }
}

// The domain of the digest: a new serialisation takes a new one.
constexpr std::string_view kDigestDomain = "settings-digest-1";
constexpr std::uint8_t kAbsentTag = 0;

// The values of an archive by key.
class StoredValues {
 public:
  explicit StoredValues(const KeyedArchive& archive) {
    for (const auto& [key, value] : archive.entries()) values_.emplace(key, &value);
  }

  const ArchiveValue* find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : found->second;
  }

  // A value of the settings table as stored: an int, or the text of a speed-dial entry; none when
  // the key is missing or holds another kind of value.
  const std::int32_t* number(SettingValue value) const {
    const ArchiveValue* stored = find(archiveKey(value));
    return stored == nullptr || value.setting == ArchivedSetting::kSpeedDial
               ? nullptr
               : std::get_if<std::int32_t>(stored);
  }
  const std::string* text(SettingValue value) const {
    const ArchiveValue* stored = find(archiveKey(value));
    return stored == nullptr || value.setting != ArchivedSetting::kSpeedDial
               ? nullptr
               : std::get_if<std::string>(stored);
  }
  bool holds(SettingValue value) const {
    return number(value) != nullptr || text(value) != nullptr;
  }

 private:
  std::map<std::string_view, const ArchiveValue*> values_;
};

// The keys the digest covers, in order.
const std::vector<std::string>& digestKeys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> all = deviceDataArchiveKeys();
    std::erase(all, std::string(kDateKey));
    return all;
  }();
  return keys;
}

// The keys of a version: the major and minor ints this program writes, and the float holding
// major.minor that the earliest managers wrote instead, which still stands in for them.
struct VersionKeys {
  std::string_view major;
  std::string_view minor;
  std::string_view legacy;
};
constexpr VersionKeys kManagerVersionKeys{"keyManagerVersionMajor", "keyManagerVersionMinor",
                                          "keyManagerVersion"};
constexpr VersionKeys kDeviceVersionKeys{"keyDeviceVersionMajor", "keyDeviceVersionMinor",
                                         "keyDeviceVersion"};

// Every key a settings backup may hold: those encodeDeviceData writes (an older backup holds some
// of them), the legacy version floats that decodeDeviceData still reads, and the digest.
const std::set<std::string, std::less<>>& settingsBackupKeys() {
  static const std::set<std::string, std::less<>> keys = [] {
    const std::vector<std::string> written = deviceDataArchiveKeys();
    std::set<std::string, std::less<>> all(written.begin(), written.end());
    for (const VersionKeys& version : {kManagerVersionKeys, kDeviceVersionKeys}) {
      all.emplace(version.legacy);
    }
    all.emplace(kSettingsDigestKey);
    return all;
  }();
  return keys;
}

// Reads a major/minor pair, or the legacy float key holding major.minor (a missing float reads
// as 0.0 and gives 0.0).
void decodeVersion(const KeyedArchive& archive, const VersionKeys& keys, Record& record,
                   void (Record::*setMajor)(int), void (Record::*setMinor)(int)) {
  int major = 0;
  int minor = 0;
  if (archive.contains(keys.major)) {
    major = archive.decodeInt(keys.major);
    minor = archive.decodeInt(keys.minor);
  } else {
    // One decimal, with a point whatever the process locale (the largest double has 309 digits).
    std::array<char, 330> text{};
    std::to_chars(text.data(), text.data() + text.size() - 1, archive.decodeFloat(keys.legacy),
                  std::chars_format::fixed, 1);
    getVersionFromString(text.data(), major, minor);  // an unreadable number leaves 0.0
  }
  (record.*setMajor)(major);
  (record.*setMinor)(minor);
}

}  // namespace

KeyedArchive encodeDeviceData(const Record& record) {
  KeyedArchive archive{std::string(kDeviceDataClassName)};
  archive.encodeInt(kManagerVersionKeys.major, record.managerVersionMajor());
  archive.encodeInt(kManagerVersionKeys.minor, record.managerVersionMinor());
  archive.encodeInt("keyDeviceRecognized", record.deviceRecognized());
  archive.encodeText("keyDeviceName", record.deviceName());
  archive.encodeInt(kDeviceVersionKeys.major, record.deviceVersionMajor());
  archive.encodeInt(kDeviceVersionKeys.minor, record.deviceVersionMinor());
  archive.encodeInt("keyDeviceSecondaryVersionType", record.deviceSecondaryVersionType());
  archive.encodeInt("keyDeviceSecondaryVersion", record.deviceSecondaryVersion());
  archive.encodeDate(kDateKey, record.dateArchived());
  for (const ArchivedSettingRow& row : intRows()) encodeRow(archive, record, row);
  for (int i = 0; i < kSpeedDialCount; ++i) {
    archive.encodeText(archiveKey({ArchivedSetting::kSpeedDial, i}), record.speedDialAt(i));
  }
  return archive;
}

Record decodeDeviceData(const KeyedArchive& archive) {
  Record record;
  decodeVersion(archive, kManagerVersionKeys, record, &Record::setManagerVersionMajor,
                &Record::setManagerVersionMinor);
  record.setDeviceRecognized(archive.decodeInt("keyDeviceRecognized"));
  record.setDeviceName(archive.decodeText("keyDeviceName"));
  decodeVersion(archive, kDeviceVersionKeys, record, &Record::setDeviceVersionMajor,
                &Record::setDeviceVersionMinor);
  record.setDeviceSecondaryVersionType(archive.decodeInt("keyDeviceSecondaryVersionType"));
  record.setDeviceSecondaryVersion(archive.decodeInt("keyDeviceSecondaryVersion"));
  record.setDateArchived(archive.decodeDate(kDateKey));
  for (const ArchivedSettingRow& row : intRows()) decodeRow(archive, record, row);
  // Backups written before camera words 2 and 3 were archived do not carry them.
  record.setHasCameraWords23(archive.contains(archiveKey({ArchivedSetting::kCameraWords, 2})) &&
                             archive.contains(archiveKey({ArchivedSetting::kCameraWords, 3})));
  for (int i = 0; i < kSpeedDialCount; ++i) {
    // A missing key leaves the entry absent rather than the empty text.
    if (auto text = archive.decodeText(archiveKey({ArchivedSetting::kSpeedDial, i}))) {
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

std::string settingsDigest(const KeyedArchive& archive) {
  std::vector<std::uint8_t> bytes;
  const auto put = [&bytes](std::string_view text) {
    bytes.insert(bytes.end(), text.begin(), text.end());
  };
  const auto putBigEndian = [&bytes](std::uint64_t value, int count) {
    for (int shift = 8 * (count - 1); shift >= 0; shift -= 8) {
      bytes.push_back(static_cast<std::uint8_t>(value >> shift));
    }
  };
  put(kDigestDomain);
  bytes.push_back(0);
  const StoredValues stored(archive);
  for (const std::string& key : digestKeys()) {
    put(key);
    bytes.push_back(0);
    const ArchiveValue* value = stored.find(key);
    if (value == nullptr) {
      bytes.push_back(kAbsentTag);
      continue;
    }
    bytes.push_back(static_cast<std::uint8_t>(value->index() + 1));
    std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, std::int32_t>) {
            putBigEndian(static_cast<std::uint32_t>(v), 4);
          } else if constexpr (std::is_same_v<T, double>) {
            putBigEndian(std::bit_cast<std::uint64_t>(v), 8);
          } else if constexpr (std::is_same_v<T, std::string>) {
            putBigEndian(v.size(), 4);
            put(v);
          } else if constexpr (std::is_same_v<T, ArchiveDate>) {
            const auto ms =
                std::chrono::duration_cast<std::chrono::milliseconds>(v.time_since_epoch());
            putBigEndian(static_cast<std::uint64_t>(ms.count()), 8);
          } else {
            bytes.push_back(v ? 1 : 0);
          }
        },
        *value);
  }
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1) {
    return {};
  }
  std::string text;
  for (unsigned int i = 0; i < length; ++i) {
    std::array<char, 3> hex{};
    std::snprintf(hex.data(), hex.size(), "%02x", digest[i]);
    text += hex.data();
  }
  return text;
}

KeyedArchive encodeSettingsBackup(const Record& record) {
  KeyedArchive archive = encodeDeviceData(record);
  // Without a digest (the library refused to compute one) the backup is read as an older one.
  if (std::string digest = settingsDigest(archive); !digest.empty()) {
    archive.encodeText(kSettingsDigestKey, std::move(digest));
  }
  return archive;
}

ArchiveWriteResult writeDeviceDataArchive(const std::filesystem::path& path, const Record& record) {
  return writeKeyedArchive(path, encodeSettingsBackup(record));
}

DeviceDataReadResult readDeviceDataArchive(const std::filesystem::path& path) {
  ArchiveReadResult read = readKeyedArchive(path, kDeviceDataClassName);
  DeviceDataReadResult result;
  result.status = read.status;
  result.error = std::move(read.error);
  if (read.ok()) {
    result.record = decodeDeviceData(read.archive);
    result.archive = std::move(read.archive);
  }
  return result;
}

std::string settingsBackupFault(const KeyedArchive& archive) {
  // A key of no backup is a damaged name (the digest's, say): such a file is not an older backup.
  for (const auto& entry : archive.entries()) {
    if (!settingsBackupKeys().contains(entry.first)) {
      return entry.first + " is a key no settings backup has";
    }
  }
  const StoredValues stored(archive);
  if (const ArchiveValue* value = stored.find(kSettingsDigestKey)) {
    const auto* digest = std::get_if<std::string>(value);
    if (digest == nullptr || *digest != settingsDigest(archive)) {
      return "the settings digest does not match the values";
    }
  }
  for (const SettingValue& value : everySettingValue()) {
    const std::string key = archiveKey(value);
    // A key may be missing (a restore asks for what it writes: holdsWhatTheRestoreWrites).
    if (stored.find(key) != nullptr && !stored.holds(value)) {
      return key + " holds another kind of value";
    }
  }
  return {};
}

std::vector<SettingValue> valuesOutsideTheirRanges(const KeyedArchive& archive) {
  const StoredValues stored(archive);
  std::vector<SettingValue> outside;
  for (const SettingValue& value : everySettingValue()) {
    const std::int32_t* number = stored.number(value);
    const std::string* text = stored.text(value);
    if ((number != nullptr && !settingNumberFits(value, *number)) ||
        (text != nullptr && !speedDialTextFits(*text))) {
      outside.push_back(value);
    }
  }
  return outside;
}

DeviceDataReadResult readSettingsBackup(const std::filesystem::path& path) {
  DeviceDataReadResult result = readDeviceDataArchive(path);
  if (!result.ok()) return result;
  std::string fault = settingsBackupFault(result.archive);
  if (!fault.empty()) {
    result.status = ArchiveReadStatus::kCannotRead;
    result.error = std::move(fault);
    result.record.reset();
    result.archive = KeyedArchive{};
    return result;
  }
  // A matching digest vouches for every value: the unit held it. An older backup restores only
  // what the settings pages would give.
  if (!result.archive.contains(kSettingsDigestKey)) {
    result.record->setValuesNotToRestore(valuesOutsideTheirRanges(result.archive));
  }
  return result;
}

std::optional<SettingValue> firstValueNotHeld(const KeyedArchive& archive,
                                              std::span<const SettingValue> values) {
  const StoredValues stored(archive);
  for (const SettingValue& value : values) {
    if (!stored.holds(value)) return value;
  }
  return std::nullopt;
}

}  // namespace device_data
