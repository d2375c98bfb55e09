// The state of one recognition while it runs: the request, the record it fills, and the outcome it
// builds. Shared by the HID road, the USB road and the write-backs (internal to the worker).
#pragma once

#include "pages/recognition/recognition_worker.h"

#include "device_link/operation_deadline.h"

#include <functional>
#include <string>
#include <string_view>

namespace recognition {

struct Run {
  Run(const RecognitionRequest& r, const device_link::OperationDeadline& o)
      : request(r), operation(o), record(r.record) {
    outcome.isFirst = r.isFirst;
  }

  const RecognitionRequest& request;
  // The run's deadline; over once the unit stopped answering (the run then stops and fails).
  const device_link::OperationDeadline& operation;
  device_data::ORVABluetoothDeviceData record;  // the worker's own copy
  RecognitionOutcome outcome;
  // What the write-back of the request's backup leaves for the end of a recognized run: the backup
  // was of another model (nothing was written), or "Cannot restore <setting>" in every language
  // for the first value it left out (empty: none).
  bool backupOfAnotherModel = false;
  StatusTexts notRestored;

  // The selected model as the run has left it.
  int target() const { return outcome.deviceTarget.value_or(request.deviceTarget); }
  void setTarget(int model) { outcome.deviceTarget = model; }
  // The application's USB status as the run has left it.
  int usbStatus() const { return outcome.usbStatus.value_or(request.usbStatus); }
  int fmRadio() const { return outcome.fmRadioShowAndHide.value_or(request.fmRadioShowAndHide); }

  TabSet tabSetFor(int model, int major, int minor, int fmRadio) const {
    return request.tabSet ? request.tabSet(model, major, minor, fmRadio) : TabSet{};
  }
  bool sameModel(int model) const {
    return request.sameModel ? request.sameModel(target(), model) : model == target();
  }
  // Whether the request's backup counts as a backup of the selected model; when it does not, the
  // run notes it (nothing of it may be written).
  bool takesTheBackup();
  // Notes the first value the write-back left out: `text` names its setting in a language.
  void noteNotRestored(const std::function<std::string(int language)>& text);

  // The recognized status in every language: the success text of the page's mode, filled with the
  // device link's open message and the ready text of the next mode (for USB status `usbStatus`).
  void setSuccessTexts(std::string_view openMessage, int usbStatus);
  // The end of a recognized run: "Not the recognized device" after a backup of another model, or
  // the text that names a value the write-back left out, added to the texts with a warning.
  void warnAboutTheBackup();
  // "%@ [%d]" of a text in every language with `code`.
  void setCodedTexts(std::string_view (*text)(int language), int code);
  // Ends a run that found no unit it could use: every handle closed, the cannot-open text (unless
  // the run wrote one) with a warning, code kFailed.
  void failWithoutUnit();
  // Ends a run during which the unit stopped answering, or that ran out its time: every handle
  // closed, the not-answering text with a warning, code kFailed, and nothing of the unit kept
  // (no record, flags, tabs or USB status), since what its reads left are defaults.
  void failNotAnswering();
};

}  // namespace recognition
