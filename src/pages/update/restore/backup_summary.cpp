/*
 * Decides whether a settings backup may be restored, and builds the restore page's summary of it
 * from a constant table. readBackupForRestore reads the file and sorts it as missing, damaged
 * (unreadable, or lacking a value the HID or USB write-back would send) or refused (no manager
 * version, or below the recognized model's minimum firmware); it hands back the record only when
 * every check passes. backupSummary finds the target model's group, chooses by tab kind among
 * speed dial, FM radio and rows, and for rows takes the first row set whose version bound the
 * backup is below. The FM preset helpers pad their text so the columns line up.
 */
#include "pages/update/restore/backup_summary.h"

#include "pages/recognition/hid_write_back.h"
#include "pages/recognition/usb_write_back.h"

#include "device_data/device_archive.h"
#include "device_data/setting_labels.h"
#include "device_data/setting_words.h"
#include "text/controller_texts.h"
#include "text/format.h"
#include "text/settings_texts.h"

#include <algorithm>
#include <climits>
#include <initializer_list>

namespace app::restore {

namespace {

using device_data::ORVABluetoothDeviceData;
using ui_text::LocalizedTitle;
using Data = ORVABluetoothDeviceData;

// How a stored value reads.
enum class Value {
  kOnOff,          // nonzero: enabled
  kOnOffInverted,  // the unit stores the inverse: nonzero reads disabled
  kEqualsOne,      // exactly 1: enabled
  // Printed as the plain decimal value.
  kNumber,
  kMotionLevel,        // 1 "Disable", 2 low, 3 high, else the number
  kRadioTransmitGain,  // the gain's label
  kSeconds,            // "30 seconds"
};

using Getter = int (*)(const Data&);

// One summary line: its title, a function reading the stored integer from the record, and how that
// integer reads.
struct Row {
  LocalizedTitle title;
  Getter getter;
  Value value;
  // Only for these target models (empty: every model of the group).
  std::initializer_list<int> onlyModels = {};
};

// The rows of backups below firmware `belowMajor`.`belowMinor`; the last set of a group has no
// bound.
struct RowSet {
  // The set applies to a backup whose version compares below belowMajor.belowMinor. kNoBound marks
  // the catch-all set.
  int belowMajor;
  int belowMinor;
  std::initializer_list<Row> rows;
};

// Decides whether tabs other than the basic one switch the summary away from the rows.
enum class Tabs {
  kByTab,   // the tab kind chooses the FM summary, the speed dial or the rows
  kAnyTab,  // the rows whatever the tab
};

// When a group shows its FM radio summary.
enum class Fm {
  kNone,
  kOnFmTab,                    // tab kind 3 only
  kOnAllButBasicAndSpeedDial,  // every kind other than 1 and 2
};

struct Group {
  std::initializer_list<int> models;
  Tabs tabs;
  Fm fm;
  // How many presets the FM summary fills, up to ten, two per label/field pair.
  int fmPresets;
  // The region title ends in ": " instead of ":".
  bool regionTitleWithBlank;
  // False makes the speed-dial tab show nothing.
  bool speedDial;
  std::initializer_list<RowSet> rowSets;
};

// backupSummary never compares a version against this bound; it takes the set as it stands.
constexpr int kNoBound = INT_MAX;

// Adapters from the record's member getters to the plain Getter signature, so rows in the constant
// table can name them.
int audioBoost(const Data& d) {
  return d.audioBoost();
}
int handsfreeVox(const Data& d) {
  return d.handsfreeVOX();
}
int intercomVox(const Data& d) {
  return d.intercomVOX();
}
int bitpoolRate(const Data& d) {
  return d.bitpoolRate();
}
int sidetone(const Data& d) {
  return d.sidetone();
}
int advancedNoiseControl(const Data& d) {
  return d.advancedNoiseControl();
}
int fmStationGuide(const Data& d) {
  return d.fmStationGuide();
}
int edr(const Data& d) {
  return d.edr();
}
int plc(const Data& d) {
  return d.plc();
}
int autoGainControl(const Data& d) {
  return d.autoGainControl();
}
int microphoneBoost(const Data& d) {
  return d.microphoneBoost();
}
int radioTransmitGain(const Data& d) {
  return d.radioTransmitGain();
}
int audioChannelTimeout(const Data& d) {
  return d.audioChannelTimeout();
}

// Rows shared by several groups.
constexpr Row kAudioBoostRow{LocalizedTitle::kAudioBoost, audioBoost, Value::kOnOffInverted};
constexpr Row kVoxPhoneRow{LocalizedTitle::kVoxPhone, handsfreeVox, Value::kOnOff};
constexpr Row kVoxIntercomRow{LocalizedTitle::kVoxIntercom, intercomVox, Value::kOnOff};
constexpr Row kHighQualityRow{LocalizedTitle::kHighQualityA2dp, bitpoolRate, Value::kOnOff};
constexpr Row kSidetoneRow{LocalizedTitle::kSidetone, sidetone, Value::kOnOff};
constexpr Row kNoiseControlRow{LocalizedTitle::kAdvancedNoiseControl, advancedNoiseControl,
                               Value::kOnOffInverted};
// From firmware 4.0 on, these units store EDR inverted, so zero reads enabled.
constexpr Row kEdrRow{LocalizedTitle::kEdrEnhancedDataRate, edr, Value::kOnOffInverted};
// Before firmware 4.0 these units stored the EDR setting as it reads.
constexpr Row kEdrStoredPlainRow{LocalizedTitle::kEdrEnhancedDataRate, edr, Value::kOnOff};
constexpr Row kPlcRow{LocalizedTitle::kPlc, plc, Value::kOnOff};
constexpr Row kVoxPhoneWordRow{LocalizedTitle::kVoxPhone,
                               device_data::getBasicSettingTOVASKVOXPhone, Value::kOnOff};
constexpr Row kSidetoneWordRow{LocalizedTitle::kSidetone,
                               device_data::getBasicSettingTOVASKSidetone, Value::kOnOff};
constexpr Row kMultitaskingWordRow{LocalizedTitle::kAudioMultitaskingTm,
                                   device_data::getBasicSettingTOVASKAudioMultitasking,
                                   Value::kOnOff};
constexpr Row kOverlaySensitivityWordRow{
    LocalizedTitle::kIntercomAudioOverlaySensitivity,
    device_data::getBasicSettingTOVASKAudioMultitaskingSensitivity, Value::kNumber};
// Limited to three models of its group. For any other model the row is skipped, but its number
// still advances, so its pair is left unwritten.
constexpr Row kMicrophoneBoostRow{
    LocalizedTitle::kMicrophoneBoosting, microphoneBoost, Value::kOnOff, {0x4D10, 0x4D30, 0x4D40}};

// clang-format off
const Group kGroups[] = {
    // Sectioned HID, QCC, mesh and camera headsets.
    {{0x5510, 0x5570, 0x5576, 0x5580, 0x3070, 0x3080, 0x3300, 0x3310, 0x3330, 0x4050, 0x5424,
      0x5426, 0x5428, 0x5430, 0x5432, 0x5434, 0x5520, 0x5534, 0x5564, 0x6112, 0x6114, 0x6310,
      0x6320, 0x6330, 0x6335, 0x3110, 0x3112, 0x3114, 0x3116, 0x3118, 0x3124, 0x3126, 0x3128,
      0x3132, 0x3134, 0x3140, 0x3142, 0x3144, 0x3146, 0x3148, 0x3152, 0x3156, 0x3170, 0x3210,
      0x3211, 0x3212, 0x3213, 0x3216, 0x3232, 0x3240, 0x3260, 0x3264, 0x3320, 0x5526, 0x5530,
      0x5532, 0x5550, 0x5622, 0x5623, 0x5624, 0x5710, 0x5720, 0x5910, 0x5920, 0x6210, 0x6400,
      0x5610, 0x5611, 0x5612, 0x5620, 0x5621},
     Tabs::kByTab, Fm::kOnFmTab, 10, false, true,
     {{kNoBound, 0, {kAudioBoostRow, kVoxPhoneRow, kVoxIntercomRow, kHighQualityRow, kSidetoneRow,
                     kNoiseControlRow}}}},
    // Enter-download headsets with six presets.
    {{0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6020, 0x6022, 0x6024, 0x6026, 0x6028, 0x6030,
      0x6032, 0x6034, 0x6036},
     Tabs::kByTab, Fm::kOnFmTab, 6, false, true,
     {{kNoBound, 0, {kAudioBoostRow, kVoxPhoneRow, kVoxIntercomRow, kHighQualityRow, kSidetoneRow,
                     kNoiseControlRow}}}},
    {{0x3030, 0x3032, 0x3040, 0x3050, 0x3060},
     Tabs::kByTab, Fm::kOnFmTab, 10, false, true,
     {{kNoBound, 0, {{LocalizedTitle::kFmStationGuide, fmStationGuide, Value::kEqualsOne},
                     kNoiseControlRow}}}},
    {{0x5522, 0x5524, 0x5536},
     Tabs::kByTab, Fm::kOnFmTab, 10, false, true,
     {{kNoBound, 0, {kAudioBoostRow, kHighQualityRow, kNoiseControlRow}}}},
    // No basic-settings rows.
    {{0x5410, 0x5412, 0x5414, 0x5416, 0x5418, 0x5420, 0x5560, 0x5562, 0x3150, 0x3340, 0x4D06,
      0x4D16, 0x4D86, 0x5590, 0x6461, 0x6481, 0x6491, 0x6500, 0x6510, 0x6600, 0x6700, 0x6800,
      0x6801, 0x6802, 0x6803},
     Tabs::kByTab, Fm::kOnFmTab, 10, false, true, {}},
    // Two-slot HID headsets.
    {{0x2030, 0x4310, 0x4330, 0x4410, 0x4430, 0x4510, 0x4530, 0x4610},
     Tabs::kByTab, Fm::kOnFmTab, 10, false, true,
     {{kNoBound, 0, {kVoxPhoneWordRow, kSidetoneWordRow,
                     {LocalizedTitle::kMotionSensorSensitivity,
                      device_data::getBasicSettingTOVASKMotionSensorSensitivity, Value::kMotionLevel},
                     kMultitaskingWordRow, kOverlaySensitivityWordRow,
                     {LocalizedTitle::kNavigationAppSupport,
                      device_data::getBasicSettingTOVASKNavigationAppOverlay, Value::kOnOff}}}}},
    {{0x4210},
     Tabs::kByTab, Fm::kOnFmTab, 10, false, true,
     {{1, 1, {kVoxPhoneWordRow, kSidetoneWordRow, kMultitaskingWordRow, kOverlaySensitivityWordRow}},
      {kNoBound, 0, {kVoxPhoneWordRow, kSidetoneWordRow,
                     {LocalizedTitle::kMotionSensorSensitivity,
                      device_data::getBasicSettingTOVASKMotionSensorSensitivity, Value::kMotionLevel},
                     kMultitaskingWordRow, kOverlaySensitivityWordRow,
                     {LocalizedTitle::kNavigationAppSupport,
                      device_data::getBasicSettingTOVASKNavigationAppOverlay, Value::kOnOff}}}}},
    {{0x5210},
     Tabs::kAnyTab, Fm::kNone, 0, false, false,
     {{kNoBound, 0, {{LocalizedTitle::kRadioTransmitGain, radioTransmitGain, Value::kRadioTransmitGain},
                     {LocalizedTitle::kAudioChannelTimeout, audioChannelTimeout, Value::kSeconds}}}}},
    {{0x2110, 0x4021},
     Tabs::kAnyTab, Fm::kNone, 0, false, false,
     {{kNoBound, 0, {kVoxPhoneRow}}}},
    {{0x2010, 0x2011, 0x2120, 0x2210, 0x2310, 0x4010, 0x4020, 0x4030},
     Tabs::kAnyTab, Fm::kNone, 0, false, false,
     {{kNoBound, 0, {kVoxPhoneRow, kEdrRow, kHighQualityRow}}}},
    {{0x4D85},
     Tabs::kByTab, Fm::kOnAllButBasicAndSpeedDial, 10, false, true,
     {{kNoBound, 0, {kVoxPhoneRow, kEdrRow, kHighQualityRow, kSidetoneRow}}}},
    {{0x4D05, 0x4D15, 0x4D35, 0x4D45, 0x4D55, 0x4D65},
     Tabs::kByTab, Fm::kOnAllButBasicAndSpeedDial, 10, false, true,
     {{1, 2, {kVoxPhoneRow, kEdrRow, kPlcRow}},
      {2, 0, {kVoxPhoneRow, kEdrRow, kHighQualityRow}},
      {kNoBound, 0, {kVoxPhoneRow, kEdrRow, kHighQualityRow, kSidetoneRow}}}},
    {{0x6430}, Tabs::kByTab, Fm::kNone, 0, false, true, {{kNoBound, 0, {kVoxPhoneRow}}}},
    {{0x6420, 0x6440, 0x6450, 0x6460, 0x6470, 0x6480, 0x6490},
     Tabs::kByTab, Fm::kNone, 0, false, true, {{kNoBound, 0, {kVoxPhoneRow, kEdrRow}}}},
    {{0x4120},
     Tabs::kByTab, Fm::kNone, 0, false, true,
     {{kNoBound, 0, {kEdrRow, kHighQualityRow, kSidetoneRow, kNoiseControlRow,
                     {LocalizedTitle::kAutoGainControl, autoGainControl, Value::kOnOffInverted}}}}},
    {{0x4110, 0x4111, 0x4112, 0x4113},
     Tabs::kByTab, Fm::kNone, 0, false, true, {{kNoBound, 0, {kEdrRow, kHighQualityRow}}}},
    {{0x6110, 0x6111, 0x6120, 0x6121},
     Tabs::kByTab, Fm::kNone, 0, false, true,
     {{kNoBound, 0, {kEdrRow, kHighQualityRow, kSidetoneRow, kNoiseControlRow}}}},
    {{0x2020},
     Tabs::kByTab, Fm::kNone, 0, false, true,
     {{1, 1, {kVoxPhoneRow, kVoxIntercomRow, kEdrRow, kHighQualityRow, kSidetoneRow}},
      {kNoBound, 0, {kVoxPhoneRow, kVoxIntercomRow, kEdrRow, kHighQualityRow, kSidetoneRow,
                     kNoiseControlRow}}}},
    // No speed-dial display.
    {{0x4040}, Tabs::kByTab, Fm::kNone, 0, false, false, {{kNoBound, 0, {kSidetoneRow}}}},
    {{0x4D21}, Tabs::kByTab, Fm::kNone, 0, false, true, {{kNoBound, 0, {kSidetoneRow}}}},
    {{0x6000},
     Tabs::kByTab, Fm::kNone, 0, false, true,
     {{kNoBound, 0, {kVoxPhoneRow, kEdrRow, kHighQualityRow, kSidetoneRow}}}},
    {{0x4D75, 0x5011},
     Tabs::kByTab, Fm::kNone, 0, false, true,
     {{kNoBound, 0, {kVoxPhoneRow, kVoxIntercomRow, kEdrRow, kHighQualityRow, kSidetoneRow}}}},
    {{0x5020, 0x5070},
     Tabs::kByTab, Fm::kNone, 0, false, true,
     {{4, 0, {kVoxPhoneRow, kVoxIntercomRow, kEdrStoredPlainRow}},
      {4, 1, {kVoxPhoneRow, kVoxIntercomRow, kEdrRow, kPlcRow}},
      {4, 2, {kVoxPhoneRow, kVoxIntercomRow, kEdrRow, kPlcRow, kHighQualityRow}},
      {kNoBound, 0, {kVoxPhoneRow, kVoxIntercomRow, kEdrRow, kHighQualityRow}}}},
    {{0x4D10, 0x4D20, 0x4D30, 0x4D40, 0x4D50, 0x5010, 0x5030, 0x5040, 0x5050, 0x5060, 0x5061,
      0x5080},
     Tabs::kByTab, Fm::kOnAllButBasicAndSpeedDial, 10, true, true,
     {{4, 0, {kVoxPhoneRow, kVoxIntercomRow, kEdrStoredPlainRow}},
      {4, 1, {kVoxPhoneRow, kVoxIntercomRow, kEdrRow, kPlcRow}},
      {4, 2, {kVoxPhoneRow, kVoxIntercomRow, kEdrRow, kPlcRow, kHighQualityRow,
              kMicrophoneBoostRow}},
      {5, 0, {kVoxPhoneRow, kVoxIntercomRow, kEdrRow, kHighQualityRow, kMicrophoneBoostRow}},
      {kNoBound, 0, {kVoxPhoneRow, kVoxIntercomRow, kEdrRow, kHighQualityRow, kSidetoneRow,
                     kMicrophoneBoostRow}}}},
};
// clang-format on

const Group* groupOf(int model) {
  // The first group that lists the model wins. A model listed in no group gets null, and then no
  // summary.
  for (const Group& group : kGroups) {
    if (std::find(group.models.begin(), group.models.end(), model) != group.models.end()) {
      return &group;
    }
  }
  return nullptr;
}

// Turns the stored integer into display text by the row's Value kind. For example, kOnOffInverted
// with 0 gives "enabled", kEqualsOne with 2 gives "disabled", motion level 2 gives the gain label
// for 12, and kSeconds with 30 gives "30" followed by the seconds word.
std::string valueText(const Row& row, const Data& backup, int language) {
  const int value = row.getter(backup);
  auto onOff = [language](bool enabled) {
    return std::string(enabled ? ui_text::vexa_string_enabled_in(language)
                               : ui_text::vexa_string_disabled_in(language));
  };
  constexpr int kGainLow = 12;
  constexpr int kGainHigh = 17;
  switch (row.value) {
    case Value::kOnOff:
      return onOff(value != 0);
    case Value::kOnOffInverted:
      return onOff(value == 0);
    case Value::kEqualsOne:
      return onOff(value == 1);
    case Value::kNumber:
      return std::to_string(value);
    case Value::kMotionLevel:
      switch (value) {
        case 1:
          return std::string(ui_text::vexa_string_disable_in(language));
        case 2:
          return std::string(device_data::getRTGStringFromRTG(kGainLow, language));
        case 3:
          return std::string(device_data::getRTGStringFromRTG(kGainHigh, language));
        default:
          return std::to_string(value);
      }
    case Value::kRadioTransmitGain:
      return std::string(device_data::getRTGStringFromRTG(value, language));
    case Value::kSeconds:
      return ui_text::formatText("%d %@", {value, ui_text::vexa_string_seconds_in(language)});
  }
  // Reached only for a Value outside the listed kinds.
  return std::string();
}

}  // namespace

bool acceptsBackup(const Data& backup, int recognizedModel) {
  // A zero manager version marks a backup written by no manager, and it is never accepted.
  if (backup.managerVersionMajor() == 0 && backup.managerVersionMinor() == 0) {
    return false;
  }
  struct MinimumFirmware {
    std::initializer_list<int> models;
    int major;
    int minor;
  };
  static const MinimumFirmware kMinimums[] = {
      {{0x4D35, 0x4D55}, 1, 2},
      {{0x4D30, 0x4D40, 0x5060, 0x5061, 0x5070, 0x5080}, 4, 2},
  };
  // Only the first table entry listing the recognized model applies. For example, 0x4D30 with a
  // 4.1 backup compares below 4.2 and is refused, while 4.2 is accepted. Unlisted models accept
  // any version.
  for (const MinimumFirmware& minimum : kMinimums) {
    if (std::find(minimum.models.begin(), minimum.models.end(), recognizedModel) !=
        minimum.models.end()) {
      return backup.compareVersionUpToMinorWithMajor(minimum.major, minimum.minor) >= 0;
    }
  }
  return true;
}

bool holdsWhatTheRestoreWrites(const device_data::KeyedArchive& archive, const Data& backup,
                               int targetModel) {
  // Collects every value the HID and then the USB write-back would send for the target model. If
  // the archive lacks any one of them, the backup counts as damaged.
  std::vector<device_data::SettingValue> values =
      recognition::hidWriteBackValues(targetModel, backup);
  const std::vector<device_data::SettingValue> overUsb =
      recognition::usbWriteBackValues(targetModel, backup);
  values.insert(values.end(), overUsb.begin(), overUsb.end());
  return !device_data::firstValueNotHeld(archive, values);
}

RestoreBackup readBackupForRestore(const std::filesystem::path& path, int targetModel,
                                   int recognizedModel) {
  RestoreBackup backup;
  device_data::DeviceDataReadResult read = device_data::readSettingsBackup(path);
  // Checks run in order: absent file, then unreadable or incomplete (damaged), then acceptance. A
  // refused backup reports kMissing so the page shows the no-backup status.
  if (read.status == device_data::ArchiveReadStatus::kMissing) {
    backup.refusal = BackupRefusal::kMissing;
  } else if (!read.ok() || !holdsWhatTheRestoreWrites(read.archive, *read.record, targetModel)) {
    backup.refusal = BackupRefusal::kDamaged;
  } else if (!acceptsBackup(*read.record, recognizedModel)) {
    // Written by no manager, or older than the attached unit takes: as if there were none.
    backup.refusal = BackupRefusal::kMissing;
  } else {
    // The record is moved out only on success, so a returned record means no refusal applies.
    backup.record = std::move(read.record);
  }
  return backup;
}

bool hasSummaryGroup(int targetModel) {
  return groupOf(targetModel) != nullptr;
}

Summary backupSummary(int targetModel, int tabKind, const Data& backup, int language) {
  Summary summary;
  const Group* group = groupOf(targetModel);
  if (group == nullptr) {
    return summary;
  }
  constexpr int kBasic = 1;
  constexpr int kSpeedDial = 2;
  constexpr int kFmRadio = 3;
  // Tab kinds: 1 basic, 2 speed dial, 3 FM radio. A kByTab group on any tab other than basic
  // returns here: speed dial if the group has it, otherwise the FM summary by the group's rule,
  // otherwise the kind Summary starts with. kAnyTab groups always show rows.
  if (group->tabs == Tabs::kByTab && tabKind != kBasic) {
    if (tabKind == kSpeedDial) {
      summary.kind = group->speedDial ? SummaryKind::kSpeedDial : SummaryKind::kNothing;
    } else if ((group->fm == Fm::kOnFmTab && tabKind == kFmRadio) ||
               group->fm == Fm::kOnAllButBasicAndSpeedDial) {
      summary.kind = SummaryKind::kFmRadio;
      summary.fmPresets = group->fmPresets;
      summary.regionTitleWithBlank = group->regionTitleWithBlank;
    }
    return summary;
  }
  // Takes the first set the backup is below. For example, 0x5020 with a 4.1 backup skips the 4.0
  // and 4.1 sets and uses the 4.2 set: VOX phone, VOX intercom, EDR, PLC and high quality. A group
  // with no sets yields no rows.
  for (const RowSet& set : group->rowSets) {
    if (set.belowMajor != kNoBound &&
        backup.compareVersionUpToMinorWithMajor(set.belowMajor, set.belowMinor) >= 0) {
      continue;
    }
    summary.kind = SummaryKind::kRows;
    int rowNumber = 1;
    for (const Row& row : set.rows) {
      const bool forTarget = row.onlyModels.size() == 0 ||
                             std::find(row.onlyModels.begin(), row.onlyModels.end(), targetModel) !=
                                 row.onlyModels.end();
      if (forTarget) {
        summary.rows.push_back({rowNumber,
                                std::string(ui_text::localizedTitle(row.title, language)),
                                valueText(row, backup, language)});
      }
      // Counted for skipped rows as well, so every row keeps its fixed pair on the page.
      ++rowNumber;
    }
    // Only one set is ever used.
    break;
  }
  return summary;
}

std::string fmPresetText(int preset, int language) {
  // Zero means an unset preset and shows the Empty title.
  if (preset == 0) {
    return std::string(ui_text::localizedTitle(LocalizedTitle::kEmpty, language));
  }
  // Presets are in 10 kHz units: 9850 gives "  98.5 MHz". The two leading spaces below 10000 line
  // it up under five-digit values such as 10450, which gives "104.5 MHz".
  constexpr int kHundredMegahertz = 10000;  // in units of 10 kHz
  return ui_text::formatText("%@%0.1f MHz",
                             {preset < kHundredMegahertz ? "  " : "", preset / 100.0});
}

std::string fmPresetFieldText(int index, int preset, int language) {
  const int number = index + 1;
  // Even indices fill the name column and get 20 spaces of indent; numbers below 10 get two more
  // spaces. For example, index 0 with preset 9850 gives 20 spaces, "  1: " and "  98.5 MHz", while
  // index 9 gives "10: " and its frequency.
  return ui_text::formatText(
      "%@%@%d: %@", {index % 2 == 0 ? std::string(20, ' ') : std::string(), number < 10 ? "  " : "",
                     number, fmPresetText(preset, language)});
}

}  // namespace app::restore
