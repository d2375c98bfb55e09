// Thin seam over libusb-1.0 (BCCMD over control and interrupt transfers). The production adapter
// makes one library call per method and works on the context handed to it at start.
#pragma once

#include <memory>

namespace device_link {

class Usb1Backend {
 public:
  virtual ~Usb1Backend() = default;
  // Filled in with the USB unit and BCCMD transport: device list, descriptors, open/close,
  // claim/release, control transfers, interrupt transfers (alloc, submit, handle events, cancel).
};

// Adapter over libusb-1.0 on the given context (a libusb_context*, or null for the default one).
std::unique_ptr<Usb1Backend> makeLibusb1Backend(void* context);

}  // namespace device_link
