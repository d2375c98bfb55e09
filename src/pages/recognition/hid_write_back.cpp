#include "pages/recognition/hid_write_back.h"

namespace recognition {

// The write-back over HID is not built yet: a backup is not written into a HID unit.
void writeBackOverHid(Run&) {}

}  // namespace recognition
