// The frame the three settings pages share (basic settings, FM radio, speed dial).
//
// A page edits a private copy of the recognized unit's device data (dataCurrent), keeps the
// factory defaults of that unit beside it (dataDefault), asks before a page switch throws edits
// away, and saves on a worker thread: the page builds the save job on the main thread from copies
// of what it needs, the worker runs it and publishes one result code, and the page's timer (on the
// main thread) sees the code, composes the status in every UI language and, after a success,
// hands over to recognition so that the unit is read again.
//
// A page derived from the frame supplies its result codes (SaveCodes) and its rules (see the
// protected hooks).
#pragma once

#include "pages/settings/settings_page.h"

#include "device_data/device_data.h"

#include <QTimer>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace app {

class SettingsFrame : public SettingsPage {
  Q_OBJECT

 public:
  using Record = device_data::ORVABluetoothDeviceData;
  // The work of one save, run on the worker thread; returns the page's result code (0 saved).
  using SaveJob = std::function<int()>;

  static constexpr std::chrono::milliseconds kPollInterval{1000};
  static constexpr int kSaveRunning = -1;
  static constexpr int kSaved = 0;
  // Message-box codes the frame opens.
  static constexpr int kBoxInformation = 2;
  static constexpr int kBoxRecognizedDeviceWarning = 3;

  // Waits for a running save worker (its device waits are bounded).
  ~SettingsFrame() override;

  // ---- What the main controller calls
  // ------------------------------------------------------------- Page entry: fresh edited and
  // defaults copies from the recognized data, controls refreshed.
  void initializeObject() override;
  void setModeToGo(int mode) override { modeToGo_ = mode; }
  int modeToGo() const override { return modeToGo_; }
  // Opens the save prompt (YES) when the edits differ from the unit in what a save writes.
  bool checkNeedToSave() override;
  // Drops the edits and shows the page of modeToGo (reduced below 100).
  void moveToModeToGo() override;
  // Starts a save (refused while busy or when the page's own check says no).
  void save() override;
  void saveThenQuit() override;
  void moveToDeviceSelection() override;
  void moveToFirmwareUpdate() override;

  // ---- The page's buttons
  // --------------------------------------------------------------------------- Default: the edited
  // copy takes the unit's factory defaults (as the page adjusts them).
  void changeToDefault();
  // Cancel: the edited copy takes the recognized values again.
  void changeToOriginal();

  Record& dataCurrent() { return dataCurrent_; }
  const Record& dataCurrent() const { return dataCurrent_; }
  const Record& dataDefault() const { return dataDefault_; }
  // A copy of the main controller's device data (the reference the edits are compared with).
  Record referenceData() const;

  // ---- The buttons every settings page shows: Default, Cancel, Back, Save and New device
  QPushButton* btnDefault() const { return btnDefault_; }
  QPushButton* btnCancel() const { return btnCancel_; }
  QPushButton* btnSave() const { return btnSave_; }
  QPushButton* btnBack() const override { return btnBack_; }
  QPushButton* btnNewDevice() const override { return btnNewDevice_; }

  // ---- The save worker
  // ------------------------------------------------------------------------------- -1 while a save
  // runs, else the last result (0 before the first save).
  int rcThreadSave() const { return rcThreadSave_.load(); }
  // The timer's action: once the worker has published its code, reports and hands over.
  void timerMethodSave();
  // Tests poll faster than once a second.
  void setPollInterval(std::chrono::milliseconds interval) { timer_.setInterval(interval); }
  bool timerRunning() const { return timer_.isActive(); }
  // A worker thread exists that the timer has not yet joined.
  bool workerRunning() const { return worker_.joinable(); }

 protected:
  // The result codes of a page's save that the frame tells apart, besides the two every save shares
  // (settings::kSaveCannotOpenUsb and settings::kSaveFirmwareManagementMode, after which the edits
  // are dropped too).
  struct SaveCodes {
    int notSaved;       // also the end of a save whose worker cannot run or ends without a result
    int notRecognized;  // the attached unit is not the recognized one: the edits are dropped
    int notAnswering;   // the unit stopped answering
  };

  // `mode` 7, 8 or 9; `promptCode` the message-box code of the page's save prompt.
  SettingsFrame(int mode, int promptCode, SaveCodes codes);

  int pageMode() const { return mode_; }

  // The start of every page action: refused while the controller is busy; closes the tab list.
  bool beginAction();
  // Saving steps after the page's own checks: processing status, busy, worker and timer.
  void startSave();
  // The yes/no question whether to save the edits, answered through message-box code `code`.
  void openSavePrompt(int code);
  // Replaces the edited copy as a whole and refreshes every control (after Default, Cancel and the
  // save results that drop the edits).
  void replaceDataCurrent(const Record& source);
  // A save request (of any page's save worker) with what every save names besides the edits: the
  // selected model, the product id recognition recorded and a copy of the recognized record.
  template <typename Request>
  Request saveRequest() const {
    Request request;
    nameSaveTarget(request.deviceTarget, request.usbStatus, request.reference);
    return request;
  }

  // The page's buttons: built at their frames in the page view and connected to the frame's
  // actions; put at their frames again; titled (key hints while the window shows them) with their
  // keys; enabled unless `busy`, Save only while the edits differ from the unit's (whether it is).
  void buildPageButtons();
  void placePageButtons();
  void setPageButtonTitles(bool hints, int language);
  bool enablePageButtons(bool busy);

  // ---- Hooks of a page
  // --------------------------------------------------------------------------- The factory
  // defaults for the edited copy's model and firmware.
  virtual Record makeDefaultData(const Record& current) const = 0;
  // What Default applies: a copy of dataDefault, adjusted to the unit where the page says so.
  virtual Record defaultsToApply() const { return dataDefault_; }
  // The save job, built on the main thread from copies of what the worker needs.
  virtual SaveJob makeSaveJob() = 0;
  // What the page's checks say before a save starts (the basic page's timeout field).
  virtual bool checkBeforeSave() { return true; }
  // The reason of a failed save in a UI language, for the results SaveCodes leaves to the page
  // (what it could not save).
  virtual std::string failureReason(int result, int language) const = 0;
  // After a successful save, before the status is shown.
  virtual void savedSuccessfully() {}
  // Refreshes the controls after dataCurrent was replaced as a whole.
  virtual void dataCurrentReplaced() { setControls(); }

 private:
  // A row of kPageButtons (settings_frame.cpp).
  struct PageButton;
  static const PageButton kPageButtons[];

  void nameSaveTarget(int& deviceTarget, int& usbStatus, Record& reference) const;
  void joinWorker();
  void reportResult(int result);
  // Results after which the attached unit is not the recognized one: the edits are dropped and the
  // recognized-device warning opens.
  bool dropsEditsOn(int result) const;
  std::string reasonOf(int result, int language) const;

  int mode_;
  int promptCode_;
  SaveCodes codes_;
  int modeToGo_ = 0;
  bool quitAfterSave_ = false;
  Record dataCurrent_;
  Record dataDefault_;
  std::atomic<int> rcThreadSave_{kSaved};
  std::thread worker_;
  QTimer timer_;
  QPushButton* btnDefault_ = nullptr;
  QPushButton* btnCancel_ = nullptr;
  QPushButton* btnBack_ = nullptr;
  QPushButton* btnSave_ = nullptr;
  QPushButton* btnNewDevice_ = nullptr;
};

}  // namespace app
