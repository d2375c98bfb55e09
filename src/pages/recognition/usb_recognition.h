// The USB road of recognition: the maker's CSR units opened over USB and identified by their
// persistent store.
#pragma once

#include "pages/recognition/recognition_run.h"

namespace recognition {

// Looks for a unit over USB once the HID road found none; ends the run with a code.
void recognizeOverUsb(Run& run);

}  // namespace recognition
