/*
 * Provides the process-wide real clock and sleep behind Timing. It uses the steady clock, so times
 * never go backward when the wall clock is changed.
 */
#include "timing.h"

#include <chrono>
#include <thread>

namespace device_link {
namespace {

class SystemTiming final : public Timing {
 public:
  std::uint64_t nowMs() override {
    using namespace std::chrono;
    return static_cast<std::uint64_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
  }
  void sleepMs(std::uint32_t ms) override {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  }
};

}  // namespace

Timing& systemTiming() {
  // Function-local static, built on first use and then shared by every caller.
  static SystemTiming timing;
  return timing;
}

}  // namespace device_link
