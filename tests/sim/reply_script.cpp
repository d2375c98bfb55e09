/*
 * ReplyScript turns fuzz input into faults on the answers of simulated units. Every filter call
 * reads one choice byte: its low nibble picks the fault, its high nibble plus one is a repeat
 * count, and later bytes feed the fault chosen. HID units get a filter that edits or replaces the
 * command reply or changes how the unit behaves. CSR units get one that edits the event and says
 * whether it is delivered. A delay or chunk change lasts only until that unit's next request.
 */
#include "sim/reply_script.h"

#include <algorithm>

namespace sim {
namespace {

constexpr std::uint8_t kBusy = 1;
constexpr std::uint8_t kDefaultReportId = 1;
constexpr std::uint64_t kDefaultReplyDelayMs = 1;
constexpr std::uint64_t kStepMs = 100;
// The count runs from 1 to 16, so a high nibble of 15 asks for busy replies without end instead of
// queued ones.
constexpr int kEndlessBusyCount = 16;

// Writing past the end first pads with zeros, so position 10 on 4 bytes of data gives 11 bytes.
void setByte(Bytes& bytes, std::size_t at, std::uint8_t value) {
  if (bytes.size() <= at) bytes.resize(at + 1, 0);
  bytes[at] = value;
}

}  // namespace

// Once the input is spent this yields 0, which picks no fault, so units then answer honestly.
std::uint8_t ReplyScript::next() {
  return usedUp() ? 0 : input_[at_++];
}

void ReplyScript::script(HidUnit& unit) {
  unit.filterReplies([this](HidUnit& u, std::span<const std::uint8_t> request,
                            std::optional<CommandReply>& reply) { spoil(u, request, reply); });
}

void ReplyScript::script(CsrUnit& unit, UsbDevice& device) {
  unit.replyFilter = [this, &unit, &device](const BccmdRecord&, std::vector<std::uint8_t>& event) {
    return spoil(unit, device, event);
  };
}

void ReplyScript::spoil(HidUnit& unit, std::span<const std::uint8_t> request,
                        std::optional<CommandReply>& reply) {
  // What an earlier answer changed for itself alone.
  if (changedDelay_.erase(&unit) > 0) unit.setReplyDelayMs(kDefaultReplyDelayMs);
  if (changedChunks_.erase(&unit) > 0) unit.setQueryChunks({});

  // Query requests carry the command code at byte 2 and others at byte 1; a request too short for
  // it takes code 0.
  const bool query = request.size() == HidUnit::kQuerySize;
  const std::uint8_t code = request.size() > (query ? 2u : 1u) ? request[query ? 2 : 1] : 0;
  const std::uint8_t choice = next();
  // For example, choice 0x36 picks fault 6 with a count of 4.
  const int count = (choice >> 4) + 1;
  // Faults 1 to 5 only edit an existing reply; without one they do nothing beyond using up the
  // choice byte.
  if (reply) {
    switch (choice & 0x0F) {
      case 1:
        reply->status = next();
        return;
      case 2: {
        const std::uint8_t at = next();
        setByte(reply->data, at, next());
        return;
      }
      case 3:
        reply->data.resize(std::min<std::size_t>(reply->data.size(), next()));
        return;
      case 4: {
        reply->data.assign(next(), 0);
        for (std::uint8_t& b : reply->data) b = next();
        return;
      }
      case 5:
        reply->echo = next();
        return;
      default:
        break;
    }
  }
  switch (choice & 0x0F) {
    case 6:
      if (query) {
        changedChunks_.insert(&unit);
        unit.setQueryChunks(
            {QueryChunk{.size = HidUnit::kQuerySize - 2, .emptyPollsBefore = count}});
      } else if (count == kEndlessBusyCount) {
        unit.setBusyReplies(code, kEndless);
      } else {
        // A busy reply is 65 bytes when the request was, otherwise the plain reply size, and
        // echoes the request's code.
        Bytes busy(
            request.size() == HidUnit::kReply65Size ? HidUnit::kReply65Size : HidUnit::kReplySize,
            0);
        busy[0] = kDefaultReportId;
        busy[1] = code;
        busy[2] = kBusy;
        for (int i = 0; i < count; ++i) unit.queueReply(busy);
      }
      return;
    case 7:
      reply.reset();
      return;
    case 8:
      unit.vanish();
      return;
    case 9:
      // The unit comes back with the same product id after the next byte times 100 ms, so 3 gives
      // 300 ms.
      unit.restartAs(unit.productId(), next() * kStepMs, 1);
      return;
    case 10:
      unit.failNextWrites(count);
      return;
    case 11:
      unit.failNextReads(count);
      return;
    case 12: {
      Bytes raw(next(), 0);
      for (std::uint8_t& b : raw) b = next();
      reply.reset();
      // Raw bytes arrive as an input report after a query, otherwise as the reply.
      if (query) {
        unit.queueInputReport(std::move(raw));
      } else {
        unit.queueReply(std::move(raw));
      }
      return;
    }
    case 13:
      changedDelay_.insert(&unit);
      unit.setReplyDelayMs(next() * kStepMs);
      return;
    case 14:
      changedChunks_.insert(&unit);
      unit.setQueryChunks({QueryChunk{.size = next(), .lengthByte = next()},
                           QueryChunk{.size = next(), .emptyPollsBefore = count}});
      return;
    case 15:
      unit.setSilent(true);
      reply.reset();
      return;
    default:
      return;
  }
}

// Returning false withholds the event.
bool ReplyScript::spoil(CsrUnit& unit, UsbDevice& device, std::vector<std::uint8_t>& event) {
  constexpr std::size_t kStatusAt = 11;
  constexpr std::size_t kSequenceAt = 7;
  const std::uint8_t choice = next();
  switch (choice & 0x0F) {
    case 1: {
      const std::uint8_t at = next();
      setByte(event, at, next());
      return true;
    }
    case 2:
      event.resize(std::min<std::size_t>(event.size(), next()));
      return true;
    case 3:
      return false;
    case 4:
      setByte(event, kStatusAt, next());
      setByte(event, kStatusAt + 1, next());
      return true;
    case 5:
      event.assign(next(), 0);
      for (std::uint8_t& b : event) b = next();
      return true;
    case 6:
      // Adding one keeps the chunk size between 1 and 256, never zero.
      unit.chunkSize = std::size_t{next()} + 1;
      return true;
    case 7:
      device.vanish();
      return false;
    case 8:
      unit.queueEvent(event);
      return true;
    case 9:
      unit.failTransfer = true;
      return true;
    case 10:
      // The sequence byte is flipped only when the event reaches it.
      if (event.size() > kSequenceAt) event[kSequenceAt] ^= next();
      return true;
    default:
      return true;
  }
}

}  // namespace sim
