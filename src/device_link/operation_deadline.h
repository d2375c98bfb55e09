// The deadline of one whole operation on a unit (a recognition, a settings save), on the link's
// clock.
//
// While an OperationDeadline is alive it covers every exchange that the thread which opened it
// makes on its link (HID command exchanges, write-only sends and status reads, Airoha queries,
// BCCMD exchanges, DFU class requests); other threads are not affected. Each wait of such an
// exchange is cut to the time left. An exchange that runs out its bound (no reply in time, busy
// until the bound, a USB transfer that timed out) or finds the unit gone (its transfer fails: the
// device has left) ends the operation: the unit has stopped answering and is not asked again. Once
// the operation is over (the unit stopped answering, or the deadline has passed) every further
// exchange of the thread fails at once without reaching the unit, and USB open retries stop
// pausing. A unit that refuses a request (a failure status, a refused key) or answers it with a
// malformed reply answered: that does not end the operation. The operation also counts the
// exchanges sent and those that succeeded.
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

  // The operation is over: the unit did not answer an exchange, or the deadline has passed.
  bool over() const;
  // The unit did not answer an exchange: one ran out its bound or found the unit gone.
  bool unanswered() const { return boundRanOut() || unitLost(); }
  // An exchange ran out its bound: the unit stopped answering (or stayed busy past the bound).
  bool boundRanOut() const { return boundRanOut_.load(); }
  // An exchange found the unit gone: its transfer failed (the device left).
  bool unitLost() const { return unitLost_.load(); }
  // Exchanges the operation sent to the unit, and those of them that succeeded (a final status of
  // done, a BCCMD reply with status OK, a DFU request that went through).
  int exchangesSent() const { return exchangesSent_.load(); }
  int exchangesDone() const { return exchangesDone_.load(); }
  // Milliseconds left before the deadline; 0 once it has passed.
  std::uint64_t remainingMs() const;
  std::uint64_t deadlineMs() const { return deadlineMs_; }
  std::thread::id thread() const { return thread_; }

  // Called by the link when an exchange of the operation is sent, runs out its bound, finds the
  // unit gone or succeeds.
  void noteExchangeSent() { ++exchangesSent_; }
  void noteBoundRanOut() { boundRanOut_.store(true); }
  void noteUnitLost() { unitLost_.store(true); }
  void noteExchangeDone() { ++exchangesDone_; }

 private:
  DeviceLink& link_;
  std::thread::id thread_;
  std::uint64_t deadlineMs_;
  std::atomic<bool> boundRanOut_{false};
  std::atomic<bool> unitLost_{false};
  std::atomic<int> exchangesSent_{0};
  std::atomic<int> exchangesDone_{0};
};

}  // namespace device_link
