// A simulated HID unit of the maker: the collections it shows in the HID list, the state it keeps
// (setting keys, versions, address, values, Airoha data items) and the way it answers command
// reports, Airoha query frames and feature reports. Units live in a SimHidBackend, which owns them
// and hands out references; every setter may be called while the unit is in use.
//
// Command reports (1023-byte or 65-byte writes): the unit answers on the interrupt-in pipe
// (hid_read) with a reply of 67 bytes (65 for a 65-byte request): byte 0 the reply report id, byte
// 1 the echoed command, byte 2 the status (0 done, 1 busy, other failure), data from byte 3. Before
// the final reply it can send any number of busy replies, or busy replies without end.
//
// Airoha query frames (62-byte writes): the unit queues its answer as input reports with id 2, each
// carrying a chunk (byte 1 the chunk length, data from byte 2), after a chosen number of empty
// polls.
//
// Feature reports are recorded; what they do is scripted with onSendFeature / onGetFeature or a
// queue of feature reports to hand out.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace sim {

class FakeTiming;
class HidUnit;
class SimHidBackend;

using Bytes = std::vector<std::uint8_t>;

// Counts that mean "every time from now on".
inline constexpr int kAlways = -1;
inline constexpr int kEndless = -1;

// One collection of the unit as the HID list shows it.
struct HidEntry {
  std::uint16_t usagePage = 0xFF00;
  std::uint16_t usage = 1;
  // Writes through a collection that does not carry the commands fail.
  bool carriesCommands = true;
  // Opens of this entry that fail before one succeeds (kAlways: every open fails).
  int openFailures = 0;
};

enum class HidOp { Write, SendFeature, GetFeature };

// One report the unit received (GetFeature: the caller's buffer as handed over, byte 0 the id).
struct HidRecord {
  HidOp op;
  std::size_t entry;  // index of the collection it came through
  Bytes bytes;
};

// The answer to a command report or an Airoha query.
struct CommandReply {
  std::uint8_t status = 0;
  Bytes data;                          // command reply: from byte 3; query: after echo and status
  std::optional<std::uint8_t> echo{};  // the echoed command; the request's when empty
};

// Answers one request; std::nullopt leaves it unanswered.
using CommandHandler =
    std::function<std::optional<CommandReply>(HidUnit&, std::span<const std::uint8_t> request)>;
using SendFeatureHandler = std::function<int(HidUnit&, std::span<const std::uint8_t> report)>;
using GetFeatureHandler = std::function<int(HidUnit&, std::span<std::uint8_t> report)>;
// Sees an answer (command reply or query answer; empty: none) before the unit sends it and may
// change or drop it. Setters it calls on the unit apply to this answer already (busy replies, reply
// delay, report id, query chunks).
using ReplyFilter = std::function<void(HidUnit&, std::span<const std::uint8_t> request,
                                       std::optional<CommandReply>& reply)>;

// How the unit cuts an Airoha answer into input reports.
struct QueryChunk {
  std::size_t size = 0;      // data bytes taken from the answer (zeros once it is used up)
  int emptyPollsBefore = 0;  // polls answered with an empty report before this chunk
  std::optional<std::uint8_t> lengthByte{};  // what byte 1 claims; the real size when empty
  std::optional<std::uint8_t> reportId{};    // what byte 0 carries; 2 when empty
  // Time on the link's clock after the query before the chunk is handed out. The unit hands its
  // reports out in order: one not due yet holds back the reports behind it.
  std::uint64_t delayMs = 0;
};

class HidUnit {
 public:
  // Reply report sizes.
  static constexpr std::size_t kReplySize = 67;
  static constexpr std::size_t kReply65Size = 65;
  static constexpr std::size_t kQuerySize = 62;

  HidUnit(SimHidBackend& backend, std::size_t index, std::uint16_t vendorId,
          std::uint16_t productId);
  HidUnit(const HidUnit&) = delete;
  HidUnit& operator=(const HidUnit&) = delete;

  // --- identity and enumeration ---------------------------------------------------------------
  std::uint16_t vendorId() const;
  std::uint16_t productId() const;
  // The unit starts with one vendor collection (usage page 0xFF00, usage 1).
  HidUnit& setEntries(std::vector<HidEntry> entries);
  HidUnit& addEntry(HidEntry entry);
  HidEntry& entry(std::size_t index);
  std::size_t entryCount() const;
  // Path of an entry in the HID list; changes when the unit re-enumerates.
  std::string path(std::size_t entry = 0) const;
  bool present() const;

  // Leaves the HID list; open handles stop working.
  void vanish();
  // Comes back (at once) under another product id, with new paths.
  void reappear(std::uint16_t productId);
  // Vanishes vanishInMs from now (0: at once, and a command being answered gets no reply) and
  // reappears under productId once the clock has run afterMs more. A command handler that calls
  // it with vanishInMs > 0 acknowledges the command before the unit restarts.
  void restartAs(std::uint16_t productId, std::uint64_t afterMs, std::uint64_t vanishInMs = 0);
  // Runs `change` once, as the unit next reappears: a unit that comes back from its restart
  // behaving otherwise (busy for ever, silent).
  HidUnit& onNextReturn(std::function<void(HidUnit&)> change);

  // --- state ------------------------------------------------------------------------------------
  HidUnit& setKey(std::uint8_t key, std::vector<std::uint16_t> words);
  // Writes of `key` (command 0x04) are answered with a failure status and change nothing.
  HidUnit& refuseKeyWrites(std::uint8_t key);
  // A key the unit keeps in one length only (an FM block: 15 words, 11 on the six-preset units):
  // a write (0x04) of another word count is refused and changes nothing.
  HidUnit& setKeyLength(std::uint8_t key, std::size_t words);
  std::optional<std::vector<std::uint16_t>> key(std::uint8_t key) const;
  HidUnit& setVersion(std::array<std::uint8_t, 4> version);     // command 0x01
  HidUnit& setAddress(std::array<std::uint8_t, 6> address);     // command 0x02
  HidUnit& setValue(std::uint8_t command, std::uint8_t value);  // 0x12, 0x1A, 0x1B: reply byte 3
  HidUnit& setAirohaVersion(Bytes version);                     // query 1 (5 bytes)
  HidUnit& setAirohaAddress(Bytes address);                     // query 2 (6 bytes)
  HidUnit& setAirohaItem(std::uint8_t item, Bytes data);        // queries 3 and 4 (58 bytes)
  Bytes airohaItem(std::uint8_t item) const;

  // --- command behaviour ------------------------------------------------------------------------
  // Replaces the built-in answer to a command code.
  HidUnit& onCommand(std::uint8_t code, CommandHandler handler);
  // Final status for a code (the built-in answer's data stays).
  HidUnit& setStatus(std::uint8_t code, std::uint8_t status);
  // Status of the codes without a built-in answer (0 unless set).
  HidUnit& setDefaultStatus(std::uint8_t status);
  // Busy replies before the final reply of every request with this code (kEndless: no final).
  HidUnit& setBusyReplies(std::uint8_t code, int count);
  // The same for every command code (kEndless: a unit that answers busy to everything).
  HidUnit& setBusyRepliesToEveryCommand(int count);
  HidUnit& setBusyIntervalMs(std::uint64_t ms);  // time between busy replies (default 50)
  HidUnit& setReplyDelayMs(std::uint64_t ms);    // time before the first reply (default 1)
  HidUnit& setReplyReportId(std::uint8_t id);    // byte 0 of the replies (default 1)
  // Every answer passes through `filter` (the built-in answers and the handlers' alike).
  HidUnit& filterReplies(ReplyFilter filter);
  // Takes every request and answers none.
  HidUnit& setSilent(bool silent);
  // Takes `count` more requests (command reports and Airoha queries), then leaves the HID list at
  // the next one, which fails as a write to an unplugged device (kAlways: never).
  HidUnit& vanishAfterRequests(int count);
  // Every reply report and Airoha answer carries only the first half of its bytes (a short reply:
  // a command reply keeps its status, its data is cut).
  HidUnit& setShortReplies(bool shortReplies);
  // Every reply report and Airoha answer is noise behind its report id: the status is neither
  // done nor busy, the data bytes are not the unit's (a garbled reply).
  HidUnit& setGarbledReplies(bool garbled);
  HidUnit& failNextWrites(int count);  // kAlways: every write fails
  // After `after` reads that go through, `count` reads fail (kAlways: every read fails).
  HidUnit& failNextReads(int count, int after = 0);
  // Queues a raw reply for hid_read, available after delayMs.
  HidUnit& queueReply(Bytes report, std::uint64_t delayMs = 0);
  // The replies to the command reports `picks` chooses come late: the n-th such reply lateMs[n]
  // after its request on the link's clock (kNoAnswer: never), and the replies behind it are held
  // back until it has gone, as the unit answers in order on one pipe; picked requests past the
  // list are answered as usual. (A reply filter: it takes the place of one set before.)
  HidUnit& answerCommandsLate(std::function<bool(std::span<const std::uint8_t> request)> picks,
                              std::vector<std::uint64_t> lateMs);
  // What the system does with command replies across a close: those the unit sent that no handle
  // read before the last one closed, and those it sent while none of its handles was open, are
  // gone; a handle opened later gets what the unit sends from then on. Off by default: the unit
  // keeps them until they are read, a stricter model.
  HidUnit& setRepliesLostWhileClosed(bool lost);

  // --- Airoha queries ---------------------------------------------------------------------------
  HidUnit& onQuery(std::uint8_t command, CommandHandler handler);
  // How every following answer is cut: exactly the plan's chunks (answer bytes the plan leaves
  // over are not sent). An empty plan sends one chunk per 60 bytes at once.
  HidUnit& setQueryChunks(std::vector<QueryChunk> plan);
  // Time every hid_get_input_report call spends in the kernel before it returns (default 0).
  HidUnit& setInputReportPollCostMs(std::uint64_t ms);
  // Queues a raw input report (byte 0 its id) handed out after emptyPollsBefore empty polls.
  HidUnit& queueInputReport(Bytes report, int emptyPollsBefore = 0);
  // The answers to the first `times` queries that `picks` chooses come in part: their first
  // kCutAnswerBytes in time, the rest after the query's bound when `restLate`, or never. (A reply
  // filter: it takes the place of one set before.)
  static constexpr std::size_t kCutAnswerBytes = 4;
  HidUnit& cutQueryAnswers(std::function<bool(std::span<const std::uint8_t> request)> picks,
                           int times, bool restLate);
  // The answers to the queries `picks` chooses come whole but late: the n-th such answer
  // lateMs[n] after its query on the link's clock (kNoAnswer: never), queued behind the answers
  // before it, as the unit answers in order; picked queries past the list are answered at once.
  // (A reply filter: it takes the place of one set before.)
  static constexpr std::uint64_t kNoAnswer = UINT64_MAX;
  HidUnit& answerQueriesLate(std::function<bool(std::span<const std::uint8_t> request)> picks,
                             std::vector<std::uint64_t> lateMs);

  // --- feature reports --------------------------------------------------------------------------
  HidUnit& onSendFeature(SendFeatureHandler handler);
  HidUnit& onGetFeature(GetFeatureHandler handler);
  // Queues a feature report (byte 0 its id) for hid_get_feature_report.
  HidUnit& queueFeatureReport(Bytes report);

  // --- what the unit saw ------------------------------------------------------------------------
  std::vector<HidRecord> transcript() const;
  // Command codes (byte 1) of the command reports written, in order.
  std::vector<std::uint8_t> commandsReceived() const;
  // Query commands (byte 2) of the Airoha frames written, in order.
  std::vector<std::uint8_t> queriesReceived() const;
  std::size_t readsServed() const;       // replies handed out by hid_read
  std::size_t inputReportPolls() const;  // hid_get_input_report calls
  void clearTranscript();

 private:
  friend class SimHidBackend;

  struct Pending {
    Bytes report;
    std::uint64_t readyAtMs = 0;
  };
  struct InputReport {
    Bytes report;
    int emptyPolls = 0;
    std::uint64_t readyAtMs = 0;
  };

  // Called by the backend with its lock held; `entry` is the collection of the handle.
  int handleWrite(std::size_t entry, std::span<const std::uint8_t> data);
  int handleRead(std::span<std::uint8_t> data, int timeoutMs);
  int handleGetInputReport(std::span<std::uint8_t> data);
  int handleSendFeature(std::size_t entry, std::span<const std::uint8_t> data);
  int handleGetFeature(std::size_t entry, std::span<std::uint8_t> data);
  unsigned generation() const { return generation_; }
  void applySchedule(std::uint64_t nowMs);  // scheduled vanishing and reappearing
  // A handle opens while none of the unit's is open: what the system would have dropped goes.
  void firstHandleOpens();
  void goAway();

  std::optional<CommandReply> answerCommand(std::span<const std::uint8_t> request);
  std::optional<CommandReply> answerQuery(std::span<const std::uint8_t> request);
  void queueCommandReplies(std::uint8_t code, const CommandReply& reply, std::size_t size);
  // The garbled and short reply faults applied to a reply whose status is at `statusAt` (what
  // comes before it stays as it is).
  void spoil(Bytes& report, std::size_t statusAt) const;
  void queueQueryAnswer(const Bytes& answer);
  static bool takeFailure(int& count);

  SimHidBackend& backend_;
  FakeTiming& timing_;
  std::recursive_mutex& mutex_;
  std::size_t index_;

  std::uint16_t vendorId_;
  std::uint16_t productId_;
  std::vector<HidEntry> entries_{HidEntry{}};
  bool present_ = true;
  unsigned generation_ = 0;
  std::optional<std::uint64_t> vanishAtMs_;
  std::optional<std::uint64_t> reappearAtMs_;
  std::uint16_t reappearProductId_ = 0;
  std::function<void(HidUnit&)> onNextReturn_;

  std::map<std::uint8_t, std::vector<std::uint16_t>> keys_;
  std::set<std::uint8_t> refusedKeys_;
  std::map<std::uint8_t, std::size_t> keyLengths_;
  std::array<std::uint8_t, 4> version_{};
  std::array<std::uint8_t, 6> address_{};
  std::map<std::uint8_t, std::uint8_t> values_;
  Bytes airohaVersion_ = Bytes(5, 0);
  Bytes airohaAddress_ = Bytes(6, 0);
  std::map<std::uint8_t, Bytes> airohaItems_;

  std::map<std::uint8_t, CommandHandler> commandHandlers_;
  ReplyFilter replyFilter_;
  std::map<std::uint8_t, std::uint8_t> statusOverrides_;
  std::map<std::uint8_t, int> busyReplies_;
  std::uint8_t defaultStatus_ = 0;
  std::uint64_t busyIntervalMs_ = 50;
  std::uint64_t replyDelayMs_ = 1;
  std::optional<std::uint64_t> answerDelayMs_;  // this request's reply delay, set by a filter
  bool repliesLostWhileClosed_ = false;
  std::uint8_t replyReportId_ = 1;
  bool silent_ = false;
  int requestsBeforeVanishing_ = kAlways;
  bool shortReplies_ = false;
  bool garbled_ = false;
  std::uint64_t inputReportPollCostMs_ = 0;
  int writeFailures_ = 0;
  int readFailures_ = 0;
  int readsBeforeFailures_ = 0;
  std::deque<Pending> pending_;
  std::optional<Pending> endlessBusy_;  // the busy reply sent again and again

  std::map<std::uint8_t, CommandHandler> queryHandlers_;
  std::vector<QueryChunk> queryPlan_;
  std::map<std::uint8_t, std::deque<InputReport>> inputReports_;

  SendFeatureHandler sendFeature_;
  GetFeatureHandler getFeature_;
  std::map<std::uint8_t, std::deque<Bytes>> featureReports_;

  std::vector<HidRecord> transcript_;
  std::size_t readsServed_ = 0;
  std::size_t inputReportPolls_ = 0;
};

}  // namespace sim
