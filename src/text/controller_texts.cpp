/*
 * Each function here takes a UI language index and returns one message through pick, so index 0
 * and any index outside 1..12 give English. The plain lookups return a borrowed std::string_view
 * into the constant tables of messages.h. The language-name functions map between a name index, an
 * English name and a translated name, all through vexa_string_language_in. Two functions build a
 * std::string: one fills the %@ slot of a form through formatText, and one copies the edition
 * title. No function keeps state between calls.
 */
#include "text/controller_texts.h"

#include "text/format.h"
#include "text/messages.h"

#include <edition.h>

#include <cstddef>

namespace ui_text {
namespace {

using namespace messages;

// ASCII letter-case-insensitive equality (the English language names are plain ASCII).
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  // Strings of different lengths fail before any character is compared.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Only A..Z are lowered, so every other byte, including each byte of a UTF-8 sequence, must
    // match exactly.
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace

std::string_view vexa_string_language_in(int nameIndex, int language) {
  // Two clamps apply: a name index outside 1..kLanguageNameCount-1 reads entry 0, and pick then
  // clamps the language in the same way.
  const int index = nameIndex >= 1 && nameIndex < kLanguageNameCount ? nameIndex : 0;
  return pick(kLanguageNames[static_cast<std::size_t>(index)], language);
}

std::string_view vexa_language_manager(int nameIndex) {
  // The English column serves as the key that the name matching below compares against.
  return vexa_string_language_in(nameIndex, kEnglish);
}

// The loop returns the first index whose English name matches case-insensitively. Indices from
// kLanguageNameCount up are clamped to 0 by vexa_string_language_in.
int vexa_language_manager_index_with_default(std::optional<std::string_view> name,
                                             bool withDefault) {
  // Indices 21..24 read as English again, which index 0 has already matched.
  for (int i = 0; i < kLanguageNameCount + 4; ++i) {
    // An absent name compares equal to every name, so it matches index 0.
    if (!name || equalsIgnoringCase(*name, vexa_language_manager(i))) return i;
  }
  // A name that matches nothing gives 0 with withDefault and -1 without it. An absent name never
  // reaches this line, so it gives 0 either way.
  return withDefault ? 0 : -1;
}

std::string vexa_language_manager_from_language_in(std::optional<std::string_view> englishName,
                                                   int language) {
  // Passing false keeps an unknown name apart from one that matches index 0.
  const int index = vexa_language_manager_index_with_default(englishName, false);
  // A name that no entry matches comes back exactly as given, untranslated.
  if (index < 0) return std::string(englishName.value_or(std::string_view{}));
  return std::string(vexa_string_language_in(index, language));
}

std::string_view vexa_string_language_manager_in(int language) {
  return pick(kLanguageManager, language);
}

std::string_view vexa_string_ok_in(int language) {
  return pick(kOk, language);
}
std::string_view vexa_string_sendemail_in(int language) {
  return pick(kSendEmail, language);
}
std::string_view vexa_string_cancel_in(int language) {
  return pick(kCancel, language);
}
std::string_view vexa_string_yes_in(int language) {
  return pick(kYes, language);
}
std::string_view vexa_string_no_in(int language) {
  return pick(kNo, language);
}
std::string_view vexa_string_back_in(int language) {
  return pick(kBack, language);
}
std::string_view vexa_string_next_in(int language) {
  return pick(kNext, language);
}
std::string_view vexa_string_new_device_in(int language) {
  return pick(kNewDevice, language);
}
std::string_view vexa_string_jog_dial_in(int language) {
  return pick(kJogDial, language);
}
std::string_view vexa_string_phone_button_in(int language) {
  return pick(kPhoneButton, language);
}
std::string_view vexa_string_center_button_in(int language) {
  return pick(kCenterButton, language);
}
std::string_view vexa_string_plus_button_in(int language) {
  return pick(kPlusButton, language);
}
std::string_view vexa_string_minus_button_in(int language) {
  return pick(kMinusButton, language);
}
std::string_view vexa_string_left_button_in(int language) {
  return pick(kLeftButton, language);
}
std::string_view vexa_string_right_button_in(int language) {
  return pick(kRightButton, language);
}
std::string_view vexa_string_ptt_button_in(int language) {
  return pick(kPttButton, language);
}
std::string_view vexa_string_pairing_button_in(int language) {
  return pick(kPairingButton, language);
}
std::string_view vexa_string_orva_product_in(int language) {
  return pick(kOrvaProduct, language);
}
std::string_view vexa_string_oem_product_in(int language) {
  return pick(kOemProduct, language);
}

std::string_view vexa_string_mode_in(int mode, int language) {
  // Modes kFirstMode..kLastMode index kModeTitles from zero, so kFirstMode reads the first title.
  // Any other mode, negative ones included, gets the fallback that is English in every language.
  if (mode < kFirstMode || mode > kLastMode) return pick(kModeNotAvailable, language);
  return pick(*kModeTitles[static_cast<std::size_t>(mode - kFirstMode)], language);
}

std::string vexa_string_continue_the_firmware_update_or_restore_in(int mode, int language) {
  // Only mode 5 takes the update word; every other mode, including out-of-range ones, takes
  // restore.
  const Texts& word = mode == 5 ? kWordUpdate : kWordRestore;
  // The form and the word are picked with the same clamped language. In German, the form
  // "Firmware%@ fortsetzen" with the word "-Update" gives "Firmware-Update fortsetzen", because
  // the word brings its own hyphen.
  return formatText(pick(kContinueFirmware, language), {pick(word, language)});
}

// Both arguments are ignored, so every key and every language get the same edition title, copied
// into a new string.
std::string vexa_title_in(int /*key*/, int /*language*/) {
  return std::string(edition::kTitle);
}

std::string_view vexa_string_cannot_open_usb_in(int language) {
  return pick(kCannotOpenUsb, language);
}
std::string_view vexa_string_firmware_management_mode_in(int language) {
  return pick(kFirmwareManagementMode, language);
}
std::string_view vexa_string_not_recognized_device_in(int language) {
  return pick(kNotRecognizedDevice, language);
}
std::string_view stringDeviceNotAnswering(int language) {
  return pick(kDeviceNotAnswering, language);
}
std::string_view vexa_string_cannot_make_backup_firmware_in(int language) {
  return pick(kCannotMakeBackupFirmware, language);
}
std::string_view vexa_string_try_again_in(int language) {
  return pick(kTryAgain, language);
}
std::string_view vexa_string_camera_update_fail_in(int language) {
  return pick(kCameraUpdateFail, language);
}
// The result is a pattern, not a date. Dutch, Russian, Chinese and Finnish share the English
// month-first order.
std::string_view vexa_string_date_format_in(int language) {
  return pick(kDateFormat, language);
}
std::string_view vexa_string_enable_in(int language) {
  return pick(kEnable, language);
}
std::string_view vexa_string_disable_in(int language) {
  return pick(kDisable, language);
}
std::string_view vexa_string_enabled_in(int language) {
  return pick(kEnabled, language);
}
std::string_view vexa_string_disabled_in(int language) {
  return pick(kDisabled, language);
}
std::string_view vexa_string_seconds_in(int language) {
  return pick(kSeconds, language);
}
std::string_view vexa_string_recognized_device_not_selected_in(int language) {
  return pick(kRecognizedDeviceNotSelected, language);
}
std::string_view vexa_string_version_in(int language) {
  return pick(kVersion, language);
}
std::string_view vexa_string_firmware_in(int language) {
  return pick(kFirmware, language);
}
std::string_view vexa_cannot_update_zoraviraz(int language) {
  return pick(kCannotUpdateZoraviraz, language);
}
std::string_view vexa_string_check_sd_card_in(int language) {
  return pick(kCheckSdCard, language);
}

}  // namespace ui_text
