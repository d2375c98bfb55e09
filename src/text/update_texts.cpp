/*
 * Returns the update and restore page texts in a chosen language. Each single-message function
 * hands its table from update_messages.h and the language number to pick() and returns the view it
 * gets. The composite functions build longer messages by filling a per-language format with other
 * catalog results through formatText, or by joining sentences. vexa_string_message_for_in turns a
 * raw loader message into translated text. It checks for an exact match in kLoaderMessages first,
 * then for the "Firmware not for" prefix with a known product, and otherwise returns the message
 * unchanged.
 */
#include "text/update_texts.h"

#include "text/controller_texts.h"
#include "text/format.h"
#include "text/product_names.h"
#include "text/sentences.h"
#include "text/update_messages.h"

#include <array>
#include <utility>

namespace ui_text {
namespace {

using namespace messages;

using Catalog = std::string_view (*)(int language);

// Loader messages and their catalogs, compared whole.
constexpr std::pair<std::string_view, Catalog> kLoaderMessages[] = {
    {"Cannot access firmware", vexa_string_cannot_access_firmware_in},
    {"Cannot allocate file buffer", vexa_string_cannot_allocate_file_buffer_in},
    {"Cannot open firmware", vexa_string_cannot_open_firmware_in},
    {"Cannot load firmware", vexa_string_cannot_load_firmware_in},
    {"Firmware corrupted", vexa_string_firmware_corrupted_in},
    {"Finished checking firmware", vexa_string_finished_checking_firmware_in},
};
// A loader message starting with this names the product the image is for.
constexpr std::string_view kFirmwareNotForPrefix = "Firmware not for";

}  // namespace

// The functions from here on return a string_view from pick(), not an owned string. The composites
// and vexa_string_message_for_in copy these views into std::string. The language number is passed
// through untouched, so whatever pick() does with a language it lacks applies to every function
// here.
std::string_view vexa_string_no_backup_firmware_in(int language) {
  return pick(kNoBackupFirmware, language);
}
std::string_view vexa_string_backup_firmware_damaged_in(int language) {
  return pick(kBackupFirmwareDamaged, language);
}
std::string_view vexa_string_checking_firmware_in(int language) {
  return pick(kCheckingFirmware, language);
}
std::string_view vexa_string_checking_backup_firmware_in(int language) {
  return pick(kCheckingBackupFirmware, language);
}
// These six loader-message functions are also reached through kLoaderMessages, so
// vexa_string_message_for_in gives exactly their texts for the matching English loader strings.
std::string_view vexa_string_cannot_access_firmware_in(int language) {
  return pick(kCannotAccessFirmware, language);
}
std::string_view vexa_string_cannot_allocate_file_buffer_in(int language) {
  return pick(kCannotAllocateFileBuffer, language);
}
std::string_view vexa_string_cannot_open_firmware_in(int language) {
  return pick(kCannotOpenFirmware, language);
}
std::string_view vexa_string_cannot_load_firmware_in(int language) {
  return pick(kCannotLoadFirmware, language);
}
std::string_view vexa_string_firmware_corrupted_in(int language) {
  return pick(kFirmwareCorrupted, language);
}
std::string_view vexa_string_finished_checking_firmware_in(int language) {
  return pick(kFinishedCheckingFirmware, language);
}
std::string_view vexa_string_without_backup_firmware_in(int language) {
  return pick(kWithoutBackupFirmware, language);
}
std::string_view vexa_string_about_to_make_backup_firmware_in(int language) {
  return pick(kAboutToMakeBackupFirmware, language);
}

// The device and transfer failures below are plain lookups. The one composite built on them is the
// cannot-detach text used by vexa_string_cannot_detach_device_not_idle_in and
// vexa_string_cannot_detach_device_try_again_in.
std::string_view vexa_string_cannot_get_device_in(int language) {
  return pick(kCannotGetDevice, language);
}
std::string_view vexa_string_cannot_open_device_in(int language) {
  return pick(kCannotOpenDevice, language);
}
std::string_view vexa_string_cannot_claim_device_in(int language) {
  return pick(kCannotClaimDevice, language);
}
std::string_view vexa_string_cannot_get_status_in(int language) {
  return pick(kCannotGetStatus, language);
}
std::string_view vexa_string_cannot_clear_status_in(int language) {
  return pick(kCannotClearStatus, language);
}
std::string_view vexa_string_cannot_abort_previous_action_in(int language) {
  return pick(kCannotAbortPreviousAction, language);
}
std::string_view vexa_string_cannot_detach_device_in(int language) {
  return pick(kCannotDetachDevice, language);
}
std::string_view vexa_string_cannot_identify_device_in(int language) {
  return pick(kCannotIdentifyDevice, language);
}
std::string_view vexa_string_cannot_use_device_in(int language) {
  return pick(kCannotUseDevice, language);
}
std::string_view vexa_string_aborting_in(int language) {
  return pick(kAborting, language);
}
std::string_view vexa_string_cannot_update_next_block_in(int language) {
  return pick(kCannotUpdateNextBlock, language);
}
std::string_view vexa_string_cannot_send_final_block_in(int language) {
  return pick(kCannotSendFinalBlock, language);
}

std::string_view vexa_string_cannot_connect_to_the_server_in(int language) {
  return pick(kCannotConnectToTheServer, language);
}
// The Update and Restore labels are also substituted into the press-button format. A changed label
// therefore shows up in those sentences as well.
std::string_view vexa_string_update_in(int language) {
  return pick(kUpdateButton, language);
}
std::string_view vexa_string_restore_in(int language) {
  return pick(kRestoreButton, language);
}
// This text serves as the format for vexa_string_press_update_button_in and
// vexa_string_press_restore_button_in, which fill its slot with a button label. Returned on its
// own, the slot is left unfilled.
std::string_view vexa_string_press_x_button_in(int language) {
  return pick(kPressXButton, language);
}
std::string_view vexa_string_failed_to_download_latest_firmware_in(int language) {
  return pick(kFailedToDownloadLatestFirmware, language);
}
std::string_view vexa_string_cannot_create_file_in(int language) {
  return pick(kCannotCreateFile, language);
}
std::string_view vexa_string_cannot_get_backup_firmware_in(int language) {
  return pick(kCannotGetBackupFirmware, language);
}
std::string_view vexa_string_cannot_open_file_in(int language) {
  return pick(kCannotOpenFile, language);
}
std::string_view vexa_string_about_to_download_latest_firmware_in(int language) {
  return pick(kAboutToDownloadLatestFirmware, language);
}
std::string_view vexa_string_about_to_download_backup_firmware_in(int language) {
  return pick(kAboutToDownloadBackupFirmware, language);
}
std::string_view vexa_string_about_to_restore_in(int language) {
  return pick(kAboutToRestore, language);
}
std::string_view vexa_string_cannot_download_firmware_in(int language) {
  return pick(kCannotDownloadFirmware, language);
}
std::string_view vexa_string_cannot_download_backup_firmware_in(int language) {
  return pick(kCannotDownloadBackupFirmware, language);
}
std::string_view vexa_string_download_cancelled_in(int language) {
  return pick(kDownloadCancelled, language);
}
std::string_view stringBrowse(int language) {
  return pick(kBrowse, language);
}
std::string_view stringDownload(int language) {
  return pick(kDownload, language);
}

std::string_view stringMessageReconfigure(int language) {
  return pick(kMessageReconfigure, language);
}
std::string_view stringMessagePowerOnPowerOff(int language) {
  return pick(kMessagePowerOnPowerOff, language);
}
std::string_view stringMessageSWitchOnSwitchOff(int language) {
  return pick(kMessageSwitchOnSwitchOff, language);
}
std::string_view stringMessageManagerRestart(int language) {
  return pick(kMessageManagerRestart, language);
}
std::string_view stringLatestVersion(int language) {
  return pick(kLatestVersion, language);
}
std::string_view stringFirmwareToUpdate(int language) {
  return pick(kFirmwareToUpdate, language);
}
std::string_view stringBackupFirmwareInformation(int language) {
  return pick(kBackupFirmwareInformation, language);
}
std::string_view stringNewUpdateFoundInformation(int language) {
  return pick(kNewUpdateFoundInformation, language);
}
std::string_view stringNewUpdateFoundCurrentVersion(int language) {
  return pick(kNewUpdateFoundCurrentVersion, language);
}
std::string_view stringNewUpdateFoundNewVersion(int language) {
  return pick(kNewUpdateFoundNewVersion, language);
}
std::string_view stringMessageTAZUMToWYVASKTAZUMForGlimmarch(int language) {
  return pick(kMessageTazumToWyvaskTazum, language);
}
std::string_view stringVoicePromptInformation(int language) {
  return pick(kVoicePromptInformation, language);
}
std::string_view stringVoicePromptInformationForBrevisk(int language) {
  return pick(kVoicePromptInformationForBrevisk, language);
}
std::string_view vexa_string_date_in(int language) {
  return pick(kDate, language);
}
std::string_view stringNoBackupFirmwareFirstPart(int language) {
  return pick(kNoBackupFirmwareFirstPart, language);
}
std::string_view stringNoBackupFirmwareSecondPart(int language) {
  return pick(kNoBackupFirmwareSecondPart, language);
}

// vexa_product_name's result is unwrapped with value_or. If the model id has no product name, the
// format is still filled, but with an empty view instead of a name.
std::string vexa_string_firmware_not_for_in(int modelId, int language) {
  return formatText(pick(kFirmwareNotFor, language),
                    {vexa_product_name(modelId).value_or(std::string_view())});
}

// The per-language format wraps the plain cannot-detach text rather than repeating it. Editing
// kCannotDetachDevice changes both messages.
std::string vexa_string_cannot_detach_device_not_idle_in(int language) {
  return formatText(pick(kCannotDetachDeviceNotIdle, language),
                    {vexa_string_cannot_detach_device_in(language)});
}

// The cannot-detach and try-again sentences are joined for the language, and endSentence then
// finishes the joined text using the same language. Both steps receive the language because
// joining and ending may differ per language.
std::string vexa_string_cannot_detach_device_try_again_in(int language) {
  return endSentence(joinSentences(vexa_string_cannot_detach_device_in(language),
                                   vexa_string_try_again_in(language), language),
                     language);
}

// The same press-button format is used here and in the restore variant below; only the label
// substituted into it differs.
std::string vexa_string_press_update_button_in(int language) {
  return formatText(vexa_string_press_x_button_in(language), {vexa_string_update_in(language)});
}

std::string vexa_string_press_restore_button_in(int language) {
  return formatText(vexa_string_press_x_button_in(language), {vexa_string_restore_in(language)});
}

// Two formatting passes happen here. First the press-button format gets the Restore label, and
// then that finished sentence fills the slot of kPressRestoreAfterSelecting.
std::string vexa_string_press_restore_button_after_selecting_in(int language) {
  return formatText(pick(kPressRestoreAfterSelecting, language),
                    {vexa_string_press_restore_button_in(language)});
}

// Worked cases: "Firmware corrupted" matches a table entry exactly and returns kFirmwareCorrupted
// in the chosen language. "Firmware corrupted." has an extra period, matches nothing and comes
// back as given. "Firmware not for …" with a model id that has a product name becomes the
// translated not-for sentence, and the loader's words after the prefix are dropped.
std::string vexa_string_message_for_in(std::string_view loaderMessage, int modelId, int language) {
  // Comparison is whole-string and case-sensitive, so the loader text must equal a table key
  // exactly. No key starts with the not-for prefix, so checking the table first does not hide the
  // prefix case.
  for (const auto& [message, catalog] : kLoaderMessages) {
    if (loaderMessage == message) return std::string(catalog(language));
  }
  // The product-name check keeps a known sentence from being built with an empty name slot. With
  // no name for modelId, the loader's own English text is kept instead.
  if (loaderMessage.starts_with(kFirmwareNotForPrefix) && vexa_product_name(modelId)) {
    return vexa_string_firmware_not_for_in(modelId, language);
  }
  // Anything unrecognised is copied back unchanged, so new or unexpected loader messages still
  // reach the page, untranslated.
  return std::string(loaderMessage);
}

}  // namespace ui_text
