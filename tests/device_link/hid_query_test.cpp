// The Airoha query: a 62-byte frame out, the answer gathered from chunks of input report 2.
#include "device_link/hid_transport.h"
#include "device_link/operation_deadline.h"
#include "sim/hid_rig.h"

#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <optional>

namespace {

using namespace device_link;
using sim::Bytes;
using sim::QueryChunk;

class HidQuery : public ::testing::Test {
 protected:
  HidQuery() : unit(rig.hid.addUnit(kMeshAiroha)) {
    int pid = 0;
    std::string message;
    EXPECT_EQ(DeviceHidOpenMeshAiroha(pid, message), 0);
  }
  ~HidQuery() override { EXPECT_TRUE(rig.hid.misuse().empty()); }

  void reopen() {
    DeviceHidCloseAll();
    int pid = 0;
    std::string message;
    EXPECT_EQ(DeviceHidOpenMeshAiroha(pid, message), 0);
  }

  int query(std::uint8_t command, std::uint8_t argument = 0) {
    request = HidQueryFrame{1, 0, command, argument};
    return DeviceHidQuery(0, request, reply);
  }

  // Reads `item` (asked again when its answer is missed), expecting the unit's value: its cost in
  // ms on the link's clock.
  std::uint64_t readCost(std::uint8_t item) {
    const std::uint64_t start = rig.timing.nowMs();
    request = HidQueryFrame{1, 0, 3, item};
    EXPECT_EQ(DeviceHidReadQuery(0, request, reply), 1);
    EXPECT_EQ(Bytes(reply.begin() + 4, reply.end()), unit.airohaItem(item));
    return rig.timing.nowMs() - start;
  }

  sim::HidRig rig;
  sim::HidUnit& unit;
  HidQueryFrame request{};
  HidQueryFrame reply{};
};

TEST_F(HidQuery, GathersTheVersionFromTwoChunks) {
  unit.setAirohaVersion({1, 2, 3, 4, 5}).setQueryChunks({{4, 3}, {3, 2}});
  ASSERT_EQ(query(1), 1);
  EXPECT_EQ(Bytes(reply.begin(), reply.begin() + 10), (Bytes{2, 7, 1, 0, 1, 2, 3, 4, 5, 0}));
  EXPECT_EQ(request[1], 0x3C);
  EXPECT_EQ(unit.transcript().at(0).bytes, Bytes(request.begin(), request.end()));
  EXPECT_EQ(unit.inputReportPolls(), 7u);       // 3 empty, chunk, 2 empty, chunk
  EXPECT_EQ(rig.timing.sleepCount(), 1u + 6u);  // after the write and every open poll
}

TEST_F(HidQuery, ReadsAndWritesDataItems) {
  Bytes item(58);
  for (std::size_t i = 0; i < item.size(); ++i) item[i] = static_cast<std::uint8_t>(i + 1);
  unit.setAirohaItem(3, item).setQueryChunks({{30}, {30, 4}});
  ASSERT_EQ(query(3, 3), 1);
  EXPECT_EQ(reply[1], 60);
  EXPECT_EQ(Bytes(reply.begin() + 4, reply.end()), item);

  request = HidQueryFrame{1, 0, 4, 5, 0x11, 0x22};
  unit.setQueryChunks({});
  ASSERT_EQ(DeviceHidQuery(0, request, reply), 1);
  EXPECT_EQ(reply[1], 2);
  EXPECT_EQ(unit.airohaItem(5).at(1), 0x22);
}

struct ChunkCase {
  const char* name;
  std::uint8_t command;
  std::vector<QueryChunk> plan;
  int result;
};

class HidQueryChunks : public HidQuery, public ::testing::WithParamInterface<ChunkCase> {};

TEST_P(HidQueryChunks, SucceedsOnlyOnExactlyTheExpectedLength) {
  unit.setQueryChunks(GetParam().plan);
  EXPECT_EQ(query(GetParam().command), GetParam().result);
  EXPECT_LE(reply[1], 60);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HidQueryChunks,
    ::testing::Values(ChunkCase{"OneChunk", 2, {{8}}, 1},
                      ChunkCase{"ByteByByte", 10, {{1, 5}, {1, 5}, {1, 5}}, 1},
                      ChunkCase{"TwoBytesForACommandWithoutData", 0x5B, {}, 1},
                      ChunkCase{"FourAndFourIsMoreThanSeven", 1, {{4}, {4}}, 0},
                      ChunkCase{"ShortReply", 1, {{6}}, 0},
                      ChunkCase{"ChunkClaimsMoreThanItCarries", 1, {{7, 0, 200}}, 0},
                      ChunkCase{"ChunksWouldPassTheReplyBuffer", 3, {{59}, {59}}, 0},
                      ChunkCase{"WrongReportId", 1, {{7, 0, {}, 3}}, 0},
                      ChunkCase{"UnlistedCommand", 14, {}, 0}),
    [](const ::testing::TestParamInfo<ChunkCase>& info) { return std::string(info.param.name); });

// Commands 0 to 13 and 0x50 to 0x5B are listed; five of them carry data. Every other command has
// no expected length, so its query can never succeed.
TEST(AirohaReplyLength, ListedCommandsExpectTheirDataPlusTwoOthersNothing) {
  const std::map<int, std::size_t> data{{1, 5}, {2, 6}, {3, 58}, {6, 2}, {10, 1}};
  for (int command = 0; command <= 0xFF; ++command) {
    const bool listed = command <= 13 || (command >= 0x50 && command <= 0x5B);
    const auto row = data.find(command);
    const std::size_t expected = !listed ? 0 : (row != data.end() ? row->second : 0) + 2;
    EXPECT_EQ(AirohaExpectedLength(static_cast<std::uint8_t>(command)), expected) << command;
  }
}

TEST_F(HidQuery, FailsOnAWrongEchoOrStatus) {
  unit.onQuery(1, [](sim::HidUnit&, std::span<const std::uint8_t>) {
    return sim::CommandReply{0, Bytes(5), 2};
  });
  EXPECT_EQ(query(1), 0);
  unit.onQuery(1, [](sim::HidUnit&, std::span<const std::uint8_t>) {
    return sim::CommandReply{4, Bytes(5)};
  });
  EXPECT_EQ(query(1), 0);
  EXPECT_EQ(reply[3], 4);
}

// The query is bounded by the time it takes, not by the number of polls: a poll that blocks in
// the kernel for seconds must not stretch the query to hours.
TEST_F(HidQuery, EndsOnceItsTimeBudgetIsSpent) {
  const struct {
    std::uint64_t pollCostMs;
    int emptyPollsBefore;  // -1: the unit never answers
    int result;
    std::size_t polls;
    std::uint64_t elapsedMs;
  } cases[] = {
      {0, -1, 0, 9'999, 10'000},    // a poll every millisecond after the write's pause
      {2'000, -1, 0, 5, 10'006},    // polls at 1, 2002, 4003, 6004 and 8005 ms
      {60'000, -1, 0, 1, 60'002},   // one poll that blocks past the budget is the last
      {500, 18, 1, 19, 9'519},      // an answer just inside the budget
      {0, 9'998, 1, 9'999, 9'999},  // the last poll within the budget still counts
      {500, 20, 0, 20, 10'021},     // one poll too late (its answer stays queued)
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "cost " << c.pollCostMs << " ms, answer after "
                                    << c.emptyPollsBefore << " empty polls");
    // Each case on a fresh unit, unplugged and plugged in again: a unit left owing an answer has
    // it dropped first by its next query (below), however long it was closed, and those polls
    // would count here.
    unit.reappear(unit.productId());
    reopen();
    unit.clearTranscript();
    unit.setInputReportPollCostMs(c.pollCostMs).setSilent(c.emptyPollsBefore < 0);
    if (c.emptyPollsBefore >= 0) unit.setQueryChunks({{7, c.emptyPollsBefore}});
    const std::size_t pollsBefore = unit.inputReportPolls();
    const std::uint64_t start = rig.timing.nowMs();
    EXPECT_EQ(query(1), c.result);
    EXPECT_EQ(unit.inputReportPolls() - pollsBefore, c.polls);
    EXPECT_EQ(rig.timing.nowMs() - start, c.elapsedMs);
    if (c.result == 0) {
      EXPECT_EQ(reply[3], 0xFF);
    }
  }
}

// Item reads after one whose answer did not come whole: item 7's answer (or the rest of it) comes
// late, and item 8's answer comes in two chunks. An item's answer echoes only the command, so what
// came late would pass for item 8's answer, whole or glued in front of its first chunk.
class HidQueryAfterAMiss : public HidQuery {
 protected:
  HidQueryAfterAMiss() {
    Bytes first(58);
    std::iota(first.begin(), first.end(), std::uint8_t{0x10});
    first[28] = 3;  // the rest of item 7's answer starts like an answer: command 3, status 0
    first[29] = 0;
    Bytes second(58);
    std::iota(second.begin(), second.end(), std::uint8_t{0x80});
    unit.setAirohaItem(7, first).setAirohaItem(8, second);
  }

  // Item 7's answer from byte `from` on, as one input report that arrives after `emptyPolls` polls.
  void sendLate(std::size_t from, int emptyPolls) {
    Bytes answer{3, 0};
    const Bytes data = unit.airohaItem(7);
    answer.insert(answer.end(), data.begin(), data.end());
    Bytes report{2, static_cast<std::uint8_t>(answer.size() - from)};
    report.insert(report.end(), answer.begin() + static_cast<std::ptrdiff_t>(from), answer.end());
    report.resize(sim::HidUnit::kQuerySize);
    unit.queueInputReport(report, emptyPolls);
  }

  // Item 8 read: whether it succeeded with its own value.
  bool readsItem8() {
    unit.setQueryChunks({{30}, {30}});
    return query(3, 8) == 1 && Bytes(reply.begin() + 4, reply.end()) == unit.airohaItem(8);
  }
};

struct LateCase {
  const char* name;
  std::size_t inTime;  // bytes of item 7's answer that came within its budget
  int lateAfter;       // empty polls after item 7's query before the rest comes; -1: never
};

class HidQueryLateAnswer : public HidQueryAfterAMiss,
                           public ::testing::WithParamInterface<LateCase> {};

TEST_P(HidQueryLateAnswer, IsNotTakenForTheNextItem) {
  const LateCase& c = GetParam();
  unit.setSilent(c.inTime == 0).setQueryChunks({{c.inTime}});
  EXPECT_EQ(query(3, 7), 0);
  unit.setSilent(false);
  if (c.lateAfter >= 0) sendLate(c.inTime, c.lateAfter);
  EXPECT_TRUE(readsItem8());
  EXPECT_EQ(unit.queriesReceived(), (Bytes{3, 3}));
}

INSTANTIATE_TEST_SUITE_P(Cases, HidQueryLateAnswer,
                         ::testing::Values(LateCase{"WholeAnswerBeforeTheNextQuery", 0, 0},
                                           LateCase{"WholeAnswerWhileTheNextQueryDrops", 0, 3},
                                           LateCase{"RestBeforeTheNextQuery", 30, 0},
                                           LateCase{"RestWhileTheNextQueryDrops", 30, 3},
                                           LateCase{"NothingLate", 0, -1},
                                           LateCase{"RestNeverComes", 30, -1}),
                         [](const ::testing::TestParamInfo<LateCase>& info) {
                           return std::string(info.param.name);
                         });

// The rest of item 7's answer comes later than the next query's drop, and does not open an answer:
// item 8's query fails at once rather than glue its own answer onto it, and the item 8 query after
// that drops that answer and reads its own.
TEST_F(HidQueryAfterAMiss, APieceLaterThanTheDropIsNotGluedOntoTheNextAnswer) {
  unit.setAirohaItem(7, Bytes(58, 0x44)).setQueryChunks({{30}});
  EXPECT_EQ(query(3, 7), 0);
  sendLate(30, 2 * static_cast<int>(kAirohaStaleDrainMs));
  EXPECT_FALSE(readsItem8());
  EXPECT_EQ(reply[1], 0);  // nothing gathered
  EXPECT_TRUE(readsItem8());
}

// Item 7's answer comes after the next query's drop gave up on it, at the end of item 8's budget,
// and item 8's own answer only after that budget: item 8 cannot see whether its own answer follows
// the one it gathered, so it takes nothing (a reply missed), and the query after it drops its
// answer and reads its own.
TEST_F(HidQueryAfterAMiss, AWholeAnswerTooLateToConfirmIsNotTaken) {
  unit.setSilent(true);
  EXPECT_EQ(query(3, 7), 0);
  unit.setSilent(false).setQueryChunks({{.size = 60, .delayMs = kAirohaQueryBudgetMs}});
  sendLate(0, static_cast<int>(kAirohaQueryBudgetMs - kAirohaStaleDrainMs / 2));
  EXPECT_EQ(query(3, 8), 0);
  EXPECT_EQ(reply[3], 0xFF);
  EXPECT_TRUE(readsItem8());
}

// A unit that keeps sending late answers (here copies of item 7's, each of which would pass for
// item 8's) is dropped for a bounded time, not until it stops: the query then fails unsent, as a
// reply missed, however long each poll blocks.
class HidQueryEndlessLateAnswers : public HidQueryAfterAMiss,
                                   public ::testing::WithParamInterface<std::uint64_t> {};

TEST_P(HidQueryEndlessLateAnswers, AreDroppedForABoundedTimeThenTheQueryFails) {
  const std::uint64_t pollCostMs = GetParam();
  OperationDeadline operation(4 * kAirohaQueryBudgetMs);
  unit.setSilent(true);
  EXPECT_EQ(query(3, 7), 0);
  unit.setSilent(false).setInputReportPollCostMs(pollCostMs);
  for (int i = 0; i < 1'000; ++i) sendLate(0, 0);
  for (int missed = 2; missed <= kMissedRepliesInARow; ++missed) {
    const std::uint64_t start = rig.timing.nowMs();
    EXPECT_FALSE(readsItem8());
    EXPECT_EQ(reply[3], 0xFF);
    EXPECT_LE(rig.timing.nowMs() - start, kAirohaStaleDrainMs + pollCostMs);
    EXPECT_EQ(operation.repliesMissedInARow(), missed);
  }
  EXPECT_TRUE(operation.boundRanOut());
  EXPECT_EQ(unit.queriesReceived(), (Bytes{3}));
}

INSTANTIATE_TEST_SUITE_P(PollCosts, HidQueryEndlessLateAnswers, ::testing::Values(0u, 5u, 3'000u));

// Reads after one whose first ask missed: the unit answers item 5's read 10.5 s late, so its answer
// to the first ask comes while the second ask waits, and its answer to the other ask may still
// come: at once behind it, later than the next query's drop, or never. An item's answer echoes only
// the command. The reads that follow, of another command and of the next item in either order,
// give the unit's values: never another query's answer, never a failure the unit did not send;
// also when the operation ends after item 5's read and the unit is closed and opened again before
// the others (the answer owed is the unit's, not the handle's). The control answers at once.
struct OtherAnswerCase {
  const char* name;
  std::uint64_t secondAnswerMs;  // after the second ask; kNoAnswer: never
  bool nextItemFirst;
  bool reopen = false;
  std::uint64_t firstAnswerMs = kAirohaQueryBudgetMs + 500;
};

void PrintTo(const OtherAnswerCase& c, std::ostream* out) {
  *out << c.name;
}

class HidReadQueryOtherAnswer : public HidQuery,
                                public ::testing::WithParamInterface<OtherAnswerCase> {};

TEST_P(HidReadQueryOtherAnswer, IsNeverTakenForTheNextQuerys) {
  const OtherAnswerCase& c = GetParam();
  unit.setAirohaAddress({1, 2, 3, 4, 5, 6});
  unit.setAirohaItem(5, Bytes(58, 0x55)).setAirohaItem(6, Bytes(58, 0x66));
  unit.answerQueriesLate([](auto request) { return request[2] == 3 && request[3] == 5; },
                         {c.firstAnswerMs, c.secondAnswerMs});
  const struct {
    std::uint8_t command;
    std::uint8_t item;
    Bytes value;
  } item5{3, 5, unit.airohaItem(5)}, address{2, 0, {1, 2, 3, 4, 5, 6}},
      item6{3, 6, unit.airohaItem(6)};
  const auto reads =
      c.nextItemFirst ? std::array{item5, item6, address} : std::array{item5, address, item6};
  std::optional<OperationDeadline> operation(std::in_place, 6 * kAirohaQueryBudgetMs);
  for (const auto& read : reads) {
    SCOPED_TRACE(testing::Message()
                 << "query " << int{read.command} << ", item " << int{read.item});
    if (c.reopen && &read == &reads[1]) {
      EXPECT_FALSE(operation->over());
      operation.reset();
      reopen();
      operation.emplace(6 * kAirohaQueryBudgetMs);
    }
    request = HidQueryFrame{1, 0, read.command, read.item};
    ASSERT_EQ(DeviceHidReadQuery(0, request, reply), 1);
    EXPECT_EQ(Bytes(reply.begin() + 4,
                    reply.begin() + 4 + static_cast<std::ptrdiff_t>(read.value.size())),
              read.value);
  }
  EXPECT_FALSE(operation->over());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HidReadQueryOtherAnswer,
    ::testing::Values(
        OtherAnswerCase{"AtOnceThenAnotherCommand", 0, false},
        OtherAnswerCase{"AtOnceThenTheNextItem", 0, true},
        OtherAnswerCase{"LaterThanTheDropThenAnotherCommand", 1'000, false},
        OtherAnswerCase{"LaterThanTheDropThenTheNextItem", 1'000, true},
        OtherAnswerCase{"NeverThenAnotherCommand", sim::HidUnit::kNoAnswer, false},
        OtherAnswerCase{"NeverThenTheNextItem", sim::HidUnit::kNoAnswer, true},
        OtherAnswerCase{"AtOnceThenReopenThenAnotherCommand", 0, false, true},
        OtherAnswerCase{"AtOnceThenReopenThenTheNextItem", 0, true, true},
        OtherAnswerCase{"LaterThanTheDropThenReopenThenTheNextItem", 1'000, true, true},
        OtherAnswerCase{"NeverThenReopenThenTheNextItem", sim::HidUnit::kNoAnswer, true, true},
        OtherAnswerCase{"ControlThenReopenThenTheNextItem", 0, true, true, 0}),
    [](const ::testing::TestParamInfo<OtherAnswerCase>& info) {
      return std::string(info.param.name);
    });

// What the reads after a read asked twice cost on the link's clock: as on a clean unit once
// nothing is owed, as when the second ask's drop took the first ask's answer and the second ask got
// its own. An answer still owed is dropped first however old, on the same open or after a close:
// that costs the drop's bound and the confirmation's, once; the read after it costs a clean one's.
struct OwedCostCase {
  const char* name;
  std::uint64_t firstAnswerMs;   // after the first ask
  std::uint64_t secondAnswerMs;  // after the second ask; kNoAnswer: never
  std::uint64_t pauseMs;         // before the next query
  bool reopen;
  bool dropped = false;  // the next query first drops an answer still owed
};

void PrintTo(const OwedCostCase& c, std::ostream* out) {
  *out << c.name;
}

class HidReadQueryOwedCost : public HidQuery, public ::testing::WithParamInterface<OwedCostCase> {};

TEST_P(HidReadQueryOwedCost, IsThatOfACleanUnit) {
  const OwedCostCase& c = GetParam();
  unit.setAirohaItem(5, Bytes(58, 0x55)).setAirohaItem(6, Bytes(58, 0x66));
  const std::uint64_t clean = readCost(6);
  unit.answerQueriesLate([](auto request) { return request[2] == 3 && request[3] == 5; },
                         {c.firstAnswerMs, c.secondAnswerMs});
  readCost(5);
  EXPECT_EQ(unit.queriesReceived(), (Bytes{3, 3, 3}));  // asked twice
  rig.timing.advance(c.pauseMs);
  if (c.reopen) reopen();
  EXPECT_EQ(readCost(6), clean + (c.dropped ? 2 * kAirohaStaleDrainMs : 0));
  EXPECT_EQ(readCost(6), clean);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HidReadQueryOwedCost,
    ::testing::Values(OwedCostCase{"DropTookTheFirstAnswer", kAirohaQueryBudgetMs + 5, 0, 0, false},
                      OwedCostCase{"OwedAnswerOlderThanTheBoundOnTheSameOpen",
                                   kAirohaQueryBudgetMs + 500, sim::HidUnit::kNoAnswer,
                                   kAirohaQueryBudgetMs, false, true},
                      OwedCostCase{"OwedAnswerOlderThanTheBoundThenReopen",
                                   kAirohaQueryBudgetMs + 500, sim::HidUnit::kNoAnswer,
                                   kAirohaQueryBudgetMs, true, true}),
    [](const ::testing::TestParamInfo<OwedCostCase>& info) {
      return std::string(info.param.name);
    });

// An item answered late on a unit that stays open: item 5's read is asked twice (its first answer
// 10.5 s late), the answer to the second ask comes 1 s or 12 s after that ask, and the unit then
// sits idle on the same open for 5 s, 10 s or a minute before items 6 and 7 are read. However long
// the gap, an answer owed may wait in the handle's input queue or still be on its way: each read
// gives its own item's data. The control answers item 5 at once, and the reads after the gap then
// cost what they cost on a clean unit.
struct IdleGapCase {
  const char* name;
  std::uint64_t firstAnswerMs;   // after the first ask
  std::uint64_t secondAnswerMs;  // after the second ask
  std::uint64_t gapMs;           // between item 5's read and the next
};

void PrintTo(const IdleGapCase& c, std::ostream* out) {
  *out << c.name;
}

class HidReadQueryIdleGap : public HidQuery, public ::testing::WithParamInterface<IdleGapCase> {};

TEST_P(HidReadQueryIdleGap, NeverGivesAnItemAnotherItemsAnswer) {
  const IdleGapCase& c = GetParam();
  unit.setAirohaItem(5, Bytes(58, 0x55))
      .setAirohaItem(6, Bytes(58, 0x66))
      .setAirohaItem(7, Bytes(58, 0x77));
  const std::uint64_t clean = readCost(7);
  unit.answerQueriesLate([](auto request) { return request[2] == 3 && request[3] == 5; },
                         {c.firstAnswerMs, c.secondAnswerMs});
  {
    OperationDeadline operation(6 * kAirohaQueryBudgetMs);
    readCost(5);
    EXPECT_FALSE(operation.over());
  }
  rig.timing.advance(c.gapMs);
  OperationDeadline operation(6 * kAirohaQueryBudgetMs);
  for (const std::uint8_t item : {6, 7}) {
    SCOPED_TRACE(testing::Message() << "item " << int{item});
    const std::uint64_t cost = readCost(item);
    if (c.firstAnswerMs == 0) {
      EXPECT_EQ(cost, clean);
    }
  }
  EXPECT_FALSE(operation.over());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HidReadQueryIdleGap,
    ::testing::Values(
        IdleGapCase{"OneSecondLateThenFiveSeconds", kAirohaQueryBudgetMs + 500, 1'000, 5'000},
        IdleGapCase{"OneSecondLateThenTenSeconds", kAirohaQueryBudgetMs + 500, 1'000, 10'000},
        IdleGapCase{"OneSecondLateThenAMinute", kAirohaQueryBudgetMs + 500, 1'000, 60'000},
        IdleGapCase{"TwelveSecondsLateThenFiveSeconds", kAirohaQueryBudgetMs + 500, 12'000, 5'000},
        IdleGapCase{"TwelveSecondsLateThenTenSeconds", kAirohaQueryBudgetMs + 500, 12'000, 10'000},
        IdleGapCase{"TwelveSecondsLateThenAMinute", kAirohaQueryBudgetMs + 500, 12'000, 60'000},
        IdleGapCase{"ControlAtOnceThenTenSeconds", 0, 0, 10'000}),
    [](const ::testing::TestParamInfo<IdleGapCase>& info) { return std::string(info.param.name); });

// An item answered late, then the unit closed: item 5's read is asked twice (its first answer
// 10.5 s late), the answer to the second ask comes right behind the first, 3 s after its ask or
// never, and the unit is closed and opened again 5 s, 10 s, a minute or ten minutes later. A query
// polls the unit itself, which keeps what it queued while it was closed: however long the close,
// both reads of item 6 after it give item 6's data. When the other answer never comes, the first
// of them pays the drop once and the second costs what a clean read costs. The controls open the
// unit again a minute later without closing it first (the open replaces the handle).
constexpr std::uint64_t kOpenedAgainWithoutAClose = 0;

class HidReadQueryAcrossAClose
    : public HidQuery,
      public ::testing::WithParamInterface<std::tuple<std::uint64_t, std::uint64_t>> {};

TEST_P(HidReadQueryAcrossAClose, NeverGivesAnItemAnotherItemsAnswer) {
  const auto [secondAnswerMs, closedMs] = GetParam();
  unit.setAirohaItem(5, Bytes(58, 0x55)).setAirohaItem(6, Bytes(58, 0x66));
  const std::uint64_t clean = readCost(6);
  unit.answerQueriesLate([](auto request) { return request[2] == 3 && request[3] == 5; },
                         {kAirohaQueryBudgetMs + 500, secondAnswerMs});
  {
    OperationDeadline operation(6 * kAirohaQueryBudgetMs);
    readCost(5);
    EXPECT_EQ(unit.queriesReceived(), (Bytes{3, 3, 3}));  // asked twice
    EXPECT_FALSE(operation.over());
  }
  if (closedMs == kOpenedAgainWithoutAClose) {
    rig.timing.advance(60'000);
  } else {
    DeviceHidCloseAll();
    rig.timing.advance(closedMs);
  }
  int pid = 0;
  std::string message;
  ASSERT_EQ(DeviceHidOpenMeshAiroha(pid, message), 0);
  OperationDeadline operation(6 * kAirohaQueryBudgetMs);
  const std::uint64_t first = readCost(6);
  if (secondAnswerMs == sim::HidUnit::kNoAnswer) {
    EXPECT_EQ(first, clean + 2 * kAirohaStaleDrainMs);
  }
  EXPECT_EQ(readCost(6), clean);
  EXPECT_FALSE(operation.over());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HidReadQueryAcrossAClose,
    ::testing::Combine(::testing::Values(0, 3'000, sim::HidUnit::kNoAnswer),
                       ::testing::Values(5'000, 10'000, 60'000, 600'000,
                                         kOpenedAgainWithoutAClose)),
    [](const ::testing::TestParamInfo<HidReadQueryAcrossAClose::ParamType>& info) {
      const std::uint64_t secondAnswerMs = std::get<0>(info.param);
      const std::uint64_t closedMs = std::get<1>(info.param);
      const std::string other = secondAnswerMs == 0                         ? "RightBehind"
                                : secondAnswerMs == sim::HidUnit::kNoAnswer ? "Never"
                                                                            : "ThreeSecondsLate";
      return other + (closedMs == kOpenedAgainWithoutAClose
                          ? std::string("_ControlOpenedAgainWithoutAClose")
                          : "_Closed" + std::to_string(closedMs / 1'000) + "s");
    });

TEST_F(HidQuery, FailsWhenTheWriteFails) {
  unit.failNextWrites(1);
  EXPECT_EQ(query(1), 0);
  EXPECT_EQ(unit.inputReportPolls(), 0u);
}

}  // namespace
