// Page switching by mode: the unsaved-settings guard, the fall-backs to selection and
// recognition, the resets, the view switch, the page's initialisation and the refreshes.
#include "app/app_controller.h"
#include "app/main_window.h"
#include "app/manager_update_view_controller.h"
#include "pages/recognition/device_recognition_view_controller.h"
#include "pages/recognition/device_selection_view_controller.h"
#include "pages/settings/settings_stand_in.h"
#include "pages/update/update_view_controller.h"

#include <QApplication>

namespace app {

namespace {

enum Mode : int {
  kManagerUpdate = 2,
  kSelection = 3,
  kRecognition = 4,
  kUpdate = 5,
  kRestore = 6,
  kBasicSettings = 7,
  kFmRadioSettings = 8,
  kSpeedDialSettings = 9,
};

}  // namespace

// Leaving a settings page: the basic page first validates its audio-channel timeout (not on the
// start-up switch), then the page is told where the move goes and asked whether unsaved changes
// need the save prompt. False: the move stops here (the prompt's answer finishes it). Only the page
// actually shown is asked: a switch that set the mode ahead of a fall-back leaves no page.
bool ZADIDivezidizAzerideAppController::guardLeavingSettingsPage(int target, bool onStartUp) {
  const int current = mode();
  SettingsPage* page = settingsPage(current);
  if (page == nullptr || shownPageView_ != page->view()) {
    return true;
  }
  if (current == kBasicSettings) {
    if (!onStartUp && !deviceSettingsViewController()->checkACT()) {
      setControls();
      return false;
    }
    if (target == kBasicSettings) {
      return true;
    }
  } else if (target == current) {
    return true;
  }
  page->setModeToGo(target);
  return !page->checkNeedToSave();
}

void ZADIDivezidizAzerideAppController::setDetailViewController(int target) {
  switch (target) {
    case kManagerUpdate:
      setManagerUpdate();
      break;
    case kSelection:
      setDeviceSelection();
      break;
    case kRecognition:
      setDeviceRecognitionWithStatus(true, nullptr, 0);
      break;
    case kUpdate:
      setFirmwareUpdateWithStatus(true);
      break;
    case kRestore:
      setFirmwareRestoreWithStatus(true);
      break;
    case kBasicSettings:
      setDeviceSettingsWithStatus(true);
      break;
    case kFmRadioSettings:
      setDeviceSettingsSecondWithStatus(true);
      break;
    case kSpeedDialSettings:
      setDeviceSettingsSpeedDialWithStatus(true);
      break;
    default:
      break;
  }
}

void ZADIDivezidizAzerideAppController::setManagerUpdate() {
  setMode(kManagerUpdate);
  setRecognized(false);
  initTabData();
  setUsbStatus(0);
  switchDetailViewWithViewController(managerUpdateViewController());
  managerUpdateViewController()->initializeObject();
  setStatusWithDefault();
  setControls();
}

// Entering selection or recognition: nothing of a previous unit survives. The record is made
// anew before the no-device defaults are applied, because those defaults name only some fields.
void ZADIDivezidizAzerideAppController::resetForRecognitionOrSelection() {
  setRecognized(false);
  initTabData();
  setUsbStatus(0);
  std::lock_guard lock(dataMutex_);
  *data_ = device_data::ORVABluetoothDeviceData();
  data_->initializeObjectWithDevice(0, 0, 0);
}

void ZADIDivezidizAzerideAppController::setDeviceSelection() {
  showDeviceSelection(false);
}

void ZADIDivezidizAzerideAppController::setDeviceSelectionOnStartUp(bool onStartUp) {
  showDeviceSelection(onStartUp);
}

void ZADIDivezidizAzerideAppController::showDeviceSelection(bool onStartUp) {
  if (!guardLeavingSettingsPage(kSelection, onStartUp)) {
    return;
  }
  setMode(kSelection);
  resetForRecognitionOrSelection();
  switchDetailViewWithViewController(deviceSelectionViewController());
  deviceSelectionViewController()->initializeObjectOnStartUp(onStartUp);
  setStatusWithDefault();
  setControls();
}

void ZADIDivezidizAzerideAppController::setDeviceRecognitionWithStatus(bool status,
                                                                       RecognitionInfo info,
                                                                       int from) {
  if (!guardLeavingSettingsPage(kRecognition, false)) {
    return;
  }
  setMode(kRecognition);
  resetForRecognitionOrSelection();
  if (deviceTarget() == 0) {
    setDeviceSelection();
    return;
  }
  DeviceRecognitionViewController* page = deviceRecognitionViewController();
  switchDetailViewWithViewController(page);
  page->setCallerMode(from);
  page->initializeObject();
  if (status) {
    setStatusWithDefault();
  }
  setControls();
  if (page->callerMode() != 0 && !isRestartDFU()) {
    page->doRecognize(std::move(info));
  }
}

// Modes 5 to 9 need a target model and a recognized unit; otherwise selection or recognition.
bool ZADIDivezidizAzerideAppController::fallBackUnlessRecognized() {
  if (deviceTarget() == 0) {
    setDeviceSelection();
    return true;
  }
  if (!recognized()) {
    setDeviceRecognitionWithStatus(true, nullptr, 0);
    return true;
  }
  return false;
}

void ZADIDivezidizAzerideAppController::setFirmwareUpdateWithStatus(bool status) {
  if (!guardLeavingSettingsPage(kUpdate, false)) {
    return;
  }
  setMode(kUpdate);
  if (fallBackUnlessRecognized()) {
    return;
  }
  switchDetailViewWithViewController(updateViewController());
  updateViewController()->initializeObjectWithDefaultStatus(status);
  if (status) {
    setStatusWithDefault();
  }
  setControls();
}

void ZADIDivezidizAzerideAppController::setFirmwareRestoreWithStatus(bool status) {
  if (!guardLeavingSettingsPage(kRestore, false)) {
    return;
  }
  setMode(kRestore);
  if (fallBackUnlessRecognized()) {
    return;
  }
  switchDetailViewWithViewController(restoreViewController());
  restoreViewController()->initializeObjectWithDefaultStatus(status);
  if (status && restoreViewController()->restorePossible()) {
    setStatusWithDefault();
  }
  setControls();
}

void ZADIDivezidizAzerideAppController::enterSettingsPage(int target, bool status) {
  if (!guardLeavingSettingsPage(target, false)) {
    return;
  }
  setMode(target);
  SettingsPage* page = settingsPage(target);
  page->setModeToGo(0);
  if (fallBackUnlessRecognized()) {
    return;
  }
  switchDetailViewWithViewController(page);
  // The header and the tab list follow the page shown.
  if (const int tab = GetTabIndexWith(target); tab >= 0) {
    setTabIndexSelected(tab);
  }
  page->initializeObject();
  if (status) {
    setStatusWithDefault();
  }
  setControls();
}

void ZADIDivezidizAzerideAppController::setDeviceSettingsWithStatus(bool status) {
  enterSettingsPage(kBasicSettings, status);
}

void ZADIDivezidizAzerideAppController::setDeviceSettingsSecondWithStatus(bool status) {
  enterSettingsPage(kFmRadioSettings, status);
}

void ZADIDivezidizAzerideAppController::setDeviceSettingsSpeedDialWithStatus(bool status) {
  enterSettingsPage(kSpeedDialSettings, status);
}

// Moving the focus to the window ends any text editing, so typed values are committed first. A
// widget that keeps the focus refuses: beep and leave the detail box as it is.
void ZADIDivezidizAzerideAppController::switchDetailViewWithViewController(
    DetailViewController* page) {
  MainWindow& window = *window_;
  if (QWidget* focus = window.focusWidget(); focus != nullptr && focus != &window) {
    focus->clearFocus();
    if (focus->hasFocus()) {
      QApplication::beep();
      return;
    }
  }
  QWidget* pageView = page->view();
  if (pageView == shownPageView_) {
    return;
  }
  if (shownPageView_ != nullptr) {
    shownPageView_->hide();
    shownPageView_->setParent(nullptr);
  }
  pageView->setParent(window.boxDetail);
  pageView->move(0, 0);
  pageView->show();
  shownPageView_ = pageView;
}

// ---- Main-button actions ---------------------------------------------------------------------

void ZADIDivezidizAzerideAppController::deviceSelection() {
  if (beginMainAction()) {
    setDeviceSelection();
  }
}

void ZADIDivezidizAzerideAppController::deviceRecognition() {
  if (beginMainAction()) {
    setDeviceRecognitionWithStatus(true, nullptr, 0);
  }
}

void ZADIDivezidizAzerideAppController::firmwareUpdate() {
  if (beginMainAction()) {
    setFirmwareUpdateWithStatus(true);
  }
}

void ZADIDivezidizAzerideAppController::firmwareRestore() {
  if (beginMainAction()) {
    setFirmwareRestoreWithStatus(true);
  }
}

void ZADIDivezidizAzerideAppController::deviceSettings() {
  if (!beginMainAction() || settingsExcluded()) {
    return;
  }
  switch (deviceTarget()) {
    case 0x4111:
    case 0x4112:
    case 0x6460:
    case 0x6461:
    case 0x6480:
    case 0x6481:
    case 0x6490:
    case 0x6491:
    case 0x6600:
    case 0x6700:
      setDeviceSettingsSpeedDialWithStatus(true);
      break;
    default:
      setDeviceSettingsWithStatus(true);
      break;
  }
}

}  // namespace app
