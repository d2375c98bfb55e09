// The device-selection page (mode 3): the user confirms the headset model to recognize with the
// Home button (or Next). The page keeps a button per selectable model, all hidden, and starts the
// application-update check when the application starts.
#pragma once

#include "app/detail_view_controller.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <array>

namespace app {

class DeviceSelectionViewController : public DetailViewController {
  Q_OBJECT

 public:
  static constexpr int kModelButtonCount = 18;
  // The model selected when none was saved.
  static constexpr int kDefaultModel = 0x3320;

  DeviceSelectionViewController();

  // Prepares the page; `onStartUp` is YES only at the start of the run, and then the
  // application-update check starts.
  void initializeObjectOnStartUp(bool onStartUp);
  // Runs the application-update check (once per run); a newer version opens its page.
  void checkManagerUpdate();
  bool lastStartUpFlag() const { return lastStartUpFlag_; }

  int deviceTargetSelected() const { return deviceTargetSelected_; }
  // A model button's action: selects that button's model (0x4D10 for any other sender).
  void targetDeviceSelected(const QObject* sender);
  // Next and Home: the selected model becomes the target and recognition opens (caller mode 0).
  void targetDeviceSet();
  void btnHomeClick();

  // The model of button `index` (page order) and the button.
  static int modelOfButton(int index);
  QPushButton* modelButton(int index) const;
  QPushButton* btnHome() const { return btnHome_; }
  QPushButton* btnNext() const { return btnNext_; }
  QPushButton* btnBack() const { return btnBack_; }
  QProgressBar* piProcessing() const { return piProcessing_; }

  void setControls() override;
  void setShortcuts() override;

 private:
  int deviceTargetSelected_ = 0;
  bool lastStartUpFlag_ = false;
  std::array<QPushButton*, kModelButtonCount> modelButtons_{};
  std::array<QLabel*, kModelButtonCount> modelBackgrounds_{};
  QPushButton* btnHome_ = nullptr;
  QPushButton* btnBack_ = nullptr;
  QPushButton* btnNext_ = nullptr;
  QProgressBar* piProcessing_ = nullptr;
};

}  // namespace app
