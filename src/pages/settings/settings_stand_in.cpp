#include "pages/settings/settings_stand_in.h"

#include "app/app_controller.h"
#include "app/geometry.h"
#include "app/qt_text.h"
#include "app/standin_view.h"

#include "text/controller_texts.h"
#include "text/menu_texts.h"
#include "text/status_texts.h"

namespace app {

namespace {

constexpr int kBasicMode = 7;
constexpr int kFmRadioMode = 8;
constexpr int kSpeedDialMode = 9;
constexpr int kBasicPromptCode = 4;
constexpr int kFmRadioPromptCode = 5;
constexpr int kSpeedDialPromptCode = 6;
constexpr int kNoticeCode = 2;
constexpr int kMinimumAudioChannelTimeout = 3;
constexpr int kMaximumAudioChannelTimeout = 60;

// A modeToGo of 101 or more names a page after a save hand-over: 100 + the mode.
int reducedMode(int mode) {
  return mode >= 101 ? mode - 100 : mode;
}

}  // namespace

SettingsStandInPage::SettingsStandInPage(int mode, int promptCode)
    : mode_(mode), promptCode_(promptCode), bar_(view()) {
  connect(bar_.back, &QPushButton::clicked, this, [this] { moveToFirmwareUpdate(); });
  connect(bar_.next, &QPushButton::clicked, this, [this] { moveToDeviceSelection(); });
}

void SettingsStandInPage::initializeObject() {
  discardEdits();
  setControls();
}

bool SettingsStandInPage::isSettingsChanged() const {
  auto& controller = *appController();
  std::lock_guard lock(controller.dataMutex());
  return !(dataCurrent_ == controller.data());
}

bool SettingsStandInPage::checkNeedToSave() {
  if (!isSettingsChanged()) {
    return false;
  }
  auto& controller = *appController();
  const int language = controller.languageManager();
  controller.openMessageBoxWithMessage(toQString(ui_text::stringPromptSave(language)), false,
                                       toQString(ui_text::vexa_string_no_in(language)),
                                       toQString(ui_text::vexa_string_yes_in(language)), 0,
                                       promptCode_);
  return true;
}

void SettingsStandInPage::discardEdits() {
  auto& controller = *appController();
  std::lock_guard lock(controller.dataMutex());
  dataCurrent_ = controller.data();
}

void SettingsStandInPage::moveToModeToGo() {
  discardEdits();
  const int target = reducedMode(modeToGo_);
  appController()->setMode(target);
  appController()->setDetailViewController(target);
}

// Stands in for the save worker: the edits count as written to the unit, the device data takes
// them and the page moves on to where its save prompt was going.
void SettingsStandInPage::save() {
  if (!appController()->beginMainAction()) {
    return;
  }
  auto& controller = *appController();
  {
    std::lock_guard lock(controller.dataMutex());
    controller.data() = dataCurrent_;
  }
  controller.setStatus(fillStatusTexts(controller, &ui_text::vexa_status_success_usb_in), false);
  if (modeToGo_ != 0) {
    moveToModeToGo();
  } else {
    controller.setControls();
    setControls();
  }
}

void SettingsStandInPage::moveToDeviceSelection() {
  if (appController()->beginMainAction()) {
    appController()->setDeviceSelection();
  }
}

void SettingsStandInPage::moveToFirmwareUpdate() {
  if (appController()->beginMainAction()) {
    appController()->setFirmwareUpdateWithStatus(true);
  }
}

void SettingsStandInPage::setControls() {
  setShortcuts();
  bar_.setEnabled(!appController()->onProcessing());
}

void SettingsStandInPage::setShortcuts() {
  const int language = appController()->languageManager();
  bar_.setTitles(mode_, language, ui_text::vexa_string_new_device_in(language));
}

DeviceSettingsViewController::DeviceSettingsViewController()
    : SettingsStandInPage(kBasicMode, kBasicPromptCode) {
  tfAudioChannelTimeout_ = new QLineEdit(view());  // owned by the view
  tfAudioChannelTimeout_->setGeometry(frameFromBottomLeft(kPageSize.height(), {289, 124, 182, 22}));
}

void DeviceSettingsViewController::initializeObject() {
  SettingsStandInPage::initializeObject();
  tfAudioChannelTimeout_->setText(QString::number(dataCurrent().audioChannelTimeout()));
}

bool DeviceSettingsViewController::checkACT() {
  bool isNumber = false;
  const int value = tfAudioChannelTimeout_->text().trimmed().toInt(&isNumber);
  if (isNumber && value >= kMinimumAudioChannelTimeout && value <= kMaximumAudioChannelTimeout) {
    dataCurrent().setAudioChannelTimeout(value);
    setControls();
    return true;
  }
  auto& controller = *appController();
  controller.openMessageBoxWithMessage(
      QStringLiteral("%1 - %2 %3")
          .arg(kMinimumAudioChannelTimeout)
          .arg(kMaximumAudioChannelTimeout)
          .arg(toQString(ui_text::vexa_string_seconds_in(controller.languageManager()))),
      true, QString(), toQString(ui_text::vexa_string_ok_in(controller.languageManager())), 0,
      kNoticeCode);
  tfAudioChannelTimeout_->setText(QString::number(dataCurrent().audioChannelTimeout()));
  tfAudioChannelTimeout_->selectAll();
  return false;
}

void DeviceSettingsViewController::moveToSettingToSetting() {
  initializeObject();
}

void DeviceSettingsViewController::save() {
  if (!appController()->onProcessing() && !checkACT()) {
    return;
  }
  SettingsStandInPage::save();
}

DeviceSettingsSecondViewController::DeviceSettingsSecondViewController()
    : SettingsStandInPage(kFmRadioMode, kFmRadioPromptCode) {}

DeviceSettingsSpeedDialViewController::DeviceSettingsSpeedDialViewController()
    : SettingsStandInPage(kSpeedDialMode, kSpeedDialPromptCode) {}

}  // namespace app
