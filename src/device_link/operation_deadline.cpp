/*
 * Implements operation deadlines and the link's registry of live operations. Each
 * OperationDeadline adds itself to its link when constructed and removes itself when destroyed, so
 * it must outlive every exchange its thread makes for that operation. The link's exchange code
 * looks up the calling thread's innermost operation through operationOfThisThread. It then uses
 * that operation to refuse exchanges once it is over, to shorten waits, and to count exchanges
 * sent, answered and done and to flag missed replies and lost units. Threads with no operation
 * pass through unaffected.
 */
#include "operation_deadline.h"

#include "device_link.h"

#include <algorithm>

namespace device_link {

OperationDeadline::OperationDeadline(DeviceLink& link, std::uint64_t budgetMs)
    : link_(link),
      thread_(std::this_thread::get_id()),
      deadlineMs_(link.timing().nowMs() + budgetMs) {
  link_.openOperation(*this);
}

OperationDeadline::OperationDeadline(std::uint64_t budgetMs)
    : OperationDeadline(DeviceLink::current(), budgetMs) {}

OperationDeadline::~OperationDeadline() {
  link_.closeOperation(*this);
}

bool OperationDeadline::over() const {
  return unanswered() || link_.timing().nowMs() >= deadlineMs_;
}

void OperationDeadline::noteReplyMissed() {
  // The streak must reach kMissedRepliesInARow: misses counted 1, 2, 3 set boundRanOut_ at 3, and
  // it then stays set.
  if (++missedInARow_ >= kMissedRepliesInARow) boundRanOut_.store(true);
}

void OperationDeadline::noteAnswered() {
  ++exchangesAnswered_;
  // Any answer, even a refusal, resets the missed streak to 0.
  missedInARow_.store(0);
}

std::uint64_t OperationDeadline::remainingMs() const {
  const std::uint64_t now = link_.timing().nowMs();
  // Checked first to avoid unsigned wraparound: with now at 7000 and deadline at 6000, the result
  // is 0.
  return now >= deadlineMs_ ? 0 : deadlineMs_ - now;
}

// --- the link's side ----------------------------------------------------------------------------

void DeviceLink::openOperation(OperationDeadline& operation) {
  std::lock_guard lock(operationMutex_);
  operations_.push_back(&operation);
}

void DeviceLink::closeOperation(OperationDeadline& operation) {
  std::lock_guard lock(operationMutex_);
  std::erase(operations_, &operation);
}

OperationDeadline* DeviceLink::operationOfThisThread() {
  const std::thread::id self = std::this_thread::get_id();
  std::lock_guard lock(operationMutex_);
  // The innermost operation the thread opened.
  const auto found = std::find_if(operations_.rbegin(), operations_.rend(),
                                  [&](const OperationDeadline* o) { return o->thread() == self; });
  return found != operations_.rend() ? *found : nullptr;
}

bool DeviceLink::operationOver() {
  const OperationDeadline* operation = operationOfThisThread();
  return operation != nullptr && operation->over();
}

bool DeviceLink::exchangeMayStart() {
  OperationDeadline* operation = operationOfThisThread();
  if (operation == nullptr) return true;
  // An exchange refused here is not counted as sent.
  if (operation->over()) return false;
  operation->noteExchangeSent();
  return true;
}

std::uint64_t DeviceLink::boundedWaitMs(std::uint64_t ms) {
  const OperationDeadline* operation = operationOfThisThread();
  // For example, a wait of 10000 with 300 ms left becomes 300.
  return operation != nullptr ? std::min(ms, operation->remainingMs()) : ms;
}

void DeviceLink::noteBoundRanOut() {
  // Like the other note functions below, this does nothing when the thread has no live operation.
  if (OperationDeadline* operation = operationOfThisThread()) operation->noteBoundRanOut();
}

void DeviceLink::noteUnitLost() {
  if (OperationDeadline* operation = operationOfThisThread()) operation->noteUnitLost();
}

void DeviceLink::noteReplyMissed() {
  if (OperationDeadline* operation = operationOfThisThread()) operation->noteReplyMissed();
}

void DeviceLink::noteReadUnanswered() {
  if (OperationDeadline* operation = operationOfThisThread()) operation->noteReadUnanswered();
}

void DeviceLink::noteAnswered() {
  if (OperationDeadline* operation = operationOfThisThread()) operation->noteAnswered();
}

void DeviceLink::noteExchangeDone() {
  if (OperationDeadline* operation = operationOfThisThread()) operation->noteExchangeDone();
}

}  // namespace device_link
