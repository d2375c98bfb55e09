// The controller-wide messages: button words, headset controls, page titles, status fragments,
// the language names and their search, and the edition's title.
//
// Every function takes the UI language index as its last argument and answers in English for any
// index outside 1..12 (see catalog.h).
#pragma once

#include "text/catalog.h"

#include <optional>
#include <string>
#include <string_view>

namespace ui_text {

// ---- Language names ----------------------------------------------------------------------------

// Language-name index: the 13 UI languages (0..12, as Language) followed by the further
// voice-prompt languages of the firmware.
enum LanguageName : int {
  kNameDanish = 13,
  kNameNorwegian = 14,
  kNameSwedish = 15,
  kNameTurkish = 16,
  kNameHungarian = 17,
  kNamePortuguese = 18,
  kNameHebrew = 19,
  kNameGreek = 20,
};
inline constexpr int kLanguageNameCount = 21;

// The name of language `nameIndex` written in UI language `language`. An index outside 1..20
// (0 included) gives the name of English in that language.
std::string_view vexa_string_language_in(int nameIndex, int language);

// The English name of language `nameIndex`: the key under which a language is stored and searched.
std::string_view vexa_language_manager(int nameIndex);

// The language-name index whose English name equals `name` regardless of ASCII letter case. When
// none does: 0 with `withDefault`, -1 without. An absent name (nullopt) matches index 0.
int vexa_language_manager_index_with_default(std::optional<std::string_view> name,
                                             bool withDefault);

// The language named `englishName` written in UI language `language`; a name the search does not
// find comes back unchanged.
std::string vexa_language_manager_from_language_in(std::optional<std::string_view> englishName,
                                                   int language);

// Title of the language selection ("Manager Software Language").
std::string_view vexa_string_language_manager_in(int language);

// ---- Buttons and headset controls -------------------------------------------------------------

std::string_view vexa_string_ok_in(int language);
std::string_view vexa_string_sendemail_in(int language);
std::string_view vexa_string_cancel_in(int language);
std::string_view vexa_string_yes_in(int language);
std::string_view vexa_string_no_in(int language);
std::string_view vexa_string_back_in(int language);
std::string_view vexa_string_next_in(int language);
std::string_view vexa_string_new_device_in(int language);
std::string_view vexa_string_jog_dial_in(int language);
std::string_view vexa_string_phone_button_in(int language);
std::string_view vexa_string_center_button_in(int language);
std::string_view vexa_string_plus_button_in(int language);
std::string_view vexa_string_minus_button_in(int language);
std::string_view vexa_string_left_button_in(int language);
std::string_view vexa_string_right_button_in(int language);
std::string_view vexa_string_ptt_button_in(int language);
std::string_view vexa_string_pairing_button_in(int language);
std::string_view vexa_string_orva_product_in(int language);
std::string_view vexa_string_oem_product_in(int language);

// ---- Page titles and completed entries --------------------------------------------------------

// Page title of `mode` (2..9); any other mode gives "MODE NOT AVAILABLE" in every language.
std::string_view vexa_string_mode_in(int mode, int language);

// "continue the firmware update" for mode 5, "... restore" for any other mode.
std::string vexa_string_continue_the_firmware_update_or_restore_in(int mode, int language);

// The edition's title, for every key and language.
std::string vexa_title_in(int key, int language);

// ---- Status fragments and other controller-wide messages --------------------------------------

std::string_view vexa_string_cannot_open_usb_in(int language);
std::string_view vexa_string_firmware_management_mode_in(int language);
std::string_view vexa_string_not_recognized_device_in(int language);
// The attached unit stopped answering during a recognition or a save: reconnect it and try again.
std::string_view stringDeviceNotAnswering(int language);
std::string_view vexa_string_cannot_make_backup_firmware_in(int language);
std::string_view vexa_string_try_again_in(int language);
std::string_view vexa_string_camera_update_fail_in(int language);
// Unicode date-format pattern for backup dates.
std::string_view vexa_string_date_format_in(int language);
std::string_view vexa_string_enable_in(int language);
std::string_view vexa_string_disable_in(int language);
std::string_view vexa_string_enabled_in(int language);
std::string_view vexa_string_disabled_in(int language);
std::string_view vexa_string_seconds_in(int language);
std::string_view vexa_string_recognized_device_not_selected_in(int language);
std::string_view vexa_string_version_in(int language);
std::string_view vexa_string_firmware_in(int language);
std::string_view vexa_cannot_update_zoraviraz(int language);
std::string_view vexa_string_check_sd_card_in(int language);

}  // namespace ui_text
