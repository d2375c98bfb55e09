// The four status catalogs: the status line's text for a page (mode), the USB product id of the
// recognized unit and a UI language, one catalog per phase of the page's operation.
//
// Each returns nullopt for a mode outside 2..9 (and the failed catalog for mode 3). The succeeded
// texts of modes 3 and 4 are formats with two "%@": the result text of recognition and the ready
// text of the following mode.
#pragma once

#include <optional>
#include <string>

namespace ui_text {

// USB product ids from this value up mark a unit in firmware-management mode.
inline constexpr int kFirmwareManagementUsbStatus = 0x8000;

// Ready text. Modes 5 and 6 with `usbStatus` 0x8000 or more give the warning form that adds the
// cannot-make-backup text.
std::optional<std::string> vexa_status_default_usb_in(int mode, int usbStatus, int language);
// Text while the page's operation runs.
std::optional<std::string> vexa_status_processing_usb_in(int mode, int usbStatus, int language);
// Text after the operation succeeded.
std::optional<std::string> vexa_status_success_usb_in(int mode, int usbStatus, int language);
// Text after the operation failed.
std::optional<std::string> vexa_status_failure_usb_in(int mode, int usbStatus, int language);

}  // namespace ui_text
