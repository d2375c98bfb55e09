// What the main controller and the message box call on the three settings pages (basic settings,
// FM radio, speed dial): entering the page, the unsaved-changes question and the moves it leads to.
#pragma once

#include "app/detail_view_controller.h"

#include <QPushButton>

namespace app {

class SettingsPage : public DetailViewController {
  Q_OBJECT

 public:
  // Builds the page from the main controller's device data (after its view is in place).
  virtual void initializeObject() = 0;
  // The mode to move to once the save prompt is answered (0 when the page itself is entered).
  virtual void setModeToGo(int mode) = 0;
  virtual int modeToGo() const = 0;
  // YES when unsaved changes exist: the save prompt is then open and its answer finishes the move.
  virtual bool checkNeedToSave() = 0;
  // Drops the edits and moves to modeToGo (reduced by 100 when 101 or more).
  virtual void moveToModeToGo() = 0;
  // Writes the edits to the unit (ignored while the controller is busy).
  virtual void save() = 0;
  // Whether the edited copy differs from the recognized data in what the save would write.
  virtual bool isSettingsChanged() const = 0;
  // Saves as save() does; once the save has succeeded the application quits instead of reading
  // the unit again. A save that fails, or does not start, leaves the page shown with its edits.
  virtual void saveThenQuit() = 0;

  virtual QPushButton* btnNewDevice() const = 0;
  virtual QPushButton* btnBack() const = 0;
  // The main Next and Back buttons on a settings page.
  virtual void moveToDeviceSelection() = 0;
  virtual void moveToFirmwareUpdate() = 0;
};

}  // namespace app
