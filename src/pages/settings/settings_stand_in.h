// Stand-in settings pages: they keep an edited copy of the main controller's device data, ask the
// save question when it differs from the unit's, and on a save take the edits as written. The
// pages' own controls, rows and save workers replace them.
#pragma once

#include "app/standin_view.h"
#include "pages/settings/settings_page.h"

#include "device_data/device_data.h"

#include <QLabel>
#include <QLineEdit>

namespace app {

class SettingsStandInPage : public SettingsPage {
  Q_OBJECT

 public:
  void initializeObject() override;
  void setModeToGo(int mode) override { modeToGo_ = mode; }
  int modeToGo() const override { return modeToGo_; }
  bool checkNeedToSave() override;
  void moveToModeToGo() override;
  void save() override;
  QPushButton* btnNewDevice() const override { return bar_.next; }
  QPushButton* btnBack() const override { return bar_.back; }
  void moveToDeviceSelection() override;
  void moveToFirmwareUpdate() override;
  void setControls() override;
  void setShortcuts() override;

  // The page's edited copy of the device data.
  device_data::ORVABluetoothDeviceData& dataCurrent() { return dataCurrent_; }
  bool isSettingsChanged() const;

 protected:
  // `mode` 7, 8 or 9; `promptCode` the message-box code of the page's save prompt.
  SettingsStandInPage(int mode, int promptCode);

  void discardEdits();

 private:
  int mode_;
  int promptCode_;
  int modeToGo_ = 0;
  device_data::ORVABluetoothDeviceData dataCurrent_;
  StandInBar bar_;
};

class DeviceSettingsViewController : public SettingsStandInPage {
  Q_OBJECT

 public:
  DeviceSettingsViewController();

  // Takes the audio-channel timeout typed in its field when it is 3 to 60; otherwise warns, puts
  // the last valid value back and returns NO.
  bool checkACT();
  QLineEdit* tfAudioChannelTimeout() const { return tfAudioChannelTimeout_; }
  // Drops the edits and refreshes the page (the all-settings sheet's Cancel).
  void moveToSettingToSetting();
  // Ends and hides the all-settings sheet (before its save prompt's answer is acted on).
  void endSheetDeviceAllSettings() {}
  void callTableviewReloadDataForOutsideClass() {}

  void initializeObject() override;
  void save() override;

 private:
  QLineEdit* tfAudioChannelTimeout_ = nullptr;
};

class DeviceSettingsSecondViewController : public SettingsStandInPage {
  Q_OBJECT

 public:
  DeviceSettingsSecondViewController();
};

class DeviceSettingsSpeedDialViewController : public SettingsStandInPage {
  Q_OBJECT

 public:
  DeviceSettingsSpeedDialViewController();
};

}  // namespace app
