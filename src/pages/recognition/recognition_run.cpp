/*
 * Builds a recognition run's status texts and end codes in every language. The success texts are
 * set when a unit is recognized. warnAboutTheBackup then adds one warning sentence, chosen from
 * the state that takesTheBackup and noteNotRestored leave. The fail methods close every device
 * handle and set kFailed; failNotAnswering also clears what the unit's reads left in the outcome.
 */
#include "pages/recognition/recognition_run.h"

#include "device_link/device_link.h"
#include "device_link/hid_transport.h"
#include "device_link/usb_units.h"
#include "text/controller_texts.h"
#include "text/format.h"
#include "text/recognition_texts.h"
#include "text/status_texts.h"

#include <algorithm>

namespace recognition {

void Run::setSuccessTexts(std::string_view openMessage, int usbStatus) {
  const int mode = request.mode;
  for (int language = 0; language < kLanguageCount; ++language) {
    // Each language fills its success pattern with two sentences: the open message in that
    // language and the next mode's ready text. A missing pattern falls back to "%@. %@", and a
    // missing ready text or message to empty.
    const std::string pattern =
        ui_text::vexa_status_success_usb_in(mode, usbStatus, language).value_or("%@. %@");
    const std::string next =
        ui_text::vexa_status_default_usb_in(mode + 1, usbStatus, language).value_or("");
    outcome.status[static_cast<std::size_t>(language)] = ui_text::fillTwoSentences(
        pattern, ui_text::vexa_string_for_status(openMessage, language).value_or(""), next);
  }
}

bool Run::takesTheBackup() {
  // A run without a backup, or with one whose recognized model sameModel accepts, takes it.
  // Otherwise the flag that warnAboutTheBackup reads is set.
  if (!request.backup || sameModel(request.backup->deviceRecognized())) return true;
  backupOfAnotherModel = true;
  return false;
}

void Run::noteNotRestored(const std::function<std::string(int language)>& text) {
  // Only the first left-out value is kept: once language 0 holds a text, later calls change
  // nothing.
  if (!notRestored[0].empty()) return;
  for (int language = 0; language < kLanguageCount; ++language) {
    notRestored[static_cast<std::size_t>(language)] = text(language);
  }
}

void Run::warnAboutTheBackup() {
  // When the backup was of another model, that sentence is added in place of any not-restored
  // text, since only one sentence is added.
  if (!backupOfAnotherModel && notRestored[0].empty()) return;
  for (int language = 0; language < kLanguageCount; ++language) {
    const auto index = static_cast<std::size_t>(language);
    outcome.status[index] = ui_text::joinSentences(
        outcome.status[index],
        backupOfAnotherModel ? std::string(ui_text::vexa_string_not_recognized_device_in(language))
                             : notRestored[index],
        language);
  }
  outcome.warning = true;
}

void Run::setCodedTexts(std::string_view (*text)(int language), int code) {
  for (int language = 0; language < kLanguageCount; ++language) {
    outcome.status[static_cast<std::size_t>(language)] =
        ui_text::formatText("%@ [%d]", {text(language), code});
  }
}

void Run::failWithoutUnit() {
  device_link::DeviceHidCloseAll();
  device_link::DeviceUsbCloseAll();
  // A text the run already set, such as a coded failure text, is kept. The cannot-open text is put
  // in only when every language is empty.
  const bool written = std::any_of(outcome.status.begin(), outcome.status.end(),
                                   [](const std::string& text) { return !text.empty(); });
  if (!written) {
    for (int language = 0; language < kLanguageCount; ++language) {
      outcome.status[static_cast<std::size_t>(language)] =
          std::string(ui_text::vexa_string_cannot_open_usb_in(language));
    }
  }
  outcome.warning = true;
  outcome.goOn = false;
  outcome.code = kFailed;
}

void Run::failNotAnswering() {
  device_link::DeviceHidCloseAll();
  device_link::DeviceUsbCloseAll();
  device_link::logOut(device_link::DeviceLink::current().log(),
                      "recognition ended: the unit does not answer\n");
  for (int language = 0; language < kLanguageCount; ++language) {
    outcome.status[static_cast<std::size_t>(language)] =
        std::string(ui_text::stringDeviceNotAnswering(language));
  }
  // The unit's reads may have filled these with defaults, so they are cleared to keep a failed run
  // from passing them on.
  outcome.record.reset();
  outcome.tabs.reset();
  outcome.recognized.reset();
  outcome.usbStatus.reset();
  outcome.fmRadioShowAndHide.reset();
  outcome.motionSensorShowAndHide.reset();
  outcome.device50SpeakerType.reset();
  outcome.deviceInfoStatus.reset();
  outcome.warning = true;
  outcome.goOn = false;
  outcome.code = kFailed;
}

}  // namespace recognition
