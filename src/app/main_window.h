// The main window, built in code: the content view with the manager image, the five main buttons,
// the About, language and close buttons, the detail title and the detail box that holds one page
// view, the status line and the settings tab list. The window has a fixed size.
#pragma once

#include "app/main_button.h"
#include "app/manager_view.h"

#include <QLabel>
#include <QMainWindow>
#include <QPushButton>

#include <array>
#include <functional>

namespace app {

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(QWidget* parent = nullptr);

  ZADIDivezidizAzerideView* view = nullptr;
  QLabel* imgManagerImg = nullptr;
  ORVABluetoothMainButton* btnDeviceSelection = nullptr;
  ORVABluetoothMainButton* btnDeviceRecognition = nullptr;
  ORVABluetoothMainButton* btnFirmwareUpdate = nullptr;
  ORVABluetoothMainButton* btnFirmwareRestore = nullptr;
  ORVABluetoothMainButton* btnDeviceSettings = nullptr;
  QPushButton* btnAbout = nullptr;
  QPushButton* btnLanguageManager = nullptr;
  QPushButton* btnClose = nullptr;
  QPushButton* btnStatus = nullptr;
  QLabel* lblDetailTitle = nullptr;
  QWidget* boxDetail = nullptr;
  QLabel* tfStatus = nullptr;
  QWidget* boxListTabsBox = nullptr;

  // Asked before the window closes (closing it ends the application); none: always.
  std::function<bool()> mayClose;

  // The five main buttons in the order of their modes (3, 4, 5, 6, settings).
  std::array<ORVABluetoothMainButton*, 5> mainButtons() const {
    return {btnDeviceSelection, btnDeviceRecognition, btnFirmwareUpdate, btnFirmwareRestore,
            btnDeviceSettings};
  }

 protected:
  void closeEvent(QCloseEvent* event) override;
};

}  // namespace app
