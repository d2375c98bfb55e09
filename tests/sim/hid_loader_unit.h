// A simulated unit that takes DFU requests inside HID feature reports (the HID firmware loader's
// counterpart), built on a HidUnit: it records the download blocks and requests it receives and
// answers the status report (id 2) from a script. Every feature report takes 1 ms of the unit's
// (fake) time, as a control transfer does.
#pragma once

#include "sim/fake_timing.h"
#include "sim/hid_unit.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace sim {

// One status answer.
struct DfuStatus {
  std::uint8_t status = 0;
  std::uint32_t pollTimeoutMs = 0;  // 24 bits on the wire
  std::uint8_t state = 2;           // dfuIDLE
  std::uint8_t iString = 0;
};

// One download block as received.
struct DfuBlock {
  std::uint16_t number = 0;
  std::uint16_t length = 0;
  Bytes data;  // the `length` data bytes
};

class HidLoaderUnit {
 public:
  // Takes over the unit's feature reports until destroyed.
  HidLoaderUnit(HidUnit& unit, FakeTiming& timing);
  ~HidLoaderUnit();
  HidLoaderUnit(const HidLoaderUnit&) = delete;
  HidLoaderUnit& operator=(const HidLoaderUnit&) = delete;

  // Status answers in order; once they are used up, the idle answer is given.
  HidLoaderUnit& scriptStatus(std::vector<DfuStatus> answers);
  HidLoaderUnit& setIdleStatus(DfuStatus idle);
  // The next `count` status reads fail (kAlways: all of them).
  HidLoaderUnit& failStatusReads(int count);
  // Status reads hand over only this many bytes (a short report).
  HidLoaderUnit& setStatusReportLength(std::size_t length);
  // The block report with this index among those received fails (the block is not taken).
  HidLoaderUnit& failBlock(std::size_t index);
  // The next `count` request reports fail.
  HidLoaderUnit& failRequests(int count);
  // Called with each block taken (with the unit's lock held: it must not call the unit).
  HidLoaderUnit& onBlock(std::function<void(const DfuBlock&)> hook);

  // Forgets the script, the failures and what was received (the idle answer stays).
  void reset();

  std::vector<DfuBlock> blocks() const;
  // The data of every block received, in order.
  Bytes downloaded() const;
  // Request codes (report 3) received, in order.
  std::vector<std::uint8_t> requests() const;
  // What happened, in order: "status", "status failed", "block <n> <length>",
  // "block failed", "request <code>".
  std::vector<std::string> events() const;

 private:
  int onSend(std::span<const std::uint8_t> report);
  int onGet(std::span<std::uint8_t> report);

  HidUnit& unit_;
  FakeTiming& timing_;
  mutable std::mutex mutex_;
  std::deque<DfuStatus> script_;
  DfuStatus idle_;
  int statusFailures_ = 0;
  std::size_t statusLength_ = 7;
  std::vector<std::size_t> failingBlocks_;
  std::size_t blockReports_ = 0;
  int requestFailures_ = 0;
  std::function<void(const DfuBlock&)> onBlock_;
  std::vector<DfuBlock> blocks_;
  std::vector<std::uint8_t> requests_;
  std::vector<std::string> events_;
};

}  // namespace sim
