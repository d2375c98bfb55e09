// The deadline of one whole operation on a unit (a recognition, a settings save), on the link's
// clock.
//
// While an OperationDeadline is alive it covers every exchange that the thread which opened it
// makes on its link (HID command exchanges, write-only sends and status reads, Airoha queries,
// BCCMD exchanges, DFU class requests); other threads are not affected. Each wait of such an
// exchange is cut to the time left. An exchange that runs out a bound of its own or finds the unit
// gone ends the operation, and so does a read left unanswered twice: every further exchange of the
// thread then fails at once without reaching the unit. A refusal or a malformed whole reply is an
// answer and ends nothing. What a missed, cut or late reply leads to is told in one place,
// docs/architecture.md, "Late, cut and owed replies".
//
// Workers open one at the start of their operation and consult over() to stop early and to tell a
// unit that does not answer from one that refused: nothing read in an operation that ended so is
// kept, and no write follows from it.
#pragma once

#include <atomic>
#include <cstdint>
#include <thread>

namespace device_link {

class DeviceLink;

// Replies missed in a row after which a unit counts as having stopped answering, whatever the
// requests were (a read left unanswered twice ends the operation at once); any reply that comes
// starts the count again.
inline constexpr int kMissedRepliesInARow = 3;

// Times a read is asked in all when its replies miss their windows: once more, after what the
// first ask still owes was awaited and dropped.
inline constexpr int kReadAttempts = 2;

class OperationDeadline {
 public:
  // Opens an operation of at most `budgetMs` on `link` for the calling thread.
  OperationDeadline(DeviceLink& link, std::uint64_t budgetMs);
  // The same on the current link.
  explicit OperationDeadline(std::uint64_t budgetMs);
  ~OperationDeadline();
  OperationDeadline(const OperationDeadline&) = delete;
  OperationDeadline& operator=(const OperationDeadline&) = delete;

  // The operation is over: the unit stopped answering, or the deadline has passed.
  bool over() const;
  // The unit stopped answering: an exchange ran out its bound or found the unit gone, a read was
  // left unanswered twice, or kMissedRepliesInARow replies were missed in a row.
  bool unanswered() const { return boundRanOut() || unitLost(); }
  // An exchange ran out its bound, a read was left unanswered twice, or replies were missed
  // kMissedRepliesInARow times in a row: the unit stopped answering (or stayed busy past it).
  bool boundRanOut() const { return boundRanOut_.load(); }
  // An exchange found the unit gone: its transfer failed (the device left).
  bool unitLost() const { return unitLost_.load(); }
  // Exchanges the operation sent to the unit, those the unit answered (a HID or BCCMD reply, a
  // whole Airoha answer, whatever it said) and those that succeeded (a final status of done, a
  // BCCMD reply with status OK, a DFU request that went through).
  int exchangesSent() const { return exchangesSent_.load(); }
  int exchangesAnswered() const { return exchangesAnswered_.load(); }
  int exchangesDone() const { return exchangesDone_.load(); }
  // Replies missed since the last one that came.
  int repliesMissedInARow() const { return missedInARow_.load(); }
  // Milliseconds left before the deadline; 0 once it has passed.
  std::uint64_t remainingMs() const;
  std::uint64_t deadlineMs() const { return deadlineMs_; }
  std::thread::id thread() const { return thread_; }

  // Called by the link when an exchange of the operation is sent, runs out its bound, finds the
  // unit gone, misses its reply, is answered or succeeds, and when a read asked twice missed both
  // replies.
  void noteExchangeSent() { ++exchangesSent_; }
  void noteBoundRanOut() { boundRanOut_.store(true); }
  void noteUnitLost() { unitLost_.store(true); }
  void noteReplyMissed();
  void noteAnswered();
  void noteExchangeDone() { ++exchangesDone_; }
  void noteReadUnanswered() { boundRanOut_.store(true); }

 private:
  DeviceLink& link_;
  std::thread::id thread_;
  std::uint64_t deadlineMs_;
  std::atomic<bool> boundRanOut_{false};
  std::atomic<bool> unitLost_{false};
  std::atomic<int> exchangesSent_{0};
  std::atomic<int> exchangesAnswered_{0};
  std::atomic<int> exchangesDone_{0};
  std::atomic<int> missedInARow_{0};
};

}  // namespace device_link
