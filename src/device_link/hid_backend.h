// Thin seam over hidapi. The production adapter makes one library call per method.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace device_link {

struct HidDeviceInfo {
  std::uint16_t vendorId = 0;
  std::uint16_t productId = 0;
  std::uint16_t usagePage = 0;
  std::uint16_t usage = 0;
  std::string path;
};

// Opaque handle of an open HID device; each backend defines what stands behind it.
struct HidDevice;

class HidBackend {
 public:
  virtual ~HidBackend() = default;
  // hid_enumerate, copied out, then hid_free_enumeration: the list in the library's order.
  virtual std::vector<HidDeviceInfo> enumerate(std::uint16_t vendorId, std::uint16_t productId) = 0;
  virtual HidDevice* openPath(const std::string& path) = 0;  // hid_open_path; null on failure
  virtual void close(HidDevice* device) = 0;                 // hid_close
  virtual int exit() = 0;                                    // hid_exit
  virtual int write(HidDevice* device, std::span<const std::uint8_t> data) = 0;  // hid_write
  virtual int read(HidDevice* device, std::span<std::uint8_t> data) = 0;         // hid_read
  // hid_read_timeout: 0 when nothing arrived within timeoutMs.
  virtual int readTimeout(HidDevice* device, std::span<std::uint8_t> data, int timeoutMs) = 0;
  virtual int getInputReport(HidDevice* device, std::span<std::uint8_t> data) = 0;  // byte 0 = id
  virtual int sendFeatureReport(HidDevice* device, std::span<const std::uint8_t> data) = 0;
  virtual int getFeatureReport(HidDevice* device, std::span<std::uint8_t> data) = 0;
};

// The hidapi (hidraw) adapter.
std::unique_ptr<HidBackend> makeHidapiBackend();

}  // namespace device_link
