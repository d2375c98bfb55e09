// The constant message tables of the update and restore pages (internal to the text layer; the
// catalog functions of update_texts.h read them through pick()).
#pragma once

#include "text/catalog.h"

namespace ui_text::messages {

// Backup, checks and loader messages.
extern const Texts kNoBackupFirmware, kBackupFirmwareDamaged, kCheckingFirmware,
    kCheckingBackupFirmware, kCannotAccessFirmware, kCannotAllocateFileBuffer, kCannotOpenFirmware,
    kCannotLoadFirmware, kFirmwareCorrupted, kFinishedCheckingFirmware, kWithoutBackupFirmware,
    kAboutToMakeBackupFirmware;

// Device and transfer failures of the update worker.
extern const Texts kCannotGetDevice, kCannotOpenDevice, kCannotClaimDevice, kCannotGetStatus,
    kCannotClearStatus, kCannotAbortPreviousAction, kCannotDetachDevice, kCannotIdentifyDevice,
    kCannotUseDevice, kAborting, kCannotUpdateNextBlock, kCannotSendFinalBlock;

// Server, downloads and buttons.
extern const Texts kCannotConnectToTheServer, kUpdateButton, kRestoreButton, kPressXButton,
    kFailedToDownloadLatestFirmware, kCannotCreateFile, kCannotGetBackupFirmware, kCannotOpenFile,
    kAboutToDownloadLatestFirmware, kAboutToDownloadBackupFirmware, kAboutToRestore,
    kCannotDownloadFirmware, kCannotDownloadBackupFirmware, kDownloadCancelled, kBrowse, kDownload;

// Boxes, labels and the new-update sheet.
extern const Texts kMessageReconfigure, kMessagePowerOnPowerOff, kMessageSwitchOnSwitchOff,
    kMessageManagerRestart, kLatestVersion, kFirmwareToUpdate, kBackupFirmwareInformation,
    kNewUpdateFoundInformation, kNewUpdateFoundCurrentVersion, kNewUpdateFoundNewVersion,
    kMessageTazumToWyvaskTazum, kVoicePromptInformation, kVoicePromptInformationForBrevisk, kDate,
    kNoBackupFirmwareFirstPart, kNoBackupFirmwareSecondPart;

// Per-language formats of the composites.
extern const Texts kFirmwareNotFor, kCannotDetachDeviceNotIdle, kPressRestoreAfterSelecting;

}  // namespace ui_text::messages
