// Start of a run: the system version, the configuration archive and the first page.
#include "app/app_controller.h"
#include "app/main_window.h"
#include "app/qt_text.h"
#include "app/resources.h"
#include "pages/recognition/device_recognition_view_controller.h"

#include "text/controller_texts.h"

#include <edition.h>

#include <QDebug>
#include <QPixmap>
#include <QStandardPaths>

namespace app {

namespace {

// Archive keys, in the order they are written.
constexpr const char* kKeyEncrypted = "keyEncrypted";
// The keys from kKeyStrRestartDFUFirmwareFile down to the end of this list are written only for a
// DFU restart, but decode asks for every one of them in every case.
constexpr const char* kKeyStrManagerVersion = "keyStrManagerVersion";
constexpr const char* kKeyStrLanguageManager = "keyStrLanguageManager";
constexpr const char* kKeyApplyToLanguageFirmware = "keyApplyToLanguageFirmware";
constexpr const char* kKeyDeviceTarget = "keyDeviceTarget";
constexpr const char* kKeyRestartToRecover = "keyRestartToRecover";
constexpr const char* kKeyModeRestartToRecover = "keyModeRestartToRecover";
constexpr const char* kKeyStrLanguageFirmware = "keyStrLanguageFirmware";
constexpr const char* kKeyStrRestartDFUFirmwareFile = "keyStrRestartDFUFirmwareFile";
constexpr const char* kKeyIndexRestartDFUFirmwareLanguage = "keyIndexRestartDFUFirmwareLanguage";
constexpr const char* kKeyDeviceVersionMajorRestartDFU = "keyDeviceVersionMajorRestartDFU";
constexpr const char* kKeyDeviceVersionMinorRestartDFU = "keyDeviceVersionMinorRestartDFU";
constexpr const char* kKeyDeviceSecondaryVersionTypeRestartDFU =
    "keyDeviceSecondaryVersionTypeRestartDFU";
constexpr const char* kKeyDeviceSecondaryVersionRestartDFU = "keyDeviceSecondaryVersionRestartDFU";

// This is stored as the manager version whenever the archive has no manager version (a null text),
// including a start with no archive at all.
constexpr const char* kFirstManagerVersion = "v1.0";
// This is the highest language index kept after an archive is applied; applyConfigurationArchive
// resets any larger index to 0, so the accepted range is 0 to 12.
constexpr int kLastUiLanguage = 12;

// A null QString becomes no value, so the archive keeps an unset text apart from an empty one:
// QString() gives nullopt, while the non-null empty QString("") gives an empty string.
std::optional<std::string> optionalText(const QString& text) {
  if (text.isNull()) {
    return std::nullopt;
  }
  return text.toStdString();
}

// This is the inverse of optionalText: no value gives a null QString, and
// applyConfigurationArchive tests that with isNull() to pick its defaults.
QString fromOptionalText(const std::optional<std::string>& text) {
  return text ? QString::fromStdString(*text) : QString();
}

}  // namespace

// ---- Configuration archive -------------------------------------------------------------------

QString ZADIDivezidizAzerideAppController::archiveFolderPath() {
  // The folder sits under the per-user application data location; Qt returns an empty string there
  // when that location cannot be determined, and the path then starts with the separator.
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/') +
         QString::fromUtf8(edition::kArchiveFolder);
}

QString ZADIDivezidizAzerideAppController::configurationFilePath() {
  // initializeObject reads the archive from this path.
  return archiveFolderPath() + QLatin1Char('/') + QString::fromUtf8(edition::kConfigFile);
}

// The archive is built in key order; kKeyEncrypted is always written as true, and decode never
// reads it back.
device_data::KeyedArchive ZADIDivezidizAzerideAppController::encodeWithCoder() const {
  device_data::KeyedArchive archive(kArchiveClassName);
  archive.encodeBool(kKeyEncrypted, true);
  archive.encodeText(kKeyStrManagerVersion, optionalText(strManagerVersion()));
  archive.encodeText(kKeyStrLanguageManager, optionalText(strLanguageManager()));
  archive.encodeBool(kKeyApplyToLanguageFirmware, applyToLanguageFirmware());
  archive.encodeInt(kKeyDeviceTarget, deviceTarget());
  archive.encodeBool(kKeyRestartToRecover, restartToRecover());
  archive.encodeInt(kKeyModeRestartToRecover, modeRestartToRecover());
  archive.encodeText(kKeyStrLanguageFirmware, optionalText(strLanguageFirmware()));
  // The restart-DFU fields go into the archive only when isRestartDFU() holds; otherwise they are
  // left out.
  if (isRestartDFU()) {
    archive.encodeText(kKeyStrRestartDFUFirmwareFile, optionalText(strRestartDFUFirmwareFile()));
    archive.encodeInt(kKeyIndexRestartDFUFirmwareLanguage, indexRestartDFUFirmwareLanguage());
    archive.encodeInt(kKeyDeviceVersionMajorRestartDFU, deviceVersionMajorRestartDFU());
    archive.encodeInt(kKeyDeviceVersionMinorRestartDFU, deviceVersionMinorRestartDFU());
    archive.encodeInt(kKeyDeviceSecondaryVersionTypeRestartDFU,
                      deviceSecondaryVersionTypeRestartDFU());
    archive.encodeInt(kKeyDeviceSecondaryVersionRestartDFU, deviceSecondaryVersionRestartDFU());
  }
  return archive;
}

// Every key but kKeyEncrypted is read here, including the DFU keys that encodeWithCoder may have
// left out; what an absent key yields is decided by the KeyedArchive decoders.
ConfigurationArchive ConfigurationArchive::decode(const device_data::KeyedArchive& archive) {
  ConfigurationArchive decoded;
  decoded.strManagerVersion = fromOptionalText(archive.decodeText(kKeyStrManagerVersion));
  decoded.strLanguageManager = fromOptionalText(archive.decodeText(kKeyStrLanguageManager));
  decoded.applyToLanguageFirmware = archive.decodeBool(kKeyApplyToLanguageFirmware);
  decoded.deviceTarget = archive.decodeInt(kKeyDeviceTarget);
  decoded.restartToRecover = archive.decodeBool(kKeyRestartToRecover);
  decoded.modeRestartToRecover = archive.decodeInt(kKeyModeRestartToRecover);
  decoded.strLanguageFirmware = fromOptionalText(archive.decodeText(kKeyStrLanguageFirmware));
  decoded.strRestartDFUFirmwareFile =
      fromOptionalText(archive.decodeText(kKeyStrRestartDFUFirmwareFile));
  decoded.indexRestartDFUFirmwareLanguage = archive.decodeInt(kKeyIndexRestartDFUFirmwareLanguage);
  decoded.deviceVersionMajorRestartDFU = archive.decodeInt(kKeyDeviceVersionMajorRestartDFU);
  decoded.deviceVersionMinorRestartDFU = archive.decodeInt(kKeyDeviceVersionMinorRestartDFU);
  decoded.deviceSecondaryVersionTypeRestartDFU =
      archive.decodeInt(kKeyDeviceSecondaryVersionTypeRestartDFU);
  decoded.deviceSecondaryVersionRestartDFU =
      archive.decodeInt(kKeyDeviceSecondaryVersionRestartDFU);
  return decoded;
}

void ZADIDivezidizAzerideAppController::applyConfigurationArchive(
    const ConfigurationArchive* archived) {
  // A null pointer is replaced by a default-constructed ConfigurationArchive, so the paths with
  // and without an archive run the same steps below.
  const ConfigurationArchive values = archived != nullptr ? *archived : ConfigurationArchive();
  // A manager version that is missing (null) becomes kFirstManagerVersion.
  setStrManagerVersion(values.strManagerVersion.isNull() ? QString::fromLatin1(kFirstManagerVersion)
                                                         : values.strManagerVersion);
  // The archived apply-to-firmware flag is taken only together with an archived manager language;
  // without one, the language falls back to catalog entry 0 and the flag keeps its earlier value,
  // which initializeObject sets to true.
  if (!values.strLanguageManager.isNull()) {
    setStrLanguageManager(values.strLanguageManager);
    setApplyToLanguageFirmware(values.applyToLanguageFirmware);
  } else {
    setStrLanguageManager(toQString(ui_text::vexa_language_manager(0)));
  }
  // The language index is looked up from the name just stored, so the index and the name stay
  // paired.
  const std::string languageName = strLanguageManager().toStdString();
  setLanguageManager(ui_text::vexa_language_manager_index_with_default(languageName, true));
  setDeviceTarget(values.deviceTarget);
  setRestartToRecover(values.restartToRecover);
  setModeRestartToRecover(values.modeRestartToRecover);
  setStrRestartDFUFirmwareFile(values.strRestartDFUFirmwareFile);
  setIndexRestartDFUFirmwareLanguage(values.indexRestartDFUFirmwareLanguage);
  setDeviceVersionMajorRestartDFU(values.deviceVersionMajorRestartDFU);
  setDeviceVersionMinorRestartDFU(values.deviceVersionMinorRestartDFU);
  setDeviceSecondaryVersionTypeRestartDFU(values.deviceSecondaryVersionTypeRestartDFU);
  setDeviceSecondaryVersionRestartDFU(values.deviceSecondaryVersionRestartDFU);
  // A missing firmware language falls back to the same catalog entry 0 used for the manager
  // language.
  setStrLanguageFirmware(values.strLanguageFirmware.isNull()
                             ? toQString(ui_text::vexa_language_manager(0))
                             : values.strLanguageFirmware);
  // This runs after the lookup; for example an index of 13 is reset to 0.
  if (languageManager() > kLastUiLanguage) {
    setLanguageManager(0);
  }
}

// ---- Start -----------------------------------------------------------------------------------

void ZADIDivezidizAzerideAppController::initializeObject() {
  // Every field is reset before the archive is read, so the archive overrides only what it
  // carries; applyToLanguageFirmware must be true here because the archive path may leave it
  // untouched.
  setDeviceTarget(0);
  setLanguageManager(0);
  setStrManagerVersion(QString());
  setStrLanguageManager(QString());
  setStrLanguageFirmware(QString());
  setApplyToLanguageFirmware(true);
  setShowShortcuts(false);
  setDeviceUpdatedOrRestored(0);
  // The status text is cleared in each of the kLanguageCount UI languages.
  for (int language = 0; language < kLanguageCount; ++language) {
    setStrStatus(QString(), language);
  }
  setStatusWithWarning(false);
  setSkipRestoreBackupFile(false);
  // The view receives the controller before the first page is chosen below.
  window_->view->setAppController(this);

  const QString path = configurationFilePath();

  window_->imgManagerImg->setPixmap(QPixmap(QString::fromLatin1(kBackgroundImage)));
  QPalette titlePalette = window_->lblDetailTitle->palette();
  titlePalette.setColor(QPalette::Window, Qt::black);
  titlePalette.setColor(QPalette::WindowText, Qt::white);
  window_->lblDetailTitle->setPalette(titlePalette);

  // A file that is there but is no readable archive of the controller counts as no archive: the
  // run starts with the defaults on the device-selection page.
  const device_data::ArchiveReadResult read =
      device_data::readKeyedArchive(path.toStdString(), kArchiveClassName);
  if (read.ok()) {
    const ConfigurationArchive archived = ConfigurationArchive::decode(read.archive);
    applyConfigurationArchive(&archived);
  } else {
    // Only an unreadable file is logged; any other failing status starts with the defaults without
    // a message.
    if (read.status == device_data::ArchiveReadStatus::kCannotRead) {
      qWarning().noquote() << "Configuration archive" << path
                           << "cannot be read:" << QString::fromStdString(read.error);
    }
    applyConfigurationArchive(nullptr);
  }

  // These steps run after the archive is applied, and chooseFirstPage runs last, because it reads
  // restartToRecover and modeRestartToRecover as set from the archive.
  setControlsFont();
  setOnProcessing(false);
  chooseFirstPage();
}

// After a relaunch to recover, the recognition page opens with the recorded caller mode and
// exactly one recognition starts; any other start opens device selection.
void ZADIDivezidizAzerideAppController::chooseFirstPage() {
  // restartToRecover comes from the archive or the defaults; when it is false the run opens on
  // device selection.
  if (!restartToRecover()) {
    setDeviceSelectionOnStartUp(true);
    return;
  }
  // The recognition page opens without a status, carrying the archived caller mode.
  setDeviceRecognitionWithStatus(false, nullptr, modeRestartToRecover());
  DeviceRecognitionViewController* page = deviceRecognitionViewController();
  // A nonzero caller mode on a restart that is not a DFU restart counts as started by a switch;
  // recognize() runs only when the controller's mode() is 4 and the page was not started that way.
  const bool startedBySwitch = page->callerMode() != 0 && !isRestartDFU();
  // Without a target model the switch fell back to selection: there is nothing to recognize.
  if (mode() == 4 && !startedBySwitch) {
    page->recognize();
  }
  // The recovery request is cleared once it has been acted on, so a later encodeWithCoder writes
  // it as false and 0.
  setRestartToRecover(false);
  setModeRestartToRecover(0);
}

}  // namespace app
