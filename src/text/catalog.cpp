/*
 * Lists every catalog message as a constant table. Each entry pairs a lookup key with the address
 * of a message object from the messages headers, and some entries add a language mask built with
 * languageBit from kEveryLanguage. The masks come first because the table names them. The entries
 * are grouped by where their texts appear: language names, buttons, page titles, status texts,
 * menus, the update and restore pages, and message boxes. allCatalogMessages hands out the whole
 * table as a read-only span.
 */
#include "text/catalog.h"

#include "text/messages.h"
#include "text/update_messages.h"

namespace ui_text {
namespace {

using namespace messages;

// Every language but Korean writes the button as "OK".
constexpr std::uint16_t kOkAsEnglish = kEveryLanguage & ~languageBit(kKorean);
// Languages that write dates month first, as English does.
constexpr std::uint16_t kDateAsEnglish =
    languageBit(kDutch) | languageBit(kRussian) | languageBit(kChinese) | languageBit(kFinnish);
// The two texts and their separator need no words.
constexpr std::uint16_t kPunctuationAsEnglish =
    kEveryLanguage & ~languageBit(kJapanese) & ~languageBit(kChinese);
// Loanwords and words that these languages share with English.
constexpr std::uint16_t kNoAsEnglish = languageBit(kItalian) | languageBit(kSpanish);
// Used only by the "version" entry; only the French and German bits are set.
constexpr std::uint16_t kVersionAsEnglish = languageBit(kFrench) | languageBit(kGerman);
// Used only by the "firmware" entry, with the Italian, Spanish and Dutch bits.
constexpr std::uint16_t kFirmwareAsEnglish =
    languageBit(kItalian) | languageBit(kSpanish) | languageBit(kDutch);
// Used only by "menu help"; Dutch alone.
constexpr std::uint16_t kHelpAsEnglish = languageBit(kDutch);
// Used only by "update button"; German alone. The "restore button" entry carries no mask.
constexpr std::uint16_t kUpdateButtonAsEnglish = languageBit(kGerman);
// Used only by "download"; Italian alone.
constexpr std::uint16_t kDownloadAsEnglish = languageBit(kItalian);
// Used only by the "date" entry, the word itself. It is separate from kDateAsEnglish, which the
// "date format" entry takes and which holds four other languages, so the word and the date format
// are marked apart.
constexpr std::uint16_t kDateAsEnglishWord = languageBit(kFrench);

// constinit makes the compiler fill this array at compile time, so it is already complete when
// code in other files runs during static initialization. This works because each entry holds only
// a string literal, the address of an object with static storage and, where given, a constant
// mask. Entries without a third value take CatalogMessage's default for it. The language names
// take kLanguageNames elements 0 to 20 in key order. The failure group has no "failure mode 3"
// entry, while the processing and success groups do.
constinit const CatalogMessage kAll[] = {
    // Language names.
    {"language name English", &kLanguageNames[0]},
    {"language name French", &kLanguageNames[1]},
    {"language name German", &kLanguageNames[2]},
    {"language name Italian", &kLanguageNames[3]},
    {"language name Japanese", &kLanguageNames[4]},
    {"language name Korean", &kLanguageNames[5]},
    {"language name Spanish", &kLanguageNames[6]},
    {"language name Dutch", &kLanguageNames[7]},
    {"language name Russian", &kLanguageNames[8]},
    {"language name Chinese", &kLanguageNames[9]},
    {"language name Finnish", &kLanguageNames[10]},
    {"language name Czech", &kLanguageNames[11]},
    {"language name Polish", &kLanguageNames[12]},
    {"language name Danish", &kLanguageNames[13]},
    {"language name Norwegian", &kLanguageNames[14]},
    {"language name Swedish", &kLanguageNames[15]},
    {"language name Turkish", &kLanguageNames[16]},
    {"language name Hungarian", &kLanguageNames[17]},
    {"language name Portuguese", &kLanguageNames[18]},
    {"language name Hebrew", &kLanguageNames[19]},
    {"language name Greek", &kLanguageNames[20]},
    {"language manager", &kLanguageManager},
    // Buttons and headset controls.
    {"ok", &kOk, kOkAsEnglish},
    {"sendemail", &kSendEmail},
    {"cancel", &kCancel},
    {"yes", &kYes},
    {"no", &kNo, kNoAsEnglish},
    {"back", &kBack},
    {"next", &kNext},
    {"new device", &kNewDevice},
    {"jog dial", &kJogDial},
    {"phone button", &kPhoneButton},
    {"center button", &kCenterButton},
    {"plus button", &kPlusButton},
    {"minus button", &kMinusButton},
    {"left button", &kLeftButton},
    {"right button", &kRightButton},
    {"ptt button", &kPttButton},
    {"pairing button", &kPairingButton},
    {"orva product", &kOrvaProduct},
    {"oem product", &kOemProduct},
    // Page titles and completed entries.
    {"mode 2", &kTitleManagerUpdate},
    {"mode 3", &kTitleWelcome},
    {"mode 4", &kTitleDeviceRecognition},
    {"mode 5", &kTitleFirmwareUpdate},
    {"mode 6", &kTitleFirmwareRestore},
    {"modes 7-9", &kTitleDeviceSetting},
    {"mode not available", &kModeNotAvailable, kEveryLanguage},
    {"continue the firmware", &kContinueFirmware},
    {"word update", &kWordUpdate},
    {"word restore", &kWordRestore},
    // Status fragments and other controller-wide messages.
    {"cannot open usb", &kCannotOpenUsb},
    {"firmware management mode", &kFirmwareManagementMode},
    {"not recognized device", &kNotRecognizedDevice},
    {"device not answering", &kDeviceNotAnswering},
    {"cannot make backup firmware", &kCannotMakeBackupFirmware},
    {"try again", &kTryAgain},
    {"camera update fail", &kCameraUpdateFail},
    {"date format", &kDateFormat, kDateAsEnglish},
    {"enable", &kEnable},
    {"disable", &kDisable},
    {"enabled", &kEnabled},
    {"disabled", &kDisabled},
    {"seconds", &kSeconds},
    {"recognized device not selected", &kRecognizedDeviceNotSelected},
    {"version", &kVersion, kVersionAsEnglish},
    {"firmware", &kFirmware, kFirmwareAsEnglish},
    {"cannot update zoraviraz", &kCannotUpdateZoraviraz},
    {"check sd card", &kCheckSdCard},
    // Status texts.
    {"ready for", &kReadyFor},
    {"ready for, warning", &kReadyForWarning},
    {"press to proceed", &kPressToProceed},
    {"processing mode 2", &kProcessingManager},
    {"processing mode 3", &kProcessingSelecting},
    {"processing mode 4", &kProcessingRecognizing},
    {"processing mode 5", &kProcessingUpdating},
    {"processing mode 6", &kProcessingRestoring},
    {"processing modes 7-9", &kProcessingSaving},
    {"success mode 2", &kSuccessManager},
    {"success mode 3", &kSuccessSelecting},
    {"success mode 4", &kSuccessRecognizing, kPunctuationAsEnglish},
    {"success mode 5", &kSuccessUpdating},
    {"success mode 6", &kSuccessRestoring},
    {"success modes 7-9", &kSuccessSaving},
    {"failure mode 2", &kFailureManager},
    {"failure mode 4", &kFailureRecognizing},
    {"failure mode 5", &kFailureUpdating},
    {"failure mode 6", &kFailureRestoring},
    {"failure modes 7-9", &kFailureSaving},
    // Menu items, tooltips and the save prompt.
    {"menu help", &kMenuHelp, kHelpAsEnglish},
    {"menu about", &kMenuItemAbout},
    {"menu hide this", &kMenuItemHideThis},
    {"menu hide others", &kMenuItemHideOthers},
    {"menu show all", &kMenuItemShowAll},
    {"menu quit", &kMenuItemQuit},
    {"menu online help", &kMenuItemOnlineHelp},
    {"menu diagnostic log", &kMenuItemDiagnosticLog},
    {"menu keyboard shortcut", &kMenuItemKeyboardShortcut},
    {"word show", &kWordShow},
    {"word hide", &kWordHide},
    {"menu show precaution", &kMenuItemShowPrecaution},
    {"prompt save", &kPromptSave},
    // Update and restore pages.
    {"no backup firmware", &kNoBackupFirmware},
    {"backup firmware damaged", &kBackupFirmwareDamaged},
    {"checking firmware", &kCheckingFirmware},
    {"checking backup firmware", &kCheckingBackupFirmware},
    {"cannot access firmware", &kCannotAccessFirmware},
    {"cannot allocate file buffer", &kCannotAllocateFileBuffer},
    {"cannot open firmware", &kCannotOpenFirmware},
    {"cannot load firmware", &kCannotLoadFirmware},
    {"firmware corrupted", &kFirmwareCorrupted},
    {"finished checking firmware", &kFinishedCheckingFirmware},
    {"without backup firmware", &kWithoutBackupFirmware},
    {"about to make backup firmware", &kAboutToMakeBackupFirmware},
    {"cannot get device", &kCannotGetDevice},
    {"cannot open device", &kCannotOpenDevice},
    {"cannot claim device", &kCannotClaimDevice},
    {"cannot get status", &kCannotGetStatus},
    {"cannot clear status", &kCannotClearStatus},
    {"cannot abort previous action", &kCannotAbortPreviousAction},
    {"cannot detach device", &kCannotDetachDevice},
    {"cannot identify device", &kCannotIdentifyDevice},
    {"cannot use device", &kCannotUseDevice},
    {"aborting", &kAborting},
    {"cannot update next block", &kCannotUpdateNextBlock},
    {"cannot send final block", &kCannotSendFinalBlock},
    {"cannot connect to the server", &kCannotConnectToTheServer},
    {"update button", &kUpdateButton, kUpdateButtonAsEnglish},
    {"restore button", &kRestoreButton},
    {"press x button", &kPressXButton},
    {"failed to download latest firmware", &kFailedToDownloadLatestFirmware},
    {"cannot create file", &kCannotCreateFile},
    {"cannot get backup firmware", &kCannotGetBackupFirmware},
    {"cannot open file", &kCannotOpenFile},
    {"about to download latest firmware", &kAboutToDownloadLatestFirmware},
    {"about to download backup firmware", &kAboutToDownloadBackupFirmware},
    {"about to restore", &kAboutToRestore},
    {"cannot download firmware", &kCannotDownloadFirmware},
    {"cannot download backup firmware", &kCannotDownloadBackupFirmware},
    {"download cancelled", &kDownloadCancelled},
    {"browse", &kBrowse},
    {"download", &kDownload, kDownloadAsEnglish},
    {"message reconfigure", &kMessageReconfigure},
    {"message power on power off", &kMessagePowerOnPowerOff},
    {"message switch on switch off", &kMessageSwitchOnSwitchOff},
    {"message manager restart", &kMessageManagerRestart},
    {"latest version", &kLatestVersion},
    {"firmware to update", &kFirmwareToUpdate},
    {"backup firmware information", &kBackupFirmwareInformation},
    {"new update found information", &kNewUpdateFoundInformation},
    {"new update found current version", &kNewUpdateFoundCurrentVersion},
    {"new update found new version", &kNewUpdateFoundNewVersion},
    {"message tazum", &kMessageTazumToWyvaskTazum},
    {"voice prompt information", &kVoicePromptInformation},
    {"voice prompt information, oem", &kVoicePromptInformationForBrevisk},
    {"date", &kDate, kDateAsEnglishWord},
    {"firmware not for", &kFirmwareNotFor},
    {"cannot detach device not idle", &kCannotDetachDeviceNotIdle},
    {"press restore after selecting", &kPressRestoreAfterSelecting},
    // Message boxes of the application-update download and the diagnostic log.
    {"browser not started", &kMessageBrowserNotStarted},
    {"diagnostic log not saved", &kMessageDiagnosticLogNotSaved},
};

}  // namespace

// The span's size comes from the array's own length, so an entry added to kAll is handed out with
// no other change. The span points into the static array, which lives as long as the program, so
// callers may keep it.
std::span<const CatalogMessage> allCatalogMessages() {
  // Converts the array to a span of const entries; nothing is copied.
  return kAll;
}

}  // namespace ui_text
