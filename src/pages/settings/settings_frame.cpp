/*
 * Implements the frame the settings pages share: one table drives the five page buttons, each page
 * action passes beginAction, and a save runs in three stages. startSave marks the controller busy,
 * runs the page's job on a worker thread and starts the poll timer; the worker writes one code
 * into rcThreadSave_, which timerMethodSave reads on the main thread. reportResult then composes
 * the status in every UI language, copies the edits into the controller's data or drops them,
 * clears the busy state and, after a success, quits or hands over to device recognition. Copies of
 * the controller's data are taken under its data mutex.
 */
#include "pages/settings/settings_frame.h"

#include "app/app_controller.h"
#include "app/geometry.h"
#include "app/qt_text.h"
#include "pages/settings/basic_page_layout.h"
#include "pages/settings/save_checks.h"
#include "pages/settings/settings_controls.h"

#include "device_data/debug_log.h"
#include "text/controller_texts.h"
#include "text/menu_texts.h"
#include "text/recognition_texts.h"
#include "text/settings_frame_texts.h"
#include "text/status_texts.h"

#include <array>
#include <exception>
#include <utility>

namespace app {

namespace {

// Offset added to modeToGo when recognition follows a save, so a page switch that waited can be
// told from a plain mode.
constexpr int kRecognitionAfterSave = 100;
constexpr int kBoxSizePrompt = 0;
constexpr int kBoxSizeWarning = 1;

// A modeToGo of 101 or more names a page after a save hand-over: 100 + the mode.
int reducedMode(int mode) {
  // Only values above 100 are reduced: 108 gives 8, while 8 and 100 stay as they are.
  return mode > kRecognitionAfterSave ? mode - kRecognitionAfterSave : mode;
}

// The reasons of the failures every save shares, by result code.
struct SharedReason {
  int result;
  std::string_view (*text)(int language);
};

}  // namespace

// The page's buttons in the order they are built: their frames, their key hints and titles with
// their keys, and the frame's actions they run.
struct SettingsFrame::PageButton {
  // The member that receives the built button, so one loop can build, place and title all five.
  QPushButton* SettingsFrame::*button;
  Frame frame;
  const char* hint;
  std::string_view (*title)(int language);
  QKeyCombination key;
  void (SettingsFrame::*action)();
};

// Back and New device carry an empty combination, so they get a title but no shortcut.
const SettingsFrame::PageButton SettingsFrame::kPageButtons[] = {
    {&SettingsFrame::btnDefault_, basic_page::kDefaultButtonFrame, "[C]-D",
     &ui_text::vexa_string_default_in, Qt::ControlModifier | Qt::Key_D,
     &SettingsFrame::changeToDefault},
    {&SettingsFrame::btnCancel_, basic_page::kCancelButtonFrame, "[C]-C",
     &ui_text::vexa_string_cancel_in, Qt::ControlModifier | Qt::Key_C,
     &SettingsFrame::changeToOriginal},
    {&SettingsFrame::btnBack_, basic_page::kBackButtonFrame, "[C]-◀", &ui_text::vexa_string_back_in,
     QKeyCombination(), &SettingsFrame::moveToFirmwareUpdate},
    {&SettingsFrame::btnSave_, basic_page::kSaveButtonFrame, "[O][C]-S",
     &ui_text::vexa_string_save_in, Qt::ControlModifier | Qt::AltModifier | Qt::Key_S,
     &SettingsFrame::save},
    {&SettingsFrame::btnNewDevice_, basic_page::kNewDeviceButtonFrame, "[C]-▶",
     &ui_text::vexa_string_new_device_in, QKeyCombination(), &SettingsFrame::moveToDeviceSelection},
};

SettingsFrame::SettingsFrame(int mode, int promptCode, SaveCodes codes)
    : mode_(mode), promptCode_(promptCode), codes_(codes) {
  timer_.setInterval(kPollInterval);
  // Each tick only polls the published code; the timer starts with a save and stops once a result
  // is seen.
  connect(&timer_, &QTimer::timeout, this, [this] { timerMethodSave(); });
}

SettingsFrame::~SettingsFrame() {
  // The worker's lambda writes rcThreadSave_ through this, so the frame waits for it before
  // members go away.
  joinWorker();
}

void SettingsFrame::joinWorker() {
  if (worker_.joinable()) worker_.join();
}

SettingsFrame::Record SettingsFrame::referenceData() const {
  auto& controller = *appController();
  // Locked because reportResult writes the controller's data under the same mutex.
  std::lock_guard lock(controller.dataMutex());
  return controller.data();
}

void SettingsFrame::nameSaveTarget(int& deviceTarget, int& usbStatus, Record& reference) const {
  auto& controller = *appController();
  deviceTarget = controller.deviceTarget();
  usbStatus = controller.usbStatus();
  reference = referenceData();
}

bool SettingsFrame::beginAction() {
  auto& controller = *appController();
  // Busy processing refuses every page action; an open tab list is closed and its tabs disabled
  // before the action goes on.
  if (controller.onProcessing()) return false;
  if (controller.listTabsOpened()) {
    controller.setListTabsOpened(false);
    controller.enableListTabsTo(false);
  }
  return true;
}

// ---- The page's buttons -------------------------------------------------------------------------

void SettingsFrame::buildPageButtons() {
  for (const PageButton& row : kPageButtons) {
    auto* button = new QPushButton(view());  // owned by the page view
    this->*row.button = button;
    // The action is captured by value, so the lambda calls the member function named in its row.
    connect(button, &QPushButton::clicked, this,
            [this, action = row.action] { (this->*action)(); });
  }
  placePageButtons();
}

void SettingsFrame::placePageButtons() {
  for (const PageButton& row : kPageButtons) {
    (this->*row.button)->setGeometry(frameFromBottomLeft(kPageSize.height(), row.frame));
  }
}

void SettingsFrame::setPageButtonTitles(bool hints, int language) {
  for (const PageButton& row : kPageButtons) {
    setTitleAndKey(this->*row.button, hints, row.hint, toQString(row.title(language)), row.key);
  }
}

bool SettingsFrame::enablePageButtons(bool busy) {
  for (QPushButton* button : {btnBack_, btnNewDevice_, btnDefault_, btnCancel_}) {
    button->setEnabled(!busy);
  }
  // Save is enabled only when not busy and the edits differ; the result tells the page which.
  const bool changed = !busy && isSettingsChanged();
  btnSave_->setEnabled(changed);
  return changed;
}

// ---- Entering and leaving ----------------------------------------------------------------------

void SettingsFrame::initializeObject() {
  auto& controller = *appController();
  controller.setShowShortcuts(false);
  controller.reflectShortcuts();
  dataCurrent_ = Record();
  dataCurrent_.copyWithSource(referenceData(), true);
  // Built from the freshly copied edited record, so the defaults match its model and firmware.
  dataDefault_ = makeDefaultData(dataCurrent_);
  device_data::debugLog("NEXT RELOAD!!");
  dataCurrentReplaced();
}

bool SettingsFrame::checkNeedToSave() {
  if (!isSettingsChanged()) return false;
  // True means the prompt is open and the answer arrives under promptCode_.
  openSavePrompt(promptCode_);
  return true;
}

void SettingsFrame::openSavePrompt(int code) {
  auto& controller = *appController();
  const int language = controller.languageManager();
  controller.openMessageBoxWithMessage(toQString(ui_text::stringPromptSave(language)), false,
                                       toQString(ui_text::vexa_string_no_in(language)),
                                       toQString(ui_text::vexa_string_yes_in(language)),
                                       kBoxSizePrompt, code);
}

void SettingsFrame::moveToModeToGo() {
  // The reference values overwrite the edited record first, so the edits are discarded before the
  // switch.
  dataCurrent_.copyWithSource(referenceData(), false);
  const int target = reducedMode(modeToGo_);
  appController()->setMode(target);
  appController()->setDetailViewController(target);
}

void SettingsFrame::moveToDeviceSelection() {
  if (beginAction()) appController()->setDeviceSelection();
}

void SettingsFrame::moveToFirmwareUpdate() {
  if (beginAction()) appController()->setFirmwareUpdateWithStatus(true);
}

// ---- Default and Cancel
// --------------------------------------------------------------------------

void SettingsFrame::replaceDataCurrent(const Record& source) {
  dataCurrent_.copyWithSource(source, false);
  dataCurrentReplaced();
}

void SettingsFrame::changeToDefault() {
  if (beginAction()) replaceDataCurrent(defaultsToApply());
}

void SettingsFrame::changeToOriginal() {
  if (beginAction()) replaceDataCurrent(referenceData());
}

// ---- Saving
// --------------------------------------------------------------------------------------

void SettingsFrame::save() {
  // The page's own check runs only after beginAction; either refusal leaves the timer idle.
  if (!beginAction() || !checkBeforeSave()) return;
  startSave();
}

void SettingsFrame::saveThenQuit() {
  // save() starts the timer only when a save really began, which is what quitAfterSave_ records.
  save();
  // The timer runs from the start of a save until its result has been reported.
  quitAfterSave_ = timer_.isActive();
}

void SettingsFrame::startSave() {
  auto& controller = *appController();
  controller.setStatus(controller.getStatusProcessing(), false);
  controller.setOnProcessing(true);
  controller.setControls();
  setControls();

  // An earlier worker is joined first, since assigning to a joinable std::thread terminates the
  // program.
  joinWorker();
  // -1 marks the save as running, so the timer ignores it until the worker publishes.
  rcThreadSave_ = kSaveRunning;
  const int failure = codes_.notSaved;
  const bool started =
      app::startWorkerThread(controller.services(), worker_, [this, job = makeSaveJob(), failure] {
        int result = failure;
        try {
          result = job();
        } catch (...) {
          result = failure;
        }
        // Exceptions and negative codes both become notSaved, so the published code is never -1
        // and the timer's wait ends once the worker returns.
        rcThreadSave_ = result < 0 ? failure : result;
      });
  // A thread that could not start publishes the failure at once; the first tick reports it.
  if (!started) rcThreadSave_ = failure;
  timer_.start();
}

void SettingsFrame::timerMethodSave() {
  const int result = rcThreadSave_.load();
  // -1: still running, look again after the poll interval.
  if (result < 0) return;
  timer_.stop();
  // The worker has already published, so the join returns once its lambda finishes.
  joinWorker();
  reportResult(result);
}

bool SettingsFrame::dropsEditsOn(int result) const {
  return result == settings::kSaveCannotOpenUsb ||
         result == settings::kSaveFirmwareManagementMode || result == codes_.notRecognized;
}

std::string SettingsFrame::reasonOf(int result, int language) const {
  // Reasons every page shares are matched first; any other code goes to the page's failureReason.
  const SharedReason shared[] = {
      {settings::kSaveCannotOpenUsb, &ui_text::vexa_string_cannot_open_usb_in},
      {settings::kSaveFirmwareManagementMode, &ui_text::vexa_string_firmware_management_mode_in},
      {codes_.notRecognized, &ui_text::vexa_string_not_recognized_device_in},
      {codes_.notAnswering, &ui_text::stringDeviceNotAnswering},
  };
  for (const SharedReason& reason : shared) {
    if (reason.result == result) return std::string(reason.text(language));
  }
  return failureReason(result, language);
}

void SettingsFrame::reportResult(int result) {
  auto& controller = *appController();
  const int mode = controller.mode();
  const int usbStatus = controller.usbStatus();
  std::array<std::string, ZADIDivezidizAzerideAppController::kLanguageCount> texts;
  // A status text is built for every language index: the success text, or the failure text joined
  // with the reason in that language.
  for (int i = 0; i < static_cast<int>(texts.size()); ++i) {
    std::string& text = texts[static_cast<std::size_t>(i)];
    if (result == kSaved) {
      text = ui_text::vexa_status_success_usb_in(mode, usbStatus, i).value_or("");
    } else {
      text = ui_text::joinSentences(
          ui_text::vexa_status_failure_usb_in(mode, usbStatus, i).value_or(""), reasonOf(result, i),
          i);
    }
  }

  // Here the attached unit is not the recognized one: the edits give way to the reference and the
  // warning box opens.
  if (dropsEditsOn(result)) {
    replaceDataCurrent(referenceData());
    const int language = controller.languageManager();
    controller.openMessageBoxWithMessage(
        toQString(ui_text::vexa_string_recognized_device_not_selected_in(language)), true,
        QString(), toQString(ui_text::vexa_string_ok_in(language)), kBoxSizeWarning,
        kBoxRecognizedDeviceWarning);
  } else if (result == kSaved) {
    {
      std::lock_guard lock(controller.dataMutex());
      // The controller's data takes the saved values under its mutex before savedSuccessfully
      // runs.
      controller.data().copyWithSource(dataCurrent_, false);
    }
    savedSuccessfully();
  }

  for (int i = 0; i < static_cast<int>(texts.size()); ++i) {
    controller.setStrStatus(toQString(texts[static_cast<std::size_t>(i)]), i);
  }
  controller.setStatus(controller.getStrStatus(), result != kSaved);
  controller.setOnProcessing(false);
  controller.setControls();
  setControls();

  // The flag is cleared whatever the result, so a failed save-then-quit does not make a later save
  // quit.
  const bool quit = std::exchange(quitAfterSave_, false);
  if (result == kSaved && quit) {
    controller.quitWithoutAsking();
  } else if (result == kSaved) {
    // The unit is read again; a page switch that waited for the save goes on from there.
    const int from = modeToGo_ != 0 ? modeToGo_ + kRecognitionAfterSave : mode;
    // Recognition gets modeToGo + 100, e.g. 8 becomes 108, which reducedMode turns back into 8;
    // with no waiting switch it gets the current mode.
    controller.setDeviceRecognitionWithStatus(false, nullptr, from);
  }
}

}  // namespace app
