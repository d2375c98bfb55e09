/*
 * Simulates a device's HID firmware loader by hooking a HidUnit's feature-report callbacks. onSend
 * takes block and request reports and records them; onGet answers status reports first from a
 * script and then from the idle status. The configuring and reading methods and both callbacks
 * hold mutex_, so a test may configure and inspect the unit while another thread drives the HID
 * traffic. Failure counters and failing block indexes let a test make chosen exchanges return -1.
 */
#include "sim/hid_loader_unit.h"

#include <algorithm>

namespace sim {
namespace {

using Lock = std::lock_guard<std::mutex>;

constexpr std::uint8_t kBlockReport = 1;
constexpr std::uint8_t kStatusReport = 2;
constexpr std::uint8_t kRequestReport = 3;

// Counts down one failure. kAlways fails every time without counting down, and a count of zero or
// less fails nothing.
bool take(int& count) {
  if (count == kAlways) return true;
  if (count <= 0) return false;
  --count;
  return true;
}

}  // namespace

HidLoaderUnit::HidLoaderUnit(HidUnit& unit, FakeTiming& timing) : unit_(unit), timing_(timing) {
  unit.onSendFeature(
      [this](HidUnit&, std::span<const std::uint8_t> report) { return onSend(report); });
  unit.onGetFeature([this](HidUnit&, std::span<std::uint8_t> report) { return onGet(report); });
}

// Clears the callbacks so the HidUnit stops calling into this object once it is gone.
HidLoaderUnit::~HidLoaderUnit() {
  unit_.onSendFeature(nullptr);
  unit_.onGetFeature(nullptr);
}

// Clears scripts, failures, the hook and the records; idle_ keeps its value.
void HidLoaderUnit::reset() {
  Lock lock(mutex_);
  script_.clear();
  statusFailures_ = 0;
  statusLength_ = 7;
  failingBlocks_.clear();
  blockReports_ = 0;
  requestFailures_ = 0;
  onBlock_ = nullptr;
  blocks_.clear();
  requests_.clear();
  events_.clear();
}

HidLoaderUnit& HidLoaderUnit::scriptStatus(std::vector<DfuStatus> answers) {
  Lock lock(mutex_);
  script_.assign(answers.begin(), answers.end());
  return *this;
}

HidLoaderUnit& HidLoaderUnit::setIdleStatus(DfuStatus idle) {
  Lock lock(mutex_);
  idle_ = idle;
  return *this;
}

HidLoaderUnit& HidLoaderUnit::failStatusReads(int count) {
  Lock lock(mutex_);
  statusFailures_ = count;
  return *this;
}

HidLoaderUnit& HidLoaderUnit::setStatusReportLength(std::size_t length) {
  Lock lock(mutex_);
  statusLength_ = length;
  return *this;
}

HidLoaderUnit& HidLoaderUnit::failBlock(std::size_t index) {
  Lock lock(mutex_);
  failingBlocks_.push_back(index);
  return *this;
}

HidLoaderUnit& HidLoaderUnit::failRequests(int count) {
  Lock lock(mutex_);
  requestFailures_ = count;
  return *this;
}

HidLoaderUnit& HidLoaderUnit::onBlock(std::function<void(const DfuBlock&)> hook) {
  Lock lock(mutex_);
  onBlock_ = std::move(hook);
  return *this;
}

std::vector<DfuBlock> HidLoaderUnit::blocks() const {
  Lock lock(mutex_);
  return blocks_;
}

Bytes HidLoaderUnit::downloaded() const {
  Lock lock(mutex_);
  Bytes all;
  for (const DfuBlock& block : blocks_) all.insert(all.end(), block.data.begin(), block.data.end());
  return all;
}

std::vector<std::uint8_t> HidLoaderUnit::requests() const {
  Lock lock(mutex_);
  return requests_;
}

std::vector<std::string> HidLoaderUnit::events() const {
  Lock lock(mutex_);
  return events_;
}

int HidLoaderUnit::onSend(std::span<const std::uint8_t> report) {
  Lock lock(mutex_);
  timing_.advance(1);
  if (report.empty()) return -1;
  const int whole = static_cast<int>(report.size());
  // Block layout: byte 1 must be 1, bytes 2-3 hold the block number and 4-5 the declared length,
  // both little-endian, then the data. For example {1,1,2,0,16,0,...} is block 2 of 16 bytes, with
  // its data cut to what the report holds.
  if (report[0] == kBlockReport && report.size() >= 6 && report[1] == 1) {
    // The index is counted before the failure check, so failBlock(0) fails the first block report
    // and the next one is index 1.
    const std::size_t index = blockReports_++;
    if (std::find(failingBlocks_.begin(), failingBlocks_.end(), index) != failingBlocks_.end()) {
      events_.push_back("block failed");
      return -1;
    }
    DfuBlock block;
    block.number = static_cast<std::uint16_t>(report[2] | report[3] << 8);
    block.length = static_cast<std::uint16_t>(report[4] | report[5] << 8);
    const std::size_t length = std::min<std::size_t>(block.length, report.size() - 6);
    block.data.assign(report.begin() + 6, report.begin() + 6 + static_cast<std::ptrdiff_t>(length));
    events_.push_back("block " + std::to_string(block.number) + " " + std::to_string(block.length));
    // The hook runs with mutex_ held, so it must not call this unit's locking methods, which would
    // lock the same non-recursive mutex.
    if (onBlock_) onBlock_(block);
    blocks_.push_back(std::move(block));
    return whole;
  }
  if (report[0] == kRequestReport && report.size() >= 2) {
    if (take(requestFailures_)) {
      events_.push_back("request failed");
      return -1;
    }
    requests_.push_back(report[1]);
    events_.push_back("request " + std::to_string(report[1]));
    return whole;
  }
  return -1;
}

int HidLoaderUnit::onGet(std::span<std::uint8_t> report) {
  Lock lock(mutex_);
  timing_.advance(1);
  if (report.empty() || report[0] != kStatusReport) return -1;
  if (take(statusFailures_)) {
    events_.push_back("status failed");
    return -1;
  }
  DfuStatus answer = idle_;
  if (!script_.empty()) {
    answer = script_.front();
    script_.pop_front();
  }
  const std::array<std::uint8_t, 7> bytes{kStatusReport,
                                          answer.status,
                                          static_cast<std::uint8_t>(answer.pollTimeoutMs),
                                          static_cast<std::uint8_t>(answer.pollTimeoutMs >> 8),
                                          static_cast<std::uint8_t>(answer.pollTimeoutMs >> 16),
                                          answer.state,
                                          answer.iString};
  // setStatusReportLength shortens the answer: with length 4 the host gets the report id, the
  // status and the two low bytes of the poll time-out.
  const std::size_t n = std::min({report.size(), bytes.size(), statusLength_});
  std::copy_n(bytes.begin(), n, report.begin());
  events_.push_back("status");
  return static_cast<int>(n);
}

}  // namespace sim
