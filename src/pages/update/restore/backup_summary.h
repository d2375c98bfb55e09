// The restore page's summary of a settings backup: whether a backup is accepted for the unit that
// is attached, and what the six summary rows show for the target model and the selected tab.
//
// The rows of each model group are data (backup_summary.cpp); one function reads them.
#pragma once

#include "device_data/device_data.h"
#include "device_data/keyed_archive.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app::restore {

// Whether a backup may be restored to a unit of `recognizedModel` (the unit attached now): a
// backup written by no manager (version 0.0) never; some models refuse backups of firmware
// older than the one that changed their settings layout.
bool acceptsBackup(const device_data::ORVABluetoothDeviceData& backup, int recognizedModel);

// Whether the backup (`archive` as stored, `backup` decoded) holds every value that the write-back
// of a restore into a unit of `targetModel` takes from it.
bool holdsWhatTheRestoreWrites(const device_data::KeyedArchive& archive,
                               const device_data::ORVABluetoothDeviceData& backup, int targetModel);

// Why the restore page has no backup to restore.
enum class BackupRefusal {
  kNone,
  kMissing,  // no file; or one written by no manager or older than the attached unit takes
  kDamaged,  // unreadable, a key named twice or one no backup has, a digest that does not match,
             // a value of another kind, or lacking a value the restore writes
};

struct RestoreBackup {
  std::optional<device_data::ORVABluetoothDeviceData> record;  // the backup a restore writes back
  BackupRefusal refusal = BackupRefusal::kNone;
};

// The restore page's reading of the settings backup at `path` for a restore into a unit of
// `targetModel` while a unit of `recognizedModel` is attached (readSettingsBackup,
// holdsWhatTheRestoreWrites, acceptsBackup): the backup, whose older values outside the settings
// pages' ranges a restore leaves out, or why there is none.
RestoreBackup readBackupForRestore(const std::filesystem::path& path, int targetModel,
                                   int recognizedModel);

// What the summary shows for the selected tab.
enum class SummaryKind {
  kNothing,    // the rows keep what they show
  kRows,       // setting rows
  kFmRadio,    // the FM radio summary: region, presets and RDS
  kSpeedDial,  // the three speed-dial entries
};

struct SummaryRow {
  int row = 0;       // 1..6
  std::string name;  // the title, without the colon
  std::string value;
};

struct Summary {
  SummaryKind kind = SummaryKind::kNothing;
  std::vector<SummaryRow> rows;       // kRows
  int fmPresets = 0;                  // kFmRadio: 10 or 6
  bool regionTitleWithBlank = false;  // kFmRadio: "Radio Region: " instead of "Radio Region:"
};

// The summary of `backup` for target model `targetModel` on a tab of kind `tabKind` (1 basic
// settings, 2 speed dial, 3 FM radio) in UI language `language`. A model in no group shows
// nothing.
Summary backupSummary(int targetModel, int tabKind,
                      const device_data::ORVABluetoothDeviceData& backup, int language);

// The rows that the summary of a group can show, for the restore page's layout: whether the
// model has a summary group at all.
bool hasSummaryGroup(int targetModel);

// FM radio summary texts. A preset in units of 10 kHz: "87.5 MHz" with two leading blanks below
// 100 MHz, the empty-entry title for 0.
std::string fmPresetText(int preset, int language);
// The text of preset field `index` (0..9): names (even indices) are indented by 20 blanks, numbers
// below 10 by two more.
std::string fmPresetFieldText(int index, int preset, int language);

}  // namespace app::restore
