/*
 * Adapts the update worker's context interface to the page. Each worker callback forwards to a
 * page field setter or to the main controller, so what the worker writes on its thread lands in
 * the fields the page's timer reads. runPageUpdateWorker builds one context on the calling thread
 * and hands it to runUpdateWorker for a single run. pageRunSetup gathers the run's inputs and
 * copies the recognized unit under the controller's data mutex. Box requests arrive as codes and
 * are turned into the controller's texts and button titles in the current manager language.
 */
#include "pages/update/page_worker_context.h"

#include "app/qt_text.h"
#include "pages/update/update_view_controller.h"
#include "pages/update/worker/flashing_paths.h"

#include "device_link/device_link.h"
#include "text/controller_texts.h"

#include <mutex>
#include <random>

namespace app {

namespace {

using update_worker::BoxButton;
using update_worker::BoxRequest;
using update_worker::BoxText;

// Holds the page and its controller by reference; it is built on the stack of runPageUpdateWorker
// and lives for exactly one worker run.
class PageWorkerContext final : public update_worker::WorkerContext {
 public:
  // The generator is seeded once per context from std::random_device, so each run draws its own
  // sequence through random().
  explicit PageWorkerContext(UpdateViewController& page)
      : page_(page), controller_(*page.appController()), random_(std::random_device{}()) {}

  update_worker::RunSetup setup() override { return pageRunSetup(page_); }

  void setUsbStatus(int usbStatus) override { controller_.setUsbStatus(usbStatus); }

  void setUpdateProcessed(int percent) override { page_.setUpdateProcessed(percent); }
  void setAddUpdateProcessed(int phase) override { page_.setAddUpdateProcessed(phase); }
  void setUpdateRestoreError(int result) override { page_.setUpdateRestoreError(result); }
  void setUpdateFinished(bool finished) override { page_.setUpdateFinished(finished); }
  void setUpdateTimerProcessTime(int ticks) override { page_.setUpdateTimerProcessTime(ticks); }
  void setUpdateTimerPercentToProcess(int percent) override {
    page_.setUpdateTimerPercentToProcess(percent);
  }
  void setUpdateTimerProcessed(int percent) override { page_.setUpdateTimerProcessed(percent); }
  void setStatusTexts(const update_worker::StatusTexts& texts) override {
    // The page's setter asks for one text per language number, and each is taken from the worker's
    // table at that index.
    page_.setUpdateStatusTexts([&](int language) {
      return QString::fromStdString(texts[static_cast<std::size_t>(language)]);
    });
  }
  bool openedMessageBox() override { return page_.openedMessageBox(); }
  void setOpenedMessageBox(bool opened) override { page_.setOpenedMessageBox(opened); }

  // A request names its message and buttons by code: the message comes from the controller's
  // stored box texts, and the titles are resolved in the language current at the moment the box
  // opens.
  void openMessageBox(const BoxRequest& box) override {
    controller_.openMessageBoxWithMessage(boxText(box.text), box.warning, buttonTitle(box.cancel),
                                          buttonTitle(box.ok), box.size, box.purpose);
  }
  void closeMessageBox() override { controller_.closeMessageBox(); }
  bool skipRestoreBackupFile() override { return controller_.skipRestoreBackupFile(); }
  void setSkipRestoreBackupFile(bool skip) override { controller_.setSkipRestoreBackupFile(skip); }
  std::optional<std::string> cameraCardPath() override {
    // A missing card path stays std::nullopt rather than becoming an empty string, so the worker
    // can tell that no card was found.
    const std::optional<QString> path = controller_.getCameraDiskPath();
    if (!path) return std::nullopt;
    return path->toStdString();
  }
  void clearRestartRecord() override { page_.clearRestartRecord(); }
  void startAnimation() override { page_.startProcessingAnimation(); }
  void stopAnimation() override { page_.stopProcessingAnimation(); }

  device_link::Timing& timing() override { return device_link::DeviceLink::current().timing(); }
  std::uint32_t random() override { return random_(); }
  bool stopRequested() override { return page_.workerStopRequested(); }

 private:
  QString boxText(BoxText text) const {
    // Each BoxText maps to the matching controller getter; the return after the switch covers a
    // value outside the listed ones.
    switch (text) {
      case BoxText::kFirstButton:
        return controller_.getMessageBoxFirstButton();
      case BoxText::kSecondButton:
        return controller_.getMessageBoxSecondButton();
      case BoxText::kFailureFirstButton:
        return controller_.getMessageBoxFailureFirstButton();
      case BoxText::kFileCreationFailed:
        return controller_.getMessageBoxFileCreationFailed();
    }
    return QString();
  }

  QString buttonTitle(BoxButton button) const {
    const int language = controller_.languageManager();
    // kNone, and any unlisted value, gives an empty title, which openMessageBox passes on for a
    // box without that button.
    switch (button) {
      case BoxButton::kOk:
        return toQString(ui_text::vexa_string_ok_in(language));
      case BoxButton::kYes:
        return toQString(ui_text::vexa_string_yes_in(language));
      case BoxButton::kNone:
        break;
    }
    return QString();
  }

  UpdateViewController& page_;
  ZADIDivezidizAzerideAppController& controller_;
  std::mt19937 random_;
};

}  // namespace

update_worker::RunSetup pageRunSetup(UpdateViewController& page) {
  auto& controller = *page.appController();
  update_worker::RunSetup setup;
  setup.model = controller.deviceTarget();
  setup.mode = page.pageMode();
  setup.usbStatus = controller.usbStatus();
  setup.firmwareFile = page.firmwareFile().toStdString();
  setup.archiveFolder = ZADIDivezidizAzerideAppController::archiveFolderPath().toStdString();
  setup.backupFile = UpdateViewController::settingsBackupPath(setup.model).toStdString();
  {
    std::lock_guard lock(controller.dataMutex());
    setup.record = controller.data();
  }
  // True while the controller is in a restart-DFU hand-over. In that case serverFileName below
  // stays empty even for a restore.
  setup.resumed = controller.isRestartDFU();
  setup.languageFirmware = controller.strLanguageFirmware().toStdString();
  // A restore saves the image under the model's name; the paths that choose the unit's
  // voice-prompt language by file name need the name it had on the server.
  if (setup.mode == update_worker::kModeRestore && !setup.resumed) {
    setup.serverFileName = page.fileNameLatestVersion().toStdString();
  }
  return setup;
}

void runPageUpdateWorker(UpdateViewController& page) {
  // The context borrows the page, and runUpdateWorker returns before it is destroyed.
  PageWorkerContext context(page);
  update_worker::runUpdateWorker(context);
}

}  // namespace app
