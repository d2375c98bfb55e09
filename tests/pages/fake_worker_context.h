// A worker context over plain values for tests of the update worker: it keeps every field the
// worker writes (with the history of the shown progress), the status texts, the boxes opened and
// closed, and lets a test answer a box the moment it opens.
#pragma once

#include "pages/update/worker/worker_context.h"

#include <functional>
#include <istream>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace update_worker::testing {

struct BoxEvent {
  bool opened;  // false: a close
  BoxRequest box;
};

class FakeWorkerContext final : public WorkerContext {
 public:
  FakeWorkerContext(device_link::Timing& timing, RunSetup setup)
      : timing_(timing), setup_(std::move(setup)) {}

  RunSetup setup() override { return setup_; }
  void setUsbStatus(int usbStatus) override { usbStatus_ = usbStatus; }

  void setUpdateProcessed(int percent) override {
    processed = percent;
    processedHistory.push_back(percent);
  }
  void setAddUpdateProcessed(int value) override {
    phase = value;
    phaseHistory.push_back(value);
  }
  void setUpdateRestoreError(int value) override { result = value; }
  void setUpdateFinished(bool value) override {
    finished = value;
    if (value) boxOpenAtFinish = opened;
  }
  void setUpdateTimerProcessTime(int value) override { timerProcessTime = value; }
  void setUpdateTimerPercentToProcess(int value) override { timerPercentToProcess = value; }
  void setUpdateTimerProcessed(int value) override { timerProcessed = value; }
  void setStatusTexts(const StatusTexts& value) override {
    texts = value;
    statusHistory.push_back(value[0]);
  }
  bool openedMessageBox() override { return opened; }
  void setOpenedMessageBox(bool value) override { opened = value; }

  void openMessageBox(const BoxRequest& box) override {
    boxes.push_back(BoxEvent{true, box});
    if (onBox) onBox(box, *this);
  }
  void closeMessageBox() override { boxes.push_back(BoxEvent{false, {}}); }
  bool skipRestoreBackupFile() override { return skip; }
  void setSkipRestoreBackupFile(bool value) override { skip = value; }
  std::optional<std::string> cameraCardPath() override {
    return cardSearch ? cardSearch() : cardPath;
  }
  std::unique_ptr<std::istream> openCardFile(const std::filesystem::path& file) override {
    if (onCardOpen && !onCardOpen(file)) return nullptr;
    return WorkerContext::openCardFile(file);
  }
  void clearRestartRecord() override { ++restartRecordCleared; }
  void startAnimation() override { animation.push_back(true); }
  void stopAnimation() override { animation.push_back(false); }

  device_link::Timing& timing() override { return timing_; }
  std::uint32_t random() override {
    seed_ = seed_ * 1103515245u + 12345u;
    return seed_ >> 8;
  }

  // The boxes opened, in order.
  std::vector<BoxRequest> opened_boxes() const {
    std::vector<BoxRequest> list;
    for (const BoxEvent& event : boxes) {
      if (event.opened) list.push_back(event.box);
    }
    return list;
  }

  std::optional<int> usbStatus_;
  int processed = -1;
  int phase = 0;
  int result = -1;
  bool finished = false;
  std::optional<bool> boxOpenAtFinish;  // whether a box was marked open when the end was reported
  int timerProcessTime = 0;
  int timerPercentToProcess = 0;
  int timerProcessed = 0;
  StatusTexts texts;
  std::vector<int> processedHistory;
  std::vector<int> phaseHistory;
  std::vector<std::string> statusHistory;  // English texts, in order
  bool opened = false;
  bool skip = false;
  std::vector<BoxEvent> boxes;
  std::function<void(const BoxRequest&, FakeWorkerContext&)> onBox;
  std::optional<std::string> cardPath;
  // When set, the card search asks it instead (a simulated camera's card comes and goes).
  std::function<std::optional<std::string>()> cardSearch;
  // Called before a card file is read back; false makes the open fail.
  std::function<bool(const std::filesystem::path&)> onCardOpen;
  int restartRecordCleared = 0;
  std::vector<bool> animation;

 private:
  device_link::Timing& timing_;
  RunSetup setup_;
  std::uint32_t seed_ = 7;
};

}  // namespace update_worker::testing
