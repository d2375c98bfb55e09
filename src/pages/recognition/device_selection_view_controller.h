// Stand-in for the device-selection page (mode 3): a list of the selectable models and a Next
// button that sets the target model and moves on to recognition. The model buttons and the
// application-update check replace it.
#pragma once

#include "app/detail_view_controller.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace app {

class DeviceSelectionViewController : public DetailViewController {
  Q_OBJECT

 public:
  DeviceSelectionViewController();

  // Prepares the page; `onStartUp` is YES only at the start of the run, and then the
  // application-update check starts.
  void initializeObjectOnStartUp(bool onStartUp);
  // Runs the application-update check (once per run); a newer version opens its page.
  void checkManagerUpdate();
  bool lastStartUpFlag() const { return lastStartUpFlag_; }

  int deviceTargetSelected() const { return deviceTargetSelected_; }
  void setDeviceTargetSelected(int model);

  // Next: the selected model becomes the target and recognition opens (caller mode 0).
  void targetDeviceSet();

  QPushButton* btnNext() const { return btnNext_; }
  QPushButton* btnBack() const { return btnBack_; }

  void setControls() override;
  void setShortcuts() override;

 private:
  int deviceTargetSelected_ = 0;
  bool lastStartUpFlag_ = false;
  QLabel* heading_ = nullptr;
  QListWidget* models_ = nullptr;
  QPushButton* btnBack_ = nullptr;
  QPushButton* btnNext_ = nullptr;
};

}  // namespace app
