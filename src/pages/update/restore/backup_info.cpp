// The restore page's reading of the settings backup and its summary: version, date, the model's
// rows for the selected tab, the FM radio summary and the speed-dial entries.
#include "app/main_window.h"
#include "app/qt_text.h"
#include "pages/update/restore/backup_summary.h"
#include "pages/update/update_view_controller.h"

#include "text/controller_texts.h"
#include "text/format.h"
#include "text/settings_texts.h"
#include "text/update_texts.h"

#include <QDateTime>
#include <QLabel>

#include <chrono>

namespace app {

namespace {

// The camera model, whose backup version is shown in four parts with the secondary fields first.
constexpr int kModelFourPartVersion = 0x3020;
// Shows the secondary number after major and minor.
constexpr int kModelSecondaryAlways = 0x5345;
// The page has six label/field pairs. Loops up to kRowCount - 1 touch only the first five, because
// the sixth is set apart (the RDS/AF row of the FM summary).
constexpr int kRowCount = 6;
constexpr int kSpeedDialEntries = 3;

// Returns empty text when the backup carries no archive date. Otherwise the date becomes
// milliseconds since the epoch and is formatted with the language's date pattern by QDateTime in
// local time.
QString dateText(const device_data::ORVABluetoothDeviceData& backup, int language) {
  if (!backup.dateArchived()) {
    return QString();
  }
  const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(
      backup.dateArchived()->time_since_epoch());
  return QDateTime::fromMSecsSinceEpoch(milliseconds.count())
      .toString(toQString(ui_text::vexa_string_date_format_in(language)));
}

QString versionText(int targetModel, const device_data::ORVABluetoothDeviceData& backup) {
  if (targetModel == kModelFourPartVersion) {
    return QStringLiteral("v%1.%2.%3.%4")
        .arg(backup.deviceSecondaryVersionType())
        .arg(backup.deviceSecondaryVersion())
        .arg(backup.deviceVersionMajor())
        .arg(backup.deviceVersionMinor());
  }
  if (targetModel == kModelSecondaryAlways) {
    return QStringLiteral("v%1.%2.%3")
        .arg(backup.deviceVersionMajor())
        .arg(backup.deviceVersionMinor())
        .arg(backup.deviceSecondaryVersion());
  }
  return QStringLiteral("v%1.%2").arg(backup.deviceVersionMajor()).arg(backup.deviceVersionMinor());
}

}  // namespace

// An empty backup path counts as missing without any read. A readable, accepted record is kept as
// the data to unarchive. The first five labels are then set back to right alignment, because an
// earlier FM summary may have left them left-aligned, and the summary is shown.
void UpdateViewController::setBackupInfo() {
  auto& controller = *appController();
  const int target = controller.deviceTarget();
  const QString path = settingsBackupPath(target);
  int recognizedModel = 0;
  {
    std::lock_guard lock(controller.dataMutex());
    // The recognized model, not the target, selects the minimum-firmware rule applied when
    // accepting the backup.
    recognizedModel = controller.data().deviceRecognized();
  }
  restore::RestoreBackup read;
  // Preset so that the empty-path case refuses as missing rather than as damaged.
  read.refusal = restore::BackupRefusal::kMissing;
  if (!path.isEmpty()) {
    read = restore::readBackupForRestore(path.toStdString(), target, recognizedModel);
  }
  if (!read.record) {
    refuseBackup(read.refusal);
    return;
  }
  // The decoded record itself goes to recognition after a restore, with everything it carried.
  auto backup =
      std::make_shared<const device_data::ORVABluetoothDeviceData>(std::move(*read.record));
  setDataToUnarchive(backup);
  for (int row = 0; row < kRowCount - 1; ++row) {
    lblRestoredData[static_cast<std::size_t>(row)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  showBackupSummary(*backup);
}

// A missing or refused backup is not kept: a later restore must not write its settings. The
// status tells a damaged backup from a missing one.
void UpdateViewController::refuseBackup(restore::BackupRefusal refusal) {
  auto& controller = *appController();
  setDataToUnarchive(nullptr);
  // With no target model only the status field's background is whitened. Restore possibility and
  // the status text are left as they are.
  if (controller.deviceTarget() == 0) {
    QPalette palette = controller.window().tfStatus->palette();
    palette.setColor(QPalette::Window, Qt::white);
    controller.window().tfStatus->setPalette(palette);
    return;
  }
  setRestorePossible(false);
  // A damaged backup and a missing one show different status texts. A backup refused for its
  // version arrives here as kMissing.
  showFailureStatus(refusal == restore::BackupRefusal::kDamaged
                        ? &ui_text::vexa_string_backup_firmware_damaged_in
                        : &ui_text::vexa_string_no_backup_firmware_in);
}

void UpdateViewController::showBackupSummary(const device_data::ORVABluetoothDeviceData& backup) {
  auto& controller = *appController();
  const int language = controller.languageManager();
  const int target = controller.deviceTarget();
  // Version and date are always written, whatever the summary kind is.
  tfRestoredVersion->setText(versionText(target, backup));
  lblRestoredDate->setText(toQString(ui_text::vexa_string_date_in(language)) +
                           QStringLiteral(": "));
  tfRestoredDate->setText(dateText(backup, language));

  const restore::Summary summary =
      restore::backupSummary(target, selectedTabKind(), backup, language);
  switch (summary.kind) {
    case restore::SummaryKind::kRows:
      for (const restore::SummaryRow& row : summary.rows) {
        // Summary rows are numbered from 1, so row 1 fills pair 0. A number skipped for the model
        // leaves its pair with whatever text it had.
        const auto index = static_cast<std::size_t>(row.row - 1);
        lblRestoredData[index]->setText(toQString(row.name) + QLatin1Char(':'));
        tfRestoredData[index]->setText(toQString(row.value));
      }
      break;
    case restore::SummaryKind::kFmRadio:
      showFmRadioSummary(backup, summary.fmPresets, summary.regionTitleWithBlank);
      break;
    case restore::SummaryKind::kSpeedDial:
      speedDialDataShow();
      break;
    case restore::SummaryKind::kNothing:
      break;
  }
}

void UpdateViewController::showFmRadioSummary(const device_data::ORVABluetoothDeviceData& backup,
                                              int presets, bool regionTitleWithBlank) {
  const int language = appController()->languageManager();
  // Left-aligned for the preset columns. setBackupInfo sets them back to right alignment before
  // the next summary.
  for (int row = 0; row < kRowCount - 1; ++row) {
    lblRestoredData[static_cast<std::size_t>(row)]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  }
  // The date pair is reused for the radio region. The group decides whether the title ends ": " or
  // ":".
  lblRestoredDate->setText(
      toQString(ui_text::localizedTitle(ui_text::LocalizedTitle::kRadioRegion, language)) +
      (regionTitleWithBlank ? QStringLiteral(": ") : QStringLiteral(":")));
  tfRestoredDate->setText(toQString(ui_text::fmRegionName(backup.fmRadioRegion(), language)));
  // Preset i fills the i-th of the fields name 1, value 1, name 2, value 2, ...
  for (int i = 0; i < presets; ++i) {
    const auto row = static_cast<std::size_t>(i / 2);
    QLabel* field = i % 2 == 0 ? lblRestoredData[row] : tfRestoredData[row];
    field->setText(toQString(restore::fmPresetFieldText(i, backup.fmRadioPresetsAt(i), language)));
  }
  lblRestoredData[kRowCount - 1]->setText(
      toQString(ui_text::localizedTitle(ui_text::LocalizedTitle::kRdsAf, language)) +
      QLatin1Char(':'));
  // Any nonzero RDS value reads as enabled.
  tfRestoredData[kRowCount - 1]->setText(
      toQString(backup.fmRadioRDS() != 0 ? ui_text::vexa_string_enabled_in(language)
                                         : ui_text::vexa_string_disabled_in(language)));
}

void UpdateViewController::displayNOBackupFirmware() {
  const int language = appController()->languageManager();
  // The no-backup message is split over the first label and its field.
  lblRestoredData[0]->setText(toQString(ui_text::stringNoBackupFirmwareFirstPart(language)));
  tfRestoredData[0]->setText(toQString(ui_text::stringNoBackupFirmwareSecondPart(language)));
}

// Reads the kept backup rather than a passed one, so it shows what a restore would write. With
// none kept, every entry shows the Empty title.
void UpdateViewController::speedDialDataShow() {
  const RecognitionInfo backup = dataToUnarchive();
  const int language = appController()->languageManager();
  for (int i = 0; i < kSpeedDialEntries; ++i) {
    const auto row = static_cast<std::size_t>(i);
    lblRestoredData[row]->setText(toQString(ui_text::speedDialEntryLabel(i, language)) +
                                  QStringLiteral(": "));
    // An absent entry and an empty string both show the Empty title.
    const auto& entry = backup ? backup->speedDialAt(i) : std::optional<std::string>();
    tfRestoredData[row]->setText(
        entry && !entry->empty()
            ? QString::fromStdString(*entry)
            : toQString(ui_text::localizedTitle(ui_text::LocalizedTitle::kEmpty, language)));
  }
}

}  // namespace app
