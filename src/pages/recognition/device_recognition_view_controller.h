// The recognition page (mode 4): tells the user how to connect the unit, runs a recognition on a
// worker thread, polls its result on a timer, reports the outcome and, once the unit is
// recognized, hands over to the page that asked for the recognition (its caller mode).
#pragma once

#include "app/app_controller.h"
#include "app/detail_view_controller.h"

#include "pages/recognition/recognition_worker.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

namespace app {

class DeviceRecognitionViewController : public DetailViewController {
  Q_OBJECT

 public:
  static constexpr std::chrono::milliseconds kPollInterval{1000};

  DeviceRecognitionViewController();
  // Waits for a running worker to finish (its waits are bounded).
  ~DeviceRecognitionViewController() override;

  // Who asked for the recognition: 0 the user on this page, 5 to 9 that page, 100 + a mode the
  // settings page that saved and returns there.
  int callerMode() const { return callerMode_; }
  void setCallerMode(int mode) { callerMode_ = mode; }
  // Set each time the page is prepared; the USB road clears it after its first probe.
  bool isFirst() const { return isFirst_.load(); }

  // Prepares the page each time it is shown.
  void initializeObject();
  // Starts a recognition; `info` is the settings backup a restore hands over, or null.
  void doRecognize(RecognitionInfo info);
  // Next: a recognition without a backup.
  void recognize();
  // Back: the device-selection page.
  void targetDevice();
  // The product-information boxes.
  void orvaProductBtn();
  void oemProductBtn();

  // The worker's result: 0 while it runs, then 1 another model, 2 recognized, 3 failed.
  int resultThreadRecognize() const { return resultThreadRecognize_.load(); }
  QString strStatusThreadRecognize(int language) const;
  bool doWarnThreadRecognize() const { return doWarnThreadRecognize_.load(); }
  bool goFirmwareUpgradeThreadRecognize() const { return goFirmwareUpgradeThreadRecognize_.load(); }

  // The poll of the worker's result (the timer's action).
  void timerMethodRecognize();
  // Tests run the poll on fake time with a shorter interval.
  void setPollInterval(std::chrono::milliseconds interval);
  bool timerRunning() const { return timer_.isActive(); }
  // A worker thread exists that the poll has not yet joined.
  bool workerRunning() const { return worker_.joinable(); }
  int recognitionsStarted() const { return recognitionsStarted_; }
  const RecognitionInfo& lastInfo() const { return lastInfo_; }

  QPushButton* btnNext() const { return btnNext_; }
  QPushButton* btnBack() const { return btnBack_; }
  QPushButton* btnOrvaProduct() const { return btnOrvaProduct_; }
  QPushButton* btnOEMProduct() const { return btnOEMProduct_; }
  QTextBrowser* tvInstruction() const { return tvInstruction_; }
  QProgressBar* piProcessing() const { return piProcessing_; }

  void setControls() override;
  void setShortcuts() override;

  // The text as rich text in which every web address is a link.
  static QString autoLinkURLs(const QString& text);
  // The instruction's steps as rich-text paragraphs, with links.
  static QString instructionHtml(const QString& text);

 private:
  recognition::RecognitionRequest makeRequest(RecognitionInfo info);
  void threadMethodRecognize(const recognition::RecognitionRequest& request);
  recognition::RecognitionOutcome failedOutcome() const;
  // Commits what a recognition found, then its texts and flags, and last its code.
  void publish(recognition::RecognitionOutcome outcome);
  void commit(const recognition::RecognitionOutcome& outcome);
  void moveToCaller(const QString& text, bool warning);
  void reportFailure();
  void joinWorker();

  int callerMode_ = 0;
  std::atomic<bool> isFirst_{true};
  int repeatCountRecognize_ = 0;
  int recognitionsStarted_ = 0;
  RecognitionInfo lastInfo_;

  // Shared with the worker: it writes the texts and flags first and the code last.
  std::atomic<int> resultThreadRecognize_{0};
  std::atomic<bool> doWarnThreadRecognize_{false};
  std::atomic<bool> goFirmwareUpgradeThreadRecognize_{false};
  mutable std::mutex statusMutex_;
  recognition::StatusTexts strStatusThreadRecognize_;
  std::thread worker_;

  QTimer timer_;
  QLabel* tfInstruction_ = nullptr;
  QLabel* tfHIDInstruction_ = nullptr;
  QTextBrowser* tvInstruction_ = nullptr;
  QProgressBar* piProcessing_ = nullptr;
  QPushButton* btnOrvaProduct_ = nullptr;
  QPushButton* btnOEMProduct_ = nullptr;
  QPushButton* btnBack_ = nullptr;
  QPushButton* btnNext_ = nullptr;
};

}  // namespace app
