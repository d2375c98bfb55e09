// Downloads of the update and restore pages: the latest firmware into a file the user names, the
// restore image into the archive folder. A download runs on the main thread; its bytes go to a
// temporary file beside the target that replaces the target only when the whole 2xx body has
// arrived (for an answer without a length: when the image passes the loader check the update
// will run on it). Its end hands the file to the update worker when the new-update sheet asked for
// it (the update page) and always on the restore page. While it runs, the page's own action button
// reads Cancel and, like the Escape key, stops it.
#include "pages/update/update_view_controller.h"

#include "app/file_download.h"
#include "app/main_window.h"
#include "app/qt_text.h"
#include "app/server_access.h"
#include "pages/update/firmware_lists.h"
#include "pages/update/page_worker_context.h"
#include "pages/update/worker/flashing_paths.h"

#include "text/format.h"
#include "text/sentences.h"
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
  if (!isServerFileName(fileNameLatestVersion())) {
    // No file of the server (a name that leaves the base or holds bytes no file name has): nothing
    // to choose a place for.
    downloadEnded(FileDownload::Outcome::kCannotConnect);
    return;
  }
  const auto& chooseSaveFile = controller.services().chooseSaveFile;
  const std::optional<QString> path =
      chooseSaveFile ? chooseSaveFile(controller.window().tfStatus->window(),
                                      saveNameForServerFile(fileNameLatestVersion(),
                                                            controller.deviceTarget()))
                     : std::nullopt;
  if (!path) {
    // Cancelled: a later download from the Download button must not start an update by itself.
    setNewUpdateFound(false);
    return;
  }
  setLocalPathLatestVersion(*path);
  setState(kStateDownloadingFirmware);
  controller.setOnProcessing(true);
  controller.setControls();
  setControls();
  // Written before the download starts, so that a failure's texts replace them and not the other
  // way round.
  showProcessingTexts(ui_text::vexa_string_about_to_download_latest_firmware_in);
  downloadFirmwareFromServer();
}

void UpdateViewController::downloadFirmwareFromServer() {
  auto& controller = *appController();
  const ServerSettings& server = controller.services().server;
  download_.reset();
  download_ = std::make_unique<FileDownload>(
      controller.networkAccess(), server, fileNameLatestVersion(), localPathLatestVersion(),
      [this](FileDownload::Outcome outcome, const QString&) { downloadEnded(outcome); },
      [this](const QString& file) {
        // The image as the run started now would load it; a check that cannot run fails it.
        try {
          update_worker::RunSetup setup = pageRunSetup(*this);
          setup.firmwareFile = file.toStdString();
          return update_worker::firmwareFileLoads(setup);
        } catch (...) {
          return false;
        }
      });
  if (download_->outcome() != FileDownload::Outcome::kRunning) {
    downloadEnded(download_->outcome());
    return;
  }
  showCancelControl();
}

bool UpdateViewController::downloadRunning() const {
  return download_ != nullptr && download_->outcome() == FileDownload::Outcome::kRunning &&
         (state() == kStateDownloadingFirmware || state() == kStateDownloadingRestoreImage);
}

void UpdateViewController::cancelDownload() {
  if (downloadRunning()) {
    download_->cancel();  // ends the operation through downloadEnded
  }
}

void UpdateViewController::showDownloadTexts(const std::function<std::string(int language)>& textIn,
                                             bool withWarning) {
  auto& controller = *appController();
  setUpdateStatusTexts([&](int language) { return toQString(textIn(language)); });
  copyUpdateStatusToController();
  controller.setStatus(controller.getStrStatus(), withWarning);
}

void UpdateViewController::showProcessingTexts(std::string_view (*message)(int language)) {
  auto& controller = *appController();
  const int mode = controller.mode();
  const int usbStatus = controller.usbStatus();
  showDownloadTexts(
      [&](int language) {
        return ui_text::joinSentences(
            ui_text::vexa_status_processing_usb_in(mode, usbStatus, language).value_or(""),
            message(language), language);
      },
      false);
}

void UpdateViewController::downloadEnded(FileDownload::Outcome outcome) {
  auto& controller = *appController();
  const bool updatePage = isUpdatePage();
  const int mode = controller.mode();
  const int usbStatus = controller.usbStatus();
  const auto failurePrefix = [&](int language) -> std::string {
    return updatePage
               ? std::string(ui_text::vexa_string_failed_to_download_latest_firmware_in(language))
               : ui_text::vexa_status_failure_usb_in(mode, usbStatus, language).value_or("");
  };
  setState(kStateIdle);
  controller.setOnProcessing(false);

  if (outcome != FileDownload::Outcome::kComplete) {
    std::string_view (*reason)(int) = nullptr;
    switch (outcome) {
      case FileDownload::Outcome::kCannotCreateFile:
        reason = updatePage ? ui_text::vexa_string_cannot_create_file_in
                            : ui_text::vexa_string_cannot_get_backup_firmware_in;
        break;
      case FileDownload::Outcome::kCannotConnect:
        reason = ui_text::vexa_string_cannot_connect_to_the_server_in;
        break;
      default:
        reason = updatePage ? ui_text::vexa_string_cannot_download_firmware_in
                            : ui_text::vexa_string_cannot_download_backup_firmware_in;
        break;
    }
    // A cancelled restore download may be tried again.
    if (!updatePage && outcome != FileDownload::Outcome::kCancelled) {
      setRestorePossible(false);
      setUpdateFinished(true);
    }
    // No update may start from a failed download, now or with a later one.
    setNewUpdateFound(false);
    if (outcome == FileDownload::Outcome::kCancelled) {
      // The user's own choice: said plainly, and no failure.
      showDownloadTexts(
          [](int language) {
            return std::string(ui_text::vexa_string_download_cancelled_in(language));
          },
          false);
    } else {
      showDownloadTexts(
          [&](int language) {
            return ui_text::joinSentences(failurePrefix(language), reason(language), language);
          },
          true);
    }
    controller.setControls();
    setControls();
    return;
  }

  setFirmwareFile(localPathLatestVersion());
  controller.setControls();
  setControls();
  if (!updatePage) {
    setRestorePossible(true);
    showProcessingTexts(ui_text::vexa_string_about_to_restore_in);
  } else if (!newUpdateFound()) {
    showDownloadTexts(
        [](int language) { return ui_text::vexa_string_press_update_button_in(language); }, false);
  }
  setUpdateProcessed(-1);
  setUpdateFinished(false);

  if (updatePage) {
    if (newUpdateFound()) {
      // The download came from the new-update sheet: the update starts at once, and only once.
      setNewUpdateFound(false);
      updateFirmware();
    }
    return;
  }
  controller.setOnProcessing(true);
  controller.setControls();
  setState(kStateRestoring);
  setControls();
  startUpdateWorker();
  startTimer();
}

}  // namespace app
