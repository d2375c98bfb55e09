// The page timer and the workers' threads of the update and restore pages: the list worker, the
// start of the update worker, the ends of the list reads and the new-update sheet.
#include "pages/update/update_view_controller.h"

#include "app/main_window.h"
#include "app/progress_indicator.h"
#include "app/qt_text.h"
#include "app/server_access.h"

#include "device_data/debug_log.h"
#include "text/controller_texts.h"
#include "text/format.h"
#include "text/sentences.h"
#include "text/settings_texts.h"
#include "text/status_texts.h"
#include "text/update_texts.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QMetaObject>

namespace app {

namespace {

// Model whose sheet shows four version parts, secondary type and secondary first, then major and
// minor.
constexpr int kModelFourPartVersion = 0x3020;
// Model whose sheet always shows major, minor and secondary, whatever the secondary type.
constexpr int kModelSecondaryAlways = 0x5345;
// Model for which the end of the firmware list read checks the unit's address before it offers the
// sheet.
constexpr int kModelAddressRange = 0x5060;
// Secondary version types of a unit's firmware.
constexpr int kSecondaryReleaseCandidate = 1;
// A numbered secondary version follows the minor after a dot, and only when it is not 0.
constexpr int kSecondaryNumbered = 2;

// Message-box size and purpose codes used here.
constexpr int kBoxSizeMedium = 2;
// Purpose code of a box that can only be closed.
constexpr int kBoxCloseOnly = 0;

// The firmware version texts of the new-update sheet: what the server lists and what the unit
// runs.
struct SheetVersions {
  QString listed;
  QString unit;
};

struct FourPart {
  int major;
  int minor;
  int secondaryType;
  int secondary;
};

// Builds both version texts in the same style for the first two models. For other models the
// listed text adds its secondary whenever it is non-zero, while the unit's text depends on its
// type. For example, listed {2,5,type 2,0} gives "v2.5", and unit {2,4,type 1,3} gives "v2.4rc3".
// With secondary 0 the unit gives "v2.4rc".
SheetVersions sheetVersions(int model, const FourPart& listed, const FourPart& unit) {
  if (model == kModelFourPartVersion) {
    auto text = [](const FourPart& v) {
      return QStringLiteral("v%1.%2.%3.%4")
          .arg(v.secondaryType)
          .arg(v.secondary)
          .arg(v.major)
          .arg(v.minor);
    };
    return {text(listed), text(unit)};
  }
  if (model == kModelSecondaryAlways) {
    auto text = [](const FourPart& v) {
      return QStringLiteral("v%1.%2.%3").arg(v.major).arg(v.minor).arg(v.secondary);
    };
    return {text(listed), text(unit)};
  }
  SheetVersions versions;
  versions.listed = QStringLiteral("v%1.%2").arg(listed.major).arg(listed.minor);
  if (listed.secondary != 0) {
    versions.listed += QStringLiteral(".%1").arg(listed.secondary);
  }
  versions.unit = QStringLiteral("v%1.%2").arg(unit.major).arg(unit.minor);
  if (unit.secondaryType == kSecondaryReleaseCandidate) {
    versions.unit += QStringLiteral("rc");
    if (unit.secondary != 0) {
      versions.unit += QString::number(unit.secondary);
    }
  } else if (unit.secondaryType == kSecondaryNumbered && unit.secondary != 0) {
    versions.unit += QStringLiteral(".%1").arg(unit.secondary);
  }
  return versions;
}

}  // namespace

// ---- Timer and threads -----------------------------------------------------------------------

void UpdateViewController::startTimer() {
  timer_.start(services_.timerInterval);
}

void UpdateViewController::stopTimer() {
  timer_.stop();
}

void UpdateViewController::startListWorker() {
  // A previous list worker is joined first, so a new thread never replaces one that is still
  // running.
  joinListWorker();
  if (!app::startWorkerThread(appController()->services(), listWorker_,
                              [this] { threadMethodReadLatest(); })) {
    // The thread could not start, so the read ends at once as one without a list; this way the
    // timer still sees its end.
    endListReadWithoutList();
  }
}

void UpdateViewController::startUpdateWorker() {
  joinUpdateWorker();
  const bool started = app::startWorkerThread(appController()->services(), updateWorker_,
                                              [this, worker = services_.updateWorker] {
                                                try {
                                                  if (worker) {
                                                    worker(*this);
                                                  } else {
                                                    // With no worker function set, the run counts as
                                                    // finished at once.
                                                    setUpdateFinished(true);
                                                  }
                                                } catch (...) {
                                                  // No exception may leave the thread, so every
                                                  // failure ends the run as failed.
                                                  endUpdateWorkerFailed();
                                                }
                                              });
  // A thread that could not start ends the run the same way as a worker that threw.
  if (!started) endUpdateWorkerFailed();
}

// The run ends failed: the failure text of the mode, the worker's box closed, and the finished
// flag last, for the timer to end the operation and leave the busy state.
void UpdateViewController::endUpdateWorkerFailed() noexcept {
  try {
    device_data::debugLog("update worker ended by an exception");
    auto& controller = *appController();
    const int mode = controller.mode();
    const int usbStatus = controller.usbStatus();
    // Each language gets the failure text for the current mode and USB status, or an empty text
    // when there is none.
    setUpdateStatusTexts([&](int language) {
      return toQString(ui_text::vexa_status_failure_usb_in(mode, usbStatus, language).value_or(""));
    });
    if (openedMessageBox()) controller.closeMessageBox();
  } catch (...) {
    // The result below still ends the run.
  }
  // These writes stay outside the try, so the run ends even when the texts or the box close throw.
  setOpenedMessageBox(false);
  setUpdateRestoreError(kResultFailed);
  setUpdateFinished(true);
}

void UpdateViewController::joinListWorker() {
  // join() on a thread that is not joinable throws, so the worker is joined only when one ran.
  if (listWorker_.joinable()) {
    listWorker_.join();
  }
}

void UpdateViewController::joinUpdateWorker() {
  if (updateWorker_.joinable()) {
    updateWorker_.join();
  }
}

void UpdateViewController::startProcessingAnimation() {
  // This is queued onto the page's thread, so a worker thread can call it without touching the
  // widget directly.
  QMetaObject::invokeMethod(
      this, [this] { piProcessingCircular->startAnimation(); }, Qt::QueuedConnection);
}

void UpdateViewController::stopProcessingAnimation() {
  QMetaObject::invokeMethod(
      this, [this] { piProcessingCircular->stopAnimation(); }, Qt::QueuedConnection);
}

// The list worker. The field that tells the timer that the read has ended is written last: the
// state on the update page, the finished flag on the restore page.
void UpdateViewController::threadMethodReadLatest() {
  // Any exception from the read or the lists still publishes an end, so the timer never waits
  // forever.
  try {
    readLatestLists();
  } catch (...) {
    endListReadWithoutList();
  }
}

// Nothing read counts: the read ends as one that got no list from the server.
void UpdateViewController::endListReadWithoutList() noexcept {
  // The page kind is read before the try, so the end below still has it when the try throws.
  const bool updatePage = isUpdatePage();
  try {
    device_data::debugLog("list read ended by an exception");
    removeAllLanguageItems();
    if (updatePage) {
      // Feeding no body clears the latest version and the file name (update page) or marks restore
      // as impossible (restore page).
      readFirmwareList(std::nullopt);
    } else {
      readRevisionsList(std::nullopt);
    }
  } catch (...) {
    // The end below is published all the same.
  }
  if (updatePage) {
    setNewUpdateFound(false);
    setState(kStateIdle);
  } else {
    setRestorePossible(false);
    setUpdateFinished(true);
  }
}

void UpdateViewController::readLatestLists() {
  const bool updatePage = isUpdatePage();
  const QString listName = updatePage ? QStringLiteral("Firmware") : QStringLiteral("Revisions");
  // The stop predicate lets the server read be abandoned when the worker is asked to stop.
  const std::optional<QByteArray> body =
      services_.fetchList ? services_.fetchList(listName)
                          : fetchServerList(appController()->services().server, listName,
                                            [this] { return workerStopRequested(); });
  // The list readers add language items, so the items of an earlier read are removed first.
  removeAllLanguageItems();
  if (updatePage) {
    readFirmwareList(body);
  } else {
    readRevisionsList(body);
  }

  auto& controller = *appController();
  // The first item whose language matches the UI language, ignoring case, replaces the reading's
  // own choice. With no match, the reading's choice stays.
  if (languageItemCount() > 0 && controller.applyToLanguageFirmware()) {
    const QString uiLanguage = controller.strLanguageManager();
    for (int i = 0; i < languageItemCount(); ++i) {
      if (languageFirmwareAt(i).compare(uiLanguage, Qt::CaseInsensitive) == 0) {
        selectLanguageItem(i);
        break;
      }
    }
  }

  if (updatePage) {
    // When checking is off, this read skips the comparison and turns checking back on for the next
    // read.
    if (!checkNewUpdate()) {
      setCheckNewUpdate(true);
      setNewUpdateFound(false);
    } else {
      setNewUpdateFound(haveNewUpdate());
    }
    // The last write: the timer ends the read only on seeing the idle state (or the finished flag
    // on the restore page).
    setState(kStateIdle);
  } else {
    setUpdateFinished(true);
  }
}

void UpdateViewController::timerMethodUpdate() {
  // Idle is the state the list worker leaves on the update page, so a tick in it ends the firmware
  // list read.
  switch (state()) {
    case kStateIdle:
      endFirmwareListRead();
      break;
    case kStateReadingRevisionList:
      if (updateFinished()) {
        endRevisionListRead();
      }
      break;
    case kStateUpdating:
    case kStateRestoring:
      timerMethodOperation();
      break;
    default:
      // A list read or a download is still running (a download has no timer).
      break;
  }
}

// ---- Ends of the list reads ------------------------------------------------------------------

void UpdateViewController::endFirmwareListRead() {
  auto& controller = *appController();
  // The timer is stopped before the join, so the end runs only once; the worker has already
  // written its last field.
  stopTimer();
  joinListWorker();
  // The DFU restart path returns without leaving the busy state; updateFirmware continues the
  // work.
  if (controller.isRestartDFU()) {
    // A relaunch to recover: the interrupted update starts again with the stored file.
    setNewUpdateFound(false);
    updateFirmware();
    return;
  }
  if (newUpdateFound()) {
    bool boxInstead = false;
    if (controller.deviceTarget() == kModelAddressRange) {
      QString address;
      {
        std::lock_guard lock(controller.dataMutex());
        // The address is copied under the data mutex, and the lock is released before logging and
        // the check.
        address = QString::fromStdString(controller.data().lastSixBDAddress().value_or(""));
      }
      device_data::debugLog("newUpdateFound return BD=[%s]", address.toUtf8().constData());
      if (changePSKeyWYVASKTAZUMWith(address)) {
        const int language = controller.languageManager();
        controller.openMessageBoxWithMessage(
            toQString(ui_text::stringMessageTAZUMToWYVASKTAZUMForGlimmarch(language)), false,
            QString(), toQString(ui_text::vexa_string_ok_in(language)), kBoxSizeMedium,
            kBoxCloseOnly);
        // When the check succeeds, the message box replaces the new-update sheet.
        boxInstead = true;
      }
    }
    if (!boxInstead) {
      openNewUpdateSheet();
    }
  }
  // Every path except the DFU restart leaves the busy state and refreshes both the main controls
  // and the page controls.
  controller.setOnProcessing(false);
  controller.setControls();
  setControls();
}

void UpdateViewController::endRevisionListRead() {
  auto& controller = *appController();
  stopTimer();
  joinListWorker();
  // The finished flag is cleared, so the next operation on the page starts unfinished.
  setUpdateFinished(false);
  setState(kStateIdle);
  controller.setOnProcessing(false);
  if (!restorePossible()) {
    showFailureStatus(&ui_text::vexa_string_cannot_connect_to_the_server_in);
  } else if (writeDefaultStatus()) {
    // The status asks the user to pick a language first only when the revisions list gave language
    // items.
    const bool choice = languageItemCount() > 0;
    for (int language = 0; language < kLanguageCount; ++language) {
      controller.setStrStatus(
          toQString(choice ? ui_text::vexa_string_press_restore_button_after_selecting_in(language)
                           : ui_text::vexa_string_press_restore_button_in(language)),
          language);
    }
    controller.setStatus(controller.getStrStatus(), false);
  }
  controller.setControls();
  setControls();
  if (controller.isRestartDFU()) {
    // The restore restarts only after the status and controls are set for the finished read.
    restoreFirmware();
  }
}

// For each language, the status joins the mode's USB failure sentence (empty when there is none)
// with `message`, then sets the status with its flag true, unlike the default restore status.
void UpdateViewController::showFailureStatus(std::string_view (*message)(int language)) {
  auto& controller = *appController();
  const int mode = controller.mode();
  const int usbStatus = controller.usbStatus();
  for (int language = 0; language < kLanguageCount; ++language) {
    controller.setStrStatus(
        toQString(ui_text::joinSentences(
            ui_text::vexa_status_failure_usb_in(mode, usbStatus, language).value_or(""),
            message(language), language)),
        language);
  }
  controller.setStatus(controller.getStrStatus(), true);
}

// ---- The new-update sheet --------------------------------------------------------------------

void UpdateViewController::openNewUpdateSheet() {
  auto& controller = *appController();
  FourPart unit{};
  {
    // The unit's four version parts are copied under the data mutex, and the lock is held only for
    // the copy.
    std::lock_guard lock(controller.dataMutex());
    const auto& data = controller.data();
    unit = {data.deviceVersionMajor(), data.deviceVersionMinor(), data.deviceSecondaryVersionType(),
            data.deviceSecondaryVersion()};
  }
  const FourPart listed{latestVersionMajor(), latestVersionMinor(), latestVersionSecondaryType(),
                        latestVersionSecondary()};
  const SheetVersions versions = sheetVersions(controller.deviceTarget(), listed, unit);
  tfNewVersion->setText(versions.listed);
  tfCurrentVersion->setText(versions.unit);

  // The sheet's language chooser mirrors the page chooser's items and selection after the sync.
  syncLanguagePopUp();
  popUpLanguageFirmwareSheet->clear();
  for (int i = 0; i < popUpLanguageFirmware->count(); ++i) {
    popUpLanguageFirmwareSheet->addItem(popUpLanguageFirmware->itemText(i));
  }
  popUpLanguageFirmwareSheet->setCurrentIndex(popUpLanguageFirmware->currentIndex());
  // A chooser with fewer than two languages offers nothing to pick, so it and its label are
  // hidden.
  const bool choice = popUpLanguageFirmware->count() >= 2;
  popUpLanguageFirmwareSheet->setVisible(choice);
  popUpLanguageFirmwareSheet->setEnabled(choice);
  lblNewUpdateFoundLanguageVoicePrompt->setVisible(choice);
  if (choice) {
    lblNewUpdateFoundLanguageVoicePrompt->setText(toQString(ui_text::localizedTitle(
        ui_text::LocalizedTitle::kVoicePrompt, controller.languageManager())));
  }

  setControlsNewUpdateFound();
  QWidget* window = controller.window().tfStatus->window();
  // The sheet is reparented only when it is not already under the status field's top window, and
  // its own window flags are passed along.
  if (sheetNewUpdateFound->parentWidget() != window) {
    sheetNewUpdateFound->setParent(window, sheetNewUpdateFound->windowFlags());
  }
  sheetNewUpdateFound->open();
  sheetNewUpdateFound->activateWindow();
}

}  // namespace app
