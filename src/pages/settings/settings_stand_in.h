// Stand-in speed-dial page on the settings frame: it keeps an edited copy, asks the
// save question when it differs from the unit's data in anything, and cannot yet write to a unit
// (its save reports that the item could not be saved). Its own controls, rules and save
// worker replace it.
#pragma once

#include "app/standin_view.h"
#include "pages/settings/device_settings_view_controller.h"
#include "pages/settings/settings_frame.h"

namespace app {

class SettingsStandInPage : public SettingsFrame {
  Q_OBJECT

 public:
  bool isSettingsChanged() const override;
  QPushButton* btnNewDevice() const override { return bar_.next; }
  QPushButton* btnBack() const override { return bar_.back; }
  void setControls() override;
  void setShortcuts() override;

 protected:
  // `mode` 8 or 9; `promptCode` the message-box code of its save prompt; `item` the setting its
  // failed save names.
  SettingsStandInPage(int mode, int promptCode, int item);

  SaveJob makeSaveJob() override;
  int workerFailureCode() const override { return kItemNotSaved; }
  bool dropsEditsOn(int result) const override { return result == kNotRecognizedUnit; }
  std::string failureReason(int result, int language) const override;

 private:
  static constexpr int kItemNotSaved = 3;
  static constexpr int kNotRecognizedUnit = 4;

  int item_;
  StandInBar bar_;
};

class DeviceSettingsSpeedDialViewController : public SettingsStandInPage {
  Q_OBJECT

 public:
  DeviceSettingsSpeedDialViewController();

 protected:
  Record makeDefaultData(const Record& current) const override {
    return Record::makeDefaultSpeedDialDataWithSource(current);
  }
};

}  // namespace app
