// Controller-wide messages.
#include "text/messages.h"

namespace ui_text::messages {
namespace {
// Makes a table whose language slots all hold s, so every language shows the same English text.
constexpr Texts en(std::string_view s) {
  Texts t;
  t.fill(s);
  return t;
}
}  // namespace

// Button captions are kept in capitals as shown on screen.
const Texts kOk = en("OK");
const Texts kSendEmail = en("SEND Email");
const Texts kCancel = en("CANCEL");
const Texts kYes = en("YES");
const Texts kNo = en("NO");
const Texts kBack = en("BACK");
const Texts kNext = en("NEXT");
const Texts kNewDevice = en("NEW DEVICE");
// Names of the unit's controls, such as the jog dial and the [+], [-], [L] and [R] buttons.
const Texts kJogDial = en("Jog Dial");
const Texts kPhoneButton = en("Phone Button");
const Texts kCenterButton = en("Center Button");
const Texts kPlusButton = en("[+] Button");
const Texts kMinusButton = en("[-] Button");
const Texts kLeftButton = en("[L] Button");
const Texts kRightButton = en("[R] Button");
const Texts kPttButton = en("PTT Button");
const Texts kPairingButton = en("Pairing Button");
const Texts kOrvaProduct = en("Orva Standard Products");
const Texts kOemProduct = en("Orva OEM Products");
const Texts kModeNotAvailable = en("MODE NOT AVAILABLE");
// A format with one %@ slot. kWordUpdate and kWordRestore just below are the single words for this
// kind of slot.
const Texts kContinueFirmware = en("continue the firmware %@");
const Texts kWordUpdate = en("update");
const Texts kWordRestore = en("restore");
const Texts kCannotOpenUsb = en("Cannot open USB");
const Texts kFirmwareManagementMode = en("Firmware management mode");
const Texts kNotRecognizedDevice = en("Not the recognized device");
const Texts kCannotMakeBackupFirmware = en("Cannot make backup firmware");
const Texts kTryAgain = en("Try again");
const Texts kCameraUpdateFail = en("Camera firmware update failed");
// This is a date pattern rather than display text. The same pattern sits in every language slot,
// so dates keep month/day/year order with a 24-hour time whatever the UI language.
const Texts kDateFormat = en("MM/dd/yyyy HH:mm:ss");
const Texts kEnable = en("Enable");
const Texts kDisable = en("Disable");
const Texts kEnabled = en("Enabled");
const Texts kDisabled = en("Disabled");
const Texts kSeconds = en("seconds");
// The embedded \n splits the message over two lines. The adjacent literals join into one string.
const Texts kRecognizedDeviceNotSelected =
    en("Recognized device is not connected or is not the same as the connected device.\nSelect "
       "appropriate device.");
const Texts kVersion = en("Version");
const Texts kFirmware = en("firmware");
const Texts kCannotUpdateZoraviraz =
    en("Firmware version is not supported by the TOVASK EVO. Update to the latest version of "
       "TOVASK EVO firmware.");
const Texts kCheckSdCard = en("Check your SD Card");
const Texts kLanguageManager = en("Manager Software Language");
// Holds 21 names, more than the 13 slots of a Texts table. The first 13 follow the en, fr, de, it,
// ja, ko, es, nl, ru, zh, fi, cs, pl order of the translated tables, and the last eight have no
// such table.
const std::array<Texts, 21> kLanguageNames = {
    en("English"),    en("French"), en("German"),    en("Italian"), en("Japanese"), en("Korean"),
    en("Spanish"),    en("Dutch"),  en("Russian"),   en("Chinese"), en("Finnish"),  en("Czech"),
    en("Polish"),     en("Danish"), en("Norwegian"), en("Swedish"), en("Turkish"),  en("Hungarian"),
    en("Portuguese"), en("Hebrew"), en("Greek")};
// Holds eight titles, one for each entry of the status tables below. The last three repeat "DEVICE
// SETTING", just as those tables repeat the saving texts for their last three entries.
const std::array<Texts, 8> kModeTitles = {
    en("MANAGER UPDATE"),   en("WELCOME"),        en("DEVICE RECOGNITION"), en("FIRMWARE UPDATE"),
    en("FIRMWARE RESTORE"), en("DEVICE SETTING"), en("DEVICE SETTING"),     en("DEVICE SETTING")};
// The %@ counts must stay as they are: kReadyFor has one slot, kReadyForWarning has two (title,
// then warning), and kPressToProceed has one.
const Texts kReadyFor = en("Ready for %@");
const Texts kReadyForWarning = en("Ready for %@. %@");
const Texts kPressToProceed = en("Press %@ to proceed.");
const Texts kProcessingManager = en("On updating manager.");
const Texts kSuccessManager = en("Manager not updated");
const Texts kFailureManager = en("Failed to update manager");
const Texts kProcessingSelecting = en("On selecting device.");
// Two slots: the selection first, then the ready text of the following page.
const Texts kSuccessSelecting = en("%@ selected. %@");
const Texts kProcessingRecognizing = en("On recognizing device.");
// Two slots: the recognition result, then the ready text of the following page.
const Texts kSuccessRecognizing = en("%@. %@");
const Texts kFailureRecognizing = en("Failed to recognize device");
const Texts kProcessingUpdating = en("On updating firmware.");
const Texts kSuccessUpdating = en("Firmware updated successfully");
const Texts kFailureUpdating = en("Failed to update firmware");
const Texts kProcessingRestoring = en("On restoring firmware.");
const Texts kSuccessRestoring = en("Firmware restored successfully");
const Texts kFailureRestoring = en("Failed to restore firmware");
const Texts kProcessingSaving = en("On saving device setting.");
const Texts kSuccessSaving = en("Device setting saved successfully");
const Texts kFailureSaving = en("Failed to save device setting");
// Holds eight entries indexed by mode minus the first mode. The last three point to the same
// saving text.
const std::array<const Texts*, 8> kStatusProcessing = {
    &kProcessingManager,   &kProcessingSelecting, &kProcessingRecognizing, &kProcessingUpdating,
    &kProcessingRestoring, &kProcessingSaving,    &kProcessingSaving,      &kProcessingSaving};
const std::array<const Texts*, 8> kStatusSuccess = {
    &kSuccessManager,   &kSuccessSelecting, &kSuccessRecognizing, &kSuccessUpdating,
    &kSuccessRestoring, &kSuccessSaving,    &kSuccessSaving,      &kSuccessSaving};
// The null second entry has no failed text. byMode turns it into nullopt, so
// vexa_status_failure_usb_in gives no text for that mode.
const std::array<const Texts*, 8> kStatusFailure = {
    &kFailureManager,   nullptr,         &kFailureRecognizing, &kFailureUpdating,
    &kFailureRestoring, &kFailureSaving, &kFailureSaving,      &kFailureSaving};
// Menu titles. The About, Hide and Quit items each take one %@ argument.
const Texts kMenuHelp = en("Help");
const Texts kMenuItemAbout = en("About %@");
const Texts kMenuItemHideThis = en("Hide %@");
const Texts kMenuItemHideOthers = en("Hide Others");
const Texts kMenuItemShowAll = en("Show All");
const Texts kMenuItemQuit = en("Quit %@");
const Texts kMenuItemOnlineHelp = en("Online Help");
const Texts kMenuItemDiagnosticLog = en("Diagnostic Log");
// Takes one argument placed before "Keyboard Shortcut"; kWordShow and kWordHide are one-word texts
// that could fill such a slot.
const Texts kMenuItemKeyboardShortcut = en("%@ Keyboard Shortcut");
const Texts kWordShow = en("Show");
const Texts kWordHide = en("Hide");
const Texts kMenuItemShowPrecaution = en("Show Precaution");
// A question with one %@ slot, which takes the name of what has unsaved changes.
const Texts kPromptSave = en("Would you like to save %@ changes?");
}  // namespace ui_text::messages
