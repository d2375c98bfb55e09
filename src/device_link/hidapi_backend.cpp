// Production HID backend: each method is one hidapi call.
#include "hid_backend.h"

#include <hidapi/hidapi.h>

namespace device_link {
namespace {

// Turns the opaque HidDevice pointer back into hidapi's handle. openPath makes that pointer by
// casting hid_open_path's result, so the two casts must stay paired.
hid_device* raw(HidDevice* device) {
  return reinterpret_cast<hid_device*>(device);
}

class HidapiBackend final : public HidBackend {
 public:
  std::vector<HidDeviceInfo> enumerate(std::uint16_t vendorId, std::uint16_t productId) override {
    std::vector<HidDeviceInfo> list;
    // The list is copied into owned HidDeviceInfo values before hid_free_enumeration releases it,
    // so nothing returned points into freed memory.
    hid_device_info* head = hid_enumerate(vendorId, productId);
    for (hid_device_info* info = head; info != nullptr; info = info->next) {
      // A null path becomes an empty string, because a std::string cannot be built from a null
      // pointer.
      list.push_back(HidDeviceInfo{info->vendor_id, info->product_id, info->usage_page, info->usage,
                                   info->path != nullptr ? info->path : ""});
    }
    hid_free_enumeration(head);
    return list;
  }
  HidDevice* openPath(const std::string& path) override {
    // When hidapi cannot open the path it returns null, and that comes back here as a null
    // HidDevice.
    return reinterpret_cast<HidDevice*>(hid_open_path(path.c_str()));
  }
  void close(HidDevice* device) override { hid_close(raw(device)); }
  int exit() override { return hid_exit(); }
  int write(HidDevice* device, std::span<const std::uint8_t> data) override {
    // hidapi's result is passed through unchanged: the byte count, or -1 on failure.
    return hid_write(raw(device), data.data(), data.size());
  }
  int read(HidDevice* device, std::span<std::uint8_t> data) override {
    return hid_read(raw(device), data.data(), data.size());
  }
  int readTimeout(HidDevice* device, std::span<std::uint8_t> data, int timeoutMs) override {
    // Unlike read, this returns 0 when timeoutMs runs out with no report.
    return hid_read_timeout(raw(device), data.data(), data.size(), timeoutMs);
  }
  int getInputReport(HidDevice* device, std::span<std::uint8_t> data) override {
    return hid_get_input_report(raw(device), data.data(), data.size());
  }
  int sendFeatureReport(HidDevice* device, std::span<const std::uint8_t> data) override {
    return hid_send_feature_report(raw(device), data.data(), data.size());
  }
  int getFeatureReport(HidDevice* device, std::span<std::uint8_t> data) override {
    return hid_get_feature_report(raw(device), data.data(), data.size());
  }
};

}  // namespace

std::unique_ptr<HidBackend> makeHidapiBackend() {
  return std::make_unique<HidapiBackend>();
}

}  // namespace device_link
