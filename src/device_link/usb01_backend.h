// Thin seam over the libusb 0.1 API (device probe and USB DFU class requests). The production
// adapter makes one library call per method.
#pragma once

#include <memory>

namespace device_link {

class Usb01Backend {
 public:
  virtual ~Usb01Backend() = default;
  // Filled in with the DFU requests: init, find busses and devices, open/close, claim/release,
  // reset and control messages.
};

std::unique_ptr<Usb01Backend> makeLibusb01Backend();

}  // namespace device_link
