// Clock and sleeper used by every wait of the device link layer, so tests can run on fake time.
#pragma once

#include <cstdint>

namespace device_link {

class Timing {
 public:
  virtual ~Timing() = default;
  // Milliseconds on a monotonic clock.
  virtual std::uint64_t nowMs() = 0;
  virtual void sleepMs(std::uint32_t ms) = 0;
};

// The real monotonic clock and sleeper.
Timing& systemTiming();

}  // namespace device_link
