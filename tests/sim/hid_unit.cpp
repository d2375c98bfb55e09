/*
 * Plays one simulated HID device behind SimHidBackend. Tests configure it through setters, and the
 * backend calls its handle* methods with the shared recursive mutex already held; the setters take
 * the same mutex, so they can also be called from hooks running under it. A written report of
 * kQuerySize bytes is a query: its answer is cut into chunks and queued as input report 2 for
 * getInputReport polls. Any other write is a command: its reply, optionally preceded by busy
 * replies, is queued in pending_ with a ready time and handed out by read. Reads that wait, poll
 * costs and timeouts advance the fake clock, and vanishing bumps a generation that invalidates old
 * paths and handles.
 */
#include "sim/hid_unit.h"

#include "sim/fake_timing.h"
#include "sim/hid_sim_backend.h"

#include "device_link/hid_transport.h"

#include <algorithm>
#include <utility>

namespace sim {
namespace {

using Lock = std::lock_guard<std::recursive_mutex>;

constexpr std::uint8_t kBusy = 1;
constexpr std::uint8_t kFailed = 2;
constexpr std::uint8_t kAirohaReportId = 2;
// Two bytes of each input report hold the id and the length byte; the rest carries answer data.
constexpr std::size_t kChunkData = HidUnit::kQuerySize - 2;  // data bytes one input report carries

// Reads past the end yield 0, so a short request parses as if it were zero-padded.
std::uint8_t byteAt(std::span<const std::uint8_t> data, std::size_t i) {
  return i < data.size() ? data[i] : 0;
}

// Truncates to the caller's buffer and returns the number of bytes copied.
std::size_t copyOut(const Bytes& report, std::span<std::uint8_t> out) {
  std::size_t n = std::min(report.size(), out.size());
  std::copy_n(report.begin(), n, out.begin());
  return n;
}

}  // namespace

// The unit borrows the backend's clock and mutex, so the backend and every unit serialize on one
// lock.
HidUnit::HidUnit(SimHidBackend& backend, std::size_t index, std::uint16_t vendorId,
                 std::uint16_t productId)
    : backend_(backend),
      timing_(backend.timing()),
      mutex_(backend.mutex()),
      index_(index),
      vendorId_(vendorId),
      productId_(productId) {}

// --- identity and enumeration -------------------------------------------------------------------

std::uint16_t HidUnit::vendorId() const {
  Lock lock(mutex_);
  return vendorId_;
}

std::uint16_t HidUnit::productId() const {
  Lock lock(mutex_);
  return productId_;
}

HidUnit& HidUnit::setEntries(std::vector<HidEntry> entries) {
  Lock lock(mutex_);
  entries_ = std::move(entries);
  return *this;
}

HidUnit& HidUnit::addEntry(HidEntry entry) {
  Lock lock(mutex_);
  entries_.push_back(entry);
  return *this;
}

HidEntry& HidUnit::entry(std::size_t index) {
  Lock lock(mutex_);
  return entries_.at(index);
}

std::size_t HidUnit::entryCount() const {
  Lock lock(mutex_);
  return entries_.size();
}

// The generation is part of the path, so a path enumerated before a vanish no longer matches
// afterwards. Example: unit 0, generation 1, entry 2 gives sim-hid/0/1/2.
std::string HidUnit::path(std::size_t entry) const {
  Lock lock(mutex_);
  return "sim-hid/" + std::to_string(index_) + "/" + std::to_string(generation_) + "/" +
         std::to_string(entry);
}

bool HidUnit::present() const {
  Lock lock(mutex_);
  return present_;
}

// The caller holds the lock. Queued replies, any endless busy reply and unread input reports are
// dropped. Keys, items, handlers and failure counts are kept.
void HidUnit::goAway() {
  present_ = false;
  ++generation_;
  pending_.clear();
  endlessBusy_.reset();
  inputReports_.clear();
}

void HidUnit::vanish() {
  Lock lock(mutex_);
  goAway();
  vanishAtMs_.reset();
  reappearAtMs_.reset();
}

void HidUnit::reappear(std::uint16_t productId) {
  Lock lock(mutex_);
  if (present_) goAway();
  productId_ = productId;
  present_ = true;
  vanishAtMs_.reset();
  reappearAtMs_.reset();
  // The hook is moved out of onNextReturn_ before it runs, so it fires only once and may install a
  // new hook for the following return.
  if (onNextReturn_) std::exchange(onNextReturn_, {})(*this);
}

HidUnit& HidUnit::onNextReturn(std::function<void(HidUnit&)> change) {
  Lock lock(mutex_);
  onNextReturn_ = std::move(change);
  return *this;
}

// Example: at t=100 with vanishInMs 20 and afterMs 50, the unit vanishes at 120 and returns at 170
// under productId. With vanishInMs 0 it goes away at once and returns at now+afterMs.
void HidUnit::restartAs(std::uint16_t productId, std::uint64_t afterMs, std::uint64_t vanishInMs) {
  Lock lock(mutex_);
  const std::uint64_t vanishAt = timing_.nowMs() + vanishInMs;
  reappearProductId_ = productId;
  reappearAtMs_ = vanishAt + afterMs;
  vanishAtMs_.reset();
  if (vanishInMs == 0) {
    goAway();
  } else {
    vanishAtMs_ = vanishAt;
  }
}

// Applied lazily from backend calls with the lock held. The vanish is applied first, and the
// return only once no vanish is pending. If the clock jumped past both times, both happen in one
// call.
void HidUnit::applySchedule(std::uint64_t nowMs) {
  if (vanishAtMs_ && *vanishAtMs_ <= nowMs) {
    vanishAtMs_.reset();
    goAway();
  }
  if (!vanishAtMs_ && reappearAtMs_ && *reappearAtMs_ <= nowMs) reappear(reappearProductId_);
}

// --- state --------------------------------------------------------------------------------------

HidUnit& HidUnit::setKey(std::uint8_t key, std::vector<std::uint16_t> words) {
  Lock lock(mutex_);
  keys_[key] = std::move(words);
  return *this;
}

HidUnit& HidUnit::setKeyLength(std::uint8_t key, std::size_t words) {
  Lock lock(mutex_);
  keyLengths_[key] = words;
  return *this;
}

std::optional<std::vector<std::uint16_t>> HidUnit::key(std::uint8_t key) const {
  Lock lock(mutex_);
  auto it = keys_.find(key);
  if (it == keys_.end()) return std::nullopt;
  return it->second;
}

HidUnit& HidUnit::refuseKeyWrites(std::uint8_t key) {
  Lock lock(mutex_);
  refusedKeys_.insert(key);
  return *this;
}

HidUnit& HidUnit::setVersion(std::array<std::uint8_t, 4> version) {
  Lock lock(mutex_);
  version_ = version;
  return *this;
}

HidUnit& HidUnit::setAddress(std::array<std::uint8_t, 6> address) {
  Lock lock(mutex_);
  address_ = address;
  return *this;
}

HidUnit& HidUnit::setValue(std::uint8_t command, std::uint8_t value) {
  Lock lock(mutex_);
  values_[command] = value;
  return *this;
}

HidUnit& HidUnit::setAirohaVersion(Bytes version) {
  Lock lock(mutex_);
  airohaVersion_ = std::move(version);
  return *this;
}

HidUnit& HidUnit::setAirohaAddress(Bytes address) {
  Lock lock(mutex_);
  airohaAddress_ = std::move(address);
  return *this;
}

HidUnit& HidUnit::setAirohaItem(std::uint8_t item, Bytes data) {
  Lock lock(mutex_);
  airohaItems_[item] = std::move(data);
  return *this;
}

Bytes HidUnit::airohaItem(std::uint8_t item) const {
  Lock lock(mutex_);
  auto it = airohaItems_.find(item);
  // An unset item answers with zeroes, sized so that the item plus the echo and status bytes fill
  // exactly one chunk.
  return it != airohaItems_.end() ? it->second : Bytes(kChunkData - 2, 0);
}

// --- command behaviour --------------------------------------------------------------------------

HidUnit& HidUnit::onCommand(std::uint8_t code, CommandHandler handler) {
  Lock lock(mutex_);
  commandHandlers_[code] = std::move(handler);
  return *this;
}

HidUnit& HidUnit::setStatus(std::uint8_t code, std::uint8_t status) {
  Lock lock(mutex_);
  statusOverrides_[code] = status;
  return *this;
}

HidUnit& HidUnit::setDefaultStatus(std::uint8_t status) {
  Lock lock(mutex_);
  defaultStatus_ = status;
  return *this;
}

HidUnit& HidUnit::setBusyReplies(std::uint8_t code, int count) {
  Lock lock(mutex_);
  busyReplies_[code] = count;
  return *this;
}

HidUnit& HidUnit::setBusyRepliesToEveryCommand(int count) {
  Lock lock(mutex_);
  // Every code from 0 to 255 gets the same count.
  for (int code = 0; code <= 0xFF; ++code) busyReplies_[static_cast<std::uint8_t>(code)] = count;
  return *this;
}

HidUnit& HidUnit::setBusyIntervalMs(std::uint64_t ms) {
  Lock lock(mutex_);
  busyIntervalMs_ = std::max<std::uint64_t>(ms, 1);  // endless busy must let the clock run
  return *this;
}

HidUnit& HidUnit::setReplyDelayMs(std::uint64_t ms) {
  Lock lock(mutex_);
  replyDelayMs_ = ms;
  return *this;
}

HidUnit& HidUnit::setReplyReportId(std::uint8_t id) {
  Lock lock(mutex_);
  replyReportId_ = id;
  return *this;
}

HidUnit& HidUnit::filterReplies(ReplyFilter filter) {
  Lock lock(mutex_);
  replyFilter_ = std::move(filter);
  return *this;
}

HidUnit& HidUnit::cutQueryAnswers(std::function<bool(std::span<const std::uint8_t>)> picks,
                                  int times, bool restLate) {
  // The filter rewrites queryPlan_ on every request. The first `times` picked queries are cut to
  // kCutAnswerBytes; with restLate, the rest of the expected length follows in a second chunk
  // after as many empty polls as the query budget has milliseconds. Any other request leaves an
  // empty plan, which means default chunking.
  return filterReplies([picks = std::move(picks), left = times, restLate](
                           HidUnit& unit, std::span<const std::uint8_t> request, auto&) mutable {
    std::vector<QueryChunk> plan;
    if (request.size() == kQuerySize && picks(request) && left > 0) {
      --left;
      plan.push_back({.size = kCutAnswerBytes});
      // The full answer length expected for the query's command byte.
      const std::size_t whole = device_link::AirohaExpectedLength(request[2]);
      if (restLate && whole > kCutAnswerBytes) {
        plan.push_back({.size = whole - kCutAnswerBytes,
                        .emptyPollsBefore = static_cast<int>(device_link::kAirohaQueryBudgetMs)});
      }
    }
    unit.queryPlan_ = std::move(plan);
  });
}

HidUnit& HidUnit::answerQueriesLate(std::function<bool(std::span<const std::uint8_t>)> picks,
                                    std::vector<std::uint64_t> lateMs) {
  // Each picked query takes the next entry of lateMs. kNoAnswer drops the answer; any other value
  // delays the whole answer, as one chunk, by that many ms. Once lateMs is used up, answers are
  // chunked as usual.
  return filterReplies([picks = std::move(picks), lateMs = std::move(lateMs),
                        next = std::size_t{0}](HidUnit& unit, std::span<const std::uint8_t> request,
                                               std::optional<CommandReply>& reply) mutable {
    std::vector<QueryChunk> plan;
    if (request.size() == kQuerySize && picks(request) && next < lateMs.size()) {
      const std::uint64_t late = lateMs[next++];
      if (late == kNoAnswer) {
        reply.reset();
      } else {
        plan.push_back({.size = device_link::AirohaExpectedLength(request[2]), .delayMs = late});
      }
    }
    unit.queryPlan_ = std::move(plan);
  });
}

HidUnit& HidUnit::answerCommandsLate(std::function<bool(std::span<const std::uint8_t>)> picks,
                                     std::vector<std::uint64_t> lateMs) {
  return filterReplies([picks = std::move(picks), lateMs = std::move(lateMs),
                        next = std::size_t{0}](HidUnit& unit, std::span<const std::uint8_t> request,
                                               std::optional<CommandReply>& reply) mutable {
    // Queries are left alone; only writes of another size can be picked. The delay goes to
    // answerDelayMs_, which answerCommand clears before each request and queueCommandReplies
    // prefers over replyDelayMs_.
    if (request.size() == kQuerySize || !picks(request) || next >= lateMs.size()) return;
    const std::uint64_t late = lateMs[next++];
    if (late == kNoAnswer) {
      reply.reset();
    } else {
      unit.answerDelayMs_ = late;
    }
  });
}

HidUnit& HidUnit::setRepliesLostWhileClosed(bool lost) {
  Lock lock(mutex_);
  repliesLostWhileClosed_ = lost;
  return *this;
}

// Called by the backend, with the lock held, when a handle opens and no handle of the current
// generation is open. When replies are set to be lost, those already due are dropped, as if sent
// with nobody listening; replies due later survive.
void HidUnit::firstHandleOpens() {
  if (!repliesLostWhileClosed_) return;
  while (!pending_.empty() && pending_.front().readyAtMs <= timing_.nowMs()) pending_.pop_front();
}

HidUnit& HidUnit::setSilent(bool silent) {
  Lock lock(mutex_);
  silent_ = silent;
  return *this;
}

HidUnit& HidUnit::vanishAfterRequests(int count) {
  Lock lock(mutex_);
  requestsBeforeVanishing_ = count;
  return *this;
}

HidUnit& HidUnit::setShortReplies(bool shortReplies) {
  Lock lock(mutex_);
  shortReplies_ = shortReplies;
  return *this;
}

HidUnit& HidUnit::setGarbledReplies(bool garbled) {
  Lock lock(mutex_);
  garbled_ = garbled;
  return *this;
}

// Garbling overwrites everything from statusAt on with a position-dependent pattern. Shortening
// then halves the report. Example: a 64-byte reply becomes 32 bytes.
void HidUnit::spoil(Bytes& report, std::size_t statusAt) const {
  if (garbled_) {
    for (std::size_t i = statusAt; i < report.size(); ++i) {
      report[i] = static_cast<std::uint8_t>(0xA7 ^ (i * 29));
    }
    // Noise, never "done" or "busy".
    if (statusAt < report.size()) report[statusAt] = 0xC3;
  }
  if (shortReplies_) report.resize(report.size() / 2);
}

HidUnit& HidUnit::setInputReportPollCostMs(std::uint64_t ms) {
  Lock lock(mutex_);
  inputReportPollCostMs_ = ms;
  return *this;
}

HidUnit& HidUnit::failNextWrites(int count) {
  Lock lock(mutex_);
  writeFailures_ = count;
  return *this;
}

HidUnit& HidUnit::failNextReads(int count, int after) {
  Lock lock(mutex_);
  readFailures_ = count;
  readsBeforeFailures_ = after;
  return *this;
}

HidUnit& HidUnit::queueReply(Bytes report, std::uint64_t delayMs) {
  Lock lock(mutex_);
  // The reply is ready delayMs from now and is queued behind anything already pending.
  pending_.push_back(Pending{std::move(report), timing_.nowMs() + delayMs});
  return *this;
}

// --- Airoha queries -----------------------------------------------------------------------------

HidUnit& HidUnit::onQuery(std::uint8_t command, CommandHandler handler) {
  Lock lock(mutex_);
  queryHandlers_[command] = std::move(handler);
  return *this;
}

HidUnit& HidUnit::setQueryChunks(std::vector<QueryChunk> plan) {
  Lock lock(mutex_);
  queryPlan_ = std::move(plan);
  return *this;
}

HidUnit& HidUnit::queueInputReport(Bytes report, int emptyPollsBefore) {
  Lock lock(mutex_);
  // Reports are filed by their first byte, which is the id a poll must ask for; an empty report is
  // filed under 0.
  std::uint8_t id = report.empty() ? 0 : report[0];
  inputReports_[id].push_back(InputReport{std::move(report), emptyPollsBefore});
  return *this;
}

// --- feature reports ----------------------------------------------------------------------------

HidUnit& HidUnit::onSendFeature(SendFeatureHandler handler) {
  Lock lock(mutex_);
  sendFeature_ = std::move(handler);
  return *this;
}

HidUnit& HidUnit::onGetFeature(GetFeatureHandler handler) {
  Lock lock(mutex_);
  getFeature_ = std::move(handler);
  return *this;
}

HidUnit& HidUnit::queueFeatureReport(Bytes report) {
  Lock lock(mutex_);
  std::uint8_t id = report.empty() ? 0 : report[0];
  featureReports_[id].push_back(std::move(report));
  return *this;
}

// --- what the unit saw --------------------------------------------------------------------------

std::vector<HidRecord> HidUnit::transcript() const {
  Lock lock(mutex_);
  return transcript_;
}

std::vector<std::uint8_t> HidUnit::commandsReceived() const {
  Lock lock(mutex_);
  std::vector<std::uint8_t> codes;
  for (const HidRecord& record : transcript_) {
    // Every write that is not kQuerySize bytes long counts as a command, with its code at byte 1
    // (0 if the write is shorter).
    if (record.op == HidOp::Write && record.bytes.size() != kQuerySize) {
      codes.push_back(byteAt(record.bytes, 1));
    }
  }
  return codes;
}

std::vector<std::uint8_t> HidUnit::queriesReceived() const {
  Lock lock(mutex_);
  std::vector<std::uint8_t> commands;
  for (const HidRecord& record : transcript_) {
    if (record.op == HidOp::Write && record.bytes.size() == kQuerySize) {
      commands.push_back(byteAt(record.bytes, 2));
    }
  }
  return commands;
}

std::size_t HidUnit::readsServed() const {
  Lock lock(mutex_);
  return readsServed_;
}

std::size_t HidUnit::inputReportPolls() const {
  Lock lock(mutex_);
  return inputReportPolls_;
}

void HidUnit::clearTranscript() {
  Lock lock(mutex_);
  transcript_.clear();
  readsServed_ = 0;
  inputReportPolls_ = 0;
}

// --- the unit at work (backend lock held) -------------------------------------------------------

bool HidUnit::takeFailure(int& count) {
  // A count of 0 means no failures are left, a positive count is decremented, and a negative count
  // fails every call without changing. Example: count 2 fails two calls, then returns false.
  if (count == 0) return false;
  if (count > 0) --count;
  return true;
}

int HidUnit::handleWrite(std::size_t entry, std::span<const std::uint8_t> data) {
  // A configured write failure is consumed before the entry check. A write to an entry that does
  // not carry commands fails and is not recorded.
  if (takeFailure(writeFailures_) || !entries_.at(entry).carriesCommands) return -1;
  // At zero, this request finds the unit gone: the unit vanishes instead of taking it.
  if (requestsBeforeVanishing_ == 0) {
    requestsBeforeVanishing_ = kAlways;
    goAway();
    return -1;
  }
  if (requestsBeforeVanishing_ > 0) --requestsBeforeVanishing_;
  transcript_.push_back(HidRecord{HidOp::Write, entry, Bytes(data.begin(), data.end())});
  // A silent unit records and accepts writes but queues nothing.
  if (silent_) return static_cast<int>(data.size());
  if (data.size() == kQuerySize) {
    // present_ is checked after answering because a handler or filter may have made the unit
    // vanish, in which case nothing is queued.
    if (auto answer = answerQuery(data); answer && present_) {
      Bytes bytes{answer->echo.value_or(byteAt(data, 2)), answer->status};
      bytes.insert(bytes.end(), answer->data.begin(), answer->data.end());
      // The echo stays: a garbled answer is noise from its status on.
      spoil(bytes, 1);
      queueQueryAnswer(bytes);
    }
  } else if (auto reply = answerCommand(data); reply && present_) {
    // A write of kReply65Size bytes gets replies of that size; every other command gets
    // kReplySize.
    queueCommandReplies(byteAt(data, 1), *reply,
                        data.size() == kReply65Size ? kReply65Size : kReplySize);
  }
  return static_cast<int>(data.size());
}

std::optional<CommandReply> HidUnit::answerCommand(std::span<const std::uint8_t> request) {
  std::uint8_t code = byteAt(request, 1);
  std::optional<CommandReply> reply;
  // Cleared so that a delay set by a filter applies only to the request being answered.
  answerDelayMs_.reset();
  if (auto handler = commandHandlers_.find(code); handler != commandHandlers_.end()) {
    reply = handler->second(*this, request);
  } else {
    reply = CommandReply{};
    switch (code) {
      case 0x01:
        reply->data.assign(version_.begin(), version_.end());
        break;
      case 0x02:
        reply->data.assign(address_.begin(), address_.end());
        break;
      case 0x03: {  // key read: key, word count, words high byte first
        std::uint8_t key = byteAt(request, 2);
        auto it = keys_.find(key);
        if (it == keys_.end()) {
          reply->status = kFailed;
          break;
        }
        // Example: key 5 holding {0x1234} answers with data 05 01 12 34.
        reply->data = {key, static_cast<std::uint8_t>(it->second.size())};
        for (std::uint16_t word : it->second) {
          reply->data.push_back(static_cast<std::uint8_t>(word >> 8));
          reply->data.push_back(static_cast<std::uint8_t>(word & 0xFF));
        }
        break;
      }
      case 0x04: {  // key write: key, word count, words high byte first
        if (refusedKeys_.contains(byteAt(request, 2))) {
          reply->status = kFailed;
          break;
        }
        // Example: request bytes 04 07 02 AB CD 00 01 from index 1 store {0xABCD, 0x0001} under
        // key 7; if key 7 has a configured length other than 2, the write fails instead.
        std::uint8_t count = byteAt(request, 3);
        if (auto length = keyLengths_.find(byteAt(request, 2));
            length != keyLengths_.end() && length->second != count) {
          reply->status = kFailed;
          break;
        }
        std::vector<std::uint16_t> words;
        for (std::size_t i = 0; i < count; ++i) {
          words.push_back(static_cast<std::uint16_t>(byteAt(request, 4 + 2 * i) << 8 |
                                                     byteAt(request, 5 + 2 * i)));
        }
        keys_[byteAt(request, 2)] = std::move(words);
        break;
      }
      case 0x12:
      case 0x1A:
      case 0x1B:
        // operator[] yields 0 for a command whose value was never set.
        reply->data = {values_[code]};
        break;
      default:
        reply->status = defaultStatus_;
        break;
    }
  }
  // Overrides also apply to replies from handlers, but not when a handler returned none. The
  // filter runs last and can still change or drop the reply.
  if (auto status = statusOverrides_.find(code); reply && status != statusOverrides_.end()) {
    reply->status = status->second;
  }
  if (replyFilter_) replyFilter_(*this, request, reply);
  return reply;
}

void HidUnit::queueCommandReplies(std::uint8_t code, const CommandReply& reply, std::size_t size) {
  std::uint8_t echo = reply.echo.value_or(code);
  // A per-request delay from a filter wins over the unit's general reply delay.
  std::uint64_t at = timing_.nowMs() + answerDelayMs_.value_or(replyDelayMs_);
  Bytes busy(size, 0);
  busy[0] = replyReportId_;
  busy[1] = echo;
  busy[2] = kBusy;
  // A garbled reply keeps its report id and echo: noise from the status on.
  spoil(busy, 2);
  // A busy count of kEndless queues neither busy replies nor a final reply.
  int busyCount = busyReplies_.contains(code) ? busyReplies_[code] : 0;
  if (busyCount == kEndless) {
    // The endless busy reply is kept apart from pending_ and replaces any earlier one.
    endlessBusy_ = Pending{busy, at};
    return;
  }
  // Busy replies are spaced busyIntervalMs_ apart, and the final reply comes one interval after
  // the last busy one. Example: delay 10 at t=0, two busy replies, interval 5: busy at 10 and 15,
  // final at 20.
  for (int i = 0; i < busyCount; ++i) {
    pending_.push_back(Pending{busy, at});
    at += busyIntervalMs_;
  }
  Bytes final(size, 0);
  final[0] = replyReportId_;
  final[1] = echo;
  final[2] = reply.status;
  // Reply data beyond size-3 bytes is cut off.
  std::copy_n(reply.data.begin(), std::min(reply.data.size(), size - 3), final.begin() + 3);
  spoil(final, 2);
  pending_.push_back(Pending{std::move(final), at});
}

int HidUnit::handleRead(std::span<std::uint8_t> data, int timeoutMs) {
  // The first `after` reads pass without consuming a failure; failures are taken only after that.
  if (readsBeforeFailures_ > 0) {
    --readsBeforeFailures_;
  } else if (takeFailure(readFailures_)) {
    return -1;
  }
  std::uint64_t now = timing_.nowMs();
  // Queued replies are served before the endless busy reply.
  Pending* next = !pending_.empty() ? &pending_.front() : endlessBusy_ ? &*endlessBusy_ : nullptr;
  if (next == nullptr) {
    if (timeoutMs < 0) return -1;  // a blocking read of a unit with nothing to say never returns
    timing_.advance(static_cast<std::uint64_t>(timeoutMs));
    return 0;
  }
  // If the next reply is not ready within the timeout, the whole timeout elapses, 0 is returned,
  // and the reply stays queued.
  if (timeoutMs >= 0 && next->readyAtMs > now + static_cast<std::uint64_t>(timeoutMs)) {
    timing_.advance(static_cast<std::uint64_t>(timeoutMs));
    return 0;
  }
  // Otherwise the clock jumps to the reply's ready time, as a read that waits would.
  if (next->readyAtMs > now) timing_.advance(next->readyAtMs - now);
  std::size_t n = copyOut(next->report, data);
  if (!pending_.empty()) {
    pending_.pop_front();
  } else {
    // The endless busy reply is never removed; each read only moves it one interval later. goAway
    // clears it.
    endlessBusy_->readyAtMs = std::max(endlessBusy_->readyAtMs, now) + busyIntervalMs_;
  }
  ++readsServed_;
  return static_cast<int>(n);
}

std::optional<CommandReply> HidUnit::answerQuery(std::span<const std::uint8_t> request) {
  std::uint8_t command = byteAt(request, 2);
  std::optional<CommandReply> reply;
  if (auto handler = queryHandlers_.find(command); handler != queryHandlers_.end()) {
    reply = handler->second(*this, request);
  } else {
    reply = CommandReply{};
    switch (command) {
      case 1:
        reply->data = airohaVersion_;
        break;
      case 2:
        reply->data = airohaAddress_;
        break;
      case 3:
        reply->data = airohaItem(byteAt(request, 3));
        break;
      case 4:
        // Everything after byte 3 of the request is stored, including any zero padding.
        airohaItems_[byteAt(request, 3)] = Bytes(request.begin() + 4, request.end());
        break;
      case 6:
        reply->data = Bytes(2, 0);
        break;
      case 10:
        reply->data = Bytes(1, 0);
        break;
      default:
        break;
    }
  }
  // The filter sees query answers too and may rewrite queryPlan_ or drop the answer.
  if (replyFilter_) replyFilter_(*this, request, reply);
  return reply;
}

// Each chunk becomes one kQuerySize report: the id, the length byte (chunk.size unless forged),
// then up to kChunkData answer bytes in order; positions past the answer stay 0. With a plan,
// exactly the plan's chunks go out, whether they cover less or more than the answer. Without a
// plan, the answer is cut into full chunks; for example, kChunkData+5 bytes go out as one full
// chunk and then a 5-byte one.
void HidUnit::queueQueryAnswer(const Bytes& answer) {
  std::size_t used = 0;
  auto push = [&](const QueryChunk& chunk) {
    Bytes report(kQuerySize, 0);
    report[0] = chunk.reportId.value_or(kAirohaReportId);
    report[1] = chunk.lengthByte.value_or(static_cast<std::uint8_t>(chunk.size));
    for (std::size_t i = 0; i < std::min(chunk.size, kChunkData); ++i, ++used) {
      if (used < answer.size()) report[2 + i] = answer[used];
    }
    // Handed out to polls of input report 2, whatever id the report itself carries.
    inputReports_[kAirohaReportId].push_back(
        InputReport{std::move(report), chunk.emptyPollsBefore, timing_.nowMs() + chunk.delayMs});
  };
  for (const QueryChunk& chunk : queryPlan_) push(chunk);
  while (queryPlan_.empty() && used < answer.size()) {
    push(QueryChunk{std::min(answer.size() - used, kChunkData)});
  }
}

int HidUnit::handleGetInputReport(std::span<std::uint8_t> data) {
  ++inputReportPolls_;
  // The poll cost is charged even when the poll fails.
  timing_.advance(inputReportPollCostMs_);
  if (data.empty()) return -1;
  std::uint8_t id = data[0];
  auto& queue = inputReports_[id];
  // A poll with nothing ready still succeeds with a zeroed report the size of the buffer, keeping
  // the requested id. A report held back by emptyPolls counts down one per such poll, while a
  // delayed report waits for the clock; both conditions must clear before it is handed out.
  if (queue.empty() || queue.front().emptyPolls > 0 || queue.front().readyAtMs > timing_.nowMs()) {
    if (!queue.empty() && queue.front().emptyPolls > 0) --queue.front().emptyPolls;
    std::fill(data.begin() + 1, data.end(), 0);
    return static_cast<int>(data.size());
  }
  std::size_t n = copyOut(queue.front().report, data);
  queue.pop_front();
  return static_cast<int>(n);
}

int HidUnit::handleSendFeature(std::size_t entry, std::span<const std::uint8_t> data) {
  transcript_.push_back(HidRecord{HidOp::SendFeature, entry, Bytes(data.begin(), data.end())});
  // The handler's return value replaces the byte count.
  if (sendFeature_) return sendFeature_(*this, data);
  return static_cast<int>(data.size());
}

int HidUnit::handleGetFeature(std::size_t entry, std::span<std::uint8_t> data) {
  // The buffer's current contents are recorded; their first byte is the requested id.
  transcript_.push_back(HidRecord{HidOp::GetFeature, entry, Bytes(data.begin(), data.end())});
  if (getFeature_) return getFeature_(*this, data);
  if (data.empty()) return -1;
  auto& queue = featureReports_[data[0]];
  // With nothing queued for that id the call fails with -1, unlike an input poll, which answers
  // with zeroes.
  if (queue.empty()) return -1;
  std::size_t n = copyOut(queue.front(), data);
  queue.pop_front();
  return static_cast<int>(n);
}

}  // namespace sim
