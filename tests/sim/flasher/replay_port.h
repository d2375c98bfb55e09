// A port whose replies are a fixed script of bytes, whatever is written: for feeding a client
// arbitrary replies. Reads past the script's end time out; time advances with every read.
#pragma once

#include "flasher/port.h"
#include "sim/flasher/fake_clock.h"

#include <algorithm>
#include <cstdint>
#include <span>

namespace sim {

class ReplayPort final : public flasher::port_record {
 public:
  ReplayPort(std::span<const std::uint8_t> script, FlasherClock& clock, std::uint32_t flags)
      : port_record("replay", flags), script_(script), clock_(clock) {}

  flasher::port_err open(const flasher::port_options&) override { return flasher::PORT_ERR_OK; }
  flasher::port_err close() override { return flasher::PORT_ERR_OK; }
  flasher::port_err read(std::uint8_t* buffer, std::size_t count) override {
    const std::size_t n = std::min(count, script_.size() - pos_);
    std::copy_n(script_.begin() + static_cast<std::ptrdiff_t>(pos_), n, buffer);
    pos_ += n;
    clock_.advance(n * 96);
    if (n < count) {
      clock_.advance(500'000);
      return flasher::PORT_ERR_TIMEOUT;
    }
    return flasher::PORT_ERR_OK;
  }
  flasher::port_err write(const std::uint8_t*, std::size_t count) override {
    clock_.advance(count * 96);
    return flasher::PORT_ERR_OK;
  }
  flasher::port_err gpio(int, int) override { return flasher::PORT_ERR_OK; }
  std::string config_string() const override { return "replay"; }

 private:
  std::span<const std::uint8_t> script_;
  std::size_t pos_ = 0;
  FlasherClock& clock_;
};

}  // namespace sim
