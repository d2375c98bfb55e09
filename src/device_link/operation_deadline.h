// The deadline of one whole operation on a unit (a recognition, a settings save), on the link's
// clock.
//
// While an OperationDeadline is alive it covers every exchange that the thread which opened it
// makes on its link (HID command exchanges, write-only sends and status reads, Airoha queries,
// BCCMD exchanges, DFU class requests); other threads are not affected. Each wait of such an
// exchange is cut to the time left. An exchange that runs out a bound of its own (no HID reply
// within 10 s, busy until the bound, a USB transfer that timed out) or finds the unit gone (its
// transfer fails: the device has left) ends the operation: the unit has stopped answering and is
// not asked again. A BCCMD reply that is not one whole event within its 10 ms window (none came,
// only its first packets, or bytes that do not open an event) and an Airoha query whose answer is
// not complete within its polling bound are replies missed; so is an Airoha answer that may be a
// late one (after an owed answer that had not come: a first piece that does not open it, or a
// whole answer that another report follows). A read whose reply was missed is asked
// once more (a BCCMD read after the reply it is owed, whole or the rest of a cut one, was awaited
// up to kBccmdOwedReplyWaitMs and dropped); when the second reply is missed too the unit has
// stopped answering and the operation ends, so a reply that is only late is never taken for data
// and a silent unit is never read as one that holds defaults. A write whose reply was missed fails
// like a refused one (it is not sent twice; the BCCMD exchange after it awaits and drops its reply
// the same way); kMissedRepliesInARow missed replies in a row end the operation as well. Once the
// operation is over (the unit stopped answering, or the deadline has passed) every further
// exchange of the thread fails at once without reaching the unit, and USB open retries stop
// pausing. A unit that refuses a request (a failure status, a refused key) or answers it with a
// malformed reply (a whole event that does not hold what was asked) answered: that does not end
// the operation. The operation also counts the exchanges sent, those answered and those that
// succeeded.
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
// requests were (a read left unanswered twice ends the operation at once). A unit that has stopped
// misses every window from then on. One that is only late (busy for a moment writing its store, or
// its reply held up on the bus) misses one window and answers the next exchange: a BCCMD exchange
// first awaits the late reply (up to kBccmdOwedReplyWaitMs, 250 ms). Three cost a stopped CSR unit
// three 10 ms windows and two such waits (about half a second) and a stopped Airoha unit three
// query bounds (30 s), well within the deadlines of a save (60 s) and of a recognition (90 s).
inline constexpr int kMissedRepliesInARow = 3;

// Times a read is asked in all when its replies miss their windows: once more, after the late
// reply was awaited and dropped, since a unit whose reply then misses its window again has stopped
// (or stays busy longer than the wait).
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
