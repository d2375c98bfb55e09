// The simulated HID units themselves: what later tests rely on when they script a unit.
#include "sim/fake_timing.h"
#include "sim/hid_sim_backend.h"

#include <gtest/gtest.h>

namespace {

using sim::Bytes;
using sim::HidEntry;
using sim::HidOp;

// Each test gets a fresh clock and a backend built on it; timing is declared first so it already
// exists when hid is constructed with it, and reads that wait move this clock, as the elapsed
// checks below show.
class HidSim : public ::testing::Test {
 protected:
  sim::FakeTiming timing;
  sim::SimHidBackend hid{timing};
};

TEST_F(HidSim, ListsEveryCollectionInOrderAndOpensByPath) {
  // The second argument is the vendor id (list[0].vendorId is 0x0001); the unit added without one
  // is the only one found when filtering by edition::kVendorId below, through its two collections.
  hid.addUnit(0x1111, 0x0001);
  auto& unit = hid.addUnit(0x3340);
  unit.setEntries({HidEntry{0x0001, 6}, HidEntry{0xFF00, 1}});

  // Zero for vendor and product matches every unit: one collection of the first unit plus the two
  // entries of the second give 3, listed in the order units and entries were added.
  auto list = hid.enumerate(0, 0);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].vendorId, 0x0001);
  EXPECT_EQ(list[1].usagePage, 0x0001);
  EXPECT_EQ(list[2].path, unit.path(1));
  EXPECT_EQ(hid.enumerate(edition::kVendorId, 0).size(), 2u);

  // openFailures makes the next open of that path fail once with nullptr; the following open of
  // the same path succeeds.
  unit.entry(1).openFailures = 1;
  EXPECT_EQ(hid.openPath(unit.path(1)), nullptr);
  auto* device = hid.openPath(unit.path(1));
  ASSERT_NE(device, nullptr);
  EXPECT_EQ(hid.openHandleCount(), 1u);
  hid.close(device);
  EXPECT_EQ(hid.openHandleCount(), 0u);
  // A close on an open handle leaves misuse() empty; only calls on closed handles land there, as
  // the last test shows.
  EXPECT_TRUE(hid.misuse().empty());
}

TEST_F(HidSim, AnswersCommandsWithBusyRepliesOnTheClock) {
  auto& unit = hid.addUnit(0x3310);
  // Command 0x03 gets two busy replies before its final one, 100 ms apart; key 0x06 holds the
  // words 0x0102 and 0xA0B0 that the final reply carries.
  unit.setKey(0x06, {0x0102, 0xA0B0}).setBusyReplies(0x03, 2).setBusyIntervalMs(100);
  auto* device = hid.openPath(unit.path());

  // Report id 1, command 0x03, key 0x06 and a count of 2, which the final reply echoes before the
  // key's two words.
  Bytes request(1023, 0);
  request[0] = 1;
  request[1] = 0x03;
  request[2] = 0x06;
  request[3] = 2;
  ASSERT_EQ(hid.write(device, request), 1023);
  std::array<std::uint8_t, 67> reply{};
  std::uint64_t start = timing.nowMs();
  EXPECT_EQ(hid.readTimeout(device, reply, 1000), 67);
  // Status byte 1 marks a busy reply.
  EXPECT_EQ(reply[2], 1);
  EXPECT_EQ(hid.readTimeout(device, reply, 10), 0);  // the next one is 100 ms away
  EXPECT_EQ(hid.readTimeout(device, reply, 1000), 67);
  EXPECT_EQ(hid.readTimeout(device, reply, 1000), 67);
  // The two 100 ms gaps between the three replies make 200 of these 201 ms; the 10 ms read that
  // returned 0 fell inside the first gap and did not push later replies back.
  EXPECT_EQ(timing.nowMs() - start, 201u);
  EXPECT_EQ(Bytes(reply.begin(), reply.begin() + 9),
            (Bytes{1, 0x03, 0, 0x06, 2, 1, 2, 0xA0, 0xB0}));
  // Busy replies do not count as commands: the single write is the only one recorded.
  EXPECT_EQ(unit.commandsReceived(), Bytes{0x03});
}

TEST_F(HidSim, RestartsUnderAnotherProductIdAndDropsOldHandles) {
  auto& unit = hid.addUnit(0x3310);
  std::string oldPath = unit.path();
  auto* device = hid.openPath(oldPath);
  // The unit leaves for 500 ms and returns under product id 0x8310; meanwhile it is missing from
  // enumerate and the handle opened before fails.
  unit.restartAs(0x8310, 500);

  EXPECT_TRUE(hid.enumerate(0, 0).empty());
  Bytes request(1023, 0);
  EXPECT_EQ(hid.write(device, request), -1);
  timing.advance(500);
  auto list = hid.enumerate(0, 0);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].productId, 0x8310);
  EXPECT_NE(list[0].path, oldPath);
  EXPECT_EQ(hid.openPath(oldPath), nullptr);
  // Closing the stale handle is not counted as misuse.
  hid.close(device);
  EXPECT_TRUE(hid.misuse().empty());
}

TEST_F(HidSim, AcknowledgesACommandThenRestarts) {
  auto& unit = hid.addUnit(0x3310);
  unit.onCommand(0x08, [](sim::HidUnit& u, std::span<const std::uint8_t>) {
    // The handler runs on the write; with a delay of 5 ms the empty reply (status 0) can still be
    // read before writes fail, then the unit is gone for 3000 ms.
    u.restartAs(0xB310, 3000, 5);
    return std::optional<sim::CommandReply>(sim::CommandReply{});
  });
  auto* device = hid.openPath(unit.path());
  Bytes request(1023, 0);
  request[1] = 0x08;
  ASSERT_EQ(hid.write(device, request), 1023);
  std::array<std::uint8_t, 67> reply{};
  EXPECT_EQ(hid.readTimeout(device, reply, 100), 67);
  EXPECT_EQ(reply[2], 0);
  timing.advance(5);
  EXPECT_EQ(hid.write(device, request), -1);
  EXPECT_TRUE(hid.enumerate(0, 0).empty());
  timing.advance(3000);
  ASSERT_EQ(hid.enumerate(0, 0).size(), 1u);
  EXPECT_EQ(unit.productId(), 0xB310);
  hid.close(device);
}

TEST_F(HidSim, RecordsAndScriptsFeatureReports) {
  auto& unit = hid.addUnit(0x3310);
  auto* device = hid.openPath(unit.path());
  // A queued report is returned whole by the next get; once the queue is empty the get returns -1.
  unit.queueFeatureReport({2, 0, 10, 0, 0, 2, 0});
  std::array<std::uint8_t, 7> status{2};
  EXPECT_EQ(hid.getFeatureReport(device, status), 7);
  EXPECT_EQ(status[2], 10);
  EXPECT_EQ(hid.getFeatureReport(device, status), -1);  // nothing more queued

  int sent = 0;
  unit.onSendFeature([&](sim::HidUnit&, std::span<const std::uint8_t> report) {
    ++sent;
    // Whatever the handler returns is what sendFeatureReport returns: -1 for report id 3,
    // otherwise the length.
    return report[0] == 3 ? -1 : static_cast<int>(report.size());
  });
  EXPECT_EQ(hid.sendFeatureReport(device, Bytes{1, 1, 0, 0}), 4);
  EXPECT_EQ(hid.sendFeatureReport(device, Bytes{3, 4}), -1);
  EXPECT_EQ(sent, 2);
  auto transcript = unit.transcript();
  // Failed calls are recorded too: two gets then two sends make 4 entries.
  ASSERT_EQ(transcript.size(), 4u);
  EXPECT_EQ(transcript[0].op, HidOp::GetFeature);
  EXPECT_EQ(transcript[3].op, HidOp::SendFeature);
  EXPECT_EQ(transcript[3].bytes, (Bytes{3, 4}));
}

TEST_F(HidSim, ListsCallsOnClosedHandles) {
  auto& unit = hid.addUnit(0x3310);
  auto* device = hid.openPath(unit.path());
  hid.close(device);
  std::array<std::uint8_t, 67> reply{};
  EXPECT_EQ(hid.readTimeout(device, reply, 10), -1);
  hid.close(device);
  // The read and the second close, both on the closed handle, are the 2 entries.
  EXPECT_EQ(hid.misuse().size(), 2u);
}

}  // namespace
