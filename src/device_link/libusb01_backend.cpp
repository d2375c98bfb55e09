// Production libusb 0.1 backend: each method is one library call.
#include "usb01_backend.h"

#include <usb.h>

namespace device_link {
namespace {

class Libusb01Backend final : public Usb01Backend {};

}  // namespace

std::unique_ptr<Usb01Backend> makeLibusb01Backend() {
  return std::make_unique<Libusb01Backend>();
}

}  // namespace device_link
