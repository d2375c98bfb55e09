// A simulated bootloader behind an in-process port on fake time, with the flasher's environment.
#pragma once

#include "flasher/stm32.h"
#include "sim/flasher/bootloader_unit.h"
#include "sim/flasher/fake_clock.h"
#include "sim/flasher/sim_port.h"

#include <memory>

namespace sim {

struct BootloaderRig {
  explicit BootloaderRig(BootloaderSetup setup = {}, std::uint32_t flags = kSerialFlags,
                         bool frameReads = false)
      : unit(std::move(setup)), port(unit, fx.clock, flags, frameReads) {}

  std::unique_ptr<flasher::stm32_handle> open(bool sendInit = true) {
    return flasher::stm32_open(port, sendInit, fx.env);
  }
  // An open connection, with what the opening wrote and printed forgotten.
  std::unique_ptr<flasher::stm32_handle> opened() {
    auto handle = open();
    forget();
    return handle;
  }
  void forget() {
    fx.err.text.clear();
    unit.transcript.clear();
    port.written.clear();
  }
  const std::string& err() const { return fx.err.text; }

  FlasherEnv fx;
  BootloaderUnit unit;
  SimPort port;
};

}  // namespace sim
