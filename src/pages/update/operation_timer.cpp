// The page timer while an update or a restore runs (states 3 and 6): the progress estimate, the
// status texts each tick, and the end of the run once the worker has finished: the boxes, the
// hand-over to recognition, or the relaunch that resumes an interrupted flash.
#include "pages/update/update_view_controller.h"

#include "app/qt_text.h"
#include "pages/update/worker/progress_estimate.h"

#include "text/controller_texts.h"
#include "text/format.h"
#include "text/product_names.h"
#include "text/status_texts.h"
#include "text/update_texts.h"

#include <algorithm>
#include <iterator>

namespace app {

namespace {

// Message-box sizes and follow-up codes used at the end of a run.
constexpr int kBoxSizeSmall = 1;
constexpr int kBoxSizeMedium = 2;
constexpr int kCodeCloseOnly = 2;
constexpr int kCodeToDeviceSelection = 3;
constexpr int kCodeRelaunchToRecover = 8;

constexpr int kModelTwoInterfaces = 0x5310;
// Models whose successful flash is followed by the reconfigure box.
constexpr int kReconfigureModels[] = {0x4D10, 0x4D30, 0x4D40, 0x5010, 0x5060,
                                      0x5061, 0x5011, 0x5020, 0x5070};

// The creeping estimates' latches, shared by both pages for the whole run of the application.
update_worker::CreepLatches& creepLatches() {
  static update_worker::CreepLatches latches;
  return latches;
}

QString internalName(int model) {
  return toQString(ui_text::vexa_product_name_for_internal(model, true).value_or(""));
}

}  // namespace

void UpdateViewController::timerMethodOperation() {
  auto& controller = *appController();
  const int model = controller.deviceTarget();
  const bool finished = updateFinished();
  if (finished) {
    endOperation();
  } else {
    const update_worker::ProgressFields before{updateProcessed(), addUpdateProcessed(),
                                               updateTimerProcessed(), updateTimerProcessTime(),
                                               updateTimerPercentToProcess()};
    update_worker::ProgressFields after = before;
    update_worker::estimateProgress(model, openedMessageBox(), after, creepLatches());
    if (services_.betweenProgressReadAndWrite) services_.betweenProgressReadAndWrite();
    // Only what the estimate moved is written, and only while the field still holds what the
    // estimate was made from: whatever the worker wrote meanwhile (a new phase, its final 100)
    // stays.
    if (after.processed != before.processed) {
      setUpdateProcessedIfStill(before.processed, after.processed);
    }
    if (after.phase != before.phase) setAddUpdateProcessedIfStill(before.phase, after.phase);
    if (after.timerProcessed != before.timerProcessed) {
      setUpdateTimerProcessedIfStill(before.timerProcessed, after.timerProcessed);
    }
    if (after.timerProcessTime != before.timerProcessTime) {
      setUpdateTimerProcessTimeIfStill(before.timerProcessTime, after.timerProcessTime);
    }
  }
  copyUpdateStatusToController();
  const bool warning =
      !update_worker::statusNeverWarns(model) && finished && updateProcessed() < 100;
  controller.setStatus(controller.getStrStatus(), warning);
  setControls();
}

void UpdateViewController::clearRestartRecord() {
  auto& controller = *appController();
  controller.setStrRestartDFUFirmwareFile(QString());
  controller.setIndexRestartDFUFirmwareLanguage(-1);
  controller.setDeviceVersionMajorRestartDFU(0);
  controller.setDeviceVersionMinorRestartDFU(0);
  controller.setDeviceSecondaryVersionTypeRestartDFU(0);
  controller.setDeviceSecondaryVersionRestartDFU(0);
}

void UpdateViewController::endOperation() {
  auto& controller = *appController();
  const int model = controller.deviceTarget();
  const int mode = controller.mode();
  const int usbStatus = controller.usbStatus();
  const int language = controller.languageManager();
  stopTimer();
  joinUpdateWorker();
  clearRestartRecord();
  setState(kStateIdle);
  controller.setOnProcessing(false);
  controller.setControls();
  controller.setDeviceUpdatedOrRestored(model);
  setUpdateTimerProcessTime(0);
  setUpdateTimerPercentToProcess(0);
  setUpdateTimerProcessed(0);
  setAddUpdateProcessed(0);

  if (updateProcessed() == 100) {
    setUpdateStatusTexts([&](int lang) {
      return toQString(ui_text::vexa_status_success_usb_in(mode, usbStatus, lang).value_or(""));
    });
    const QString ok = toQString(ui_text::vexa_string_ok_in(language));
    if (std::find(std::begin(kReconfigureModels), std::end(kReconfigureModels), model) !=
        std::end(kReconfigureModels)) {
      controller.openMessageBoxWithMessage(toQString(ui_text::stringMessageReconfigure(language)),
                                           true, QString(), ok, kBoxSizeMedium, kCodeCloseOnly);
    } else if (model == kModelTwoInterfaces) {
      controller.openMessageBoxWithMessage(
          toQString(ui_text::formatText(
              ui_text::stringMessagePowerOnPowerOff(language),
              {updateStatusIn(language).toStdString(), internalName(model).toStdString()})),
          false, QString(), ok, kBoxSizeMedium, kCodeCloseOnly);
    }
    // After a restore recognition writes the backup's settings back into the unit.
    controller.setDeviceRecognitionWithStatus(false, isUpdatePage() ? nullptr : dataToUnarchive(),
                                              mode);
    return;
  }

  const QString ok = toQString(ui_text::vexa_string_ok_in(language));
  switch (updateRestoreError()) {
    case kResultFailed:
      if (model == kModelTwoInterfaces) {
        controller.openMessageBoxWithMessage(
            toQString(ui_text::formatText(ui_text::stringMessageSWitchOnSwitchOff(language),
                                          {internalName(model).toStdString()})),
            true, QString(), ok, kBoxSizeSmall, kCodeCloseOnly);
      }
      break;
    case kResultNotRecognizedDevice:
      controller.openMessageBoxWithMessage(
          toQString(ui_text::vexa_string_recognized_device_not_selected_in(language)), true,
          QString(), ok, kBoxSizeSmall, kCodeToDeviceSelection);
      break;
    case kResultImageCheckFailed:
      controller.openMessageBoxWithMessage(
          toQString(ui_text::formatText(
              ui_text::stringMessageManagerRestart(language),
              {updateStatusIn(language).toStdString(), ui_text::vexa_title_in(0, language)})),
          true, QString(), ok, kBoxSizeMedium, kCodeRelaunchToRecover);
      break;
    case kResultRestartToRecover: {
      // The relaunched application enters this page again and flashes the same file.
      controller.setRestartToRecover(true);
      controller.setModeRestartToRecover(mode);
      controller.setStrRestartDFUFirmwareFile(firmwareFile());
      controller.setIndexRestartDFUFirmwareLanguage(selectedLanguageIndex());
      {
        std::lock_guard lock(controller.dataMutex());
        const auto& unit = controller.data();
        controller.setDeviceVersionMajorRestartDFU(unit.deviceVersionMajor());
        controller.setDeviceVersionMinorRestartDFU(unit.deviceVersionMinor());
        controller.setDeviceSecondaryVersionTypeRestartDFU(unit.deviceSecondaryVersionType());
        controller.setDeviceSecondaryVersionRestartDFU(unit.deviceSecondaryVersion());
      }
      controller.stopManager();
      break;
    }
    default:
      break;
  }
}

}  // namespace app
