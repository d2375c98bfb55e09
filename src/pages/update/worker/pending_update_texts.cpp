/*
 * Supplies the worker's status and failure messages as fixed English text: each function ignores
 * its language argument and returns the same words for every language. The std::string builders
 * compose their message from other entries here, so a change to the detach text also shows in both
 * detach variants. vexa_string_message_for_in rewrites a loader message that begins with "Firmware
 * not for" into one naming the product of the given model and passes any other message through
 * unchanged.
 */
#include "pages/update/worker/pending_update_texts.h"

#include "text/controller_texts.h"
#include "text/product_names.h"

namespace ui_text {

std::string_view vexa_string_checking_firmware_in(int) {
  return "Checking firmware";
}
std::string_view vexa_string_checking_backup_firmware_in(int) {
  return "Checking backup firmware";
}
std::string_view vexa_string_without_backup_firmware_in(int) {
  return "without backup firmware";
}
std::string_view vexa_string_about_to_make_backup_firmware_in(int) {
  return "about to make backup firmware";
}
std::string_view vexa_string_cannot_get_device_in(int) {
  return "Cannot get device";
}
std::string_view vexa_string_cannot_open_device_in(int) {
  return "Cannot open device";
}
std::string_view vexa_string_cannot_claim_device_in(int) {
  return "Cannot claim device";
}
std::string_view vexa_string_cannot_get_status_in(int) {
  return "Cannot get status";
}
std::string_view vexa_string_cannot_clear_status_in(int) {
  return "Cannot clear status";
}
std::string_view vexa_string_cannot_abort_previous_action_in(int) {
  return "Cannot abort previous action";
}
std::string_view vexa_string_cannot_detach_device_in(int) {
  return "Cannot detach device";
}
std::string_view vexa_string_cannot_identify_device_in(int) {
  return "Cannot identify device";
}
std::string_view vexa_string_cannot_use_device_in(int) {
  return "Cannot use device";
}
std::string_view vexa_string_aborting_in(int) {
  return "aborting";
}
std::string_view vexa_string_cannot_update_next_block_in(int) {
  return "Cannot update next block";
}
std::string_view vexa_string_cannot_send_final_block_in(int) {
  return "Cannot send final block";
}
// The suffix is appended with no space between, giving "Cannot detach device(not idle)".
std::string vexa_string_cannot_detach_device_not_idle_in(int language) {
  return std::string(vexa_string_cannot_detach_device_in(language)) + "(not idle)";
}
// Joins with ". " and closes with a period: "Cannot detach device. " followed by the try-again
// text from controller_texts, then ".".
std::string vexa_string_cannot_detach_device_try_again_in(int language) {
  return std::string(vexa_string_cannot_detach_device_in(language)) + ". " +
         std::string(vexa_string_try_again_in(language)) + ".";
}
// A matching loader message is replaced whole, so anything after "Firmware not for" is dropped; a
// model with no product name yields "Firmware not for " with a trailing space.
std::string vexa_string_message_for_in(std::string_view loaderMessage, int modelId, int) {
  if (loaderMessage.starts_with("Firmware not for")) {
    return "Firmware not for " + std::string(vexa_product_name(modelId).value_or(""));
  }
  return std::string(loaderMessage);
}

}  // namespace ui_text
