/*
 * control() decodes each BCCMD request, applies it to the store or varids through answer(),
 * records it and queues a reply event. interruptIn() hands queued events out in chunks once the
 * clock reaches their ready time. Faults are checked along that path in a fixed order: transfer
 * failure, stall, vanishing, reply suppression, filtering, missed windows, busy delay and cuts.
 * Only the transcript is guarded by a mutex.
 */
#include "sim/csr_unit.h"

#include <algorithm>

namespace sim {
namespace {

std::uint16_t get16(std::span<const std::uint8_t> bytes, std::size_t at) {
  // Reads a little-endian word. A word that would run past the end reads as 0; for example, offset
  // 4 of a 5-byte span gives 0.
  if (at + 1 >= bytes.size()) return 0;
  return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

void put16(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint16_t value) {
  // Grows the vector with zeros when the write falls past its end.
  if (bytes.size() < at + 2) bytes.resize(at + 2);
  bytes[at] = static_cast<std::uint8_t>(value & 0xFF);
  bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

}  // namespace

CsrUnit::CsrUnit(UsbDevice& device) : clock_(device.clock) {
  device.function = this;
}

std::uint64_t CsrUnit::nowMs() const {
  return clock_ != nullptr ? clock_->nowMs() : 0;
}

std::vector<std::uint8_t> CsrUnit::replyEvent(std::uint16_t pduWords, std::uint16_t sequence,
                                              std::uint16_t varid, std::uint16_t status,
                                              std::span<const std::uint8_t> payload) {
  // Sized as three header bytes plus the PDU's words. For example, pduWords 9 gives 21 bytes and a
  // length byte of 19.
  std::vector<std::uint8_t> event(3 + 2 * std::size_t{pduWords}, 0);
  event[0] = 0xFF;
  event[1] = static_cast<std::uint8_t>(1 + 2 * pduWords);
  event[2] = 0xC2;
  put16(event, 3, 1);  // GETRESP
  put16(event, 5, pduWords);
  put16(event, 7, sequence);
  put16(event, 9, varid);
  put16(event, 11, status);
  // The payload goes after the five PDU header words, at byte 13, and is cut to fit the declared
  // PDU size.
  std::size_t room = event.size() - 13;
  std::copy_n(payload.begin(), std::min(room, payload.size()), event.begin() + 13);
  return event;
}

UsbFunction::Result CsrUnit::control(UsbDevice& device, std::uint8_t requestType,
                                     std::uint8_t request, std::uint16_t, std::uint16_t,
                                     std::span<std::uint8_t> data) {
  if (failTransfer) return {UsbError::Io, 0};
  if (stalled) return {UsbError::Timeout, 0};
  if (requestType != 0x20 || request != 0) return {UsbError::Pipe, 0};
  // At 0 the unit leaves the bus on this request and drops to -1, so it vanishes only once.
  if (requestsBeforeVanishing == 0) {
    requestsBeforeVanishing = -1;
    device.vanish();
    return {UsbError::NoDevice, 0};
  }
  // Only positive counts tick down, so -1 never reaches 0.
  if (requestsBeforeVanishing > 0) --requestsBeforeVanishing;
  // HCI command: opcode, parameter length, then the BCCMD PDU behind its channel byte.
  if (data.size() < 14 || get16(data, 0) != 0xFC00 || data[2] + 3u != data.size() ||
      data[3] != 0xC2) {
    device.note("bad HCI command");
    return {UsbError::None, static_cast<int>(data.size())};
  }
  BccmdRecord record;
  record.packet.assign(data.begin(), data.end());
  record.pduType = get16(data, 4);
  record.pduWords = get16(data, 6);
  record.sequence = get16(data, 8);
  record.varid = get16(data, 10);
  std::size_t pduBytes = 2 * std::size_t{record.pduWords};
  // The payload ends at the PDU's declared length, clipped to what arrived. The max with 14 keeps
  // the range forward when the PDU is shorter than its header: pduWords 3 gives end 10 and an
  // empty payload.
  std::size_t end = std::min(data.size(), 4 + pduBytes);
  record.payload.assign(data.begin() + 14,
                        data.begin() + static_cast<long>(std::max<std::size_t>(end, 14)));
  device.note("bccmd");

  // answer() works on a copy, so the recorded payload keeps what the request carried.
  std::vector<std::uint8_t> payload = record.payload;
  std::uint16_t status = answer(record, payload);
  // The record is copied before it is moved into the transcript, because the reply is built from
  // it afterwards.
  const BccmdRecord r = record;
  {
    std::lock_guard lock(transcriptMutex_);
    requests_.push_back(std::move(record));
  }
  const Result taken{UsbError::None, static_cast<int>(data.size())};
  // The request has already taken effect. With noReply, or for varids 0x4001 to 0x4004, no reply
  // is queued.
  if (noReply || (r.varid >= 0x4001 && r.varid <= 0x4004)) return taken;
  std::vector<std::uint8_t> event = replyEvent(r.pduWords, r.sequence, r.varid, status, payload);
  event[0] = eventCode;
  event[2] = channel;
  // A truncateBy larger than the event empties it instead of wrapping around.
  event.resize(event.size() - std::min(truncateBy, event.size()));
  if (replyFilter && !replyFilter(r, event)) return taken;
  if (missesWindow && missesWindow(r)) {
    // A missed reply is parked in late_ until the next reply reaches the queue; with
    // lateRepliesLost it is dropped.
    if (!lateRepliesLost) late_.push_back(std::move(event));
    return taken;
  }
  const std::uint64_t readyAt = nowMs() + (busyMs ? busyMs(r) : 0);
  // Late replies take the current reply's ready time and keep their place ahead of it.
  for (auto& late : late_) events_.push_back({std::move(late), readyAt});
  late_.clear();
  const std::optional<Cut> cut = cutReply ? cutReply(r) : std::nullopt;
  // A cut at or beyond the event's length leaves it whole. For example, at 16 a 21-byte event
  // splits into 16 and 5 bytes; without restAfterMs the 5 never come.
  if (cut && cut->at < event.size()) {
    std::vector<std::uint8_t> rest(event.begin() + static_cast<long>(cut->at), event.end());
    event.resize(cut->at);
    events_.push_back({std::move(event), readyAt});
    if (cut->restAfterMs) events_.push_back({std::move(rest), readyAt + *cut->restAfterMs});
    return taken;
  }
  events_.push_back({std::move(event), readyAt});
  return taken;
}

void CsrUnit::missWrite(std::uint16_t key, MissedWrite how) {
  const auto atWrite = [key](const BccmdRecord& r) { return r.pduType == 2 && r.key() == key; };
  switch (how) {
    case MissedWrite::kLate:
      // Only the write of key waits 100 ms, and every other reply is ready at once. This replaces
      // any busyMs set before.
      busyMs = [atWrite](const BccmdRecord& r) { return atWrite(r) ? 100u : 0u; };
      break;
    case MissedWrite::kRefusedAndLost:
      refusedKeys.insert(key);
      missesWindow = atWrite;
      lateRepliesLost = true;
      break;
    case MissedWrite::kStopped:
      // Once the write of key is seen, stopped stays true, so that reply and every later one miss
      // their window and, being lost, never come.
      missesWindow = [atWrite, stopped = false](const BccmdRecord& r) mutable {
        return stopped = stopped || atWrite(r);
      };
      lateRepliesLost = true;
      break;
  }
}

std::vector<BccmdRecord> CsrUnit::requests() const {
  std::lock_guard lock(transcriptMutex_);
  return requests_;
}

std::uint16_t CsrUnit::answer(BccmdRecord& request, std::vector<std::uint8_t>& payload) {
  std::uint16_t key = get16(payload, 0);
  // A read (pduType 0) of varid 0x3006 answers with the key's length in words at payload byte 2.
  if (request.varid == 0x3006 && request.pduType == 0) {
    auto it = store.find(key);
    if (it == store.end()) return kNoValue;
    put16(payload, 2, static_cast<std::uint16_t>(it->second.size()));
    return kOk;
  }
  if (request.varid == 0x7003 && request.pduType == 0) {
    auto it = store.find(key);
    if (it == store.end()) return kNoValue;
    // Copies the smaller of the requested and stored word counts from payload byte 6 on, stopping
    // where the payload ends. For example, 3 requested of 5 stored fills bytes 6 to 11.
    std::size_t words = std::min<std::size_t>(get16(payload, 2), it->second.size());
    for (std::size_t i = 0; i < words && 6 + 2 * i + 1 < payload.size(); ++i) {
      put16(payload, 6 + 2 * i, it->second[i]);
    }
    return kOk;
  }
  if (request.varid == 0x7003 && request.pduType == 2) {
    // A refused write leaves the store unchanged.
    if (refuseWrites || refusedKeys.contains(key)) return kNoAccess;
    std::size_t words = get16(payload, 2);
    std::vector<std::uint16_t> value;
    // Words past the payload's end read as 0 through get16.
    for (std::size_t i = 0; i < words; ++i) value.push_back(get16(payload, 6 + 2 * i));
    store[key] = std::move(value);
    return kOk;
  }
  auto it = varids.find(request.varid);
  if (it == varids.end()) return kNoSuchVarid;
  if (request.pduType == 2) {
    // A write replaces the varid's bytes with the whole payload; a read copies as many bytes as
    // both hold.
    it->second.assign(payload.begin(), payload.end());
  } else {
    std::copy_n(it->second.begin(), std::min(it->second.size(), payload.size()), payload.begin());
  }
  return kOk;
}

std::optional<std::uint64_t> CsrUnit::interruptReadyAtMs() const {
  // Gives a time only when the front event exists and is not yet ready.
  if (events_.empty() || events_.front().readyAtMs <= nowMs()) return std::nullopt;
  return events_.front().readyAtMs;
}

std::optional<std::size_t> CsrUnit::interruptIn(std::span<std::uint8_t> out) {
  // Only the front event is served, so a ready event waits behind one that is not.
  if (events_.empty() || events_.front().readyAtMs > nowMs()) return std::nullopt;
  const std::vector<std::uint8_t>& event = events_.front().bytes;
  // Each read gives the least of chunkSize, what remains of the front event and the room in out.
  // For example, a 21-byte event with chunkSize 16 comes as 16 then 5.
  std::size_t n = std::min({chunkSize, event.size() - offset_, out.size()});
  std::copy_n(event.begin() + static_cast<long>(offset_), n, out.begin());
  offset_ += n;
  // A read never spans two events: the offset resets only when the front event has been fully
  // delivered.
  if (offset_ >= event.size()) {
    events_.pop_front();
    offset_ = 0;
  }
  return n;
}

}  // namespace sim
