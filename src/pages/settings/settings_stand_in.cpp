/*
 * A settings page whose save job writes nothing and always answers kItemNotSaved. The bar's Back
 * and Next buttons lead to firmware update and device selection, and a change is judged against
 * the reference data. A failed save is reported either as an unrecognized unit or as the page's
 * item that could not be saved.
 */
#include "pages/settings/settings_stand_in.h"

#include "app/app_controller.h"

#include "text/controller_texts.h"
#include "text/settings_frame_texts.h"

namespace app {

SettingsStandInPage::SettingsStandInPage(int mode, int promptCode, int item)
    : SettingsFrame(mode, promptCode), item_(item), bar_(view()) {
  connect(bar_.back, &QPushButton::clicked, this, [this] { moveToFirmwareUpdate(); });
  connect(bar_.next, &QPushButton::clicked, this, [this] { moveToDeviceSelection(); });
}

bool SettingsStandInPage::isSettingsChanged() const {
  // Compares the whole data copy with operator== alone, so any difference counts, not only what a
  // save would write.
  return !(dataCurrent() == referenceData());
}

SettingsFrame::SaveJob SettingsStandInPage::makeSaveJob() {
  return [] { return kItemNotSaved; };
}

std::string SettingsStandInPage::failureReason(int result, int language) const {
  if (result == kNotRecognizedUnit) {
    return std::string(ui_text::vexa_string_not_recognized_device_in(language));
  }
  return ui_text::vexa_string_cannot_save_in(item_, language);
}

void SettingsStandInPage::setControls() {
  setShortcuts();
  // Titles are refreshed first; the whole bar is greyed while the controller is processing.
  bar_.setEnabled(!appController()->onProcessing());
}

void SettingsStandInPage::setShortcuts() {
  const int language = appController()->languageManager();
  bar_.setTitles(pageMode(), language, ui_text::vexa_string_new_device_in(language));
}

// Mode 9 and prompt code 6 go to the frame; the first speed-dial item is what the cannot-save text
// names.
DeviceSettingsSpeedDialViewController::DeviceSettingsSpeedDialViewController()
    : SettingsStandInPage(9, 6, ui_text::kItemSpeedDialFirst) {}

}  // namespace app
