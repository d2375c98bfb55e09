// Fake clock for tests: sleeping advances the clock at once, so no test waits for real time.
#pragma once

#include "device_link/timing.h"

#include <atomic>
#include <cstdint>

namespace sim {

class FakeTiming final : public device_link::Timing {
 public:
  std::uint64_t nowMs() override { return now_.load(); }
  void sleepMs(std::uint32_t ms) override {
    now_ += ms;
    slept_ += ms;
    ++sleeps_;
  }
  void advance(std::uint64_t ms) { now_ += ms; }
  std::uint64_t sleptMs() const { return slept_.load(); }
  std::uint64_t sleepCount() const { return sleeps_.load(); }

 private:
  std::atomic<std::uint64_t> now_{1'000'000};
  std::atomic<std::uint64_t> slept_{0};
  std::atomic<std::uint64_t> sleeps_{0};
};

}  // namespace sim
