// The firmware update page (mode 5) and the firmware restore page (mode 6): one controller class,
// one instance per page, each with the view of its page.
//
// An instance runs at most one operation at a time, named by its `state`: 1 the update page reads
// the server's firmware list, 2 it downloads an image, 3 an update runs, 4 the restore page reads
// the server's revision list, 5 it downloads the restore image, 6 a restore runs, 0 nothing. The
// action that starts an operation sets the state and the main controller's busy flag; the list
// worker and the update worker run on threads the page owns and joins, a download runs on the
// main thread, and the page timer watches the workers' fields, ends the operation and clears the
// busy flag.
//
// The fields shared with the workers are atomics or guarded by the page's mutex; widgets are
// touched on the main thread only (a worker's changes reach them through setControls).
#pragma once

#include "app/app_controller.h"
#include "app/detail_view_controller.h"
#include "app/file_download.h"
#include "app/property.h"
#include "app/tab_sets.h"
#include "pages/update/update_page_services.h"

#include <QByteArray>
#include <QString>
#include <QTimer>

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QShortcut;
class QTableWidget;
class QWidget;

namespace app {

namespace restore {
enum class BackupRefusal;  // backup_summary.h
}  // namespace restore

class CircularProgressIndicator;
struct FirmwareListReading;

// Sets `text` on `label` in its usual font, or in a smaller one (down to three quarters of the
// size) when the text needs more than `room` points.
void setLabelFitting(QLabel* label, const QString& text, int room);

// The page's operation (`state`).
enum UpdatePageState : int {
  kStateIdle = 0,
  kStateReadingFirmwareList = 1,
  kStateDownloadingFirmware = 2,
  kStateUpdating = 3,
  kStateReadingRevisionList = 4,
  kStateDownloadingRestoreImage = 5,
  kStateRestoring = 6,
};

// The update worker's result (`updateRestoreError`), read when a run ends below 100 percent.
enum UpdateRestoreResult : int {
  kResultFailed = 1,
  kResultNotRecognizedDevice = 2,
  kResultImageCheckFailed = 3,
  kResultRestartToRecover = 4,
};

class UpdateViewController : public DetailViewController {
  Q_OBJECT

 public:
  static constexpr int kUpdateMode = 5;
  static constexpr int kRestoreMode = 6;
  static constexpr int kLanguageCount = ZADIDivezidizAzerideAppController::kLanguageCount;

  // `mode` 5 builds the update page, any other the restore page.
  explicit UpdateViewController(int mode);
  ~UpdateViewController() override;

  int pageMode() const { return pageMode_; }
  bool isUpdatePage() const { return pageMode_ == kUpdateMode; }

  void setServices(UpdatePageServices services) { services_ = std::move(services); }
  const UpdatePageServices& services() const { return services_; }

  // ---- Entry and refresh (main controller) -----------------------------------------------------
  // Page entry, each time the page is shown: resets the progress and starts the list read (the
  // restore page first reads the settings backup and reads the list only when it is usable).
  void initializeObjectWithDefaultStatus(bool defaultStatus);
  // Reads the server list again after a change of the UI language.
  void readLatest();
  void setControls() override;
  void setShortcuts() override;
  void setControlsFirmwareUpdate();
  void setControlsFirmwareRestore();
  void setShortcutsFirmwareUpdate();
  void setShortcutsFirmwareRestore();
  void setControlsNewUpdateFound();
  // Resets the restore page's tab set and closes the main controller's tab list.
  void initTabData();

  // ---- Actions ---------------------------------------------------------------------------------
  // On the restore page only asks for the update page; otherwise starts the update worker.
  void updateFirmware();
  // On the update page only asks for the restore page; otherwise flashes the stored hand-over
  // file again, or downloads the restore image (whose end starts the worker).
  void restoreFirmware();
  void browseFirmware();
  void downloadFirmware();
  void firmwareFileChanged();
  void yesButtonSelectedAt();
  void noButtonSelectedAt();
  void moveToBack();
  void moveToNext();
  // The language pop-up opens: the main controller's tab list closes.
  void menuWillOpen();
  // The user confirmed the end of a camera update: progress 100, finished.
  void endMalvoranUpdate();

  QPushButton* btnNext() const { return btnNext_; }
  QPushButton* btnBack() const { return btnBack_; }

  // ---- Workers and the page timer ------------------------------------------------------------
  // One tick of the page timer (see the file comment); tests call it directly.
  void timerMethodUpdate();
  bool timerRunning() const { return timer_.isActive(); }
  void startTimer();
  void stopTimer();
  // Starts the update worker (services().updateWorker) on a new thread, after joining the
  // previous one. A worker that ends by an exception ends its run failed.
  void startUpdateWorker();
  // Waits for the list worker's and the update worker's threads to end. Only called once their
  // end has been seen, or at the end of the page.
  void joinListWorker();
  void joinUpdateWorker();
  // An update worker's thread exists that the timer has not yet joined.
  bool updateWorkerRunning() const { return updateWorker_.joinable(); }
  // The list worker's body. A read that ends by an exception ends as one that got no list.
  void threadMethodReadLatest();
  // Set when the page ends: the workers' waits end early, so that joining them takes no long.
  bool workerStopRequested() const { return workerStopRequested_.load(); }
  // Starts and stops the circular indicator from any thread (queued to the main thread).
  void startProcessingAnimation();
  void stopProcessingAnimation();

  // ---- Server lists (the list worker) ----------------------------------------------------------
  // Read the list body (nothing when no data came back) into the latest-version fields, the
  // language items and, on the restore page, `restorePossible`; the restore reading sets
  // `updateFinished` last.
  void readFirmwareList(const std::optional<QByteArray>& body);
  void readRevisionsList(const std::optional<QByteArray>& body);
  // Whether the listed firmware is newer than the unit's.
  bool haveNewUpdate();
  // The Bluetooth-address range test of model 0x5060 that replaces the new-update sheet by a box.
  bool changePSKeyWYVASKTAZUMWith(const QString& lastSixBDAddress);

  // ---- Downloads -------------------------------------------------------------------------------
  // Starts downloading fileNameLatestVersion from the server into localPathLatestVersion; the
  // download's end or failure (at once, when it cannot start) ends the operation.
  void downloadFirmwareFromServer();
  // Whether a download runs (states 2 and 5). Meanwhile the page's own action button (Update on
  // the update page, Restore on the restore page) reads Cancel and stays usable.
  bool downloadRunning() const;
  // Stops the running download as the Cancel button and the Escape key do: the temporary file goes,
  // an earlier file stays, and the operation ends with the download's failure texts; the restore
  // page keeps its restore possible.
  void cancelDownload();

  // ---- Update and restore runs (states 3 and 6) ------------------------------------------------
  // One tick of the page timer while an update or restore runs.
  void timerMethodOperation();
  // Forgets the main controller's restart-to-recover hand-over (file, language index, versions).
  void clearRestartRecord();

  // ---- Settings backup (restore page) ----------------------------------------------------------
  // The settings backup file of a model: the archive folder, the internal product name and
  // "vexaarch"; empty for a model without a name.
  static QString settingsBackupPath(int modelId);
  // The archive-folder file that a restore image of `modelId` is downloaded into.
  static QString restoreImagePath(int modelId);
  // Reads and accepts the backup of the target model and fills the version, date and summary
  // rows; a missing or refused backup clears restorePossible and says so in the status line.
  void setBackupInfo();
  // The accepted backup, handed to recognition after a restore; null when none.
  RecognitionInfo dataToUnarchive() const;
  void setDataToUnarchive(RecognitionInfo data);
  // The speed-dial tab of the backup summary.
  void speedDialDataShow();
  // The no-backup text over the first summary row's name and value.
  void displayNOBackupFirmware();
  // Shows the restore settings table when a restore is possible.
  void restoreTableViewHiddenWithRestorePossible();
  // Fills the restore settings table from the backup.
  void reloadRestoreTable();

  // The restore page's own tab set, built from the backed-up model and firmware.
  const TabSet& tabSet() const { return tabSet_; }
  void setTabSet(const TabSet& set) { tabSet_ = set; }
  int tabCount() const { return tabSet_.tabCount; }
  int tabAt(int index) const;
  int tabIndexSelected() const { return tabSet_.tabIndexSelected; }
  void setTabIndexSelected(int index) { tabSet_.tabIndexSelected = index; }
  // The kind of the selected tab.
  int selectedTabKind() const { return tabAt(tabSet_.tabIndexSelected); }

  // ---- Fields shared with the workers
  // ------------------------------------------------------------
  APP_ATOMIC_PROPERTY(int, state, setState, kStateIdle);
  APP_ATOMIC_PROPERTY(bool, checkNewUpdate, setCheckNewUpdate, true);
  APP_ATOMIC_PROPERTY(int, latestVersionMajor, setLatestVersionMajor, 0);
  APP_ATOMIC_PROPERTY(int, latestVersionMinor, setLatestVersionMinor, 0);
  APP_ATOMIC_PROPERTY(int, latestVersionSecondaryType, setLatestVersionSecondaryType, 0);
  APP_ATOMIC_PROPERTY(int, latestVersionSecondary, setLatestVersionSecondary, 0);
  APP_ATOMIC_PROPERTY(bool, writeDefaultStatus, setWriteDefaultStatus, false);
  APP_ATOMIC_PROPERTY(bool, restorePossible, setRestorePossible, false);
  // Percent shown; -1 idle; 100 written by the update worker means success.
  APP_ATOMIC_PROPERTY(int, updateProcessed, setUpdateProcessed, -1);
  APP_ATOMIC_PROPERTY(bool, updateFinished, setUpdateFinished, false);
  APP_ATOMIC_PROPERTY(bool, checkMalvoranUpdateComplete, setCheckMalvoranUpdateComplete, false);
  APP_ATOMIC_PROPERTY(int, updateTimerProcessTime, setUpdateTimerProcessTime, 0);
  APP_ATOMIC_PROPERTY(int, updateTimerProcessed, setUpdateTimerProcessed, 0);
  APP_ATOMIC_PROPERTY(int, updateTimerPercentToProcess, setUpdateTimerPercentToProcess, 0);
  // The worker's progress phase, or the percent the shown progress moves toward.
  APP_ATOMIC_PROPERTY(int, addUpdateProcessed, setAddUpdateProcessed, 0);
  // A message box of the update worker waits for the user; its OK and Cancel clear the flag.
  APP_ATOMIC_PROPERTY(bool, openedMessageBox, setOpenedMessageBox, false);
  APP_ATOMIC_PROPERTY(int, updateRestoreError, setUpdateRestoreError, 0);
  APP_ATOMIC_PROPERTY(bool, newUpdateFound, setNewUpdateFound, false);
  APP_GUARDED_PROPERTY(QString, fileNameLatestVersion, setFileNameLatestVersion);
  APP_GUARDED_PROPERTY(QString, localPathLatestVersion, setLocalPathLatestVersion);

 public:
  // The firmware file to flash, as the file field holds it; the workers read this copy.
  QString firmwareFile() const;
  // Sets the file field (main thread) and its copy.
  void setFirmwareFile(const QString& path);

  // Status texts of the running operation, one per UI language.
  void setUpdateStatus(int language, const QString& text);
  void setUpdateStatusTexts(const std::function<QString(int language)>& textIn);
  QString updateStatusIn(int language) const;
  // Copies the 13 texts into the main controller's status texts.
  void copyUpdateStatusToController();

  // ---- Voice-prompt language items: the pop-up's items with their file names ------------------
  // Any thread; the pop-up follows on the main thread.
  void removeAllLanguageItems();
  // Adds an item titled with `englishName` in the UI language.
  void addLanguageItem(const QString& englishName, const QString& fileName);
  void selectLanguageItem(int index);
  int languageItemCount() const;
  QString languageFirmwareAt(int index) const;
  QString fileNameLatestVersionAt(int index) const;
  // -1 when there are no items.
  int selectedLanguageIndex() const;

  // ---- Outlets
  // ------------------------------------------------------------------------------------ Update
  // page.
  QLabel* lblFirmwareFile = nullptr;
  QLineEdit* tfFirmwareFile = nullptr;
  QPushButton* btnBrowse = nullptr;
  QPushButton* btnDownload = nullptr;
  QLabel* tfLatestVersion = nullptr;
  QLabel* lblUpdateLanguageVoicePrompt = nullptr;
  // Restore page.
  QLabel* lblRestoreLanguageVoicePrompt = nullptr;
  QLabel* lblBackupFirmwareInformation = nullptr;
  QLabel* lblRestoredVersion = nullptr;
  QLabel* tfRestoredVersion = nullptr;
  QLabel* lblRestoredDate = nullptr;
  QLabel* tfRestoredDate = nullptr;
  std::array<QLabel*, 6> lblRestoredData{};
  std::array<QLabel*, 6> tfRestoredData{};
  QWidget* scrollViewRestore = nullptr;  // the frame around the table
  QTableWidget* tableViewRestore = nullptr;
  // Both pages.
  QComboBox* popUpLanguageFirmware = nullptr;
  QLabel* lblUpdateVoicePromptInformation = nullptr;
  CircularProgressIndicator* piProcessingCircular = nullptr;
  QProgressBar* piProcessing = nullptr;
  QLabel* tfProcessing = nullptr;
  QLabel* tfPercent = nullptr;
  QPushButton* btnUpdate = nullptr;
  QPushButton* btnRestore = nullptr;
  // The new-update sheet.
  QDialog* sheetNewUpdateFound = nullptr;
  QLabel* imgNewUpdate = nullptr;
  QLabel* lblNewUpdateInformation = nullptr;
  QLabel* lblCurrentVersion = nullptr;
  QLabel* tfCurrentVersion = nullptr;
  QLabel* lblNewVersion = nullptr;
  QLabel* tfNewVersion = nullptr;
  QComboBox* popUpLanguageFirmwareSheet = nullptr;
  QLabel* lblNewUpdateFoundLanguageVoicePrompt = nullptr;
  QPushButton* btnYes = nullptr;
  QPushButton* btnNo = nullptr;

 private:
  void buildUpdateView();
  void buildRestoreView();
  void buildCommonControls();
  void buildNewUpdateSheet();
  void connectActions();
  // The ends that the two workers publish when their body ended by an exception.
  void endUpdateWorkerFailed() noexcept;
  void endListReadWithoutList() noexcept;
  // The list worker's body without its guard.
  void readLatestLists();
  void startListWorker();
  // The update page's and the restore page's ends of a list read (timer states 0 and 4).
  void endFirmwareListRead();
  void endRevisionListRead();
  // Opens the new-update sheet with the listed and the unit's versions.
  void openNewUpdateSheet();
  // Puts the language items into the pop-up when they changed.
  void syncLanguagePopUp();
  // Selects the stored hand-over language item, when one is pending and exists.
  void selectRestartLanguageItem();
  // The selected item's firmware language becomes the main controller's.
  void takeSelectedFirmwareLanguage();
  // Whether Next leads to the device selection instead of the settings.
  bool nextGoesToSelection();
  // The backup summary: the version and date rows, then the model's rows for the selected tab.
  void showBackupSummary(const device_data::ORVABluetoothDeviceData& backup);
  void showFmRadioSummary(const device_data::ORVABluetoothDeviceData& backup, int presets,
                          bool regionTitleWithBlank);
  // Shows why there is no backup to restore: none, or a damaged one.
  void refuseBackup(restore::BackupRefusal refusal);
  // The end of an update or restore run: the result's box, then recognition or the relaunch.
  void endOperation();
  // The progress display of both pages: the circular indicator runs while a list or an image comes
  // in (`fetching`) and the controller is busy; otherwise the bar and its number show the progress
  // once there is one. Whether the bar is shown.
  bool showProgress(bool fetching);
  // Stores what the list worker read for the model: the latest version, the file and the
  // language items.
  void takeListReading(const FirmwareListReading& reading);
  // The end of a download: the failure texts, or the file taken (and, after the new-update sheet
  // or on the restore page, the update worker started).
  void downloadEnded(FileDownload::Outcome outcome);
  // Titles and enables the page's action button as Cancel while a download runs, and arms the
  // Escape key for as long.
  void showCancelControl();
  // The main controller's status in every UI language: the failure text of the mode followed by
  // `message`, shown with the warning.
  void showFailureStatus(std::string_view (*message)(int language));
  // Sets the 13 status texts of the page and the main controller and shows the UI language's.
  void showDownloadTexts(const std::function<std::string(int language)>& textIn, bool withWarning);
  // Those texts as the processing text of the mode followed by `message`, without the warning.
  void showProcessingTexts(std::string_view (*message)(int language));

  const int pageMode_;
  UpdatePageServices services_;
  mutable std::mutex fieldsMutex_;
  std::array<QString, kLanguageCount> updateStatus_;
  QString firmwareFile_;
  RecognitionInfo dataToUnarchive_;
  std::vector<QString> arrLanguageFirmware_;
  std::vector<QString> arrFileNamesLatestVersion_;
  std::vector<QString> languageTitles_;
  int selectedLanguage_ = -1;
  TabSet tabSet_;
  QTimer timer_;
  std::atomic<bool> workerStopRequested_{false};
  std::thread listWorker_;
  std::thread updateWorker_;
  std::unique_ptr<FileDownload> download_;
  QShortcut* cancelKey_ = nullptr;
  QPushButton* btnNext_ = nullptr;
  QPushButton* btnBack_ = nullptr;
};

}  // namespace app
