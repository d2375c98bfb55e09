// A simulated CSR BlueCore unit behind a USB device: decodes BCCMD requests carried in HCI
// vendor command 0xFC00, keeps a persistent store (key -> words) and answers with HCI vendor
// events on its interrupt-in endpoint, in chunks of a chosen size, in order, each when it is ready
// on the bus's clock. Faults can be injected.
#pragma once

#include "sim/usb_bus.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

namespace sim {

// One BCCMD request as the unit decoded it.
struct BccmdRecord {
  std::uint16_t pduType = 0;
  std::uint16_t pduWords = 0;
  std::uint16_t sequence = 0;
  std::uint16_t varid = 0;
  std::vector<std::uint8_t> payload;  // the PDU's payload bytes (after the 5 header words)
  std::vector<std::uint8_t> packet;   // the whole HCI command as received
  // The persistent-store key a PS request is about (the payload's first word).
  std::uint16_t key() const {
    return payload.size() < 2 ? 0 : static_cast<std::uint16_t>(payload[0] | payload[1] << 8);
  }
};

// How a unit misses the reply to a write: busy for 100 ms (it takes the write), the write refused
// and its reply lost, or the unit stopping at the write (no reply to it or to anything after).
enum class MissedWrite { kLate, kRefusedAndLost, kStopped };
inline constexpr MissedWrite kMissedWrites[] = {MissedWrite::kLate, MissedWrite::kRefusedAndLost,
                                                MissedWrite::kStopped};

class CsrUnit final : public UsbFunction {
 public:
  // BCCMD status codes the unit answers with.
  static constexpr std::uint16_t kOk = 0;
  static constexpr std::uint16_t kNoSuchVarid = 1;
  static constexpr std::uint16_t kNoValue = 3;
  static constexpr std::uint16_t kNoAccess = 5;

  // Attaches to `device` as its function.
  explicit CsrUnit(UsbDevice& device);

  std::map<std::uint16_t, std::vector<std::uint16_t>> store;  // persistent store
  std::map<std::uint16_t, std::vector<std::uint8_t>> varids;  // other readable varids

  // Faults.
  bool noReply = false;
  // Takes no command at all: every control transfer runs out its time-out (on the bus's clock).
  bool stalled = false;
  std::uint8_t eventCode = 0xFF;
  std::uint8_t channel = 0xC2;
  std::size_t truncateBy = 0;           // drop this many bytes from the end of each reply
  bool failTransfer = false;            // the control transfer fails
  bool refuseWrites = false;            // SETREQ answered with a non-zero status
  std::set<std::uint16_t> refusedKeys;  // SETREQ of these keys answered with a non-zero status
  std::size_t chunkSize = 254;          // bytes delivered per interrupt read
  // Sees each reply event (after the faults above) before it is queued and may change it; false
  // drops it. Fields it sets apply from this reply on.
  std::function<bool(const BccmdRecord& request, std::vector<std::uint8_t>& event)> replyFilter;
  // The replies to the requests this picks miss their window: the unit acts on the request, but
  // its reply comes only ahead of the reply to the next request that gets one (late), or never
  // when lateRepliesLost.
  std::function<bool(const BccmdRecord& request)> missesWindow;
  bool lateRepliesLost = false;
  // The unit is busy for this many milliseconds (on the bus's clock) after each request before
  // its reply is ready (0: at once). Replies keep their order: one that is ready waits behind a
  // reply that is not.
  std::function<std::uint32_t(const BccmdRecord& request)> busyMs;
  // A reply cut after its first `at` bytes: the rest comes `restAfterMs` after them, or never.
  struct Cut {
    std::size_t at = 16;
    std::optional<std::uint32_t> restAfterMs;
  };
  // Cuts the replies to the requests it gives a cut for.
  std::function<std::optional<Cut>(const BccmdRecord& request)> cutReply;
  // Takes this many more BCCMD requests, then leaves the bus at the next one (-1: never).
  int requestsBeforeVanishing = -1;
  // Misses the reply to the write of `key` as `how` says (sets the faults above).
  void missWrite(std::uint16_t key, MissedWrite how);
  // Leaves an event in the endpoint queue, as if an earlier exchange's reply was never read.
  void queueEvent(std::vector<std::uint8_t> event) { events_.push_back({std::move(event), 0}); }

  // The requests the unit decoded, in order (a copy: the transcript may grow meanwhile on the
  // thread that talks to the unit).
  std::vector<BccmdRecord> requests() const;
  std::size_t pendingEvents() const { return events_.size(); }

  Result control(UsbDevice& device, std::uint8_t requestType, std::uint8_t request,
                 std::uint16_t value, std::uint16_t index, std::span<std::uint8_t> data) override;
  std::optional<std::size_t> interruptIn(std::span<std::uint8_t> out) override;
  std::optional<std::uint64_t> interruptReadyAtMs() const override;

  // Builds a reply event as the unit sends it.
  static std::vector<std::uint8_t> replyEvent(std::uint16_t pduWords, std::uint16_t sequence,
                                              std::uint16_t varid, std::uint16_t status,
                                              std::span<const std::uint8_t> payload);

 private:
  // Bytes on the endpoint and when they are ready.
  struct Queued {
    std::vector<std::uint8_t> bytes;
    std::uint64_t readyAtMs = 0;
  };
  std::uint16_t answer(BccmdRecord& request, std::vector<std::uint8_t>& payload);
  std::uint64_t nowMs() const;

  FakeTiming* clock_;
  mutable std::mutex transcriptMutex_;
  std::vector<BccmdRecord> requests_;  // guarded by transcriptMutex_
  std::deque<Queued> events_;
  std::vector<std::vector<std::uint8_t>> late_;  // replies that missed their window
  std::size_t offset_ = 0;                       // bytes of the front event already delivered
};

}  // namespace sim
