/*
 * Implements UpdateRun by forwarding every field the timer reads to the WorkerContext. The run
 * keeps its own copy of the setup, the current USB status, the last progress, the loaded image, an
 * optional phase end and two end-of-run flags. Every sleep and deadline uses the context's clock
 * and stops early on a stop request. Until beginPhase is called, phaseOver depends only on a stop
 * request, and waits use their own bound alone. finish is the last call: it closes HID devices if
 * any were used, frees the image and marks the run finished unless leaveUnfinished was called.
 */
#include "pages/update/worker/update_run.h"

#include "pages/update/worker/worker_bounds.h"
#include "pages/update/worker/worker_files.h"
#include "text/update_texts.h"

#include "device_link/hid_transport.h"
#include "text/controller_texts.h"
#include "text/sentences.h"
#include "text/status_texts.h"

#include "device_link/device_link.h"

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>

namespace update_worker {

UpdateRun::UpdateRun(WorkerContext& context)
    : context_(context), setup_(context.setup()), usbStatus_(setup_.usbStatus) {}

void UpdateRun::setUsbStatus(int usbStatus) {
  usbStatus_ = usbStatus;
  context_.setUsbStatus(usbStatus);
}

// ---- Fields ---------------------------------------------------------------------------------

void UpdateRun::setProcessed(int percent) {
  // The value is kept so that processed() returns the last percent without asking the context.
  processed_ = percent;
  context_.setUpdateProcessed(percent);
}

void UpdateRun::setPhase(int phase) {
  context_.setAddUpdateProcessed(phase);
}

void UpdateRun::setResult(int result) {
  context_.setUpdateRestoreError(result);
}

void UpdateRun::setTimerEstimate(int processTime, int percentToProcess, int processed) {
  context_.setUpdateTimerProcessTime(processTime);
  context_.setUpdateTimerPercentToProcess(percentToProcess);
  context_.setUpdateTimerProcessed(processed);
}

void UpdateRun::beginDevicePhase(int phase) {
  // The result is set back to failed before the phase starts, so a path that stops during the
  // phase leaves failed as its result.
  setTimerEstimate(0, 0, 0);
  setResult(kResultFailed);
  setPhase(phase);
  // The send-phase bound starts now and replaces any earlier phase end.
  beginPhase(kSendPhaseMs);
}

// ---- Status texts ---------------------------------------------------------------------------

void UpdateRun::showTexts(const std::function<std::string(int language)>& text) {
  StatusTexts texts;
  // One text is built for each UI language, from 0 to kLanguageCount - 1, and all of them are
  // handed over as one set.
  for (int language = 0; language < kLanguageCount; ++language) {
    texts[static_cast<std::size_t>(language)] = text(language);
  }
  context_.setStatusTexts(texts);
}

std::string UpdateRun::failurePrefix(int language) const {
  // A text the catalog lacks becomes an empty prefix.
  return ui_text::vexa_status_failure_usb_in(setup_.mode, usbStatus_, language).value_or("");
}

void UpdateRun::showProcessing() {
  showTexts([&](int language) {
    return ui_text::vexa_status_processing_usb_in(setup_.mode, usbStatus_, language).value_or("");
  });
}

void UpdateRun::showProcessing(const Message& message) {
  showTexts([&](int language) {
    return ui_text::joinSentences(
        ui_text::vexa_status_processing_usb_in(setup_.mode, usbStatus_, language).value_or(""),
        message.in(language), language);
  });
}

void UpdateRun::showFailure(const Message& message, std::string_view suffix) {
  showTexts([&](int language) {
    return ui_text::joinSentences(failurePrefix(language), message.in(language), language) +
           std::string(suffix);
  });
}

void UpdateRun::showSearchFailure(std::string_view tag) {
  showTexts([&](int language) {
    return ui_text::endSentence(
               ui_text::joinSentences(
                   {failurePrefix(language), ui_text::vexa_string_cannot_get_status_in(language),
                    ui_text::vexa_string_try_again_in(language)},
                   language),
               language) +
           std::string(tag);
  });
}

// ---- Waits ----------------------------------------------------------------------------------

bool UpdateRun::stopRequested() {
  return context_.stopRequested();
}

void UpdateRun::sleepMs(std::uint64_t ms) {
  device_link::Timing& timing = context_.timing();
  // The stop request is checked before each step, so a stop is noticed within a second; for
  // example, 2500 ms sleeps 1000, 1000, then 500.
  while (ms > 0 && !stopRequested()) {
    // Long sleeps go in one-second steps so that a stop request is seen.
    const std::uint64_t step = std::min<std::uint64_t>(ms, 1000);
    timing.sleepMs(static_cast<std::uint32_t>(step));
    ms -= step;
  }
}

std::uint64_t UpdateRun::nowMs() {
  return context_.timing().nowMs();
}

// ---- Phases and deadlines -------------------------------------------------------------------

void UpdateRun::beginPhase(std::uint64_t boundMs) {
  phaseEndMs_ = nowMs() + boundMs;
}

bool UpdateRun::phaseOver() {
  // Until a phase has begun, only a stop request ends it.
  return stopRequested() || (phaseEndMs_ && nowMs() >= *phaseEndMs_);
}

Deadline UpdateRun::waitFor(std::uint64_t boundMs) {
  const std::uint64_t end = nowMs() + boundMs;
  // The deadline is the earlier of the bound and the phase end. For example, with now at 10000, a
  // bound of 5000 and a phase end of 12000, the wait ends at 12000.
  return Deadline(context_, phaseEndMs_ ? std::min(end, *phaseEndMs_) : end);
}

std::uint64_t UpdateRun::exchangeBudgetMs() {
  const std::uint64_t now = nowMs();
  if (!phaseEndMs_) return kExchangeLimitMs;
  // Once the phase end has passed, the budget is 0 rather than a wrapped-around unsigned value.
  // For example, 800 ms left gives min(kExchangeLimitMs, 800).
  return std::min(kExchangeLimitMs, *phaseEndMs_ > now ? *phaseEndMs_ - now : 0);
}

// ---- Boxes ----------------------------------------------------------------------------------

// The mark goes up before the box opens, so an answer that comes at once is never lost.
void UpdateRun::openBox(const BoxRequest& box) {
  context_.setOpenedMessageBox(true);
  context_.openMessageBox(box);
}

void UpdateRun::showInstruction(BoxText text, int size) {
  // An already open box is not replaced.
  if (context_.openedMessageBox()) return;
  openBox(BoxRequest{text, true, BoxButton::kNone, BoxButton::kNone, size, 1});
}

bool UpdateRun::boxOpen() {
  return context_.openedMessageBox();
}

void UpdateRun::closeBox() {
  if (context_.openedMessageBox()) context_.closeMessageBox();
  context_.setOpenedMessageBox(false);
}

bool UpdateRun::waitForAnswer() {
  // The user's time is not the unit's: the question waits its own bound, whatever the phase.
  const Deadline deadline(context_, nowMs() + kUserAnswerWaitMs);
  while (!deadline.passed()) {
    if (!context_.openedMessageBox()) return true;
    sleepS(1);
  }
  // The mark is checked once more after the deadline, so an answer given during the last sleep
  // still counts.
  if (!context_.openedMessageBox()) return true;
  // A box left unanswered is closed so that its mark does not outlive the wait.
  closeBox();
  return false;
}

// ---- Common steps ---------------------------------------------------------------------------

void UpdateRun::failNotRecognized(std::string_view suffix) {
  setResult(kResultNotRecognized);
  showFailure(ui_text::vexa_string_not_recognized_device_in, suffix);
}

void UpdateRun::failLoader(std::string_view loaderMessage) {
  setResult(kResultBadImage);
  const std::string loader(loaderMessage);
  showFailure(Message([&](int language) {
    return ui_text::vexa_string_message_for_in(loader, setup_.record.deviceRecognized(), language);
  }));
}

void UpdateRun::failCorrupted() {
  failLoader("Firmware corrupted");
}

bool UpdateRun::openHidUnit() {
  usesHid();
  device_link::DeviceHidCloseAll();
  int pid = 0;
  std::string message;
  if (device_link::DeviceHidOpenProducts(hidUpdateProducts(), pid, message) != 0 ||
      pid != usbStatus_) {
    failNotRecognized();
    return false;
  }
  return true;
}

bool UpdateRun::openHidUnitPair() {
  usesHid();
  device_link::DeviceHidCloseAll();
  std::array<int, 2> pids{};
  std::string message;
  // A unit whose second module does not open cannot be updated: slot 1 must hold it.
  if (device_link::DeviceHidOpenProductPair(hidUpdateProducts(), pids, message) != 0 ||
      pids[0] != usbStatus_) {
    failNotRecognized();
    return false;
  }
  return true;
}

bool UpdateRun::loadSectioned(std::uint32_t productId) {
  std::string message;
  const std::size_t size =
      device_link::FirmwareLoadSectioned(setup_.firmwareFile, image_, message, productId);
  // Phase 1 is written before the size is checked, so a failed load writes it too.
  setPhase(1);
  if (size == 0) {
    failLoader(message);
    return false;
  }
  return true;
}

void UpdateRun::releaseImage() {
  device_link::FirmwareBuffer().swap(image_);
}

bool UpdateRun::backupSettings() {
  showProcessing(ui_text::vexa_string_about_to_make_backup_firmware_in);
  // If the backup cannot be written, the run may still go on when the user agrees to continue
  // without it.
  if (writeSettingsBackup(setup_.backupFile, setup_.record)) return true;
  if (confirmFileCreationFailed()) return true;
  showFailure(ui_text::vexa_string_cannot_make_backup_firmware_in);
  return false;
}

bool UpdateRun::confirmFileCreationFailed() {
  openBox(BoxRequest{BoxText::kFileCreationFailed, true, BoxButton::kNone, BoxButton::kYes, 3, 14});
  // The wait's own result is not used; only the skip flag decides, so a box that timed out counts
  // as going on only if the flag is set.
  waitForAnswer();
  if (!context_.skipRestoreBackupFile()) return false;
  // The flag is cleared so that a later failure asks the user again.
  context_.setSkipRestoreBackupFile(false);
  return true;
}

void UpdateRun::failUnexpectedly() {
  // Clearing the flag makes finish mark the run finished, even if the path had called
  // leaveUnfinished.
  leaveUnfinished_ = false;
  setResult(kResultFailed);
  showTexts([&](int language) { return failurePrefix(language); });
}

void UpdateRun::finish() {
  if (usesHid_) device_link::DeviceHidCloseAll();
  releaseImage();
  // The worker's own box goes before the run is marked finished, so that closing it can never
  // take away the box the timer opens for the result.
  if (context_.openedMessageBox()) {
    context_.closeMessageBox();
    context_.setOpenedMessageBox(false);
  }
  // With leaveUnfinished set, the run ends without the finished mark.
  if (!leaveUnfinished_) context_.setUpdateFinished(true);
}

void workerLog(const char* format, ...) {
  std::array<char, 512> text{};
  va_list args;
  va_start(args, format);
  // A line longer than 511 characters is cut off, because vsnprintf keeps room for the terminator.
  std::vsnprintf(text.data(), text.size(), format, args);
  va_end(args);
  device_link::DeviceLink::current().log().out(text.data());
}

}  // namespace update_worker
