// The HID backend over simulated units: enumeration in the order the units were added (each unit's
// collections in order), opening by path, and every report routed to the unit behind the handle.
//
// Handles of a unit that vanished behave like those of an unplugged device (every call fails with
// -1). Calls on a closed or null handle are mistakes of the code under test: they fail with -1 and
// are listed by misuse(), so a test can check that there were none.
#pragma once

#include "device_link/hid_backend.h"
#include "sim/fake_timing.h"
#include "sim/hid_unit.h"
#include "sim/thread_watch.h"

#include <edition.h>

#include <memory>
#include <mutex>

namespace sim {

class SimHidBackend final : public device_link::HidBackend {
 public:
  explicit SimHidBackend(FakeTiming& timing);
  ~SimHidBackend() override;
  SimHidBackend(const SimHidBackend&) = delete;
  SimHidBackend& operator=(const SimHidBackend&) = delete;

  // Adds a unit with one vendor collection; the reference stays valid for the backend's life.
  HidUnit& addUnit(std::uint16_t productId, std::uint16_t vendorId = edition::kVendorId);
  HidUnit& unit(std::size_t index);

  FakeTiming& timing() { return timing_; }
  std::recursive_mutex& mutex() { return mutex_; }

  std::size_t openHandleCount() const;
  // Paths of every successful open, in order.
  std::vector<std::string> openedPaths() const;
  std::size_t enumerateCount() const;
  // Time every enumeration spends in the kernel before it returns (default 0): a system whose
  // device list is slow to build.
  void setEnumerateCostMs(std::uint64_t ms);
  std::size_t exitCount() const;
  std::vector<std::string> misuse() const;
  // Calls from a forbidden thread are refused (-1, or an empty list) and noted here.
  ThreadWatch threadWatch;

  // HidBackend
  std::vector<device_link::HidDeviceInfo> enumerate(std::uint16_t vendorId,
                                                    std::uint16_t productId) override;
  device_link::HidDevice* openPath(const std::string& path) override;
  void close(device_link::HidDevice* device) override;
  int exit() override;
  int write(device_link::HidDevice* device, std::span<const std::uint8_t> data) override;
  int read(device_link::HidDevice* device, std::span<std::uint8_t> data) override;
  int readTimeout(device_link::HidDevice* device, std::span<std::uint8_t> data,
                  int timeoutMs) override;
  int getInputReport(device_link::HidDevice* device, std::span<std::uint8_t> data) override;
  int sendFeatureReport(device_link::HidDevice* device,
                        std::span<const std::uint8_t> data) override;
  int getFeatureReport(device_link::HidDevice* device, std::span<std::uint8_t> data) override;

 private:
  struct Handle;

  // The unit behind a live handle, or null (misuse recorded for closed and null handles).
  Handle* live(device_link::HidDevice* device, const char* call);
  // Runs call(unit, entry) for a live handle under the lock; -1 otherwise.
  template <typename Call>
  int withLive(device_link::HidDevice* device, const char* name, Call call);
  void applySchedules();

  FakeTiming& timing_;
  mutable std::recursive_mutex mutex_;
  std::vector<std::unique_ptr<HidUnit>> units_;
  std::vector<std::unique_ptr<Handle>> handles_;
  std::vector<std::string> openedPaths_;
  std::vector<std::string> misuse_;
  std::size_t enumerateCount_ = 0;
  std::uint64_t enumerateCostMs_ = 0;
  std::size_t exitCount_ = 0;
};

}  // namespace sim
