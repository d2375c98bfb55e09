// The update page's messages the worker shows, in English only, until the page's catalog
// (text/update_texts.h) takes their place.
#pragma once

#include <string>
#include <string_view>

namespace ui_text {

// Each function takes a language index that the current definitions ignore; the string_view
// results point at string literals, so they stay valid for the whole run.
std::string_view vexa_string_checking_firmware_in(int language);
std::string_view vexa_string_checking_backup_firmware_in(int language);
std::string_view vexa_string_without_backup_firmware_in(int language);
std::string_view vexa_string_about_to_make_backup_firmware_in(int language);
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
// The two detach variants and the loader message return std::string because they are assembled
// from other entries at call time.
std::string vexa_string_cannot_detach_device_not_idle_in(int language);
std::string vexa_string_cannot_detach_device_try_again_in(int language);
// loaderMessage is the loader's own text, and modelId picks the product name used when that text
// says the firmware is not for the unit.
std::string vexa_string_message_for_in(std::string_view loaderMessage, int modelId, int language);

}  // namespace ui_text
