// The main controller: the hub every page reaches through its back pointer.
//
// It owns the eight pages (modes 2 to 9), the device data of the attached unit and the main
// window; it keeps the run state (mode, UI language, target model, USB product id, busy flag,
// status texts, restart records, recognition flags), switches pages by mode, drives the status
// line, reads and writes the configuration archive and offers the small services the pages use.
//
// Numbers and flags are atomics and strings are guarded, because workers write some of them
// (recognition flags, restart record, update-check result) while the main thread reads them.
#pragma once

#include "app/app_services.h"
#include "app/message_box.h"
#include "app/property.h"
#include "app/tab_sets.h"

#include "device_data/device_data.h"
#include "device_data/keyed_archive.h"

#include <QColor>
#include <QDialog>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QUrl>

#include <array>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

class QNetworkAccessManager;

namespace app {

class DetailViewController;
class DeviceRecognitionViewController;
class DeviceSelectionViewController;
class DeviceSettingsSecondViewController;
class DeviceSettingsSpeedDialViewController;
class DeviceSettingsViewController;
class LanguageSheet;
class MainWindow;
class ManagerUpdateCheck;
class ManagerUpdateViewController;
class SettingsPage;
class UpdateViewController;

// What a restore hands to the recognition worker: the settings backup to write back, or none.
using RecognitionInfo = std::shared_ptr<const device_data::ORVABluetoothDeviceData>;

// The values the configuration archive carries from one run to the next.
struct ConfigurationArchive {
  QString strManagerVersion;  // null when absent
  QString strLanguageManager;
  bool applyToLanguageFirmware = false;
  int deviceTarget = 0;
  bool restartToRecover = false;
  int modeRestartToRecover = 0;
  QString strLanguageFirmware;
  QString strRestartDFUFirmwareFile;
  int indexRestartDFUFirmwareLanguage = 0;
  int deviceVersionMajorRestartDFU = 0;
  int deviceVersionMinorRestartDFU = 0;
  int deviceSecondaryVersionTypeRestartDFU = 0;
  int deviceSecondaryVersionRestartDFU = 0;

  // Decodes every key; a missing key gives null, 0 or false.
  static ConfigurationArchive decode(const device_data::KeyedArchive& archive);
};

// The system version the pages' version gates read. On this platform it is fixed at 10.9.0, which
// passes every gate; the distribution's name and version are only shown to people (the
// diagnostic log).
struct SystemVersion {
  int primary = 10;
  int secondary = 9;
  int minor = 0;

  static constexpr SystemVersion gates() { return {}; }
  friend bool operator==(const SystemVersion&, const SystemVersion&) = default;
};

class ZADIDivezidizAzerideAppController : public QObject {
  Q_OBJECT

 public:
  static constexpr const char* kArchiveClassName = "ZADIDivezidizAzerideAppController";
  static constexpr int kLanguageCount = 13;
  static constexpr int kFirmwareManagementUsbStatus = 0x8000;
  // This application's version, 1.1.0.
  static constexpr int kManagerVersionMajor = 1;
  static constexpr int kManagerVersionMinor = 1;
  static constexpr int kManagerVersionSecondary = 0;

  // Creation: initialises the USB library, creates the eight pages in the order of their modes
  // (each given this controller as its appController), the device data and the window, and
  // parses the system version.
  explicit ZADIDivezidizAzerideAppController(AppServices services = AppServices::system());
  ~ZADIDivezidizAzerideAppController() override;
  ZADIDivezidizAzerideAppController(const ZADIDivezidizAzerideAppController&) = delete;
  ZADIDivezidizAzerideAppController& operator=(const ZADIDivezidizAzerideAppController&) = delete;

  // Start: resets the run state, applies the configuration archive and opens the first page.
  void initializeObject();

  // ---- Pages, window, device data --------------------------------------------------------------
  ManagerUpdateViewController* managerUpdateViewController() const;
  DeviceSelectionViewController* deviceSelectionViewController() const;
  DeviceRecognitionViewController* deviceRecognitionViewController() const;
  UpdateViewController* updateViewController() const;
  UpdateViewController* restoreViewController() const;
  DeviceSettingsViewController* deviceSettingsViewController() const;
  DeviceSettingsSecondViewController* deviceSettingsSecondViewController() const;
  DeviceSettingsSpeedDialViewController* deviceSettingsSpeedDialViewController() const;
  // The page of the current mode, or null for a mode outside 2 to 9.
  DetailViewController* currentDetailViewController() const;

  MainWindow& window() const { return *window_; }
  // The device data of the attached unit. Workers that write it hold dataMutex() meanwhile.
  device_data::ORVABluetoothDeviceData& data() { return *data_; }
  std::mutex& dataMutex() { return dataMutex_; }

  const AppServices& services() const { return services_; }
  // The one network access of the application (main thread).
  QNetworkAccessManager& networkAccess() const { return *networkAccess_; }
  // The application-update check, run at most once per run.
  ManagerUpdateCheck& managerUpdateCheck() const { return *managerUpdateCheck_; }

  // ---- Configuration archive -------------------------------------------------------------------
  // The folder in the user's data directory that holds the configuration and the backups.
  static QString archiveFolderPath();
  static QString configurationFilePath();
  // The controller as the archive stores it (keys in their fixed order).
  device_data::KeyedArchive encodeWithCoder() const;
  // Applies what an archive carried (null: no readable archive, every value defaulted).
  void applyConfigurationArchive(const ConfigurationArchive* archived);

  // ---- Page switching --------------------------------------------------------------------------
  void setDetailViewController(int mode);
  void setManagerUpdate();
  void setDeviceSelection();
  void setDeviceSelectionOnStartUp(bool onStartUp);
  void setDeviceRecognitionWithStatus(bool status, RecognitionInfo info, int from);
  void setFirmwareUpdateWithStatus(bool status);
  void setFirmwareRestoreWithStatus(bool status);
  void setDeviceSettingsWithStatus(bool status);
  void setDeviceSettingsSecondWithStatus(bool status);
  void setDeviceSettingsSpeedDialWithStatus(bool status);
  void switchDetailViewWithViewController(DetailViewController* page);

  // Main-button actions (ignored while onProcessing is set).
  void deviceSelection();
  void deviceRecognition();
  void firmwareUpdate();
  void firmwareRestore();
  void deviceSettings();

  // ---- Status line -----------------------------------------------------------------------------
  QString getStrStatus() const;
  // Stores a copy of `text` as the status of UI language `language` (0 to 12); shows nothing.
  void setStrStatus(const QString& text, int language);
  QString getStatusDefault();
  QString getStatusProcessing();
  // Shows `text` in the status line: orange background for a warning, white otherwise.
  void setStatus(const QString& text, bool withWarning);
  void setStatusWithDefault();
  // Shows the stored status of the current UI language again (after a language change).
  void updateStatusInManagerLanguage();
  static QColor statusBackground(bool warning);

  // ---- Services --------------------------------------------------------------------------------
  bool isRestartDFU() const;
  bool isDeviceTargetSameAs(int modelId) const;
  // Whether a unit of model `modelId` counts as the selected model `target` (the same model, or a
  // later model that stands for it).
  static bool isModelSameAs(int target, int modelId);
  bool haveNewManagerUpdate() const;
  // The mounted camera card of the target model, ending in "/", or nothing.
  std::optional<QString> getCameraDiskPath() const;
  // Quits (not while onProcessing); the application's end archives the state. When the settings
  // page shown holds unsaved changes, it asks first whether to save them (quitPrompt): YES saves
  // and quits once the save has succeeded, NO quits without saving, CANCEL keeps the window.
  void stopManager();
  // Quits without asking (not while onProcessing): a quit asked by a signal, or the end of a save
  // made before quitting.
  void quitWithoutAsking();
  // Opens the question of stopManager when the settings page shown holds unsaved changes; YES
  // when it did (the quit then waits for the answer).
  bool askToSaveBeforeQuitting();
  // The question whether to save before quitting; null until first asked.
  QMessageBox* quitPrompt() const { return quitPrompt_; }
  void about();
  void aboutOK();
  void showOnlineHelp();
  static QUrl onlineHelpUrl(const QString& page);
  // The diagnostic-log menu item (not while onProcessing): asks where to save the log, proposing a
  // name from the local time, and writes it there; a file that cannot be written gets a message
  // box, and an earlier file of that name stays as it was.
  void logStatus();

  // ---- Language sheet -------------------------------------------------------------------------
  // Opens the sheet (not while onProcessing) on the row of the UI language, in that language.
  void openLanguageManager();
  // A row's label button was pressed: its row is selected and the sheet re-texted.
  void changeLanguageManager(int row);
  // Re-texts the sheet in the language of the selected row.
  void setControlsLanguageManager();
  // OK: a changed language or check box is applied to the window, the status line and the page
  // shown; the sheet closes. Cancel closes it and changes nothing.
  void languageManagerOK();
  void languageManagerCancel();
  // Row to UI language and back; 0 for a value outside 1 to 12.
  static int languageManagerFromButtonCellIndex(int row);
  static int buttonCellIndexFromLanguageManager(int language);
  LanguageSheet& sheetLanguageManager();

  // ---- Main window controls --------------------------------------------------------------------
  // The start of a user action: false while onProcessing is set (the action is refused); closes
  // the settings tab list when it is open.
  bool beginMainAction();
  // Models without settings pages: some for good, others below the firmware that brought them
  // (judged on the device data's version).
  bool settingsExcluded();
  // Refreshes every control of the window: title, highlight, enabled states, page header, tab
  // list, recognized-device panel, menus, language badge and shortcut labels.
  void setControls();
  // Fonts and tooltips of the main buttons and the small buttons, for the UI language.
  void setControlsFont();
  // Titles of the main buttons and the page header, or their shortcut labels.
  void setShortcuts();
  void setMainButtonTitleColor();
  // The keyboard-shortcut menu item: shows or hides the shortcut labels (not while busy).
  void changeShortcuts();
  // Applies showShortcuts to the tab list, the menu item, the window and the current page.
  void reflectShortcuts();

  // The controller's tab set (the recognized unit's settings tabs). Any thread may read or write
  // it; the recognition worker builds it with SetTabDataInTabCount (tab_sets.h).
  TabSet tabSet() const;
  void setTabSet(const TabSet& set);
  void initTabData();
  int tabCount() const;
  void setTabCount(int count);
  int tabAt(int index) const;
  void setTabAt(int kind, int index);
  int tabIndexSelected() const;
  void setTabIndexSelected(int index);
  // Index of page `mode`'s tab in the controller's tab set, or -1.
  int GetTabIndexWith(int mode) const;

  // Opens (YES) or closes (NO) the drop-down list of tabs; the list shows the restore page's tab
  // set in mode 6 and the controller's otherwise.
  void enableListTabsTo(bool open);
  // A row of the tab list was chosen (`index` 0 to 2; anything else only closes the list).
  void changeSelectionListTabs(int index);
  // The page header's first and second labels.
  void moveToFirstPage();
  void moveToSecondPage();
  // The current page's forward and backward buttons, from the keyboard.
  void goNext();
  void goBack();

  // ---- Window title and recognized-device panel ------------------------------------------------
  // The edition's title (the title catalog is asked with the key of the mode and target model).
  void setTitle();
  // The file name of the recognized unit's picture (product_images.h), by the device data's model.
  QString getImageFileName();
  // The picture, product line and version line of the recognized unit, or of no unit.
  void setInformationDeviceRecognized();

  // ---- Message box
  // -------------------------------------------------------------------------------
  static constexpr int kMessageBoxCodeCount = 16;
  // Opens the box; any thread may call it and it returns at once. A null title leaves that button
  // out (its place stays empty); `size` is a size code, `forWhat` the follow-up code (0 to 15).
  void openMessageBoxWithMessage(const QString& message, bool warning, const QString& cancelTitle,
                                 const QString& okTitle, int size, int forWhat);
  // Closes the box (any thread) and returns its follow-up code; messageBoxStatus becomes 0.
  int closeMessageBox();
  // The box's buttons: close it, then run the follow-up of its code.
  void messageBoxOK();
  void messageBoxCancel();
  // The text of the box opened last.
  QString messageBoxText() const;
  // Replaces the follow-ups of `code` (0 to 15) with a page's own; main thread.
  void setMessageBoxAnswers(int code, MessageBoxAnswers answers);
  // The follow-ups of `code`, or null for a code outside 0 to 15.
  const MessageBoxAnswers* messageBoxAnswers(int code) const;
  MessageBoxDialog& messageBox() const;
  // The status line in a box (not while busy).
  void showStatus();
  // Texts of the boxes that guide the user while a unit is flashed, for the target model in the
  // current UI language; null where the model has none. Any thread.
  QString getMessageBoxFirstButton() const;
  QString getMessageBoxFailureFirstButton() const;
  QString getMessageBoxSecondButton() const;
  QString getMessageBoxFileCreationFailed() const;

  // ---- Fields -----------------------------------------------------------------------------------
  APP_ATOMIC_PROPERTY(int, mode, setMode, 0);
  APP_ATOMIC_PROPERTY(bool, recognized, setRecognized, false);
  APP_ATOMIC_PROPERTY(bool, listTabsOpened, setListTabsOpened, false);
  APP_ATOMIC_PROPERTY(int, deviceTarget, setDeviceTarget, 0);
  APP_ATOMIC_PROPERTY(int, languageManager, setLanguageManager, 0);
  APP_ATOMIC_PROPERTY(bool, applyToLanguageFirmware, setApplyToLanguageFirmware, true);
  APP_ATOMIC_PROPERTY(int, deviceUpdatedOrRestored, setDeviceUpdatedOrRestored, 0);
  APP_ATOMIC_PROPERTY(bool, showShortcuts, setShowShortcuts, false);
  APP_ATOMIC_PROPERTY(bool, restartToRecover, setRestartToRecover, false);
  APP_ATOMIC_PROPERTY(int, modeRestartToRecover, setModeRestartToRecover, 0);
  APP_ATOMIC_PROPERTY(int, indexRestartDFUFirmwareLanguage, setIndexRestartDFUFirmwareLanguage, 0);
  APP_ATOMIC_PROPERTY(int, deviceVersionMajorRestartDFU, setDeviceVersionMajorRestartDFU, 0);
  APP_ATOMIC_PROPERTY(int, deviceVersionMinorRestartDFU, setDeviceVersionMinorRestartDFU, 0);
  APP_ATOMIC_PROPERTY(int, deviceSecondaryVersionTypeRestartDFU,
                      setDeviceSecondaryVersionTypeRestartDFU, 0);
  APP_ATOMIC_PROPERTY(int, deviceSecondaryVersionRestartDFU, setDeviceSecondaryVersionRestartDFU,
                      0);
  APP_ATOMIC_PROPERTY(bool, statusWithWarning, setStatusWithWarning, false);
  APP_ATOMIC_PROPERTY(bool, skipRestoreBackupFile, setSkipRestoreBackupFile, false);
  APP_ATOMIC_PROPERTY(bool, onProcessing, setOnProcessing, false);
  APP_ATOMIC_PROPERTY(int, usbStatus, setUsbStatus, 0);
  APP_ATOMIC_PROPERTY(int, messageBoxStatus, setMessageBoxStatus, 0);
  APP_ATOMIC_PROPERTY(int, managerLatestVersionMajor, setManagerLatestVersionMajor, 0);
  APP_ATOMIC_PROPERTY(int, managerLatestVersionMinor, setManagerLatestVersionMinor, 0);
  APP_ATOMIC_PROPERTY(int, managerLatestVersionSecondary, setManagerLatestVersionSecondary, 0);
  APP_ATOMIC_PROPERTY(int, osVersionPrimary, setOsVersionPrimary, 10);
  APP_ATOMIC_PROPERTY(int, osVersionSecondary, setOsVersionSecondary, 9);
  APP_ATOMIC_PROPERTY(int, osVersionMinor, setOsVersionMinor, 0);
  APP_ATOMIC_PROPERTY(int, fmRadioShowAndHide, setFmRadioShowAndHide, 0);
  APP_ATOMIC_PROPERTY(int, motionSensorShowAndHide, setMotionSensorShowAndHide, 0);
  APP_ATOMIC_PROPERTY(int, deviceInfoStatus, setDeviceInfoStatus, 0);
  APP_ATOMIC_PROPERTY(int, device50SpeakerType, setDevice50SpeakerType, 0);
  APP_GUARDED_PROPERTY(QString, strLanguageManager, setStrLanguageManager);
  APP_GUARDED_PROPERTY(QString, strManagerVersion, setStrManagerVersion);
  APP_GUARDED_PROPERTY(QString, strLanguageFirmware, setStrLanguageFirmware);
  APP_GUARDED_PROPERTY(QString, strRestartDFUFirmwareFile, setStrRestartDFUFirmwareFile);
  APP_GUARDED_PROPERTY(QUrl, urlManagerUpdate, setUrlManagerUpdate);
  // The precaution page's answers, kept in memory only (never archived): whether the user has an
  // input device besides a Bluetooth keyboard and mouse, the user's password in enciphered form
  // (base64, empty when none was given) and whether the page is hidden at start.
  APP_ATOMIC_PROPERTY(bool, haveAlternativeInputDevices, setHaveAlternativeInputDevices, false);
  APP_ATOMIC_PROPERTY(bool, hidePrecaution, setHidePrecaution, false);
  APP_GUARDED_PROPERTY(QString, strUserPasswordEncrypted, setStrUserPasswordEncrypted);

 private:
  bool guardLeavingSettingsPage(int target, bool onStartUp);
  void showDeviceSelection(bool onStartUp);
  void setUpMessageBoxAnswers();
  void messageBoxDismissed();
  void connectWindowControls();
  void showPageHeader(const TabSet& set);
  // The tab set the header and the tab list show: the restore page's in mode 6, the controller's
  // in modes 7 to 9; none in other modes.
  std::optional<TabSet> headerTabSet() const;
  void switchToTabKind(int kind);
  QPushButton* navigationButton(bool forward);
  void pressNavigationButton(bool forward);
  SettingsPage* settingsPage(int mode) const;
  void resetForRecognitionOrSelection();
  bool fallBackUnlessRecognized();
  void enterSettingsPage(int target, bool status);
  void chooseFirstPage();

  mutable std::mutex fieldsMutex_;
  TabSet tabSet_;
  std::array<QString, kLanguageCount> strStatus_;
  QString messageBoxText_;
  std::atomic<bool> firstBoxShown_{false};
  std::array<MessageBoxAnswers, kMessageBoxCodeCount> answers_;

  AppServices services_;
  // The record outlives the pages: a page's worker may still commit into it while it is joined.
  std::mutex dataMutex_;
  std::unique_ptr<device_data::ORVABluetoothDeviceData> data_;
  std::unique_ptr<QNetworkAccessManager> networkAccess_;
  std::unique_ptr<ManagerUpdateCheck> managerUpdateCheck_;
  std::unique_ptr<MainWindow> window_;
  std::unique_ptr<ManagerUpdateViewController> managerUpdateViewController_;
  std::unique_ptr<DeviceSelectionViewController> deviceSelectionViewController_;
  std::unique_ptr<DeviceRecognitionViewController> deviceRecognitionViewController_;
  std::unique_ptr<UpdateViewController> updateViewController_;
  std::unique_ptr<UpdateViewController> restoreViewController_;
  std::unique_ptr<DeviceSettingsViewController> deviceSettingsViewController_;
  std::unique_ptr<DeviceSettingsSecondViewController> deviceSettingsSecondViewController_;
  std::unique_ptr<DeviceSettingsSpeedDialViewController> deviceSettingsSpeedDialViewController_;
  // Cleared by itself when a page that the controller does not own goes while it is shown.
  QPointer<QWidget> shownPageView_;
  MessageBoxDialog* messageBox_ = nullptr;  // owned by the window
  QPointer<QDialog> sheetAbout_;
  QPointer<QMessageBox> quitPrompt_;
  bool quitting_ = false;  // a quit that asks nothing is under way
  QPointer<LanguageSheet> sheetLanguageManager_;
};

// A status catalog: the text of a page (mode) for a USB product id in a UI language.
using StatusCatalog = std::optional<std::string> (*)(int mode, int usbStatus, int language);

// Stores the catalog's text for the controller's current mode and USB status in every UI language
// (setStrStatus) and returns the current language's; shows nothing.
QString fillStatusTexts(ZADIDivezidizAzerideAppController& controller, StatusCatalog catalog);

}  // namespace app
