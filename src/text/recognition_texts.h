// Texts of the device-recognition page: the instruction with its steps, the messages of its boxes,
// the worker's status fragments and the product-information guides.
//
// Every function takes the UI language index as its last argument. Tables that the page carries
// for fewer than 13 languages answer in English for the others; every index outside 1..12 gives
// English (see catalog.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>

// joinSentences and fillTwoSentences, which the page's status texts use.
#include "text/sentences.h"

namespace ui_text {

// The key of the device link's open message for a recognized unit, and its text in each language.
inline constexpr std::string_view kDeviceRecognizedKey = "Device recognized successfully";
inline constexpr std::string_view kFirmwareManagementKey = "Firmware management mode";

// First step of the instruction, ending in two line breaks.
std::string_view stringInstructionFirstStep(int language);
// "%d. Press the [%@ >] button." with `step` and the Next button's title.
std::string stringInstructionPressNextButtonAt(int step, int language);
// The instruction the page shows: the first step, then step 2 (press Next).
std::string stringInstruction(int language);

// The text for a status message of the device link's open operations: "Device recognized
// successfully" and "Firmware management mode" have one; any other message none.
std::optional<std::string_view> vexa_string_for_status(std::string_view message, int language);

// "A device other than the %@ is recognized. ..." (one "%@": the selected model's name).
std::string_view stringMessageDeviceOtherThan(int language);
// The restart proposal (two "%@": the application's title, twice).
std::string_view stringMessageRestartingManager(int language);
// "Cannot restore %@" filled with the title of the setting kept in persistent-store key `psKey`;
// a key without a title leaves the place empty.
std::string vexa_string_cannot_restore(int psKey, int language);
// "Cannot restore %@" filled with the speed-dial tab's title.
std::string stringCannotRestoreSpeedDial(int language);
// The setting title of a persistent-store key that a restore writes, or none.
std::optional<std::string_view> settingTitleForPsKey(int psKey, int language);

// Preparation guides of the product-information boxes.
std::string stringOrvaProduct(int language);
std::string_view stringOEMProduct(int language);

}  // namespace ui_text
