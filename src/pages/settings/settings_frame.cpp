#include "pages/settings/settings_frame.h"

#include "app/app_controller.h"
#include "app/qt_text.h"

#include "device_data/debug_log.h"
#include "text/controller_texts.h"
#include "text/menu_texts.h"
#include "text/recognition_texts.h"
#include "text/status_texts.h"

#include <array>
#include <exception>
#include <system_error>
#include <utility>

namespace app {

namespace {

constexpr int kRecognitionAfterSave = 100;
constexpr int kBoxSizePrompt = 0;
constexpr int kBoxSizeWarning = 1;

// A modeToGo of 101 or more names a page after a save hand-over: 100 + the mode.
int reducedMode(int mode) {
  return mode > kRecognitionAfterSave ? mode - kRecognitionAfterSave : mode;
}

}  // namespace

SettingsFrame::SettingsFrame(int mode, int promptCode) : mode_(mode), promptCode_(promptCode) {
  timer_.setInterval(kPollInterval);
  connect(&timer_, &QTimer::timeout, this, [this] { timerMethodSave(); });
}

SettingsFrame::~SettingsFrame() {
  joinWorker();
}

void SettingsFrame::joinWorker() {
  if (worker_.joinable()) worker_.join();
}

SettingsFrame::Record SettingsFrame::referenceData() const {
  auto& controller = *appController();
  std::lock_guard lock(controller.dataMutex());
  return controller.data();
}

bool SettingsFrame::beginAction() {
  auto& controller = *appController();
  if (controller.onProcessing()) return false;
  if (controller.listTabsOpened()) {
    controller.setListTabsOpened(false);
    controller.enableListTabsTo(false);
  }
  return true;
}

// ---- Entering and leaving ----------------------------------------------------------------------

void SettingsFrame::initializeObject() {
  auto& controller = *appController();
  controller.setShowShortcuts(false);
  controller.reflectShortcuts();
  dataCurrent_ = Record();
  dataCurrent_.copyWithSource(referenceData(), true);
  dataDefault_ = makeDefaultData(dataCurrent_);
  device_data::debugLog("NEXT RELOAD!!");
  dataCurrentReplaced();
}

bool SettingsFrame::checkNeedToSave() {
  if (!isSettingsChanged()) return false;
  openSavePrompt(promptCode_);
  return true;
}

void SettingsFrame::openSavePrompt(int code) {
  auto& controller = *appController();
  const int language = controller.languageManager();
  controller.openMessageBoxWithMessage(toQString(ui_text::stringPromptSave(language)), false,
                                       toQString(ui_text::vexa_string_no_in(language)),
                                       toQString(ui_text::vexa_string_yes_in(language)),
                                       kBoxSizePrompt, code);
}

void SettingsFrame::moveToModeToGo() {
  dataCurrent_.copyWithSource(referenceData(), false);
  const int target = reducedMode(modeToGo_);
  appController()->setMode(target);
  appController()->setDetailViewController(target);
}

void SettingsFrame::moveToDeviceSelection() {
  if (beginAction()) appController()->setDeviceSelection();
}

void SettingsFrame::moveToFirmwareUpdate() {
  if (beginAction()) appController()->setFirmwareUpdateWithStatus(true);
}

// ---- Default and Cancel
// --------------------------------------------------------------------------

void SettingsFrame::replaceDataCurrent(const Record& source) {
  dataCurrent_.copyWithSource(source, false);
  dataCurrentReplaced();
}

void SettingsFrame::changeToDefault() {
  if (beginAction()) replaceDataCurrent(defaultsToApply());
}

void SettingsFrame::changeToOriginal() {
  if (beginAction()) replaceDataCurrent(referenceData());
}

// ---- Saving
// --------------------------------------------------------------------------------------

void SettingsFrame::save() {
  if (!beginAction() || !checkBeforeSave()) return;
  startSave();
}

void SettingsFrame::saveThenQuit() {
  save();
  // The timer runs from the start of a save until its result has been reported.
  quitAfterSave_ = timer_.isActive();
}

void SettingsFrame::startSave() {
  auto& controller = *appController();
  controller.setStatus(controller.getStatusProcessing(), false);
  controller.setOnProcessing(true);
  controller.setControls();
  setControls();

  joinWorker();
  rcThreadSave_ = kSaveRunning;
  const int failure = workerFailureCode();
  try {
    worker_ = std::thread([this, job = makeSaveJob(), failure] {
      int result = failure;
      try {
        result = job();
      } catch (const std::exception&) {
        result = failure;
      }
      rcThreadSave_ = result < 0 ? failure : result;
    });
  } catch (const std::system_error&) {
    rcThreadSave_ = failure;
  }
  timer_.start();
}

void SettingsFrame::timerMethodSave() {
  const int result = rcThreadSave_.load();
  if (result < 0) return;
  timer_.stop();
  joinWorker();
  reportResult(result);
}

void SettingsFrame::reportResult(int result) {
  auto& controller = *appController();
  const int mode = controller.mode();
  const int usbStatus = controller.usbStatus();
  std::array<std::string, ZADIDivezidizAzerideAppController::kLanguageCount> texts;
  for (int i = 0; i < static_cast<int>(texts.size()); ++i) {
    std::string& text = texts[static_cast<std::size_t>(i)];
    if (result == kSaved) {
      text = ui_text::vexa_status_success_usb_in(mode, usbStatus, i).value_or("");
    } else {
      text = ui_text::joinSentences(
          ui_text::vexa_status_failure_usb_in(mode, usbStatus, i).value_or(""),
          failureReason(result, i), i);
    }
  }

  if (dropsEditsOn(result)) {
    replaceDataCurrent(referenceData());
    const int language = controller.languageManager();
    controller.openMessageBoxWithMessage(
        toQString(ui_text::vexa_string_recognized_device_not_selected_in(language)), true,
        QString(), toQString(ui_text::vexa_string_ok_in(language)), kBoxSizeWarning,
        kBoxRecognizedDeviceWarning);
  } else if (result == kSaved) {
    {
      std::lock_guard lock(controller.dataMutex());
      controller.data().copyWithSource(dataCurrent_, false);
    }
    savedSuccessfully();
  }

  for (int i = 0; i < static_cast<int>(texts.size()); ++i) {
    controller.setStrStatus(toQString(texts[static_cast<std::size_t>(i)]), i);
  }
  controller.setStatus(controller.getStrStatus(), result != kSaved);
  controller.setOnProcessing(false);
  controller.setControls();
  setControls();

  const bool quit = std::exchange(quitAfterSave_, false);
  if (result == kSaved && quit) {
    controller.quitWithoutAsking();
  } else if (result == kSaved) {
    // The unit is read again; a page switch that waited for the save goes on from there.
    const int from = modeToGo_ != 0 ? modeToGo_ + kRecognitionAfterSave : mode;
    controller.setDeviceRecognitionWithStatus(false, nullptr, from);
  }
}

}  // namespace app
