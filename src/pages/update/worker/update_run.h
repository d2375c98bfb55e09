// One run of the update worker: what every flashing path shares. The run reads its inputs once,
// writes the fields the page's timer reads, builds the status texts in the 13 UI languages, waits
// on the injected clock, shows and closes the instruction boxes and performs the common steps
// (opening and checking the unit, loading the image, the settings backup). The paths
// (paths/*.cpp) drive it; runUpdateWorker (flashing_paths.h) starts and ends it.
#pragma once

#include "pages/update/worker/worker_context.h"

#include "device_link/firmware_image.h"
#include "device_link/operation_deadline.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace update_worker {

// A message of the catalogs, to be written in any UI language.
class Message {
 public:
  Message(std::string_view (*text)(int language))
      : text_([text](int language) { return std::string(text(language)); }) {}
  Message(std::string (*text)(int language)) : text_(text) {}
  explicit Message(std::function<std::string(int language)> text) : text_(std::move(text)) {}

  std::string in(int language) const { return text_(language); }

 private:
  std::function<std::string(int)> text_;
};

// A point on the run's clock by which a wait ends; it also counts as passed once the page wants
// the worker gone.
class Deadline {
 public:
  Deadline(WorkerContext& context, std::uint64_t endMs) : context_(&context), endMs_(endMs) {}
  bool passed() const { return context_->stopRequested() || context_->timing().nowMs() >= endMs_; }

 private:
  WorkerContext* context_;
  std::uint64_t endMs_;
};

class UpdateRun {
 public:
  explicit UpdateRun(WorkerContext& context);
  UpdateRun(const UpdateRun&) = delete;
  UpdateRun& operator=(const UpdateRun&) = delete;

  WorkerContext& context() { return context_; }
  int model() const { return setup_.model; }
  int mode() const { return setup_.mode; }
  bool updating() const { return setup_.mode == kModeUpdate; }
  bool resumed() const { return setup_.resumed; }
  const RunSetup& setup() const { return setup_; }
  const device_data::ORVABluetoothDeviceData& record() const { return setup_.record; }
  int usbStatus() const { return usbStatus_; }
  void setUsbStatus(int usbStatus);

  // ---- Fields the timer reads ----
  void setProcessed(int percent);
  int processed() const { return processed_; }
  void setPhase(int phase);
  void setResult(int result);
  void setTimerEstimate(int processTime, int percentToProcess, int processed);
  // Before the long device-side phase: the timed estimate cleared, the result back to failed and
  // the path's phase; the phase that sends the image begins (kSendPhaseMs).
  void beginDevicePhase(int phase);

  // ---- Status texts (all 13 languages at once) ----
  // The processing text of the mode, alone or followed by a message as the next sentence.
  void showProcessing();
  void showProcessing(const Message& message);
  // The failure text of the mode, the message as the next sentence and `suffix` as it stands.
  void showFailure(const Message& message, std::string_view suffix = {});
  // A search for the unit that ran out: the failure text, "Cannot get status", "Try again." and
  // the tag.
  void showSearchFailure(std::string_view tag);
  void showTexts(const std::function<std::string(int language)>& text);
  std::string failurePrefix(int language) const;

  // ---- Waits on the injected clock; once a stop is requested they return at once ----
  void sleepMs(std::uint64_t ms);
  void sleepS(int seconds) { sleepMs(std::uint64_t(seconds) * 1000); }
  bool stopRequested();
  std::uint64_t nowMs();

  // ---- Phases and deadlines (worker_bounds.h) ----
  // Starts a phase of the run that ends `boundMs` from now.
  void beginPhase(std::uint64_t boundMs);
  // The phase has run out (or a stop was requested): its step ends with its failure.
  bool phaseOver();
  // A wait of at most `boundMs` from now that also ends with the phase.
  Deadline waitFor(std::uint64_t boundMs);
  // The time an exchange may take from now: what is left of the phase, and never more than the
  // longest exchange (kExchangeLimitMs).
  std::uint64_t exchangeBudgetMs();

  // ---- Boxes ----
  // Opens the box and marks it open.
  void openBox(const BoxRequest& box);
  // The restart instruction shown while the worker waits: warning, no buttons, purpose 1; opened
  // only when no box is open. Marks a box open either way.
  void showInstruction(BoxText text, int size = 0);
  bool boxOpen();
  // Closes the box the worker marked open, and clears the mark.
  void closeBox();
  // Waits until the user has answered the box (its handler clears the mark), at most
  // kUserAnswerWaitMs; false when the time ran out (the box is then closed).
  bool waitForAnswer();

  // ---- Common steps; each failure writes its status and result ----
  // Closes every HID device and opens the unit with the worker's opener (slot 0); its product id
  // must be the USB status recognition recorded. Failure: result 2, "Not the recognized device".
  bool openHidUnit();
  // The same for the units of two modules, the second one into slot 1.
  bool openHidUnitPair();
  // Loads the image of the file field as a sectioned image for `productId` into image(); phase 1
  // is written either way. Failure: result 3 and the loader's message.
  bool loadSectioned(std::uint32_t productId);
  bool loadSectioned() { return loadSectioned(static_cast<std::uint32_t>(model())); }
  // Writes the settings backup (update mode only; restores skip it). When it cannot be written
  // the user is asked whether to go on without it.
  bool backupSettings();
  // Shows the box that tells the user a file could not be created (purpose 14) and waits for the
  // answer: true when the user chose to go on without the file (the choice is then cleared).
  bool confirmFileCreationFailed();
  void failNotRecognized(std::string_view suffix = {});
  void failLoader(std::string_view loaderMessage);
  // The image's table does not hold what the path reads: result 3, "Firmware corrupted".
  void failCorrupted();

  device_link::FirmwareBuffer& image() { return image_; }
  void releaseImage();

  // The run talked to HID devices: its end closes them all.
  void usesHid() { usesHid_ = true; }
  // The run ends without marking itself finished (the user's confirmation of the camera box does).
  void leaveUnfinished() { leaveUnfinished_ = true; }
  // A path that ended by an exception: the run fails with the failure text of the mode alone.
  void failUnexpectedly();
  // The end of every run: closes HID devices and the worker's box, frees the image and marks the
  // run finished.
  void finish();

 private:
  WorkerContext& context_;
  const RunSetup setup_;
  int usbStatus_;
  int processed_ = 0;
  device_link::FirmwareBuffer image_;
  bool usesHid_ = false;
  bool leaveUnfinished_ = false;
  std::optional<std::uint64_t> phaseEndMs_;
};

// Exchanges with the unit made while it lives, watched by the link: they form an operation of their
// own (device_link/operation_deadline.h) whose budget is the run's exchangeBudgetMs(), so each
// wait is cut to the phase's end and the link tells whether one of them went unanswered (it ran
// out its bound: no reply in time, busy until its bound, a DFU request that timed out; or it found
// the unit gone) rather than being refused (a refusal is an answer). A step that polls the unit
// stops at the first exchange left unanswered. A check of the unit also stops when the watch is
// over: an exchange left unanswered, or the watch's time (the phase) ran out, so that nothing it
// did not see answered decides a write.
class ExchangeWatch {
 public:
  explicit ExchangeWatch(UpdateRun& run) : operation_(run.exchangeBudgetMs()) {}
  bool unanswered() const { return operation_.unanswered(); }
  bool over() const { return operation_.over(); }

 private:
  device_link::OperationDeadline operation_;
};

// A debug line of the worker, printf-style, to the device link's log.
void workerLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The product ids the worker's HID opener accepts (every model of the HID flashing paths).
std::span<const std::uint16_t> hidUpdateProducts();

}  // namespace update_worker
