// Fuzz input as the answers of simulated units. A scripted unit keeps its state and works out its
// answers as it always does, but each answer first takes the next byte of the input: 0 (and every
// answer once the input is used up) lets it go out unchanged, any other byte spoils it, taking
// further bytes as its arguments. An empty input is an honest session, so a few bytes reach deep.
//
// HID command replies and query answers (first byte, low four bits):
//   1 status := b   2 data[b] := b'   3 data cut to b bytes   4 data := the next b bytes
//   5 echo := b     6 (high four bits + 1) busy replies first, 15: busy for ever
//   7 no answer     8 the unit vanishes   9 the unit restarts (gone b * 100 ms)
//   10 the next writes fail   11 the next reads fail   12 a raw report of b bytes instead
//   13 the answer comes b * 100 ms late   14 query answers cut into odd chunks   15 silent for good
// CSR reply events: 1 event[b] := b'   2 event cut to b bytes   3 no reply   4 status := b b'
//   5 event := the next b bytes   6 b + 1 bytes per interrupt read   7 the device vanishes
//   8 the event twice   9 every later transfer fails   10 sequence ^= b
#pragma once

#include "sim/csr_unit.h"
#include "sim/hid_unit.h"
#include "sim/usb_bus.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <span>

namespace sim {

class ReplyScript {
 public:
  explicit ReplyScript(std::span<const std::uint8_t> input) : input_(input) {}
  ReplyScript(const ReplyScript&) = delete;
  ReplyScript& operator=(const ReplyScript&) = delete;

  // Every answer of `unit` passes through the script (the script must outlive the unit's use).
  void script(HidUnit& unit);
  void script(CsrUnit& unit, UsbDevice& device);

  // The next input byte; 0 once the input is used up.
  std::uint8_t next();
  bool usedUp() const { return at_ >= input_.size(); }

 private:
  void spoil(HidUnit& unit, std::span<const std::uint8_t> request,
             std::optional<CommandReply>& reply);
  bool spoil(CsrUnit& unit, UsbDevice& device, std::vector<std::uint8_t>& event);

  std::span<const std::uint8_t> input_;
  std::size_t at_ = 0;
  // Units whose reply delay or query chunks the last answer changed (restored at the next).
  std::set<const HidUnit*> changedDelay_;
  std::set<const HidUnit*> changedChunks_;
};

}  // namespace sim
