// Downloads of the update and restore pages: the latest firmware into a file the user names, the
// restore image into the archive folder. Until the downloader is in place a download cannot
// connect: it ends at once with the failure texts.
#include "pages/update/update_view_controller.h"

#include "app/main_window.h"
#include "app/qt_text.h"

#include "text/format.h"
#include "text/status_texts.h"
#include "text/update_texts.h"

#include <QComboBox>
#include <QLabel>

namespace app {

void UpdateViewController::downloadFirmware() {
  auto& controller = *appController();
  if (controller.mode() != kUpdateMode) {
    return;
  }
  const int selected = selectedLanguageIndex();
  if (languageItemCount() > 0 && selected >= 0) {
    setFileNameLatestVersion(fileNameLatestVersionAt(selected));
  }
  const auto& chooseSaveFile = controller.services().chooseSaveFile;
  if (!chooseSaveFile) {
    return;
  }
  const std::optional<QString> path =
      chooseSaveFile(controller.window().tfStatus->window(), fileNameLatestVersion());
  if (!path) {
    return;
  }
  setLocalPathLatestVersion(*path);
  setState(kStateDownloadingFirmware);
  controller.setOnProcessing(true);
  controller.setControls();
  setControls();
  downloadFirmwareFromServer();
}

void UpdateViewController::downloadFirmwareFromServer() {
  auto& controller = *appController();
  const int mode = controller.mode();
  const int usbStatus = controller.usbStatus();
  setState(kStateIdle);
  controller.setOnProcessing(false);
  if (!isUpdatePage()) {
    setRestorePossible(false);
    setUpdateFinished(true);
  }
  for (int language = 0; language < kLanguageCount; ++language) {
    const std::string first =
        isUpdatePage()
            ? std::string(ui_text::vexa_string_failed_to_download_latest_firmware_in(language))
            : ui_text::vexa_status_failure_usb_in(mode, usbStatus, language).value_or("");
    controller.setStrStatus(
        toQString(ui_text::formatText(
            "%@. %@", {first, ui_text::vexa_string_cannot_connect_to_the_server_in(language)})),
        language);
  }
  controller.setStatus(controller.getStrStatus(), true);
  controller.setControls();
  setControls();
  setNewUpdateFound(false);
}

}  // namespace app
