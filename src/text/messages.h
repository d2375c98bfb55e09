// The constant message tables of the catalogs, one table of 13 texts per message (internal to the
// text layer; the catalog functions read them through pick()).
#pragma once

#include "text/catalog.h"

#include <array>

namespace ui_text::messages {

// Language names, by language-name index 0..20.
extern const std::array<Texts, 21> kLanguageNames;
extern const Texts kLanguageManager;

// Buttons and headset controls.
extern const Texts kOk, kSendEmail, kCancel, kYes, kNo, kBack, kNext, kNewDevice;
extern const Texts kJogDial, kPhoneButton, kCenterButton, kPlusButton, kMinusButton, kLeftButton,
    kRightButton, kPttButton, kPairingButton;
extern const Texts kOrvaProduct, kOemProduct;

// Page titles, modes 2..9.
inline constexpr int kFirstMode = 2;
inline constexpr int kLastMode = 9;
extern const Texts kTitleManagerUpdate, kTitleWelcome, kTitleDeviceRecognition,
    kTitleFirmwareUpdate, kTitleFirmwareRestore, kTitleDeviceSetting;
extern const std::array<const Texts*, kLastMode - kFirstMode + 1> kModeTitles;
extern const Texts kModeNotAvailable;

// Continue the firmware update or restore: the form and its two filler words.
extern const Texts kContinueFirmware, kWordUpdate, kWordRestore;

// Status fragments and other controller-wide messages.
extern const Texts kCannotOpenUsb, kFirmwareManagementMode, kNotRecognizedDevice,
    kDeviceNotAnswering, kCannotMakeBackupFirmware, kTryAgain, kCameraUpdateFail, kDateFormat,
    kEnable, kDisable, kEnabled, kDisabled, kSeconds, kRecognizedDeviceNotSelected, kVersion,
    kFirmware, kCannotUpdateZoraviraz, kCheckSdCard;

// Status texts: ready forms, and the in-progress, succeeded and failed texts by mode 2..9
// (null where a mode has none).
extern const Texts kReadyFor, kReadyForWarning, kPressToProceed;
extern const Texts kProcessingManager, kProcessingSelecting, kProcessingRecognizing,
    kProcessingUpdating, kProcessingRestoring, kProcessingSaving;
extern const Texts kSuccessManager, kSuccessSelecting, kSuccessRecognizing, kSuccessUpdating,
    kSuccessRestoring, kSuccessSaving;
extern const Texts kFailureManager, kFailureRecognizing, kFailureUpdating, kFailureRestoring,
    kFailureSaving;
extern const std::array<const Texts*, kLastMode - kFirstMode + 1> kStatusProcessing, kStatusSuccess,
    kStatusFailure;

// Menu items, tooltips and the save prompt.
extern const Texts kMenuHelp, kMenuItemAbout, kMenuItemHideThis, kMenuItemHideOthers,
    kMenuItemShowAll, kMenuItemQuit, kMenuItemOnlineHelp, kMenuItemDiagnosticLog,
    kMenuItemKeyboardShortcut, kWordShow, kWordHide, kMenuItemShowPrecaution, kPromptSave;

// Message boxes of the application-update download and the diagnostic log.
extern const Texts kMessageBrowserNotStarted, kMessageDiagnosticLogNotSaved;

}  // namespace ui_text::messages
