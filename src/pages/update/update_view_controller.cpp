#include "pages/update/update_view_controller.h"

#include "app/app_controller.h"
#include "app/geometry.h"
#include "app/qt_text.h"
#include "app/standin_view.h"

#include "text/controller_texts.h"

#include <algorithm>

namespace app {

namespace {

// Models that have only the speed-dial page.
bool hasOnlySpeedDial(int model) {
  constexpr int kModels[] = {0x4111, 0x4112, 0x6460, 0x6480, 0x6490};
  return std::find(std::begin(kModels), std::end(kModels), model) != std::end(kModels);
}

}  // namespace

UpdateViewController::UpdateViewController(int mode) : mode_(mode), bar_(view()) {
  connect(bar_.back, &QPushButton::clicked, this, [this] { moveToBack(); });
  connect(bar_.next, &QPushButton::clicked, this, [this] { moveToNext(); });
}

void UpdateViewController::initializeObjectWithDefaultStatus(bool defaultStatus) {
  defaultStatus_ = defaultStatus;
  updateProcessed_ = -1;
  finished_ = false;
  malvoranUpdateComplete_ = false;
  appController()->setShowShortcuts(false);
  appController()->reflectShortcuts();
  setControls();
}

int UpdateViewController::tabAt(int index) const {
  return index >= 0 && index < static_cast<int>(tabs_.size())
             ? tabs_[static_cast<std::size_t>(index)]
             : 0;
}

void UpdateViewController::setTabAt(int kind, int index) {
  if (index >= 0 && index < static_cast<int>(tabs_.size())) {
    tabs_[static_cast<std::size_t>(index)] = kind;
  }
}

void UpdateViewController::setControls() {
  setShortcuts();
  bar_.setEnabled(!appController()->onProcessing());
}

void UpdateViewController::setShortcuts() {
  const int language = appController()->languageManager();
  bar_.setTitles(mode_, language, ui_text::vexa_string_next_in(language));
}

void UpdateViewController::setControlsFirmwareRestore() {
  setControls();
}

// The stand-in shows no lists, so there is nothing to read again.
void UpdateViewController::readLatest() {
  setControls();
}

void UpdateViewController::moveToBack() {
  appController()->setDeviceRecognitionWithStatus(true, nullptr, 0);
}

// Firmware-management mode and models without settings pages (some only below a firmware
// version) go back to selection; the others to their settings page.
void UpdateViewController::moveToNext() {
  auto& controller = *appController();
  if (controller.usbStatus() >= ZADIDivezidizAzerideAppController::kFirmwareManagementUsbStatus ||
      controller.settingsExcluded()) {
    controller.setDeviceSelection();
  } else if (hasOnlySpeedDial(controller.deviceTarget())) {
    controller.setDeviceSettingsSpeedDialWithStatus(true);
  } else {
    controller.setDeviceSettingsWithStatus(true);
  }
}

void UpdateViewController::endMalvoranUpdate() {
  updateProcessed_ = 100;
  finished_ = true;
  malvoranUpdateComplete_ = true;
}

}  // namespace app
