#include "hid_transport.h"

#include "device_link.h"

#include <edition.h>

#include <algorithm>
#include <climits>
#include <utility>

namespace device_link {
namespace {

using Lock = std::lock_guard<std::mutex>;

constexpr std::uint8_t kStatusDone = 0;
constexpr std::uint8_t kStatusBusy = 1;
constexpr std::uint8_t kStatusUnset = 0xFF;
constexpr std::uint16_t kVendorUsagePage = 0xFF00;
constexpr std::uint16_t kVendorUsage = 1;
constexpr std::uint8_t kQueryMarker = 0x3C;
constexpr std::uint8_t kAirohaReportId = 2;
constexpr const char* kRecognized = "Device recognized successfully";

// Data lengths of the Airoha query commands; the reply carries two more bytes (command, status).
constexpr std::array<std::pair<std::uint32_t, std::uint32_t>, 26> kAirohaLengths{{
    {0x00, 0}, {0x01, 5}, {0x02, 6}, {0x03, 58}, {0x04, 0}, {0x05, 0}, {0x06, 2},
    {0x07, 0}, {0x08, 0}, {0x09, 0}, {0x0A, 1},  {0x0B, 0}, {0x0C, 0}, {0x0D, 0},
    {0x50, 0}, {0x51, 0}, {0x52, 0}, {0x53, 0},  {0x54, 0}, {0x55, 0}, {0x56, 0},
    {0x57, 0}, {0x58, 0}, {0x59, 0}, {0x5A, 0},  {0x5B, 0},
}};

bool isMakers(const HidDeviceInfo& info) {
  return info.vendorId == edition::kVendorId;
}

bool onVendorCollection(const HidDeviceInfo& info) {
  return info.usagePage == kVendorUsagePage && info.usage == kVendorUsage;
}

bool isOneOf(std::uint16_t productId, std::span<const std::uint16_t> ids) {
  return std::find(ids.begin(), ids.end(), productId) != ids.end();
}

// 0x3340 also shows a keyboard collection; its commands go to the vendor one.
bool carriesCommands(const HidDeviceInfo& info) {
  return info.productId != 0x3340 || onVendorCollection(info);
}

// Swaps the bytes of `count` 16-bit words starting at `first`; 0 when they do not fit.
int swapWords(std::span<std::uint8_t> report, std::size_t countAt, std::size_t first) {
  std::size_t count = report[countAt];
  if (first + 2 * count > report.size()) return 0;
  for (std::size_t i = 0; i < count; ++i) {
    std::swap(report[first + 2 * i], report[first + 2 * i + 1]);
  }
  return 1;
}

int clampMs(std::uint64_t ms) {
  return static_cast<int>(std::min<std::uint64_t>(ms, INT_MAX));
}

// Polls the Airoha unit's input report 2 once: the length its chunk claims (byte 1), 0 when the
// poll is empty. A poll that fails counts as an empty one (a unit may refuse a poll while it has
// nothing to say); a unit that has left runs out the time (and its next write fails).
std::size_t pollChunk(HidBackend& hid, HidDevice* device, HidQueryFrame& chunk) {
  chunk.fill(0);
  chunk[0] = kAirohaReportId;
  return hid.getInputReport(device, chunk) > 0 ? chunk[1] : 0;
}

// Polls the Airoha unit's input report 2 1 ms apart for `ms` (bounded by time): the length of the
// first chunk that comes, 0 when none does.
std::size_t awaitChunk(HidBackend& hid, Timing& timing, HidDevice* device, std::uint64_t ms) {
  const std::uint64_t start = timing.nowMs();
  while (timing.nowMs() - start < ms) {
    HidQueryFrame chunk{};
    if (const std::size_t length = pollChunk(hid, device, chunk); length != 0) return length;
    timing.sleepMs(1);
  }
  return 0;
}

}  // namespace

std::size_t AirohaExpectedLength(std::uint8_t command) {
  for (const auto& [code, length] : kAirohaLengths) {
    if (code == command) return length + 2;
  }
  return 0;
}

// --- slots and opening --------------------------------------------------------------------------

HidDevice* DeviceLink::hidSlot(int slot) const {
  if (slot < 0 || static_cast<std::size_t>(slot) >= hidSlots.size()) return nullptr;
  return hidSlots[static_cast<std::size_t>(slot)];
}

void DeviceLink::hidCloseAll() {
  Lock lock(hidMutex_);
  for (std::size_t slot = 0; slot < hidSlots.size(); ++slot) hidFillSlot(slot, nullptr, {});
  hidOutsideDevice_ = nullptr;
  hidOutsideReplyMayCome_ = false;
  hid().exit();
}

// What a unit may still send is kept across a close under its path, which names it again when it
// is opened next, however long the close lasts. An Airoha query polls the unit itself for its input
// report, and what the unit queued stays queued while no handle is open. A command reply the unit
// sends once a handle is open again reaches that handle, so its first final reply is confirmed. A
// path keeps one entry, the newest.
void DeviceLink::hidFillSlot(std::size_t slot, HidDevice* device, const std::string& path) {
  HidLate& late = hidLate_[slot];
  if (hidSlots[slot] != nullptr) {
    hid().close(hidSlots[slot]);
    if ((late.replyMayCome || late.queryOwed) && !hidSlotPaths_[slot].empty()) {
      std::erase_if(hidLateAfterClose_,
                    [&](const auto& entry) { return entry.first == hidSlotPaths_[slot]; });
      hidLateAfterClose_.emplace_back(hidSlotPaths_[slot], late);
    }
  }
  hidSlots[slot] = device;
  hidSlotPaths_[slot] = path;
  late = {};
  const auto kept = std::find_if(hidLateAfterClose_.begin(), hidLateAfterClose_.end(),
                                 [&](const auto& entry) { return entry.first == path; });
  if (device == nullptr || kept == hidLateAfterClose_.end()) return;
  late = kept->second;
  hidLateAfterClose_.erase(kept);
}

// Opens the first of the maker's units that `accepts` takes into slot 0. `firstLine` logs the
// product id of the list's first entry, `candidateLine` that of every unit of the maker looked at.
int DeviceLink::hidOpenSingle(const char* firstLine, const char* candidateLine, HidAccepts accepts,
                              std::span<const std::uint16_t> ids, int& pid, std::string& message) {
  const std::vector<HidDeviceInfo> list = hid().enumerate(0, 0);
  if (list.empty()) return -2;
  if (firstLine != nullptr) logOut(log(), firstLine, list.front().productId);
  for (const HidDeviceInfo& info : list) {
    if (!isMakers(info)) continue;
    if (candidateLine != nullptr) logOut(log(), candidateLine, info.productId);
    if (!accepts(info, ids)) continue;
    HidDevice* device = hid().openPath(info.path);
    if (device == nullptr) continue;
    hidFillSlot(0, device, info.path);  // closes an earlier handle: never leaked
    pid = info.productId;
    message = kRecognized;
    return 0;
  }
  return -2;
}

int DeviceLink::hidOpenMeshWemblor(int& pid, std::string& message) {
  Lock lock(hidMutex_);
  return hidOpenSingle(
      nullptr, "wemblormesh pid[%04X]\n",
      [](const HidDeviceInfo& info, auto) { return info.productId == kMeshWemblor; }, {}, pid,
      message);
}

int DeviceLink::hidOpenMeshQcc(int& pid, std::string& message) {
  Lock lock(hidMutex_);
  return hidOpenSingle(
      nullptr, "qcc mesh pid[%04X]\n",
      [](const HidDeviceInfo& info, auto) { return isOneOf(info.productId, kMeshQcc); }, {}, pid,
      message);
}

int DeviceLink::hidOpenMeshAiroha(int& pid, std::string& message) {
  Lock lock(hidMutex_);
  return hidOpenSingle(
      nullptr, "airoha mesh pid[%04X]\n",
      [](const HidDeviceInfo& info, auto) {
        // The unit shows several collections; only the vendor one carries the commands.
        return info.productId == kMeshAiroha && onVendorCollection(info);
      },
      {}, pid, message);
}

int DeviceLink::hidOpen(int& pid, std::string& message) {
  Lock lock(hidMutex_);
  return hidOpenSingle(
      "devs =[%04X]\n", nullptr,
      [](const HidDeviceInfo& info, std::span<const std::uint16_t> ids) {
        return isOneOf(info.productId, ids) && carriesCommands(info);
      },
      kEditionHidUnits, pid, message);
}

int DeviceLink::hidOpenProducts(std::span<const std::uint16_t> productIds, int& pid,
                                std::string& message) {
  Lock lock(hidMutex_);
  return hidOpenSingle(
      "devs =[%04X]\n", nullptr,
      [](const HidDeviceInfo& info, std::span<const std::uint16_t> ids) {
        return isOneOf(info.productId, ids) && carriesCommands(info);
      },
      productIds, pid, message);
}

int DeviceLink::hidOpenProductPair(std::span<const std::uint16_t> productIds,
                                   std::array<int, 2>& pids, std::string& message) {
  Lock lock(hidMutex_);
  const std::vector<HidDeviceInfo> list = hid().enumerate(0, 0);
  std::array<HidDevice*, 2> opened{};
  std::array<std::string, 2> paths;
  int product = 0;
  for (const HidDeviceInfo& info : list) {
    if (!isMakers(info) || !isOneOf(info.productId, productIds) || !carriesCommands(info)) continue;
    // The second module is the next device of the first one's product id.
    if (opened[0] != nullptr && info.productId != product) continue;
    HidDevice* device = hid().openPath(info.path);
    if (device == nullptr) continue;
    const std::size_t slot = opened[0] == nullptr ? 0 : 1;
    opened[slot] = device;
    paths[slot] = info.path;
    if (slot == 0) product = info.productId;
    if (slot == 1) break;
  }
  if (opened[0] == nullptr) return -2;
  for (std::size_t slot = 0; slot < hidSlots.size(); ++slot) {
    hidFillSlot(slot, opened[slot], paths[slot]);  // closes an earlier handle: never leaked
  }
  pids = {product, opened[1] != nullptr ? product : 0};
  message = kRecognized;
  return opened[1] != nullptr ? 0 : -1;
}

int DeviceLink::hidOpenCuzzelPair(std::array<int, 2>& pids, std::string& message, int mode) {
  Lock lock(hidMutex_);
  std::vector<HidDeviceInfo> list = hid().enumerate(0, 0);
  if (list.empty() || (mode != 2 && mode != 3)) return -2;
  for (const HidDeviceInfo& info : list) {
    if (hidSlots[0] != nullptr && hidSlots[1] != nullptr) break;
    if (!isMakers(info) || (info.productId != kCuzzelFirst && info.productId != kCuzzelSecond)) {
      continue;
    }
    if (HidDevice* device = hid().openPath(info.path)) {
      hidFillSlot(hidSlots[0] == nullptr ? 0 : 1, device, info.path);
    }
  }
  int opened = (hidSlots[0] != nullptr ? 1 : 0) + (hidSlots[1] != nullptr ? 1 : 0);
  if (opened < 2) return opened - 2;  // callers must not exchange on an empty slot
  pids = {kCuzzelFirst, kCuzzelSecond};
  message = kRecognized;
  return 0;
}

// --- command exchanges --------------------------------------------------------------------------

// Reads replies until one is not busy. The first reply must come within kHidReplyTimeoutMs; after
// a busy reply the unit may stay quiet until kHidBusyLimitMs after the start. Both waits are cut to
// the time the calling thread's operation has left, and a wait that runs out ends that operation;
// so does a read that fails (the unit is gone). A first reply that comes tells the operation that
// the unit answered. A read that fails or times out leaves the unset status, which fails the
// exchange, and so does a final reply shorter than the report (its data is missing; a busy reply
// only needs its status). Result: -1 when the first read failed, else 1 for a whole final reply of
// status 0 and 0 for anything else.
//
// A wait that ran out or failed marks the unit: its reply may still come, ahead of the next one
// (the unit answers in order on one pipe). While the unit is marked, a final reply is taken only
// when no report follows it for kHidReplyQuietMs; one that is followed was the late one, and the
// report behind it is read in its place, within the same bounds. The mark ends when a final reply
// stands alone.
int DeviceLink::hidAwaitStatus(HidDevice* device, std::span<std::uint8_t> reply,
                               bool& replyMayCome) {
  const std::uint64_t deadline = timing().nowMs() + boundedWaitMs(kHidBusyLimitMs);
  reply[2] = kStatusUnset;
  int read = hid().readTimeout(device, reply, clampMs(boundedWaitMs(kHidReplyTimeoutMs)));
  const bool answered = read > 0;
  if (answered) noteAnswered();
  int followers = 0;
  while (read > 0) {
    const std::uint64_t now = timing().nowMs();
    const std::uint64_t left = deadline - std::min(deadline, now);
    if (reply[2] == kStatusBusy) {
      reply[2] = kStatusUnset;
      read = left > 0 ? hid().readTimeout(device, reply, clampMs(left)) : 0;
      continue;
    }
    if (!replyMayCome) break;
    // Replies that keep following one another answer nothing: the wait runs out.
    if (++followers > kHidMaxStaleReplies) {
      read = 0;
      break;
    }
    const std::uint64_t quiet = std::min(kHidReplyQuietMs, left);
    HidReply behind{};
    const std::span<std::uint8_t> next = std::span(behind).first(reply.size());
    const int more = hid().readTimeout(device, next, clampMs(quiet));
    if (more == 0 && quiet == kHidReplyQuietMs) {
      replyMayCome = false;  // the reply stands alone: this request's own
      break;
    }
    // Followed, the reply was the late one and the next is read in its place. Time up before a
    // reply stood alone, or a read that failed, ends the wait.
    read = more;
    if (more > 0) std::copy(next.begin(), next.end(), reply.begin());
  }
  if (read <= 0) {
    reply[2] = kStatusUnset;
    replyMayCome = true;
    if (read == 0) noteBoundRanOut();
    if (read < 0) noteUnitLost();
    return answered ? 0 : -1;
  }
  return reply[2] == kStatusDone && static_cast<std::size_t>(read) == reply.size() ? 1 : 0;
}

int DeviceLink::hidExchange(HidDevice* device, std::span<const std::uint8_t> request,
                            std::span<std::uint8_t> reply, bool logLine) {
  reply[2] = kStatusUnset;
  // A unit whose operation is over is not asked again.
  if (device == nullptr || !exchangeMayStart()) return 0;
  bool& replyMayCome = hidReplyMayCome(device);
  hidDropStaleReplies(device, replyMayCome);
  if (!hidWriteRequest(device, request)) return 0;
  int result = hidAwaitStatus(device, reply, replyMayCome);
  if (result < 0) return 0;
  if (logLine) logOut(log(), "com[%d] lsatcom[%d] status[%d]\n", request[1], reply[1], reply[2]);
  if (result == 1) noteExchangeDone();
  return result;
}

bool DeviceLink::hidWriteRequest(HidDevice* device, std::span<const std::uint8_t> request) {
  if (hid().write(device, request) >= 0) return true;
  noteUnitLost();  // the device did not take the report: it has left
  return false;
}

int DeviceLink::hidSend(int slot, std::span<const std::uint8_t> request) {
  HidDevice* device = hidSlot(slot);
  if (device == nullptr || !exchangeMayStart()) return 0;
  hidDropStaleReplies(device, hidReplyMayCome(device));
  return hidWriteRequest(device, request) ? 1 : 0;
}

// Reads (without waiting) and drops whatever replies arrived since a wait ran out, so a late reply
// that has come is never taken for the reply to the next request. The mark stays: one still on
// its way is told apart when the reply is read.
void DeviceLink::hidDropStaleReplies(HidDevice* device, bool replyMayCome) {
  if (!replyMayCome) return;
  HidReply late{};
  for (int i = 0; i < kHidMaxStaleReplies && hid().readTimeout(device, late, 0) > 0; ++i) {
  }
}

bool& DeviceLink::hidReplyMayCome(HidDevice* device) {
  for (std::size_t slot = 0; slot < hidSlots.size(); ++slot) {
    if (hidSlots[slot] == device) return hidLate_[slot].replyMayCome;
  }
  if (hidOutsideDevice_ != device) {
    hidOutsideDevice_ = device;
    hidOutsideReplyMayCome_ = false;
  }
  return hidOutsideReplyMayCome_;
}

int DeviceLink::hidCommandOn(HidDevice* device, const HidRequest& request, HidReply& reply) {
  Lock lock(hidMutex_);
  return hidExchange(device, request, reply, true);
}

int DeviceLink::hidCommand(int slot, const HidRequest& request, HidReply& reply) {
  Lock lock(hidMutex_);
  return hidExchange(hidSlot(slot), request, reply, true);
}

int DeviceLink::hidCommand65(int slot, const HidReport65& request, HidReport65& reply) {
  Lock lock(hidMutex_);
  return hidExchange(hidSlot(slot), request, reply, false);
}

int DeviceLink::hidWrite(int slot, const HidRequest& request) {
  Lock lock(hidMutex_);
  return hidSend(slot, request);
}

int DeviceLink::hidWrite65(int slot, const HidReport65& request) {
  Lock lock(hidMutex_);
  return hidSend(slot, request);
}

int DeviceLink::hidReadStatus(int slot) {
  Lock lock(hidMutex_);
  HidReply reply{};
  return hidStatusOf(hidSlot(slot), reply);
}

int DeviceLink::hidReadStatus65(int slot) {
  Lock lock(hidMutex_);
  HidReport65 reply{};
  return hidStatusOf(hidSlot(slot), reply);
}

int DeviceLink::hidStatusOf(HidDevice* device, std::span<std::uint8_t> reply) {
  if (device == nullptr || operationOver()) return 0;
  if (hidAwaitStatus(device, reply, hidReplyMayCome(device)) != 1) return 0;
  noteExchangeDone();
  return 1;
}

// The Airoha unit answers a query frame through input report 2, in chunks (byte 1 the length, data
// from byte 2) that are gathered into the reply from byte 2 on, the count in reply byte 1. What
// happens to answers that come late, cut, or twice: docs/architecture.md, "Late, cut and owed
// replies".
int DeviceLink::hidQuery(int slot, HidQueryFrame& request, HidQueryFrame& reply) {
  Lock lock(hidMutex_);
  return hidQueryOnce(slot, request, reply) == QueryEnd::kDone ? 1 : 0;
}

// A read whose answer did not come whole is asked once more; a second answer missed means the unit
// has stopped answering.
int DeviceLink::hidReadQuery(int slot, HidQueryFrame& request, HidQueryFrame& reply) {
  Lock lock(hidMutex_);
  QueryEnd end = QueryEnd::kMissed;
  for (int asked = 0; asked < kReadAttempts && end == QueryEnd::kMissed; ++asked) {
    end = hidQueryOnce(slot, request, reply);
  }
  if (end == QueryEnd::kMissed) noteReadUnanswered();
  return end == QueryEnd::kDone ? 1 : 0;
}

DeviceLink::QueryEnd DeviceLink::hidQueryOnce(int slot, HidQueryFrame& request,
                                              HidQueryFrame& reply) {
  const std::uint64_t start = timing().nowMs();
  const std::uint64_t budget = boundedWaitMs(kAirohaQueryBudgetMs);
  request[1] = kQueryMarker;
  const std::size_t expected = AirohaExpectedLength(request[2]);
  reply.fill(0);
  reply[3] = kStatusUnset;
  HidDevice* device = hidSlot(slot);
  if (device == nullptr || !exchangeMayStart()) return QueryEnd::kFailed;
  const StaleDrop drop = hidDropStaleAnswer(slot, request, std::min(budget, kAirohaStaleDrainMs));
  if (drop.stillComing) {
    noteReplyMissed();
    return QueryEnd::kMissed;
  }
  if (!hidWriteRequest(device, request)) return QueryEnd::kFailed;
  timing().sleepMs(1);
  const GatheredAnswer answer = hidGatherAnswer(device, request, reply, start, budget);

  // Owed bytes written off by the drop may still come, in place of this query's answer.
  const bool lateMayCome = drop.writtenOff > 0;
  bool missed = !answer.answered || (lateMayCome && answer.stray > 0);  // stray: the late rest
  std::size_t ownOwed = expected - std::min(answer.bytes, expected);
  if (lateMayCome && answer.whole && !drop.forThisQuery) {
    const std::uint64_t timeLeft = budget - std::min(budget, timing().nowMs() - start);
    missed = !hidConfirmNotLateAnswer(device, expected, timeLeft, ownOwed);
  }
  // Written-off bytes that answer this same query (a read's first ask) are still owed: a whole
  // answer taken is one of its two answers. Those owed to another query are given up.
  const std::size_t lateOwed =
      drop.forThisQuery ? drop.writtenOff - std::min(drop.writtenOff, answer.stray) : 0;
  if (!answer.whole || missed || lateOwed > 0) hidOweAnswer(slot, request, lateOwed + ownOwed);
  if (missed) {
    reply.fill(0);
    reply[3] = kStatusUnset;
    noteReplyMissed();
    return QueryEnd::kMissed;
  }
  noteAnswered();
  if (!answer.whole || reply[3] != kStatusDone) return QueryEnd::kFailed;
  noteExchangeDone();
  return QueryEnd::kDone;
}

// Polls the answer's chunks 1 ms apart until it is complete, a chunk is malformed, or the budget
// (from `start`) is spent. A chunk that claims more than it carries, or more than the reply holds,
// is malformed; so is a first chunk that does not open this query's answer (report 2, the command
// echoed). Nothing is glued onto a malformed chunk.
DeviceLink::GatheredAnswer DeviceLink::hidGatherAnswer(HidDevice* device,
                                                       const HidQueryFrame& request,
                                                       HidQueryFrame& reply, std::uint64_t start,
                                                       std::uint64_t budget) {
  constexpr std::size_t kRoom = std::tuple_size_v<HidQueryFrame> - 2;  // data bytes of a frame
  const std::size_t expected = AirohaExpectedLength(request[2]);
  GatheredAnswer answer;
  bool complete = false;
  while (!answer.answered && timing().nowMs() - start < budget) {
    HidQueryFrame chunk{};
    const std::size_t length = pollChunk(hid(), device, chunk);
    const bool opens = chunk[0] == kAirohaReportId && chunk[2] == request[2];
    if (length != 0 && answer.bytes == 0 && !opens) answer.stray = length;
    if (length > kRoom || answer.bytes + length > kRoom || answer.stray > 0) {
      answer.answered = true;  // malformed
      break;
    }
    if (length != 0) {
      if (answer.bytes == 0) reply[0] = chunk[0];
      std::copy_n(chunk.begin() + 2, length, reply.begin() + 2 + answer.bytes);
      answer.bytes += length;
      reply[1] = static_cast<std::uint8_t>(answer.bytes);
      complete = answer.bytes >= expected;
      answer.answered = complete;
    }
    if (!answer.answered) timing().sleepMs(1);
  }
  answer.whole = complete && answer.bytes == expected;
  return answer;
}

bool DeviceLink::hidConfirmNotLateAnswer(HidDevice* device, std::size_t expected,
                                         std::uint64_t timeLeft, std::size_t& ownOwed) {
  const std::size_t next =
      awaitChunk(hid(), timing(), device, std::min(timeLeft, kAirohaStaleDrainMs));
  if (next == 0 && timeLeft >= kAirohaStaleDrainMs) return true;
  ownOwed = expected - std::min(next, expected);  // none came: the whole answer
  return false;
}

void DeviceLink::hidOweAnswer(int slot, const HidQueryFrame& request, std::size_t bytes) {
  std::optional<HidQueryOwed>& owed = hidLate_[static_cast<std::size_t>(slot)].queryOwed;
  if (!owed || owed->bytes == 0) {
    owed = HidQueryOwed{0, request};
  } else if (owed->request != request) {
    owed->request = {};  // bytes owed to two queries answer neither of them
  }
  owed->bytes += bytes;
}

// Before a query on a unit that owes answer bytes, however long ago they were owed (a late answer
// waits in the handle's input queue or, across a close, in the unit's own, or may still come),
// reads and drops the input reports that arrived since: polls 1 ms apart until one is empty and the
// owed bytes have been dropped, or until `limitMs` have passed (bounded by time, not by polls: one
// poll may block in the kernel).
DeviceLink::StaleDrop DeviceLink::hidDropStaleAnswer(int slot, const HidQueryFrame& request,
                                                     std::uint64_t limitMs) {
  std::optional<HidQueryOwed>& owedNow = hidLate_[static_cast<std::size_t>(slot)].queryOwed;
  if (!owedNow) return {};
  const HidQueryOwed owed = *std::exchange(owedNow, std::nullopt);
  const std::uint64_t start = timing().nowMs();
  std::size_t left = owed.bytes;
  bool quiet = false;
  while (timing().nowMs() - start < limitMs) {
    HidQueryFrame chunk{};
    const std::size_t length = pollChunk(hid(), hidSlot(slot), chunk);
    quiet = length == 0;
    if (quiet && left == 0) return {};
    left -= std::min(left, length);
    timing().sleepMs(1);
  }
  if (quiet) return {.writtenOff = left, .forThisQuery = owed.request == request};
  owedNow = HidQueryOwed{left, owed.request};
  return {.stillComing = true};
}

// --- plain functions ----------------------------------------------------------------------------

void DeviceHidCloseAll() {
  DeviceLink::current().hidCloseAll();
}

int DeviceHidOpenCUZZELPair(std::array<int, 2>& pids, std::string& message, int mode) {
  return DeviceLink::current().hidOpenCuzzelPair(pids, message, mode);
}

int DeviceHidOpenMeshWEMBLOR(int& pid, std::string& message) {
  return DeviceLink::current().hidOpenMeshWemblor(pid, message);
}

int DeviceHidOpenMeshQcc(int& pid, std::string& message) {
  return DeviceLink::current().hidOpenMeshQcc(pid, message);
}

int DeviceHidOpenMeshAiroha(int& pid, std::string& message) {
  return DeviceLink::current().hidOpenMeshAiroha(pid, message);
}

int DeviceHidOpen(int& pid, std::string& message) {
  return DeviceLink::current().hidOpen(pid, message);
}

int DeviceHidOpenProducts(std::span<const std::uint16_t> productIds, int& pid,
                          std::string& message) {
  return DeviceLink::current().hidOpenProducts(productIds, pid, message);
}

int DeviceHidOpenProductPair(std::span<const std::uint16_t> productIds, std::array<int, 2>& pids,
                             std::string& message) {
  return DeviceLink::current().hidOpenProductPair(productIds, pids, message);
}

int DeviceHidCommand(int slot, const HidRequest& request, HidReply& reply) {
  return DeviceLink::current().hidCommand(slot, request, reply);
}

int DeviceHidWrite(int slot, const HidRequest& request) {
  return DeviceLink::current().hidWrite(slot, request);
}

int DeviceHidReadStatus(int slot) {
  return DeviceLink::current().hidReadStatus(slot);
}

int DeviceHidCommand65(int slot, const HidReport65& request, HidReport65& reply) {
  return DeviceLink::current().hidCommand65(slot, request, reply);
}

int DeviceHidWrite65(int slot, const HidReport65& request) {
  return DeviceLink::current().hidWrite65(slot, request);
}

int DeviceHidReadStatus65(int slot) {
  return DeviceLink::current().hidReadStatus65(slot);
}

int DeviceHidQuery(int slot, HidQueryFrame& request, HidQueryFrame& reply) {
  return DeviceLink::current().hidQuery(slot, request, reply);
}

int DeviceHidReadQuery(int slot, HidQueryFrame& request, HidQueryFrame& reply) {
  return DeviceLink::current().hidReadQuery(slot, request, reply);
}

int DeviceHidSwapRequestWords(HidRequest& request) {
  return swapWords(request, 3, 4);
}

int DeviceHidSwapRequestWords(HidReport65& request) {
  return swapWords(request, 3, 4);
}

int DeviceHidSwapReplyWords(HidReply& reply) {
  return swapWords(reply, 4, 5);
}

int DeviceHidSwapReplyWords(HidReport65& reply) {
  return swapWords(reply, 4, 5);
}

}  // namespace device_link
