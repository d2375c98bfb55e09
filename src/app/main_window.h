// The main window, built in code: the content view with the manager image, the five main buttons,
// the About, language and close buttons with their shortcut labels, the detail title with the
// page header of the settings tabs, the detail box that holds one page view, the status line, the
// drop-down list of settings tabs, the recognized-device panel and the menu bar. The content has a
// fixed size.
#pragma once

#include "app/main_button.h"
#include "app/manager_view.h"
#include "app/text_fitting.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>

#include <array>
#include <functional>
#include <map>

namespace app {

// The label that names a key combination in the window: the initials of Shift, Alt (Option) and
// Control (Command) in brackets, then the key: "[S][C]-B", "[C]-▶".
QString shortcutLabel(const QKeySequence& sequence);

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
  FittedLabel* lblDetailTitle = nullptr;
  QWidget* boxDetail = nullptr;
  FittedLabel* tfStatus = nullptr;

  // Shortcut labels.
  FittedLabel* lblShortcutsKeys = nullptr;
  FittedLabel* lblShortcutsAbout = nullptr;
  FittedLabel* lblShortcutsLanguageManager = nullptr;
  FittedLabel* lblShortcutsClose = nullptr;

  // Page header.
  QLabel* lblDetailTitlePagesBottomLine = nullptr;
  QLabel* lblDetailTitlePagesFirstBackground = nullptr;
  FittedLabel* lblDetailTitlePagesFirstForeground = nullptr;
  QPushButton* btnDetailTitlePagesFirst = nullptr;
  QLabel* lblDetailTitlePagesSecondBackground = nullptr;
  FittedLabel* lblDetailTitlePagesSecondForeground = nullptr;
  QPushButton* btnDetailTitlePagesSecond = nullptr;

  // Tab list: a row per tab, a label behind each button showing the selection.
  QWidget* boxListTabsBox = nullptr;
  std::array<FittedButton*, 3> btnListTabs{};
  std::array<QLabel*, 3> lblListTabs{};

  // Recognized-device panel.
  QLabel* imgProduct = nullptr;
  FittedLabel* lblProduct = nullptr;
  FittedLabel* lblVersion = nullptr;

  // Menus. The application menu holds About, the language, hiding the window and Quit; the Help
  // menu the online help, the diagnostic log, the keyboard shortcuts and the precautions.
  QMenu* menuApplication = nullptr;
  QMenu* menuHelp = nullptr;
  QAction* menuItemAbout = nullptr;
  QAction* menuItemManagerLanguage = nullptr;
  QAction* menuItemHideThis = nullptr;
  QAction* menuItemQuit = nullptr;
  QAction* menuItemOnlineHelp = nullptr;
  QAction* menuItemDiagnosticLog = nullptr;
  QAction* menuItemKeyboradShortcuts = nullptr;
  QAction* menuItemShowPrecaution = nullptr;
  // The current page's forward and backward buttons, from the keyboard.
  QAction* actionGoNext = nullptr;
  QAction* actionGoBack = nullptr;

  // Asked before the window closes (closing it ends the application); none: always.
  std::function<bool()> mayClose;

  // The five main buttons in the order of their modes (3, 4, 5, 6, settings).
  std::array<ORVABluetoothMainButton*, 5> mainButtons() const {
    return {btnDeviceSelection, btnDeviceRecognition, btnFirmwareUpdate, btnFirmwareRestore,
            btnDeviceSettings};
  }
  // The seven controls of the page header.
  std::array<QWidget*, 7> headerControls() const {
    return {lblDetailTitlePagesBottomLine,
            lblDetailTitlePagesFirstBackground,
            lblDetailTitlePagesFirstForeground,
            btnDetailTitlePagesFirst,
            lblDetailTitlePagesSecondBackground,
            lblDetailTitlePagesSecondForeground,
            btnDetailTitlePagesSecond};
  }
  std::array<FittedLabel*, 4> shortcutLabels() const {
    return {lblShortcutsKeys, lblShortcutsAbout, lblShortcutsLanguageManager, lblShortcutsClose};
  }
  // The key that presses a main button or a header button (empty for other buttons).
  QKeySequence buttonKey(const QAbstractButton* button) const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void addButtonKey(QAbstractButton* button, const QKeySequence& key);

  std::map<const QAbstractButton*, QKeySequence> buttonKeys_;
};

}  // namespace app
