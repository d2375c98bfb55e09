// A port record connected in-process to a simulated bootloader, on fake time: every byte on the
// wire takes `byteTimeUs`, a read that runs dry takes the serial port's 0.5 s of silence and ends
// in a time-out. The GPIO lines are recorded with the time they were set.
#pragma once

#include "flasher/port.h"
#include "sim/flasher/bootloader_unit.h"
#include "sim/flasher/fake_clock.h"

#include <cstdint>
#include <vector>

namespace sim {

// The serial port's flags.
constexpr std::uint32_t kSerialFlags = flasher::PORT_BYTE_READS | flasher::PORT_GVR_EXTRA |
                                       flasher::PORT_SEND_INIT | flasher::PORT_ACK_TIMEOUTS;
constexpr std::uint64_t kReadSilenceUs = 500'000;
constexpr std::uint64_t kByteTime115200Us = 96;  // 11 bits (8E1 with start bit) at 115200 baud

struct LineEvent {
  int line;
  int level;
  std::uint64_t atUs;
  bool operator==(const LineEvent&) const = default;
};

class SimPort final : public flasher::port_record {
 public:
  // `frameReads`: each read takes its bytes from one reply and drops the rest of that reply, as a
  // link that reads whole frames does; otherwise the link is a byte stream.
  SimPort(BootloaderUnit& unit, FlasherClock& clock, std::uint32_t flags = kSerialFlags,
          bool frameReads = false);

  flasher::port_err open(const flasher::port_options& options) override;
  flasher::port_err close() override;
  flasher::port_err read(std::uint8_t* buffer, std::size_t count) override;
  flasher::port_err write(const std::uint8_t* buffer, std::size_t count) override;
  flasher::port_err gpio(int line, int level) override;
  std::string config_string() const override { return open_ ? "115200 8E1" : "INVALID"; }

  std::uint64_t byteTimeUs = kByteTime115200Us;
  bool failWrites = false;
  std::size_t dropWrites = 0;  // the next writes are lost on the wire
  bool failGpio = false;
  std::vector<LineEvent> lines;
  std::vector<std::size_t> writesBeforeLine;       // for each line event, the writes made before it
  std::vector<std::vector<std::uint8_t>> written;  // every write, as one frame
  std::uint64_t bytesRead = 0;
  bool isOpen() const { return open_; }

 private:
  BootloaderUnit& unit_;
  FlasherClock& clock_;
  bool frameReads_;
  bool open_ = true;
};

}  // namespace sim
