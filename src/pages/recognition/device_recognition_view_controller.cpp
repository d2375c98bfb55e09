/*
 * Runs the device-recognition page. Next calls doRecognize, which takes a snapshot of the app
 * controller's state on the GUI thread and runs recognition::recognize with it on a worker thread.
 * The worker calls publish: the findings go into the app controller, the per-language status texts
 * go under statusMutex_, the flags are set, and the result code is written last. A QTimer polls
 * that code on the GUI thread. Once it is past kRunning, the timer stops, joins the worker, clears
 * processing and acts on the result: a message for another model, a hand-over to the caller mode,
 * or a failure status.
 */
#include "pages/recognition/device_recognition_view_controller.h"

#include "app/geometry.h"
#include "app/plain_text.h"
#include "app/qt_text.h"
#include "app/standin_view.h"
#include "app/tab_sets.h"

#include "text/controller_texts.h"
#include "text/format.h"
#include "text/product_names.h"
#include "text/recognition_texts.h"
#include "text/status_texts.h"

#include <QRegularExpression>

#include <exception>

namespace app {

namespace {

constexpr int kRecognitionMode = 4;
constexpr int kFirmwareUpdateMode = 5;
constexpr int kFirmwareRestoreMode = 6;
// A caller mode above this value means: go back to mode callerMode_ - kReturnAfterSave afterwards.
constexpr int kReturnAfterSave = 100;
// The model whose update leaves the application needing a restart when another is selected.
constexpr int kRestartAfterUpdateModel = 0x5310;
// The model the recovery status names.
constexpr int kRecoveryStatusModel = 0x4D10;

// Message-box sizes and purposes.
constexpr int kBoxSizeDefault = 0;
constexpr int kBoxSizeRestart = 2;
constexpr int kBoxSizeOrvaProduct = 7;
constexpr int kBoxSizeOemProduct = 8;
constexpr int kBoxInformation = 2;
constexpr int kBoxOtherDevice = 3;
constexpr int kBoxRestartManager = 8;

constexpr Frame kInstructionFrame{20, 64, 482, 186};
// The two plain instruction labels get this small frame but are always hidden by setControls; only
// the text browser shows the instruction.
constexpr Frame kHiddenInstructionFrame{20, 64, 482, 20};
constexpr Frame kProcessingFrame{20, 38, 482, 14};
constexpr Frame kOrvaProductFrame{20, 7, 140, 19};
constexpr Frame kOemProductFrame{175, 7, 140, 19};

// The page's failure mark after the failure and the worker's texts.
constexpr const char* kFailureMark = "[N]";

// The settings tabs of a recognized model.
TabSet tabSetForDevice(int model, int major, int minor, int fmRadio) {
  // Default tabs first, then the model's own tabs on top; makeRequest passes this as a function
  // pointer so the worker can build them.
  TabSet set;
  SetTabDataDefaultInTabCount(set);
  SetTabDataInTabCount(set, model, major, minor, fmRadio);
  return set;
}

// Calls a text catalog for the language and converts the result to a QString.
QString textIn(int language, std::string_view (*catalog)(int)) {
  return toQString(catalog(language));
}

}  // namespace

DeviceRecognitionViewController::DeviceRecognitionViewController() {
  QWidget* page = view();
  const int height = kPageSize.height();
  tfHIDInstruction_ = new PlainLabel(page);  // owned by the page view, as every widget below
  tfHIDInstruction_->setGeometry(frameFromBottomLeft(height, kHiddenInstructionFrame));
  tfInstruction_ = new PlainLabel(page);
  tfInstruction_->setGeometry(frameFromBottomLeft(height, kHiddenInstructionFrame));
  tvInstruction_ = new QTextBrowser(page);
  tvInstruction_->setObjectName(QStringLiteral("tvInstruction"));
  tvInstruction_->setGeometry(frameFromBottomLeft(height, kInstructionFrame));
  tvInstruction_->setFrameShape(QFrame::NoFrame);
  // Clicks on links are not followed inside the browser; they arrive at anchorClicked below.
  tvInstruction_->setOpenLinks(false);
  connect(tvInstruction_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
    // Hands the link to the openUrl service, and does nothing when that service is not set.
    if (const auto& open = appController()->services().openUrl) open(url);
  });
  piProcessing_ = new QProgressBar(page);
  piProcessing_->setGeometry(frameFromBottomLeft(height, kProcessingFrame));
  piProcessing_->setTextVisible(false);
  btnOrvaProduct_ = addPageButton(page, kOrvaProductFrame, QString());
  connect(btnOrvaProduct_, &QPushButton::clicked, this, [this] { orvaProductBtn(); });
  btnOEMProduct_ = addPageButton(page, kOemProductFrame, QString());
  connect(btnOEMProduct_, &QPushButton::clicked, this, [this] { oemProductBtn(); });
  btnBack_ = addPageButton(page, page_frames::kBack, QString());
  connect(btnBack_, &QPushButton::clicked, this, [this] { targetDevice(); });
  btnNext_ = addPageButton(page, page_frames::kNext, QString());
  connect(btnNext_, &QPushButton::clicked, this, [this] { recognize(); });

  // The timer only starts in doRecognize; setPollInterval can change this interval.
  timer_.setInterval(kPollInterval);
  connect(&timer_, &QTimer::timeout, this, [this] { timerMethodRecognize(); });
}

DeviceRecognitionViewController::~DeviceRecognitionViewController() {
  // The worker's lambda captures this, so the thread is joined before the object goes away.
  joinWorker();
}

void DeviceRecognitionViewController::joinWorker() {
  // The joinable check lets this run when no worker was ever started or it was already joined.
  if (worker_.joinable()) worker_.join();
}

void DeviceRecognitionViewController::setPollInterval(std::chrono::milliseconds interval) {
  timer_.setInterval(interval);
}

QString DeviceRecognitionViewController::strStatusThreadRecognize(int language) const {
  // A language out of range falls back to 0, so -1 and kLanguageCount both read slot 0.
  if (language < 0 || language >= recognition::kLanguageCount) language = 0;
  // The worker writes the array in publish, so the string is copied under the same mutex.
  std::lock_guard lock(statusMutex_);
  return QString::fromStdString(strStatusThreadRecognize_[static_cast<std::size_t>(language)]);
}

// ---- Preparing the page ----------------------------------------------------------------------

void DeviceRecognitionViewController::initializeObject() {
  auto& controller = *appController();
  // The next recognition starts as a first one, and the repeat count starts again at 0.
  isFirst_ = true;
  repeatCountRecognize_ = 0;
  controller.setShowShortcuts(false);
  controller.reflectShortcuts();
  // In recovery, each language's status becomes the recognition-mode ready text for
  // kRecoveryStatusModel, followed by the prompt to resume the interrupted update or restore; a
  // missing ready text counts as empty.
  if (controller.restartToRecover()) {
    for (int language = 0; language < recognition::kLanguageCount; ++language) {
      const auto ready =
          ui_text::vexa_status_default_usb_in(kRecognitionMode, kRecoveryStatusModel, language);
      const std::string resume = ui_text::vexa_string_continue_the_firmware_update_or_restore_in(
          controller.modeRestartToRecover(), language);
      controller.setStrStatus(
          toQString(ui_text::joinSentences(ready.value_or(""), resume, language)), language);
    }
    controller.setStatus(controller.getStrStatus(), true);
  } else {
    controller.setStatus(controller.getStrStatus(), false);
  }
  setControls();
}

void DeviceRecognitionViewController::setControls() {
  auto& controller = *appController();
  setShortcuts();
  // The hidden labels and product buttons are also disabled, so no shortcut can reach them.
  for (QWidget* hidden :
       {static_cast<QWidget*>(tfHIDInstruction_), static_cast<QWidget*>(tfInstruction_),
        static_cast<QWidget*>(btnOrvaProduct_), static_cast<QWidget*>(btnOEMProduct_)}) {
    hidden->setEnabled(false);
    hidden->hide();
  }
  tvInstruction_->setReadOnly(true);
  tvInstruction_->setHtml(
      instructionHtml(toQString(ui_text::stringInstruction(controller.languageManager()))));
  // Next and Back are locked while processing, and the bar shows busy.
  const bool busy = controller.onProcessing();
  btnNext_->setEnabled(!busy);
  btnBack_->setEnabled(!busy);
  showProcessing(piProcessing_, busy);
}

void DeviceRecognitionViewController::setShortcuts() {
  auto& controller = *appController();
  const int language = controller.languageManager();
  // With shortcuts shown, the four buttons carry key hints instead of their localized words.
  if (controller.showShortcuts()) {
    btnNext_->setText(QStringLiteral("[C]-▶"));
    btnBack_->setText(QStringLiteral("[C]-◀"));
    btnOrvaProduct_->setText(QStringLiteral("[S][C]-S"));
    btnOEMProduct_->setText(QStringLiteral("[S][C]-O"));
  } else {
    btnNext_->setText(textIn(language, &ui_text::vexa_string_next_in));
    btnBack_->setText(textIn(language, &ui_text::vexa_string_back_in));
    btnOrvaProduct_->setText(textIn(language, &ui_text::vexa_string_orva_product_in));
    btnOEMProduct_->setText(textIn(language, &ui_text::vexa_string_oem_product_in));
  }
}

// The steps of the instruction as paragraphs that wrap to the view's width: a line break followed
// by an indent continues the step.
QString DeviceRecognitionViewController::instructionHtml(const QString& text) {
  // A newline followed by spaces or tabs joins into one space. For example "A\n  b\n\nC" gives two
  // paragraphs, "A b" and "C".
  static const QRegularExpression kContinuation(QStringLiteral("\\n[ \\t]+"));
  QString html;
  for (QString step : text.split(QStringLiteral("\n\n"), Qt::SkipEmptyParts)) {
    step.replace(kContinuation, QStringLiteral(" "));
    // Any single newline left in a step becomes <br> inside autoLinkURLs.
    html += QStringLiteral("<p style=\"margin-bottom: 8px\">%1</p>").arg(autoLinkURLs(step));
  }
  return html;
}

QString DeviceRecognitionViewController::autoLinkURLs(const QString& text) {
  static const QRegularExpression kAddress(
      QStringLiteral(R"((?:https?://|www\.)[^\s<>"]+[^\s<>".,;:!?)\]])"));
  QString html;
  qsizetype last = 0;
  for (auto it = kAddress.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    // The text between matches is HTML-escaped; only the generated anchors stay as markup.
    html += text.mid(last, match.capturedStart() - last).toHtmlEscaped();
    QString target = match.captured();
    if (!target.contains(QStringLiteral("://"))) target.prepend(QStringLiteral("http://"));
    html += QStringLiteral("<a href=\"%1\">%2</a>")
                .arg(target.toHtmlEscaped(), match.captured().toHtmlEscaped());
    last = match.capturedEnd();
  }
  html += text.mid(last).toHtmlEscaped();
  // Newlines become <br> only after escaping, so these tags are not escaped.
  return html.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

// ---- Actions ---------------------------------------------------------------------------------

void DeviceRecognitionViewController::recognize() {
  // Ignored while processing; a recognition started here carries no backup info.
  if (!appController()->onProcessing()) doRecognize(nullptr);
}

void DeviceRecognitionViewController::targetDevice() {
  // Back to device selection, unless processing.
  if (!appController()->onProcessing()) appController()->setDeviceSelection();
}

void DeviceRecognitionViewController::orvaProductBtn() {
  auto& controller = *appController();
  const int language = controller.languageManager();
  // An information box with only OK; the two product buttons differ only in their text and box
  // size.
  controller.openMessageBoxWithMessage(toQString(ui_text::stringOrvaProduct(language)), false,
                                       QString(), textIn(language, &ui_text::vexa_string_ok_in),
                                       kBoxSizeOrvaProduct, kBoxInformation);
}

void DeviceRecognitionViewController::oemProductBtn() {
  auto& controller = *appController();
  const int language = controller.languageManager();
  controller.openMessageBoxWithMessage(toQString(ui_text::stringOEMProduct(language)), false,
                                       QString(), textIn(language, &ui_text::vexa_string_ok_in),
                                       kBoxSizeOemProduct, kBoxInformation);
}

// ---- The recognition ------------------------------------------------------------------------

recognition::RecognitionRequest DeviceRecognitionViewController::makeRequest(RecognitionInfo info) {
  auto& controller = *appController();
  recognition::RecognitionRequest request;
  request.callerMode = callerMode_;
  request.deviceTarget = controller.deviceTarget();
  request.mode = controller.mode();
  request.usbStatus = controller.usbStatus();
  request.fmRadioShowAndHide = controller.fmRadioShowAndHide();
  request.isFirst = isFirst_;
  request.backup = std::move(info);
  {
    // The device record is copied under the controller's data mutex, so the worker gets its own
    // copy.
    std::lock_guard lock(controller.dataMutex());
    request.record = controller.data();
  }
  request.tabSet = &tabSetForDevice;
  // Plain function pointers, which the worker calls itself.
  request.sameModel = &ZADIDivezidizAzerideAppController::isModelSameAs;
  request.cameraCardPath = controller.services().cameraCardPath;
  return request;
}

void DeviceRecognitionViewController::doRecognize(RecognitionInfo info) {
  auto& controller = *appController();
  ++recognitionsStarted_;
  // lastInfo_ keeps a copy before `info` is moved into the request below.
  lastInfo_ = info;
  controller.setStatus(controller.getStatusProcessing(), false);
  controller.setOnProcessing(true);
  controller.setControls();
  setControls();

  // A previous worker must be joined before worker_ is reused for a new thread.
  joinWorker();
  // The code is reset before the thread starts, so the timer cannot act on the result of the
  // previous run.
  resultThreadRecognize_ = recognition::kRunning;
  {
    std::lock_guard lock(statusMutex_);
    strStatusThreadRecognize_ = {};
  }
  goFirmwareUpgradeThreadRecognize_ = false;
  doWarnThreadRecognize_ = false;
  const bool started = app::startWorkerThread(
      controller.services(), worker_,
      [this, request = makeRequest(std::move(info))] { threadMethodRecognize(request); });
  // If no thread starts, the failure is published right here, so the timer still ends the run.
  if (!started) publish(failedOutcome());
  timer_.start();
}

// The worker thread: the recognition, then everything it found committed in one step, the texts
// and flags, and last the code the timer waits for.
void DeviceRecognitionViewController::threadMethodRecognize(
    const recognition::RecognitionRequest& request) {
  recognition::RecognitionOutcome outcome;
  try {
    // Any exception leaves a default outcome; publish replaces an outcome whose code is still
    // kRunning with failedOutcome.
    outcome = recognition::recognize(request);
  } catch (...) {
    outcome = {};
  }
  publish(std::move(outcome));
}

// The end of a recognition that did not run (no worker thread could be started, or it was ended
// by an error): failed, with the failure status of the page.
recognition::RecognitionOutcome DeviceRecognitionViewController::failedOutcome() const {
  recognition::RecognitionOutcome outcome;
  const int usbStatus = appController()->usbStatus();
  for (int language = 0; language < recognition::kLanguageCount; ++language) {
    // The literal 4 is the same value as kRecognitionMode; a missing failure text counts as empty.
    outcome.status[static_cast<std::size_t>(language)] =
        ui_text::vexa_status_failure_usb_in(4, usbStatus, language).value_or("");
  }
  outcome.code = recognition::kFailed;
  outcome.warning = true;
  return outcome;
}

void DeviceRecognitionViewController::publish(recognition::RecognitionOutcome outcome) {
  // A code of kRunning would keep the timer waiting forever, so it is turned into a failure.
  if (outcome.code == recognition::kRunning) outcome = failedOutcome();
  commit(outcome);
  {
    std::lock_guard lock(statusMutex_);
    strStatusThreadRecognize_ = outcome.status;
  }
  isFirst_ = outcome.isFirst;
  doWarnThreadRecognize_ = outcome.warning;
  goFirmwareUpgradeThreadRecognize_ = outcome.goOn;
  // The code is written last because the timer acts only once it is past kRunning; everything
  // above is in place by then.
  resultThreadRecognize_ = outcome.code;
}

void DeviceRecognitionViewController::commit(const recognition::RecognitionOutcome& outcome) {
  auto& controller = *appController();
  // Only the fields the outcome carries are applied; the recovery flag and its mode are always
  // overwritten.
  if (outcome.record) {
    std::lock_guard lock(controller.dataMutex());
    controller.data() = *outcome.record;
  }
  controller.setRestartToRecover(outcome.restartToRecover);
  controller.setModeRestartToRecover(outcome.modeRestartToRecover);
  if (outcome.deviceTarget) controller.setDeviceTarget(*outcome.deviceTarget);
  if (outcome.fmRadioShowAndHide) controller.setFmRadioShowAndHide(*outcome.fmRadioShowAndHide);
  if (outcome.motionSensorShowAndHide) {
    controller.setMotionSensorShowAndHide(*outcome.motionSensorShowAndHide);
  }
  if (outcome.device50SpeakerType) controller.setDevice50SpeakerType(*outcome.device50SpeakerType);
  if (outcome.deviceInfoStatus) controller.setDeviceInfoStatus(*outcome.deviceInfoStatus);
  if (outcome.recognized) controller.setRecognized(*outcome.recognized);
  if (outcome.usbStatus) controller.setUsbStatus(*outcome.usbStatus);
  if (outcome.tabs) controller.setTabSet(*outcome.tabs);
}

void DeviceRecognitionViewController::timerMethodRecognize() {
  const int code = resultThreadRecognize_.load();
  // Codes up to kRunning mean the worker has not finished; the timer keeps polling.
  if (code <= recognition::kRunning) return;
  timer_.stop();
  // The worker has published its result, so this join returns at once; processing ends before the
  // result is acted on.
  joinWorker();
  auto& controller = *appController();
  controller.setOnProcessing(false);
  controller.setControls();
  setControls();
  const int language = controller.languageManager();
  switch (code) {
    case recognition::kOtherModel: {
      // Names the target product in the message; an unknown target gives an empty name.
      const auto name = ui_text::vexa_product_name(controller.deviceTarget());
      controller.openMessageBoxWithMessage(
          toQString(ui_text::formatText(ui_text::stringMessageDeviceOtherThan(language),
                                        {name.value_or(std::string_view())})),
          true, QString(), textIn(language, &ui_text::vexa_string_ok_in), kBoxSizeDefault,
          kBoxOtherDevice);
      break;
    }
    case recognition::kRecognized:
      moveToCaller(strStatusThreadRecognize(language), doWarnThreadRecognize_);
      break;
    case recognition::kFailed:
      reportFailure();
      break;
    // Any other code only re-enables the page.
    default:
      break;
  }
}

void DeviceRecognitionViewController::reportFailure() {
  auto& controller = *appController();
  const int language = controller.languageManager();
  // A restart is proposed only when the last update or restore was of kRestartAfterUpdateModel and
  // another model is now the target; with that same model as target, the failure mark is appended
  // instead.
  const bool restartProposed = controller.deviceUpdatedOrRestored() == kRestartAfterUpdateModel &&
                               controller.deviceTarget() != kRestartAfterUpdateModel;
  if (restartProposed) {
    const std::string title = ui_text::vexa_title_in(0, language);
    controller.openMessageBoxWithMessage(
        toQString(
            ui_text::formatText(ui_text::stringMessageRestartingManager(language), {title, title})),
        true, textIn(language, &ui_text::vexa_string_no_in),
        textIn(language, &ui_text::vexa_string_yes_in), kBoxSizeRestart, kBoxRestartManager);
  }
  for (int i = 0; i < recognition::kLanguageCount; ++i) {
    const std::string failure =
        ui_text::vexa_status_failure_usb_in(controller.mode(), controller.usbStatus(), i)
            .value_or("");
    // Each language's status is the failure text for the current mode and USB status, followed by
    // that language's worker text.
    std::string text =
        ui_text::joinSentences(failure, strStatusThreadRecognize(i).toStdString(), i);
    if (!restartProposed) text += kFailureMark;
    controller.setStrStatus(toQString(text), i);
  }
  controller.setStatus(controller.getStrStatus(), true);
}

// The hand-over: the page of the caller mode, with the status that mode shows after a
// recognition.
void DeviceRecognitionViewController::moveToCaller(const QString& text, bool warning) {
  auto& controller = *appController();
  controller.setControls();
  // Copies the worker's per-language texts into the app controller and shows `text` with the
  // warning flag.
  const auto showWorkerTexts = [&] {
    for (int i = 0; i < recognition::kLanguageCount; ++i) {
      controller.setStrStatus(strStatusThreadRecognize(i), i);
    }
    controller.setStatus(text, warning);
  };
  const bool firmwareManagement =
      controller.usbStatus() >= ZADIDivezidizAzerideAppController::kFirmwareManagementUsbStatus;
  switch (callerMode_) {
    case kFirmwareUpdateMode:
    case kFirmwareRestoreMode:
      // The update and restore modes each reopen their own page without status.
      if (callerMode_ == kFirmwareUpdateMode) {
        controller.setFirmwareUpdateWithStatus(false);
      } else {
        controller.setFirmwareRestoreWithStatus(false);
      }
      // A warning of the worker (such as a backup that was not written) is never replaced.
      if ((firmwareManagement && !controller.isRestartDFU()) || warning) {
        showWorkerTexts();
      } else {
        controller.setStatus(fillStatusTexts(controller, &ui_text::vexa_status_success_usb_in),
                             false);
      }
      return;
    case 7:
    case 8:
    case 9:
      // Caller modes 7, 8 and 9 each reopen their own settings page without status.
      if (callerMode_ == 7) {
        controller.setDeviceSettingsWithStatus(false);
      } else if (callerMode_ == 8) {
        controller.setDeviceSettingsSecondWithStatus(false);
      } else {
        controller.setDeviceSettingsSpeedDialWithStatus(false);
      }
      if (firmwareManagement || warning) {
        showWorkerTexts();
      } else {
        // `warning` is always false here, since the branch above handles a warning.
        controller.setStatus(fillStatusTexts(controller, &ui_text::vexa_status_success_usb_in),
                             warning);
      }
      return;
    default:
      break;
  }
  if (callerMode_ > kReturnAfterSave) {
    // For example, caller mode 107 reopens detail view 7; without firmware management or a
    // warning, the status is left as it is.
    controller.setDetailViewController(callerMode_ - kReturnAfterSave);
    if (firmwareManagement || warning) showWorkerTexts();
    return;
  }
  // Every other caller mode goes to the firmware-update page and shows the worker's texts.
  controller.setFirmwareUpdateWithStatus(false);
  showWorkerTexts();
}

}  // namespace app
