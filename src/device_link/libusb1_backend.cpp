// Production libusb-1.0 backend: each method is one libusb call.
#include "usb1_backend.h"

#include <libusb.h>

namespace device_link {
namespace {

class Libusb1Backend final : public Usb1Backend {
 public:
  explicit Libusb1Backend(libusb_context* context) : context_(context) {}

 private:
  [[maybe_unused]] libusb_context* context_;
};

}  // namespace

std::unique_ptr<Usb1Backend> makeLibusb1Backend(void* context) {
  return std::make_unique<Libusb1Backend>(static_cast<libusb_context*>(context));
}

}  // namespace device_link
