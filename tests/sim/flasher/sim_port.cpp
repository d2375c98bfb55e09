/*
 * Connects the flasher's port interface in-process to a BootloaderUnit. write passes bytes
 * straight to receive, and read drains the unit's queued reply packets, charging fake time for
 * each byte.
 */
#include "sim/flasher/sim_port.h"

#include <algorithm>

namespace sim {

using flasher::port_err;

SimPort::SimPort(BootloaderUnit& unit, FlasherClock& clock, std::uint32_t flags, bool frameReads)
    : port_record("sim", flags), unit_(unit), clock_(clock), frameReads_(frameReads) {}

port_err SimPort::open(const flasher::port_options&) {
  open_ = true;
  return flasher::PORT_ERR_OK;
}

port_err SimPort::close() {
  if (!open_) return flasher::PORT_ERR_FAILED;
  open_ = false;
  return flasher::PORT_ERR_OK;
}

port_err SimPort::read(std::uint8_t* buffer, std::size_t count) {
  if (!open_) return flasher::PORT_ERR_FAILED;
  auto& out = unit_.output();
  std::size_t got = 0;
  while (got < count && !out.empty()) {
    std::vector<std::uint8_t>& packet = out.front();
    const std::size_t n = std::min(count - got, packet.size());
    std::copy_n(packet.begin(), n, buffer + got);
    got += n;
    // With count 1 and {0x79, 0x22} queued, a stream read leaves {0x22} queued; a frame read
    // discards it.
    if (frameReads_ || n == packet.size()) {
      out.pop_front();
    } else {
      packet.erase(packet.begin(), packet.begin() + static_cast<std::ptrdiff_t>(n));
    }
  }
  while (got < count && out.empty() && unit_.endlessBusy()) buffer[got++] = 0x76;
  bytesRead += got;
  clock_.advance(got * byteTimeUs);
  if (got < count) {
    clock_.advance(kReadSilenceUs);
    return flasher::PORT_ERR_TIMEOUT;
  }
  return flasher::PORT_ERR_OK;
}

port_err SimPort::write(const std::uint8_t* buffer, std::size_t count) {
  if (!open_ || failWrites) return flasher::PORT_ERR_FAILED;
  // The write is recorded and timed even when dropWrites then keeps the bytes from the unit.
  written.emplace_back(buffer, buffer + count);
  clock_.advance(count * byteTimeUs);
  if (dropWrites > 0) {
    --dropWrites;
    return flasher::PORT_ERR_OK;
  }
  unit_.receive(buffer, count);
  return flasher::PORT_ERR_OK;
}

port_err SimPort::gpio(int line, int level) {
  if (!open_ || failGpio || line < 1 || line > 3) return flasher::PORT_ERR_FAILED;
  lines.push_back({line, level, clock_.nowUs()});
  // Lines outside 1 to 3 fail; each event stores how many writes came before it.
  writesBeforeLine.push_back(written.size());
  return flasher::PORT_ERR_OK;
}

}  // namespace sim
