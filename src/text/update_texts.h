// Texts of the update and restore pages, their worker, timer and downloads: single messages,
// composites built from them, and the mapping of the firmware loader's English messages.
//
// Every function takes the UI language index as its last argument and answers in English for any
// index outside 1..12 (see catalog.h).
#pragma once

#include <string>
#include <string_view>

namespace ui_text {

// ---- Backup, checks and loader messages --------------------------------------------------------
std::string_view vexa_string_no_backup_firmware_in(int language);
// The restore page's reason for a backup it refused ("Backup firmware is damaged or not valid").
std::string_view vexa_string_backup_firmware_damaged_in(int language);
std::string_view vexa_string_checking_firmware_in(int language);
std::string_view vexa_string_checking_backup_firmware_in(int language);
std::string_view vexa_string_cannot_access_firmware_in(int language);
std::string_view vexa_string_cannot_allocate_file_buffer_in(int language);
std::string_view vexa_string_cannot_open_firmware_in(int language);
std::string_view vexa_string_cannot_load_firmware_in(int language);
std::string_view vexa_string_firmware_corrupted_in(int language);
std::string_view vexa_string_finished_checking_firmware_in(int language);
std::string_view vexa_string_without_backup_firmware_in(int language);
std::string_view vexa_string_about_to_make_backup_firmware_in(int language);

// ---- Device and transfer failures of the update worker ---------------------------------------
std::string_view vexa_string_cannot_get_device_in(int language);
std::string_view vexa_string_cannot_open_device_in(int language);
std::string_view vexa_string_cannot_claim_device_in(int language);
std::string_view vexa_string_cannot_get_status_in(int language);
std::string_view vexa_string_cannot_clear_status_in(int language);
std::string_view vexa_string_cannot_abort_previous_action_in(int language);
std::string_view vexa_string_cannot_detach_device_in(int language);
std::string_view vexa_string_cannot_identify_device_in(int language);
std::string_view vexa_string_cannot_use_device_in(int language);
std::string_view vexa_string_aborting_in(int language);
std::string_view vexa_string_cannot_update_next_block_in(int language);
std::string_view vexa_string_cannot_send_final_block_in(int language);

// ---- Server, downloads and buttons -----------------------------------------------------------
std::string_view vexa_string_cannot_connect_to_the_server_in(int language);
// Titles of the update and restore buttons ("UPDATE", "RESTORE").
std::string_view vexa_string_update_in(int language);
std::string_view vexa_string_restore_in(int language);
// "Press the [%@] button", to be filled with a button word.
std::string_view vexa_string_press_x_button_in(int language);
std::string_view vexa_string_failed_to_download_latest_firmware_in(int language);
std::string_view vexa_string_cannot_create_file_in(int language);
std::string_view vexa_string_cannot_get_backup_firmware_in(int language);
std::string_view vexa_string_cannot_open_file_in(int language);
std::string_view vexa_string_about_to_download_latest_firmware_in(int language);
std::string_view vexa_string_about_to_download_backup_firmware_in(int language);
std::string_view vexa_string_about_to_restore_in(int language);
std::string_view vexa_string_cannot_download_firmware_in(int language);
std::string_view vexa_string_cannot_download_backup_firmware_in(int language);
// The status after the user cancelled a download (no failure).
std::string_view vexa_string_download_cancelled_in(int language);
std::string_view stringBrowse(int language);
std::string_view stringDownload(int language);

// ---- Boxes, labels and the new-update sheet ----------------------------------------------------
std::string_view stringMessageReconfigure(int language);
// Formats: the status text, then the internal product name.
std::string_view stringMessagePowerOnPowerOff(int language);
// Format: the internal product name.
std::string_view stringMessageSWitchOnSwitchOff(int language);
// Format: the status text, then the application title.
std::string_view stringMessageManagerRestart(int language);
std::string_view stringLatestVersion(int language);
std::string_view stringFirmwareToUpdate(int language);
std::string_view stringBackupFirmwareInformation(int language);
std::string_view stringNewUpdateFoundInformation(int language);
std::string_view stringNewUpdateFoundCurrentVersion(int language);
std::string_view stringNewUpdateFoundNewVersion(int language);
std::string_view stringMessageTAZUMToWYVASKTAZUMForGlimmarch(int language);
std::string_view stringVoicePromptInformation(int language);
std::string_view stringVoicePromptInformationForBrevisk(int language);
// Title of the restore page's date row ("Date").
std::string_view vexa_string_date_in(int language);
// The no-backup text in two parts, for the name and the value field of a summary row.
std::string_view stringNoBackupFirmwareFirstPart(int language);
std::string_view stringNoBackupFirmwareSecondPart(int language);

// ---- Composites ------------------------------------------------------------------------------
// "Firmware not for %@" filled with the display name of `modelId` (an id without a name fills
// in nothing).
std::string vexa_string_firmware_not_for_in(int modelId, int language);
// The cannot-detach text with "(not idle)".
std::string vexa_string_cannot_detach_device_not_idle_in(int language);
// The cannot-detach text and the try-again text, each closed by a full stop.
std::string vexa_string_cannot_detach_device_try_again_in(int language);
// The press-button format filled with the update or restore button word.
std::string vexa_string_press_update_button_in(int language);
std::string vexa_string_press_restore_button_in(int language);
// The press-restore text with the hint to choose the voice-prompt language first.
std::string vexa_string_press_restore_button_after_selecting_in(int language);

// ---- The firmware loader's messages ------------------------------------------------------------
// The loader's English message in UI language `language`. Messages are compared whole and exactly,
// except that any message starting with "Firmware not for" becomes the not-for text of `modelId`
// (whatever product the loader named). A message outside the table, or a not-for message for a
// model without a name, comes back as the loader wrote it, so a status never loses its reason.
std::string vexa_string_message_for_in(std::string_view loaderMessage, int modelId, int language);

}  // namespace ui_text
