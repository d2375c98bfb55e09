/*
 * Routes every HidBackend call to the simulated HidUnit behind a handle, under one recursive mutex
 * that the backend and all its units share. Enumeration and opening walk units_ in the order they
 * were added, after letting each unit apply its scheduled vanish or return at the fake clock's
 * current time. Opening allocates a Handle, whose address serves as the opaque HidDevice pointer.
 * Every report call goes through withLive: the thread watch is checked, the lock is taken, live
 * looks the handle up, and the unit's handler is called with the entry index. The result is -1
 * when the handle is closed, unknown or from an older generation of the unit.
 */
#include "sim/hid_sim_backend.h"

#include <algorithm>

namespace sim {

using device_link::HidDevice;
using device_link::HidDeviceInfo;
using Lock = std::lock_guard<std::recursive_mutex>;

// Records which unit and which of its entries a handle was opened on, and the unit's generation at
// that moment, so a handle opened before a vanish stays dead after the unit returns. Handles are
// never erased, so a closed one keeps its address and a repeated close is still recognised.
struct SimHidBackend::Handle {
  HidUnit* unit;
  std::size_t entry;
  unsigned generation;
  bool open = true;
};

namespace {

// Within this file the result is only compared with caller pointers or returned to the caller.
HidDevice* toDevice(void* handle) {
  return static_cast<HidDevice*>(handle);
}

}  // namespace

SimHidBackend::SimHidBackend(FakeTiming& timing) : timing_(timing) {}

SimHidBackend::~SimHidBackend() = default;

HidUnit& SimHidBackend::addUnit(std::uint16_t productId, std::uint16_t vendorId) {
  Lock lock(mutex_);
  // The index is the unit's position in units_ and becomes part of its paths; units are never
  // removed, so the index stays stable.
  units_.push_back(std::make_unique<HidUnit>(*this, units_.size(), vendorId, productId));
  return *units_.back();
}

HidUnit& SimHidBackend::unit(std::size_t index) {
  Lock lock(mutex_);
  return *units_.at(index);
}

std::size_t SimHidBackend::openHandleCount() const {
  Lock lock(mutex_);
  std::size_t count = 0;
  for (const auto& handle : handles_) count += handle->open ? 1 : 0;
  return count;
}

std::vector<std::string> SimHidBackend::openedPaths() const {
  Lock lock(mutex_);
  return openedPaths_;
}

std::size_t SimHidBackend::enumerateCount() const {
  Lock lock(mutex_);
  return enumerateCount_;
}

void SimHidBackend::setEnumerateCostMs(std::uint64_t ms) {
  Lock lock(mutex_);
  enumerateCostMs_ = ms;
}

std::size_t SimHidBackend::exitCount() const {
  Lock lock(mutex_);
  return exitCount_;
}

std::vector<std::string> SimHidBackend::misuse() const {
  Lock lock(mutex_);
  return misuse_;
}

// Runs with the lock held, so every lookup that follows sees the units as they stand at the
// current fake time.
void SimHidBackend::applySchedules() {
  for (auto& unit : units_) unit->applySchedule(timing_.nowMs());
}

std::vector<HidDeviceInfo> SimHidBackend::enumerate(std::uint16_t vendorId,
                                                    std::uint16_t productId) {
  // A refused call returns before the lock is taken, so it counts neither as an enumeration nor as
  // misuse.
  if (threadWatch.refuses("enumerate")) return {};
  Lock lock(mutex_);
  ++enumerateCount_;
  // The cost is spent before schedules are applied, so a unit that returns during that time is
  // already listed. Example: cost 50 ms and a unit due back at now+30 means the unit appears.
  timing_.advance(enumerateCostMs_);
  applySchedules();
  std::vector<HidDeviceInfo> list;
  for (auto& unit : units_) {
    if (!unit->present_) continue;
    // A zero vendor or product id matches any unit.
    if (vendorId != 0 && unit->vendorId_ != vendorId) continue;
    if (productId != 0 && unit->productId_ != productId) continue;
    for (std::size_t i = 0; i < unit->entries_.size(); ++i) {
      const HidEntry& entry = unit->entries_[i];
      list.push_back(HidDeviceInfo{unit->vendorId_, unit->productId_, entry.usagePage, entry.usage,
                                   unit->path(i)});
    }
  }
  return list;
}

HidDevice* SimHidBackend::openPath(const std::string& path) {
  if (threadWatch.refuses("openPath")) return nullptr;
  Lock lock(mutex_);
  applySchedules();
  for (auto& unit : units_) {
    if (!unit->present_) continue;
    for (std::size_t i = 0; i < unit->entries_.size(); ++i) {
      if (unit->path(i) != path) continue;
      // A configured open failure is consumed by this attempt, and no handle is created.
      if (HidUnit::takeFailure(unit->entries_[i].openFailures)) return nullptr;
      // Only open handles of the unit's current generation count, so the first open after a return
      // also counts as a first open.
      const bool noneOpen = std::none_of(handles_.begin(), handles_.end(), [&](const auto& h) {
        return h->open && h->unit == unit.get() && h->generation == unit->generation();
      });
      // May drop replies that are already due, when the unit is set to lose replies while closed.
      if (noneOpen) unit->firstHandleOpens();
      handles_.push_back(std::make_unique<Handle>(Handle{unit.get(), i, unit->generation()}));
      openedPaths_.push_back(path);
      return toDevice(handles_.back().get());
    }
  }
  return nullptr;
}

// Linear scan by address; the caller holds the lock.
SimHidBackend::Handle* SimHidBackend::live(HidDevice* device, const char* call) {
  applySchedules();
  for (auto& handle : handles_) {
    if (toDevice(handle.get()) != device) continue;
    if (!handle->open) {
      misuse_.push_back(std::string(call) + " on a closed handle");
      return nullptr;
    }
    // A handle whose unit vanished, or vanished and came back, fails without being counted as
    // misuse.
    bool present = handle->unit->present_ && handle->unit->generation() == handle->generation;
    return present ? handle.get() : nullptr;  // an unplugged unit: the call fails
  }
  misuse_.push_back(std::string(call) +
                    (device == nullptr ? " on a null handle" : " on an unknown handle"));
  return nullptr;
}

void SimHidBackend::close(HidDevice* device) {
  if (threadWatch.refuses("close")) return;
  Lock lock(mutex_);
  for (auto& handle : handles_) {
    if (toDevice(handle.get()) != device) continue;
    // Closing twice is recorded, and the handle stays in handles_ as closed.
    if (!handle->open) misuse_.push_back("close of a closed handle");
    handle->open = false;
    return;
  }
  misuse_.push_back(device == nullptr ? "close of a null handle" : "close of an unknown handle");
}

int SimHidBackend::exit() {
  if (threadWatch.refuses("exit")) return -1;
  Lock lock(mutex_);
  ++exitCount_;
  return 0;
}

template <typename Call>
int SimHidBackend::withLive(HidDevice* device, const char* name, Call call) {
  if (threadWatch.refuses(name)) return -1;
  Lock lock(mutex_);
  Handle* handle = live(device, name);
  // Whatever the unit's handler returns is passed straight to the caller.
  return handle != nullptr ? call(*handle->unit, handle->entry) : -1;
}

int SimHidBackend::write(HidDevice* device, std::span<const std::uint8_t> data) {
  return withLive(device, "write",
                  [&](HidUnit& unit, std::size_t entry) { return unit.handleWrite(entry, data); });
}

int SimHidBackend::read(HidDevice* device, std::span<std::uint8_t> data) {
  // A timeout of -1 marks a blocking read, which makes handleRead return -1 instead of waiting
  // when nothing is queued.
  return withLive(device, "read",
                  [&](HidUnit& unit, std::size_t) { return unit.handleRead(data, -1); });
}

int SimHidBackend::readTimeout(HidDevice* device, std::span<std::uint8_t> data, int timeoutMs) {
  return withLive(device, "readTimeout",
                  [&](HidUnit& unit, std::size_t) { return unit.handleRead(data, timeoutMs); });
}

int SimHidBackend::getInputReport(HidDevice* device, std::span<std::uint8_t> data) {
  return withLive(device, "getInputReport",
                  [&](HidUnit& unit, std::size_t) { return unit.handleGetInputReport(data); });
}

int SimHidBackend::sendFeatureReport(HidDevice* device, std::span<const std::uint8_t> data) {
  return withLive(device, "sendFeatureReport", [&](HidUnit& unit, std::size_t entry) {
    return unit.handleSendFeature(entry, data);
  });
}

int SimHidBackend::getFeatureReport(HidDevice* device, std::span<std::uint8_t> data) {
  return withLive(device, "getFeatureReport", [&](HidUnit& unit, std::size_t entry) {
    return unit.handleGetFeature(entry, data);
  });
}

}  // namespace sim
