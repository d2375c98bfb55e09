#include "pages/recognition/usb_recognition.h"

#include "device_link/usb_units.h"
#include "text/controller_texts.h"

namespace recognition {

// Until the USB road is built, no unit is found over USB.
void recognizeOverUsb(Run& run) {
  run.setCodedTexts(&ui_text::vexa_string_cannot_open_usb_in, device_link::kUsbNotAvailable);
  run.outcome.warning = true;
  run.outcome.code = kFailed;
}

}  // namespace recognition
