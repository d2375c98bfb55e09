// The command exchanges allocate nothing: requests and replies are the caller's arrays, log lines
// are formatted on the stack. Checked against a backend and a log that allocate nothing either.
#include "device_link/device_link.h"
#include "device_link/hid_transport.h"
#include "sim/alloc_counter.h"
#include "sim/fake_timing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

using namespace device_link;

// One unit in a fixed buffer: answers every report with two busy replies and then status 0 (or,
// once silenced, the next report with nothing), and the Airoha query with one 7-byte chunk.
class StaticHidBackend final : public HidBackend {
 public:
  void silenceNextReport() { silent_ = true; }

  std::vector<HidDeviceInfo> enumerate(std::uint16_t, std::uint16_t) override { return {}; }
  HidDevice* openPath(const std::string&) override { return nullptr; }
  void close(HidDevice*) override {}
  int exit() override { return 0; }
  int write(HidDevice*, std::span<const std::uint8_t> data) override {
    code_ = data[data.size() == 62 ? 2 : 1];
    busyLeft_ = 2;
    repliesLeft_ = std::exchange(silent_, false) ? 0 : 3;
    chunkSent_ = false;
    return static_cast<int>(data.size());
  }
  int read(HidDevice* device, std::span<std::uint8_t> data) override {
    return readTimeout(device, data, -1);
  }
  int readTimeout(HidDevice*, std::span<std::uint8_t> data, int) override {
    if (repliesLeft_ == 0) return 0;
    --repliesLeft_;
    std::fill(data.begin(), data.end(), 0);
    data[0] = 1;
    data[1] = code_;
    data[2] = busyLeft_ > 0 ? 1 : 0;
    busyLeft_ -= busyLeft_ > 0 ? 1 : 0;
    return static_cast<int>(data.size());
  }
  int getInputReport(HidDevice*, std::span<std::uint8_t> data) override {
    if (!chunkSent_) {
      const std::uint8_t chunk[] = {2, 7, code_, 0, 1, 2, 3, 4, 5};
      std::copy(std::begin(chunk), std::end(chunk), data.begin());
      chunkSent_ = true;
    }
    return static_cast<int>(data.size());
  }
  int sendFeatureReport(HidDevice*, std::span<const std::uint8_t>) override { return -1; }
  int getFeatureReport(HidDevice*, std::span<std::uint8_t>) override { return -1; }

 private:
  std::uint8_t code_ = 0;
  int busyLeft_ = 0;
  int repliesLeft_ = 0;
  bool silent_ = false;
  bool chunkSent_ = false;
};

class LastLineLog final : public LogSink {
 public:
  void out(std::string_view text) override {
    length_ = std::min(text.size(), sizeof line_);
    std::memcpy(line_, text.data(), length_);
  }
  void err(std::string_view text) override { out(text); }
  std::string_view line() const { return {line_, length_}; }

 private:
  char line_[128]{};
  std::size_t length_ = 0;
};

// The static unit in slot 0 of a link installed as the current one.
class HidTransportAllocation : public ::testing::Test {
 protected:
  HidTransportAllocation() { link.hidSlots[0] = reinterpret_cast<HidDevice*>(&unit); }
  ~HidTransportAllocation() override { link.hidSlots[0] = nullptr; }

  StaticHidBackend backend;
  sim::FakeTiming timing;
  LastLineLog log;
  DeviceLink link{Backends{&backend, nullptr, nullptr, &timing, &log}};
  ScopedDeviceLink current{link};
  int unit = 0;  // any non-null handle: the backend does not look at it
};

TEST_F(HidTransportAllocation, ExchangesAllocateNothing) {
  HidRequest request{1, 0x03, 0x06, 2};
  HidReply reply{};
  HidReport65 request65{1, 0x01};
  HidReport65 reply65{};
  HidQueryFrame query{1, 0, 1};
  HidQueryFrame answer{};
  int results = 0;
  std::size_t allocations = 0;
  {
    sim::AllocationCounter counter;
    results += DeviceHidCommand(0, request, reply);
    results += DeviceHidSwapReplyWords(reply);
    results += DeviceHidSwapRequestWords(request);
    results += DeviceHidWrite(0, request);
    results += DeviceHidReadStatus(0);
    results += DeviceHidCommand65(0, request65, reply65);
    results += DeviceHidWrite65(0, request65);
    results += DeviceHidReadStatus65(0);
    results += DeviceHidQuery(0, query, answer);
    results += DeviceHidCommand(1, request, reply);  // empty slot
    allocations = counter.count();
  }
  EXPECT_EQ(results, 9);
  EXPECT_EQ(allocations, 0u);
  EXPECT_EQ(log.line(), "com[3] lsatcom[3] status[0]\n");
}

// After a wait ran out, the next exchanges drop what arrived and confirm their final reply: on the
// caller's arrays and the stack, as a clean unit's.
TEST_F(HidTransportAllocation, ExchangesAfterAWaitRanOutAllocateNothing) {
  HidRequest request{1, 0x03, 0x06, 2};
  HidReply reply{};
  HidReport65 request65{1, 0x01};
  HidReport65 reply65{};
  int results = 0;
  std::size_t allocations = 0;
  {
    sim::AllocationCounter counter;
    backend.silenceNextReport();
    results += DeviceHidCommand(0, request, reply);  // the wait runs out
    results += DeviceHidCommand(0, request, reply);
    backend.silenceNextReport();
    results += DeviceHidCommand65(0, request65, reply65);
    results += DeviceHidWrite65(0, request65);
    results += DeviceHidReadStatus65(0);
    allocations = counter.count();
  }
  EXPECT_EQ(results, 3);
  EXPECT_EQ(allocations, 0u);
}

TEST_F(HidTransportAllocation, TheCounterSeesAllocations) {
  sim::AllocationCounter counter;
  auto value = std::make_unique<int>(1);
  EXPECT_EQ(counter.count(), 1u);
}

}  // namespace
