// The deadline of one whole operation on a unit (a recognition, a settings save), on the link's
// clock.
//
// While an OperationDeadline is alive it covers every exchange that the thread which opened it
// makes on its link (HID command exchanges, write-only sends and status reads, Airoha queries,
// BCCMD exchanges); other threads are not affected. Each wait of such an exchange is cut to the
// time left. An exchange that runs out its bound (no reply in time, busy until the bound, a USB
// transfer that timed out) ends the operation: the unit has stopped answering and is not asked
// again. Once the operation is over (a bound ran out, or the deadline has passed) every further
// exchange of the thread fails at once without reaching the unit, and USB open retries stop
// pausing. A unit that refuses a request (a failure status, a refused key) answered: that does
// not end the operation.
//
// Workers open one at the start of their operation and consult over() to stop early and to tell a
// unit that does not answer from one that refused.
#pragma once

#include <atomic>
#include <cstdint>
#include <thread>

namespace device_link {

class DeviceLink;

class OperationDeadline {
 public:
  // Opens an operation of at most `budgetMs` on `link` for the calling thread.
  OperationDeadline(DeviceLink& link, std::uint64_t budgetMs);
  // The same on the current link.
  explicit OperationDeadline(std::uint64_t budgetMs);
  ~OperationDeadline();
  OperationDeadline(const OperationDeadline&) = delete;
  OperationDeadline& operator=(const OperationDeadline&) = delete;

  // The operation is over: an exchange ran out its bound, or the deadline has passed.
  bool over() const;
  // An exchange ran out its bound: the unit stopped answering (or stayed busy past the bound).
  bool boundRanOut() const { return boundRanOut_.load(); }
  // Milliseconds left before the deadline; 0 once it has passed.
  std::uint64_t remainingMs() const;
  std::uint64_t deadlineMs() const { return deadlineMs_; }
  std::thread::id thread() const { return thread_; }

  // Called by the link when an exchange of the operation ran out its bound.
  void noteBoundRanOut() { boundRanOut_.store(true); }

 private:
  DeviceLink& link_;
  std::thread::id thread_;
  std::uint64_t deadlineMs_;
  std::atomic<bool> boundRanOut_{false};
};

}  // namespace device_link
