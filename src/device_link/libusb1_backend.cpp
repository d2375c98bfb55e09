// Production libusb-1.0 backend: each method is one libusb call.
#include "usb1_backend.h"

#include "device_link.h"

#include <libusb.h>

namespace device_link {
namespace {

libusb_device** rawList(Usb1DeviceList* list) {
  return reinterpret_cast<libusb_device**>(list);
}
libusb_device* raw(Usb1Device* device) {
  return reinterpret_cast<libusb_device*>(device);
}
libusb_device_handle* raw(Usb1Handle* handle) {
  return reinterpret_cast<libusb_device_handle*>(handle);
}

// What stands behind a Usb1Transfer: the library's transfer and the layer's callback.
struct TransferBox {
  libusb_transfer* transfer = nullptr;
  Usb1TransferCallback callback = nullptr;
  void* user = nullptr;
};

TransferBox* box(Usb1Transfer* transfer) {
  return reinterpret_cast<TransferBox*>(transfer);
}

// Runs inside libusb event handling, that is, within handleEventsTimeout. The callback receives
// the box itself as the Usb1Transfer.
void LIBUSB_CALL transferDone(libusb_transfer* transfer) {
  auto* b = static_cast<TransferBox*>(transfer->user_data);
  if (b->callback != nullptr) b->callback(reinterpret_cast<Usb1Transfer*>(b), b->user);
}

class Libusb1Backend final : public Usb1Backend {
 public:
  // A null context means the link's default context is looked up again on every call.
  explicit Libusb1Backend(libusb_context* context) : fixed_(context) {}

  long getDeviceList(Usb1DeviceList*& list) override {
    // list is cleared first, so on failure the caller gets null. A negative count is libusb's
    // error code, returned as it is.
    list = nullptr;
    libusb_context* ctx = context();
    if (ctx == nullptr) return LIBUSB_ERROR_NOT_SUPPORTED;
    libusb_device** devices = nullptr;
    ssize_t n = libusb_get_device_list(ctx, &devices);
    if (n >= 0) list = reinterpret_cast<Usb1DeviceList*>(devices);
    return static_cast<long>(n);
  }
  Usb1Device* deviceAt(Usb1DeviceList* list, long index) override {
    // index must lie in [0, count), where count is what getDeviceList returned for this list.
    return reinterpret_cast<Usb1Device*>(rawList(list)[index]);
  }
  void freeDeviceList(Usb1DeviceList* list) override {
    // An unref flag of 1 drops the list's reference to each device. Devices from the list must not
    // be used afterwards unless they are held open.
    if (list != nullptr) libusb_free_device_list(rawList(list), 1);
  }
  int getDeviceDescriptor(Usb1Device* device, UsbDeviceIds& ids) override {
    libusb_device_descriptor d{};
    int r = libusb_get_device_descriptor(raw(device), &d);
    // ids is written only when the descriptor was read, so on failure the caller's value stays as
    // it was.
    if (r == 0) ids = UsbDeviceIds{d.bDeviceClass, d.idVendor, d.idProduct, d.bcdDevice};
    return r;
  }
  int open(Usb1Device* device, Usb1Handle*& handle) override {
    libusb_device_handle* h = nullptr;
    int r = libusb_open(raw(device), &h);
    handle = reinterpret_cast<Usb1Handle*>(h);
    return r;
  }
  void close(Usb1Handle* handle) override { libusb_close(raw(handle)); }
  int claimInterface(Usb1Handle* handle, int interface) override {
    return libusb_claim_interface(raw(handle), interface);
  }
  int releaseInterface(Usb1Handle* handle, int interface) override {
    return libusb_release_interface(raw(handle), interface);
  }
  int controlTransfer(Usb1Handle* handle, std::uint8_t requestType, std::uint8_t request,
                      std::uint16_t value, std::uint16_t index, std::span<std::uint8_t> data,
                      unsigned timeoutMs) override {
    // The length is cast to 16 bits to match wLength in the setup packet.
    return libusb_control_transfer(raw(handle), requestType, request, value, index, data.data(),
                                   static_cast<std::uint16_t>(data.size()), timeoutMs);
  }
  Usb1Transfer* allocTransfer() override {
    // The box is held in a unique_ptr, so a failed libusb_alloc_transfer deletes it on return. On
    // success, release hands ownership to the caller, who gives it back through freeTransfer.
    auto b = std::make_unique<TransferBox>();
    b->transfer = libusb_alloc_transfer(0);
    if (b->transfer == nullptr) return nullptr;
    return reinterpret_cast<Usb1Transfer*>(b.release());
  }
  void freeTransfer(Usb1Transfer* transfer) override {
    // Takes ownership back so the box is deleted along with the libusb transfer. A null handle
    // does nothing.
    std::unique_ptr<TransferBox> b(box(transfer));
    if (b) libusb_free_transfer(b->transfer);
  }
  int submitInterruptIn(Usb1Transfer* transfer, Usb1Handle* handle, std::uint8_t endpoint,
                        std::span<std::uint8_t> buffer, unsigned timeoutMs,
                        Usb1TransferCallback callback, void* user) override {
    TransferBox* b = box(transfer);
    // Callback and user are stored before submission because transferDone reads them when libusb
    // completes the transfer. The buffer must stay alive until then.
    b->callback = callback;
    b->user = user;
    libusb_fill_interrupt_transfer(b->transfer, raw(handle), endpoint, buffer.data(),
                                   static_cast<int>(buffer.size()), &transferDone, b, timeoutMs);
    return libusb_submit_transfer(b->transfer);
  }
  int cancelTransfer(Usb1Transfer* transfer) override {
    return libusb_cancel_transfer(box(transfer)->transfer);
  }
  int handleEventsTimeout(int timeoutMs) override {
    libusb_context* ctx = context();
    if (ctx == nullptr) return LIBUSB_ERROR_NOT_SUPPORTED;
    // The milliseconds are split into seconds and microseconds, so 1500 becomes {1, 500000}.
    timeval tv{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
    return libusb_handle_events_timeout(ctx, &tv);
  }
  int transferLength(Usb1Transfer* transfer) override {
    // This is meaningful only once the transfer has completed and its callback has run.
    return box(transfer)->transfer->actual_length;
  }
  const char* errorText(int code) override { return libusb_strerror(code); }

 private:
  libusb_context* context() const {
    return fixed_ != nullptr ? fixed_ : static_cast<libusb_context*>(defaultUsbContext());
  }

  libusb_context* fixed_;
};

}  // namespace

std::unique_ptr<Usb1Backend> makeLibusb1Backend(void* context) {
  return std::make_unique<Libusb1Backend>(static_cast<libusb_context*>(context));
}

}  // namespace device_link
